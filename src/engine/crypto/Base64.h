#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text. Here and in Crypto.h, bytes travel in std::string.

/// The standard alphabet, padded.
std::string Base64Encode(std::string_view bytes);
/// The alphabet with "-" and "_", unpadded, as in tokens.
std::string Base64UrlEncode(std::string_view bytes);
/// Reads both alphabets, padded or not, and skips white space.
std::optional<std::string> Base64Decode(std::string_view text);

/// Lower case.
std::string HexEncode(std::string_view bytes);
