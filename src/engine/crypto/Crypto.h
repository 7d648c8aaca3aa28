#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Hashes, ciphers and secure randomness, from OpenSSL. Results are raw bytes: see Base64.h to print them.

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
/// Takes the same time wherever the two differ, for checking signatures.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// AES in ECB mode with PKCS#7 padding. No value when the key is not 16, 24 or 32 bytes long or the padding is wrong.
std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher);

std::string RandomBytes(std::size_t count);
/// A random (version 4) UUID in its usual text form.
std::string NewUuid();
