/*
 * Encodes and decodes percent escapes and form fields, and finds a URL's scheme. Forms are split
 * into pairs before their names and values are decoded, so an escaped "&" or "=" stays part of its
 * field.
 */
#include "engine/text/Url.h"

#include "engine/text/Strings.h"

#include <fmt/format.h>

#include <charconv>

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view value) {
    // As path segments, "." and ".." have a special meaning, so their dots are escaped: ".." gives
    // "%2E%2E".
    const bool isDotSegment = value == "." || value == "..";
    std::string text;
    for (const char c : value) {
        if (IsUnreserved(c) && !isDotSegment) {
            text += c;
        } else {
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return text;
}

std::string PercentDecode(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // The bounds check comes before the digits are read. An incomplete or invalid escape, such
        // as "%4" or "%zz", stays as written.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            value += static_cast<char>(byte);
            i += 2;
        } else {
            value += text[i];
        }
    }
    return value;
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Join(pairs, "&");
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    // Plus signs become spaces before decoding, so "%2B" still yields a plus.
    for (const std::string& pair : SplitNonEmpty(ReplaceAll(text, "+", " "), '&')) {
        // The first "=" divides: "a=b=c" gives "a" and "b=c".
        const auto equals = pair.find('=');
        fields.emplace_back(PercentDecode(pair.substr(0, equals)),
                            equals == pair.npos ? "" : PercentDecode(pair.substr(equals + 1)));
    }
    return fields;
}

std::string UrlScheme(std::string_view url) {
    // A colon after a slash, "?" or "#" marks no scheme, so "/a:b" gives an empty text.
    const auto colon = url.find_first_of(":/?#");
    return colon != url.npos && url[colon] == ':' ? ToLower(url.substr(0, colon)) : std::string();
}
