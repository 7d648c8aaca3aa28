#pragma once

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

/// Requests and answers as the services see them, free of the network library.
namespace server {

/// Sorted rather than ordered: finding a member must stay cheap in an object that a stranger made huge.
using Json = nlohmann::json;
using Fields = std::map<std::string, std::string, std::less<>>;

struct Request {
    std::string method;
    /// Decoded, without empty segments.
    std::vector<std::string> path;
    Fields query;
    /// By lower-case name.
    Fields headers;
    std::string body;
    std::string peer;

    void SetTarget(std::string_view target);
    /// Empty when absent.
    std::string_view Header(std::string_view name) const;
};

struct Response {
    Response(const Json& document, int status = 200);
    Response(std::string contentType, std::string body);

    int status = 200;
    std::string contentType;
    std::string body;
};

enum class Status {
    BadRequest = 400,
    /// Signs the child out: only for a bad password or session token.
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Timeout = 408,
    /// The request does not fit what the server holds, as an attack on a base that it never offered.
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    Failed = 500,
    Unavailable = 503,
    DiskFull = 507,
};

/// Ends a request and undoes what it stored. The message may be shown to a child, and never repeats the input.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : runtime_error(message), status(status) {}
    Response Answer() const;

    Status status;
};

/// For a disk that is full or cannot be written.
Refusal DiskFullRefusal();

/// A line for whoever runs the server. A log that cannot be written, as on a full disk, loses the line and nothing
/// more: the request that logs is still answered.
template <class... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    const std::string line = fmt::format(format, std::forward<Arguments>(arguments)...);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// A stored text that is not UTF-8 comes out with replacement characters, where the library would throw.
std::string Serialize(const Json& document);

/// Reads a query string or the body of a form.
Fields ParseFields(std::string_view text);
std::vector<std::string> SplitPath(std::string_view path);
/// The answer of a route that has nothing to say: the client takes an empty body for a failure.
Response Done();

} // namespace server
