/*
 * Runs a small HTTP server on loopback with one thread that accepts connections and one more for
 * each connection, which carries a single exchange. A connection's thread reads the request, picks
 * a reply and records the exchange under the mutex, asks the upstream server if the reply says so,
 * waits while the answer is held, then sends it and closes. The test's thread changes rules and
 * releases answers under the same mutex. At the end a flag wakes the threads that wait for a
 * release, and a signal descriptor those that wait on a socket.
 */
#include "support/ScriptedPeer.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Request = ScriptedPeer::Request;
using Reply = ScriptedPeer::Reply;

// Owns the descriptor and closes it once; a copy would close the same number a second time, when
// it might already belong to another connection.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

// Close-on-exec keeps child processes from inheriting the socket. An inherited copy would hold the
// connection open after it is closed here, and the other side would not see its end.
int NewSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
        // whole process. A send may also take only part of the bytes, hence the loop.
        const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

bool Matches(std::string_view route, const Request& request) {
    if (const auto space = route.find(' '); space != route.npos) {
        if (route.substr(0, space) != request.method) return false;
        route.remove_prefix(space + 1);
    }
    return route.ends_with('*') ? request.path.starts_with(route.substr(0, route.size() - 1)) : request.path == route;
}

// "GET /a?b=1 HTTP/1.1" gives the method "GET", the path "/a" and the query "b=1". A first line
// that is not three words gives nothing, and the connection is then closed unrecorded.
std::optional<Request> ParseHead(std::string_view head) {
    const auto lines = Split(head, "\r\n");
    const auto words = Split(lines[0], ' ');
    if (words.size() != 3) return std::nullopt;
    const auto mark = words[1].find('?');
    Request request{words[0], words[1].substr(0, mark), mark == head.npos ? "" : words[1].substr(mark + 1)};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].find(':');
        request.headers.emplace_back(lines[i].substr(0, colon), Trim(lines[i].substr(colon + 1)));
    }
    return request;
}

/// Every exchange has a connection to itself, so the end of the connection is the end of the answer.
std::string ForUpstream(const Request& request) {
    std::string text = fmt::format("{} {}{}{} HTTP/1.1\r\n", request.method, request.path,
                                   request.query.empty() ? "" : "?", request.query);
    // The client's own Connection header is replaced, because Forward() reads until the server
    // closes and would wait on a connection kept alive.
    for (const auto& [name, value] : request.headers) {
        if (!EqualsIgnoreCase(name, "Connection")) text += fmt::format("{}: {}\r\n", name, value);
    }
    return fmt::format("{}Connection: {}\r\n\r\n{}", text, request.Header("Upgrade") ? "Upgrade" : "close",
                       request.body);
}

std::string Format(const Reply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status,
                                   reply.body.size());
    for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
    return text + "\r\n" + reply.body;
}

} // namespace

struct ScriptedPeer::State {
    struct Rule {
        std::string route;
        Reply reply;
    };
    struct Exchange {
        Request request;
        bool held = false;
    };

    /// The real server's port, or 0 where there is none to ask. Set while the peer runs.
    std::atomic<int> upstreamPort = 0;
    Descriptor listener{NewSocket()};
    /// Becomes readable at the end, which wakes every thread that waits on a socket.
    Descriptor stopSignal{eventfd(0, EFD_CLOEXEC)};
    int port = 0;
    std::thread acceptor;

    // Guards the rules, the exchanges, the held indices and `stopping`. The port is set before the
    // acceptor starts and needs no lock.
    std::mutex mutex;
    std::condition_variable released;
    std::vector<Rule> standing;
    std::vector<Rule> once;
    std::vector<Exchange> exchanges;
    /// Where in `exchanges` the answers being held are, so that a long run need not look through all it has seen.
    std::vector<std::size_t> heldExchanges;
    bool stopping = false;

    /// The socket that has something to read, or nothing when the peer is stopping.
    std::optional<int> WaitFor(int socket, int other = -1) const {
        // poll() skips a negative descriptor, so the default `other` adds nothing to wait for. The
        // stop signal is never read back, so it stays readable for each thread that polls it.
        pollfd watched[] = {{stopSignal.number, POLLIN}, {socket, POLLIN}, {other, POLLIN}};
        while (poll(watched, 3, -1) < 0) {
        }
        if (watched[0].revents) return std::nullopt;
        // Any event counts, a hang-up or an error too; the recv() that follows then reports the
        // end.
        return watched[1].revents ? socket : other;
    }

    // Appends what one read brings. False means the other side closed, the read failed or the peer
    // is stopping.
    bool Receive(int socket, std::string& bytes) const {
        char buffer[16384];
        const auto count = WaitFor(socket) ? recv(socket, buffer, sizeof buffer, 0) : 0;
        if (count > 0) bytes.append(buffer, count);
        return count > 0;
    }

    std::optional<Request> ReceiveRequest(int client) const {
        std::string bytes;
        while (!Contains(bytes, "\r\n\r\n")) {
            if (!Receive(client, bytes)) return std::nullopt;
        }
        const auto headSize = bytes.find("\r\n\r\n");
        auto request = ParseHead(bytes.substr(0, headSize));
        if (!request) return std::nullopt;
        // The read that completed the head may already have brought some of the body, so only the
        // rest is awaited. A missing or unreadable length counts as 0.
        request->body = bytes.substr(headSize + 4);
        const std::size_t length = ParseInt(request->Header("Content-Length").value_or("")).value_or(0);
        while (request->body.size() < length) {
            if (!Receive(client, request->body)) return std::nullopt;
        }
        return request;
    }

    // Call with the mutex held: two requests arriving together must not both use the same Once()
    // rule. Standing rules are searched from the back, so a later On() overrides an earlier one
    // for the same route.
    Reply TakeReply(const Request& request) {
        const auto matches = [&](const Rule& rule) { return Matches(rule.route, request); };
        if (const auto rule = std::ranges::find_if(once, matches); rule != once.end()) {
            Reply reply = std::move(rule->reply);
            once.erase(rule);
            return reply;
        }
        if (const auto rule = std::find_if(standing.rbegin(), standing.rend(), matches); rule != standing.rend()) {
            return rule->reply;
        }
        return upstreamPort != 0 ? Reply::Forward() : Reply{.status = 404};
    }

    // Passes bytes both ways, in whatever order they come, until either side closes or the peer
    // stops.
    void Tunnel(int client, int server) const {
        std::string bytes;
        while (const auto from = WaitFor(client, server)) {
            if (!Receive(*from, bytes)) return;
            SendAll(*from == client ? server : client, std::exchange(bytes, {}));
        }
    }

    // An empty result means that there is nothing left to send: the server could not be reached,
    // or a tunnel has already carried the whole conversation.
    std::string Forward(const Request& request, int client) const {
        const Descriptor server(NewSocket());
        const sockaddr_in address = Loopback(upstreamPort);
        if (connect(server.number, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
        SendAll(server.number, ForUpstream(request));
        std::string answer;
        if (request.Header("Upgrade")) {
            Tunnel(client, server.number);
        } else {
            while (Receive(server.number, answer)) {
            }
        }
        return answer;
    }

    void Serve(int socket) {
        const Descriptor client(socket);
        const auto request = ReceiveRequest(socket);
        if (!request) return;

        std::unique_lock lock(mutex);
        const Reply reply = TakeReply(*request);
        // An index stays valid when other threads add exchanges, whereas a reference could dangle
        // once the vector grows.
        const std::size_t index = exchanges.size();
        exchanges.push_back({*request, reply.held});
        if (reply.held) heldExchanges.push_back(index);
        lock.unlock();

        // Done without the lock, so a slow server does not block other exchanges. It also comes
        // before the wait, so the server has acted by the time a late answer is released.
        std::string answer = reply.forwarded ? Forward(*request, socket) : Format(reply);

        lock.lock();
        // Release() may have come while the answer was being fetched; the condition is checked
        // before sleeping, so that is not missed.
        released.wait(lock, [&] { return stopping || !exchanges[index].held; });
        if (stopping || reply.dropped || answer.empty()) return;
        lock.unlock();

        // The declared length stays as it was, so the client can tell that a byte is missing.
        if (reply.truncated) answer.pop_back();
        SendAll(socket, answer);
    }

    void Accept() {
        struct Worker {
            std::shared_ptr<std::atomic<bool>> done;
            std::jthread thread;
        };
        // Leaving Accept() destroys these workers, which joins their threads while the State they
        // use still exists.
        std::vector<Worker> workers;
        while (WaitFor(listener.number)) {
            const int client = accept4(listener.number, nullptr, nullptr, SOCK_CLOEXEC);
            // A thread keeps its stack until it is joined, and a long run serves tens of thousands of connections.
            std::erase_if(workers, [](const Worker& worker) { return worker.done->load(); });
            if (client < 0) continue;
            auto done = std::make_shared<std::atomic<bool>>(false);
            workers.push_back({done, std::jthread([this, client, done] {
                                   Serve(client);
                                   *done = true;
                               })});
        }
    }
};

std::optional<std::string> ScriptedPeer::Request::Header(std::string_view name) const {
    for (const auto& [candidate, value] : headers) {
        if (EqualsIgnoreCase(candidate, name)) return value;
    }
    return std::nullopt;
}

ScriptedPeer::ScriptedPeer(std::optional<int> upstreamPort) : state(std::make_unique<State>()) {
    // Port 0 lets the system choose a free port, which getsockname() then reads back into
    // `address`.
    sockaddr_in address = Loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = state->listener.number;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    state->port = ntohs(address.sin_port);
    state->upstreamPort = upstreamPort.value_or(0);
    // Started last, when nothing can throw any more and the fields it reads are set.
    state->acceptor = std::thread([this] { state->Accept(); });
}

// `stopping` is set under the lock so that no thread can check it and then sleep through the
// notification. Joining the acceptor also waits for its workers, and only then is the state
// destroyed.
ScriptedPeer::~ScriptedPeer() {
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->released.notify_all();
    eventfd_write(state->stopSignal.number, 1);
    state->acceptor.join();
}

void ScriptedPeer::ForwardTo(int upstreamPort) {
    state->upstreamPort = upstreamPort;
}

int ScriptedPeer::Port() const {
    return state->port;
}

std::string ScriptedPeer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", state->port, path);
}

// The slash after the port is part of the match, so port 80 is not found inside 8080.
std::string ScriptedPeer::Redirected(std::string_view text) const {
    return ReplaceAll(text, fmt::format("http://127.0.0.1:{}/", state->upstreamPort.load()), Url());
}

void ScriptedPeer::On(std::string_view route, Reply reply) {
    const std::lock_guard lock(state->mutex);
    state->standing.push_back({std::string(route), std::move(reply)});
}

void ScriptedPeer::Once(std::string_view route, Reply reply) {
    const std::lock_guard lock(state->mutex);
    state->once.push_back({std::string(route), std::move(reply)});
}

void ScriptedPeer::ClearRules() {
    const std::lock_guard lock(state->mutex);
    state->standing.clear();
    state->once.clear();
}

// Affects only requests already recorded; a later one that meets a held rule waits for another
// call. All waiting threads are woken, since each checks its own exchange.
void ScriptedPeer::Release(std::string_view route) {
    const std::lock_guard lock(state->mutex);
    std::erase_if(state->heldExchanges, [&](std::size_t index) {
        State::Exchange& exchange = state->exchanges[index];
        if (!Matches(route, exchange.request)) return false;
        exchange.held = false;
        return true;
    });
    state->released.notify_all();
}

// An answer counts from the arrival of its request until Release(), even while the upstream server
// is still working on it.
int ScriptedPeer::Held() const {
    const std::lock_guard lock(state->mutex);
    return static_cast<int>(state->heldExchanges.size());
}

// A request is recorded before its answer is sent, so a client that has its answer will find the
// request here.
std::vector<Request> ScriptedPeer::Requests(std::string_view route) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> requests;
    for (const auto& exchange : state->exchanges) {
        if (Matches(route, exchange.request)) requests.push_back(exchange.request);
    }
    return requests;
}

int ScriptedPeer::Count(std::string_view route) const {
    return static_cast<int>(Requests(route).size());
}
