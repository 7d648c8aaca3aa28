#pragma once

#include "engine/json/OrderedMap.h"
#include "engine/text/Url.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

/// Requests over http and https. Each calls back exactly once, between frames. Nothing is thrown, cached or kept as a
/// cookie, and a body is never sent twice. Redirects are followed, but credentials do not leave their origin.
namespace Http {

/// Sent in the order they were added. A line break in one fails the request.
using Headers = OrderedMap<std::string, std::string>;

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::optional<std::string> body;
    /// The request fails when nothing moves for this long, so that nobody waits for ever on a dead connection.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    /// A longer answer is broken off, and fails the request.
    std::optional<std::size_t> maxAnswerBytes;
};

struct Response {
    /// 0 when no whole answer arrived.
    int status = 0;
    /// The bytes as they came, whatever the status.
    std::string body;
    /// Empty on success.
    std::string error;

    bool Succeeded() const { return status > 0 && status < 400; }
};

using Callback = std::function<void(const Response&)>;

/// The callback may be empty.
void Send(Request request, Callback callback = {});
void Get(std::string url, Callback callback);
void PostForm(std::string url, const FormFields& fields, Callback callback = {});

/// Breaks off every request in flight, as the window closes for good. Their callbacks are posted, and go with the loop.
void AbortAll();

/// "NotFound" for 404; the number for a status without a name.
std::string StatusName(int status);

} // namespace Http
