/*
 * Turns bytes into Base64 or hex, and Base64 back into bytes. The two Base64 encoders share one
 * routine and differ in alphabet and padding. Encoding takes in 8 bits at a time and gives out 6;
 * decoding does the reverse.
 */
#include "engine/crypto/Base64.h"

#include "engine/text/Strings.h"

namespace {

constexpr std::string_view Standard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(std::string_view bytes, std::string_view alphabet) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // "M" is 01001101: the top six bits, 010011, are 19 and give "T", and two bits wait for
        // the next byte. Bits already used stay above them, which is why the mask is needed.
        for (count += 8; count >= 6; count -= 6) text += alphabet[bits >> (count - 6) & 63];
    }
    // Fills the last group with zeros on the right: the waiting 01 of "M" becomes 010000, or 16,
    // which gives "Q".
    if (count > 0) text += alphabet[bits << (6 - count) & 63];
    return text;
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text = Encode(bytes, Standard);
    // The outer remainder turns 4 into 0 when the length is already a multiple of four; "TQ" gets
    // two signs.
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Base64UrlEncode(std::string_view bytes) {
    return Encode(bytes, UrlSafe);
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : TrimEnd(text, "= \t\r\n")) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // npos is the largest value, so the smaller result is the one that was found: "-" gives 62
        // from the second alphabet.
        const auto value = std::min(Standard.find(c), UrlSafe.find(c));
        if (value == Standard.npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    // Whole input ends with 0, 2 or 4 bits left. Six mean a last group of one character, too
    // little for a byte.
    const bool strayCharacter = count == 6;
    if (strayCharacter) return std::nullopt;
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
    return text;
}
