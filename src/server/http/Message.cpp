/*
 * Request text is split and decoded into paths and fields here, and documents and refusals become
 * responses with a JSON body.
 */
#include "server/http/Message.h"

#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace server {

Fields ParseFields(std::string_view text) {
    const FormFields fields = DecodeForm(text);
    return {fields.begin(), fields.end()};
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments = SplitNonEmpty(path, '/');
    // Decoding follows splitting, so an escaped slash stays within its segment: a%2Fb/c gives
    // "a/b" and "c".
    std::ranges::transform(segments, segments.begin(), PercentDecode);
    return segments;
}

void Request::SetTarget(std::string_view target) {
    const auto mark = target.find('?');
    path = SplitPath(target.substr(0, mark));
    if (mark != target.npos) query = ParseFields(target.substr(mark + 1));
}

std::string_view Request::Header(std::string_view name) const {
    // The lookup is exact, so `name` must be given in lower case. The view returned points into
    // `headers`.
    const auto found = headers.find(name);
    return found == headers.end() ? std::string_view() : found->second;
}

std::string Serialize(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Response::Response(const Json& document, int status)
    : status(status), contentType("application/json"), body(Serialize(document)) {}

Response::Response(std::string contentType, std::string body)
    : contentType(std::move(contentType)), body(std::move(body)) {}

Response Refusal::Answer() const {
    const int code = static_cast<int>(status);
    Json error{{"code", code}, {"message", what()}};
    // The right side copies the object before "details" is added, so the copy holds just the code
    // and the message.
    error["details"] = Json(error);
    return {error, code};
}

Refusal DiskFullRefusal() {
    return {Status::DiskFull, "The server's disk is full or cannot be written. Nothing was saved."};
}

Response Done() {
    // The doubled braces make the object {"ok":true}; single ones would make a list.
    return Json{{"ok", true}};
}

} // namespace server
