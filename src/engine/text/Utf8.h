#pragma once

#include <string>
#include <string_view>

/// Text by character instead of by byte. Bytes that are not UTF-8 count as the replacement character U+FFFD.

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The same text with every invalid sequence replaced.
std::string ValidUtf8(std::string_view bytes);
std::size_t Utf8Length(std::string_view text);
/// Up to `count` characters from character `start`; empty when the text is shorter than that.
std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);
