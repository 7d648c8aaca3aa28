#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "server/http/Message.h"

namespace server {

/// Where a request is answered.
enum class Lane {
    /// The network thread: one request at a time, in order of arrival.
    Main,
    /// Several threads, yet the requests of one session are still served in order of arrival.
    Sessions,
    Passwords,
    Speech,
};

/// What is settled about a request before its body is read.
struct Admission {
    Lane lane = Lane::Main;
    std::size_t maxBodyBytes = 64 * 1024;
};

/// One WebSocket connection's side of a protocol of text messages. Lives on the network thread.
class Conversation {
public:
    static constexpr std::chrono::seconds BeatInterval{25};
    static constexpr std::chrono::seconds PollInterval{2};
    static constexpr std::size_t MaxMessageBytes = 16 * 1024;

    virtual ~Conversation() = default;
    virtual std::string Greeting() = 0;
    /// The reply, if there is one.
    virtual std::optional<std::string> Receive(std::string_view message) = 0;
    /// What to send every `BeatInterval`.
    virtual std::string Beat() = 0;
    /// What to send of its own accord, asked every `PollInterval`.
    virtual std::vector<std::string> Poll() { return {}; }
    virtual bool IsOver() const = 0;
};

/// What a listener serves.
class Site {
public:
    virtual ~Site() = default;
    virtual Admission Admit(const Request& head) const = 0;
    /// Never throws.
    virtual Response Answer(const Request& request) = 0;
    /// Null when no WebSocket is offered at that address.
    virtual std::unique_ptr<Conversation> Converse(const Request& upgrade) = 0;
};

/// HTTP/1.1 and WebSocket on one port. It bounds what a client can cost: the size of its request, the time it takes
/// to send it, and the number of connections.
class Listener {
public:
    /// Takes the port; nothing is answered until `Serve`.
    Listener(const std::string& address, std::uint16_t port, std::chrono::milliseconds patience,
             std::chrono::milliseconds idleTime);
    /// Waits for the handlers that are running, and drops every connection.
    ~Listener();

    std::uint16_t Port() const;
    void Serve(Site& site);

private:
    struct Network;
    std::unique_ptr<Network> network;
};

} // namespace server
