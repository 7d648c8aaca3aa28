#pragma once

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "net/SignInPeriod.h"

#include <functional>
#include <string>

namespace Marrowbright::API {

enum class HttpMethod { GET, POST, PUT, DELETE };

/// The transport to the game server. A request calls back once, between frames, with the HTTP status (0 when no answer
/// arrived, or none for too long) and the answer. It never throws and is never repeated, and its callback may be empty.
/// A 401 to an expired token also opens the expired-session dialog.
class API {
public:
    /// The answer is always an object: a text without "{" arrives as {"msg": text}.
    using JsonCallback = std::function<void(int status, const Json& answer)>;
    /// A text without "{" arrives empty, unless `notJson` is set.
    using TextCallback = std::function<void(int status, const std::string& answer)>;

    static void send(const std::string& endpoint, HttpMethod method, const Http::Headers& headers,
                     JsonCallback callback, LateAnswer late = LateAnswer::Dropped);
    static void send(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, const Json& body,
                     JsonCallback callback = {}, LateAnswer late = LateAnswer::Dropped);

    static void sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers,
                        TextCallback callback, bool notJson = false, LateAnswer late = LateAnswer::Dropped);
    static void sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, const Json& body,
                        TextCallback callback, LateAnswer late = LateAnswer::Dropped);
    static void sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers,
                        const std::string& body, TextCallback callback, LateAnswer late = LateAnswer::Dropped);
};

} // namespace Marrowbright::API

using Marrowbright::API::API;
using Marrowbright::API::HttpMethod;
