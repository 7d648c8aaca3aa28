#pragma once

#include <string>
#include <string_view>

/// Salted encryption of a text under a key of 16, 24 or 32 bytes. The plain text is a random prefix, a marker, the
/// salt's length in braces, the text and the salt, so equal texts encrypt differently. The cipher is AES in ECB mode
/// with no signature, which hides a text from a glance but must not be trusted with secrets.
namespace Encryption {

/// Base64. Throws std::invalid_argument for a key of the wrong length.
std::string Encrypt(std::string_view toEncrypt, std::string_view key);
/// Throws std::invalid_argument when the text does not decrypt under the key.
std::string Decrypt(std::string_view toDecrypt, std::string_view key);

std::string RandomString(int length);

} // namespace Encryption
