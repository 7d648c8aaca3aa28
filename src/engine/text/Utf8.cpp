/*
 * Decodes UTF-8 to code points and back, with one shared check deciding what counts as a
 * character. Every public function goes through DecodeUtf8, EncodeUtf8 or both, so malformed input
 * ends as U+FFFD rather than an error.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

int EncodedLength(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it starts the next character: "E2 41" gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Also turns down overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    return IsCharacter(c) && EncodedLength(c) == length ? c : Replacement;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        if (!IsCharacter(c)) c = Replacement;
        const int length = EncodedLength(c);
        // The cast keeps the low byte: for U+20AC, 0xFF00 >> 3 ends in E0, and with 2 from the top
        // bits makes E2.
        text += static_cast<char>(length == 1 ? c : (0xFF00 >> length | c >> 6 * (length - 1)));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

std::string ValidUtf8(std::string_view bytes) {
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string Utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::u32string characters = DecodeUtf8(text);
    // substr would throw for a start past the end.
    return start < characters.size() ? EncodeUtf8(characters.substr(start, count)) : std::string();
}
