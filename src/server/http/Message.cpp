#include "server/http/Message.h"

#include <charconv>

namespace server {
namespace {

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

/// A "%" that starts no escape stands for itself.
std::string Unescape(std::string_view text, char plus) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i] == '+' ? plus : text[i];
        }
    }
    return result;
}

} // namespace

Fields ParseFields(std::string_view text) {
    Fields fields;
    for (const std::string_view field : Pieces(text, '&')) {
        const auto equals = field.find('=');
        fields[Unescape(field.substr(0, equals), ' ')] =
            equals == field.npos ? "" : Unescape(field.substr(equals + 1), ' ');
    }
    return fields;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    for (const std::string_view segment : Pieces(path, '/')) segments.push_back(Unescape(segment, '+'));
    return segments;
}

void Request::SetTarget(std::string_view target) {
    const auto mark = target.find('?');
    path = SplitPath(target.substr(0, mark));
    if (mark != target.npos) query = ParseFields(target.substr(mark + 1));
}

std::string_view Request::Header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string_view() : found->second;
}

Response::Response(const Json& document, int status)
    : status(status), contentType("application/json"), body(document.dump()) {}

Response::Response(std::string contentType, std::string body)
    : contentType(std::move(contentType)), body(std::move(body)) {}

Response Refusal::Answer() const {
    const int code = static_cast<int>(status);
    Json error{{"code", code}, {"message", what()}};
    error["details"] = Json(error);
    return {error, code};
}

Response Done() {
    return Json{{"ok", true}};
}

} // namespace server
