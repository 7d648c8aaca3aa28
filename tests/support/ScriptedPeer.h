#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An HTTP server on loopback that answers as a test tells it to, and records what it was asked.
///
///     ScriptedPeer peer;
///     peer.On("GET /version", {.body = "{}"});
///     peer.Once("PUT /scene/*", {.status = 500});
///     peer.On("POST /v3/questions", {.held = true});   // until peer.Release()
///
/// A route is a path, with an optional verb before it and an optional "*" at its end; the query is ignored. Once()
/// rules are used up first, oldest first; then the newest On() rule holds. Any other request gets a 404.
///
/// Given the port of a real server, the peer stands in front of it and passes on whatever no rule matches, WebSockets
/// included. Then `Reply::Lost()` lets the server act but loses its answer, and `Reply::Late()` holds its answer back.
class ScriptedPeer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string path;
        /// Without the "?".
        std::string query;
        Headers headers;
        std::string body;

        /// The name's case is ignored.
        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        Headers headers;
        /// Ask the real server, and use its answer in place of the three fields above.
        bool forwarded = false;
        /// Wait for Release() before answering.
        bool held = false;
        /// Close the connection in place of answering.
        bool dropped = false;
        /// Close the connection one byte short of the whole answer.
        bool truncated = false;

        static Reply Drop() { return {.dropped = true}; }
        static Reply Forward() { return {.forwarded = true}; }
        static Reply Late() { return {.forwarded = true, .held = true}; }
        static Reply Lost() { return {.forwarded = true, .dropped = true}; }
    };

    explicit ScriptedPeer(std::optional<int> upstreamPort = std::nullopt);
    /// From now on, what no rule answers is asked of the server on this port.
    void ForwardTo(int upstreamPort);
    ~ScriptedPeer();

    int Port() const;
    /// "http://127.0.0.1:PORT/" followed by `path`.
    std::string Url(std::string_view path = {}) const;
    /// `text`, such as a client configuration, with the real server's address replaced by this peer's.
    std::string Redirected(std::string_view text) const;

    void On(std::string_view route, Reply reply);
    void Once(std::string_view route, Reply reply);
    /// Forgets every rule, but not the requests.
    void ClearRules();

    /// Lets go of the held answers to requests that have arrived and match.
    void Release(std::string_view route = "*");
    /// How many answers are being held.
    int Held() const;

    /// In order of arrival.
    std::vector<Request> Requests(std::string_view route = "*") const;
    int Count(std::string_view route = "*") const;

private:
    struct State;
    std::unique_ptr<State> state;
};
