#include "server/http/Listener.h"

#include <list>
#include <thread>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/text/Strings.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using Parser = http::request_parser<http::string_body>;
using namespace std::chrono_literals;

constexpr auto WithError = asio::as_tuple(use_awaitable);
constexpr int MaxConnections = 800;
/// A game keeps up to seven, so a class of thirty behind one address fits.
constexpr int MaxConnectionsPerPeer = 256;
constexpr std::size_t MaxUnsentMessages = 256;
constexpr std::size_t ReadBytes = 64 * 1024;
constexpr auto SendTime = 2min;
constexpr auto Never = asio::steady_timer::time_point::max();

class Connection;

/// What all connections share.
struct Hub {
    /// Makes room by closing the connection that has waited longest for a complete request, of that address or of any
    /// when it is empty: one that sends a byte now and then is no better than one that sends nothing. False when none
    /// is waiting.
    bool CloseLongestWaiting(const std::string& peer);
    /// Of the address that holds the most connections.
    bool CloseLongestWaitingOfTheGreediest() {
        const auto greediest =
            std::ranges::max_element(connectionsByPeer, {}, [](const auto& entry) { return entry.second; });
        return greediest != connectionsByPeer.end() && CloseLongestWaiting(greediest->first);
    }

    asio::thread_pool& PoolFor(Lane lane, const Request& request) {
        if (lane == Lane::Passwords) return passwordLane;
        if (lane == Lane::Speech) return speechLane;
        return sessionLanes[std::hash<std::string_view>()(request.Header("authorization")) % sessionLanes.size()];
    }

    std::chrono::milliseconds patience;
    std::chrono::milliseconds idleTime;
    Site* site = nullptr;
    int connections = 0;
    std::map<std::string, int, std::less<>> connectionsByPeer;
    /// Those that have no complete request yet, idle or still receiving it, the longest waiting first. The others are
    /// being answered, or talk over WebSocket.
    std::list<Connection*> waiting;
    asio::io_context io{1};
    asio::thread_pool passwordLane{2};
    /// Mostly waiting for their turn at the synthesiser.
    asio::thread_pool speechLane{32};
    std::array<asio::thread_pool, 4> sessionLanes{1, 1, 1, 1};
};

Request ReadHead(const http::request_header<>& head, const std::string& peer) {
    Request request{.method = head.method_string(), .peer = peer};
    request.SetTarget(head.target());
    for (const auto& field : head) request.headers[ToLower(field.name_string())] = field.value();
    return request;
}

void RefuseIfFailed(error_code error) {
    if (error == asio::error::operation_aborted) throw Refusal(Status::Timeout, "The request took too long to arrive.");
    if (error == http::error::body_limit || error == http::error::header_limit) {
        throw Refusal(Status::TooLarge, "The request is too large.");
    }
    if (error) throw Refusal(Status::BadRequest, "The request is not valid HTTP.");
}

awaitable<std::optional<Response>> AnswerOnLane(Site& site, const Request& request) {
    co_return site.Answer(request);
}

class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    WebSocket(Hub& hub, tcp::socket socket, std::unique_ptr<Conversation> conversation)
        : stream(std::move(socket)), beat(hub.io), poll(hub.io), conversation(std::move(conversation)) {}

    awaitable<void> Run(const http::request<http::string_body>& upgrade) {
        stream.read_message_max(Conversation::MaxMessageBytes);
        co_await stream.async_accept(upgrade, use_awaitable);
        Send(conversation->Greeting());
        ScheduleBeat();
        SchedulePoll();
        for (std::string message; !conversation->IsOver(); message.clear()) {
            auto buffer = asio::dynamic_buffer(message);
            co_await stream.async_read(buffer, use_awaitable);
            if (auto reply = conversation->Receive(message)) Send(std::move(*reply));
        }
        Drop();
    }

private:
    void ScheduleBeat() {
        beat.expires_after(Conversation::BeatInterval);
        beat.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (error || !self) return;
            self->Send(self->conversation->Beat());
            self->conversation->IsOver() ? self->Drop() : self->ScheduleBeat();
        });
    }

    void SchedulePoll() {
        poll.expires_after(Conversation::PollInterval);
        poll.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (error || !self || self->conversation->IsOver()) return;
            for (std::string& message : self->conversation->Poll()) self->Send(std::move(message));
            self->SchedulePoll();
        });
    }

    void Send(std::string message) {
        if (outbox.size() >= MaxUnsentMessages) return Drop();
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) WriteNext();
    }

    void WriteNext() {
        stream.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->Drop();
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->WriteNext();
        });
    }

    void Drop() {
        error_code ignored;
        stream.next_layer().close(ignored);
    }

    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer beat;
    asio::steady_timer poll;
    std::unique_ptr<Conversation> conversation;
    std::deque<std::string> outbox;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, tcp::socket socket, std::string peer)
        : hub(hub), socket(std::move(socket)), peer(std::move(peer)) {
        ++hub.connections;
        ++hub.connectionsByPeer[this->peer];
        // Beast reads only as much at a time as the buffer already has room for.
        buffer.reserve(ReadBytes);
    }
    ~Connection() {
        StopWaiting();
        Uncount();
    }

    const std::string& Peer() const { return peer; }

    /// Gives up the connection's room at once; its routine ends when it next looks at the socket.
    void Close() {
        StopWaiting();
        Uncount();
        error_code ignored;
        socket.close(ignored);
    }

    /// A network error ends the routine, and with it the connection.
    static awaitable<void> Run(std::shared_ptr<Connection> self) {
        self->socket.set_option(tcp::no_delay(true));
        std::optional<Response> farewell;
        try {
            co_await self->ServeRequests();
        } catch (const Refusal& refusal) {
            farewell = refusal.Answer();
        }
        if (!farewell) co_return;
        co_await self->Send(std::move(*farewell), false);
        co_await self->Drain();
    }

private:
    /// Whatever the socket is doing when this time is up ends as aborted.
    void Allow(std::chrono::milliseconds time) {
        deadline.expires_after(time);
        deadline.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (error || !self || self->deadline.expiry() > std::chrono::steady_clock::now()) return;
            self->socket.cancel(error);
            // A read that is between two steps misses the cancellation.
            self->Allow(100ms);
        });
    }

    /// Until a request is complete the connection may be closed to make room.
    awaitable<void> ServeRequests() {
        for (bool more = true; more;) {
            waitingSpot = hub.waiting.insert(hub.waiting.end(), this);
            if (buffer.size() == 0) co_await WaitForRequest();
            more = co_await ServeRequest();
        }
    }

    awaitable<void> WaitForRequest() {
        Allow(hub.idleTime);
        const auto [error] = co_await socket.async_wait(tcp::socket::wait_read, WithError);
        if (error) throw boost::system::system_error(error);
    }

    void StopWaiting() {
        if (waitingSpot) hub.waiting.erase(*std::exchange(waitingSpot, std::nullopt));
    }

    void Uncount() {
        if (!std::exchange(counted, false)) return;
        --hub.connections;
        const auto found = hub.connectionsByPeer.find(peer);
        if (--found->second == 0) hub.connectionsByPeer.erase(found);
    }

    awaitable<bool> ServeRequest() {
        Allow(hub.patience);
        Parser parser;
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        const auto [error, size] = co_await http::async_read_header(socket, buffer, parser, WithError);
        if (error == http::error::end_of_stream) co_return false;
        RefuseIfFailed(error);

        Request request = ReadHead(parser.get(), peer);
        if (auto conversation = websocket::is_upgrade(parser.get()) ? hub.site->Converse(request) : nullptr) {
            StopWaiting();
            deadline.expires_at(Never);
            const auto talk = std::make_shared<WebSocket>(hub, std::move(socket), std::move(conversation));
            co_await talk->Run(parser.get());
            co_return false;
        }
        const Admission admission = hub.site->Admit(request);
        if (parser.content_length().value_or(0) > admission.maxBodyBytes) RefuseIfFailed(http::error::body_limit);
        parser.body_limit(admission.maxBodyBytes);
        if (!parser.is_done())
            RefuseIfFailed(std::get<0>(co_await http::async_read(socket, buffer, parser, WithError)));
        request.body = std::move(parser.get().body());

        StopWaiting();
        deadline.expires_at(Never);
        co_await Send(co_await Answer(request, admission.lane), parser.keep_alive());
        co_return parser.keep_alive();
    }

    awaitable<Response> Answer(const Request& request, Lane lane) {
        if (lane == Lane::Main) co_return hub.site->Answer(request);
        asio::thread_pool& pool = hub.PoolFor(lane, request);
        co_return *co_await asio::co_spawn(asio::any_io_executor(pool.get_executor()), AnswerOnLane(*hub.site, request),
                                           use_awaitable);
    }

    awaitable<void> Send(Response response, bool keepAlive) {
        http::response<http::string_body> message;
        message.result(response.status);
        message.set(http::field::content_type, response.contentType);
        message.set(http::field::cache_control, "no-store");
        message.set("X-Content-Type-Options", "nosniff");
        message.keep_alive(keepAlive);
        message.body() = std::move(response.body);
        message.prepare_payload();
        Allow(SendTime);
        co_await http::async_write(socket, message, use_awaitable);
    }

    /// Closing with unread input resets the connection, and the client would never see why it was refused.
    awaitable<void> Drain() {
        socket.shutdown(tcp::socket::shutdown_send);
        Allow(hub.patience);
        buffer.clear();
        for (;;) co_await socket.async_read_some(buffer.prepare(ReadBytes), use_awaitable);
    }

    Hub& hub;
    tcp::socket socket;
    const std::string peer;
    asio::steady_timer deadline{socket.get_executor()};
    boost::beast::flat_buffer buffer;
    std::optional<std::list<Connection*>::iterator> waitingSpot;
    bool counted = true;
};

bool Hub::CloseLongestWaiting(const std::string& peer) {
    const auto found =
        std::ranges::find_if(waiting, [&](const Connection* waiter) { return peer.empty() || waiter->Peer() == peer; });
    if (found == waiting.end()) return false;
    (*found)->Close();
    return true;
}

/// An address that already holds its share gets room only by giving up one of its own connections that has no request
/// to be answered, so a newcomer there is let in even while another computer of that address holds them all.
void Welcome(Hub& hub, tcp::socket socket) {
    error_code error;
    const std::string peer = socket.remote_endpoint(error).address().to_string();
    if (error) return;
    const auto held = hub.connectionsByPeer.find(peer);
    if (held != hub.connectionsByPeer.end() && held->second >= MaxConnectionsPerPeer &&
        !hub.CloseLongestWaiting(peer)) {
        return;
    }
    asio::co_spawn(hub.io, Connection::Run(std::make_shared<Connection>(hub, std::move(socket), peer)), asio::detached);
}

awaitable<void> Accept(Hub& hub, tcp::acceptor& acceptor) {
    asio::steady_timer pause(hub.io);
    for (;;) {
        auto [error, socket] = co_await acceptor.async_accept(WithError);
        if (!error) Welcome(hub, std::move(socket));
        // Room is made by closing the connection that has waited longest for a complete request. Failing that, further
        // clients wait in the system's queue.
        for (bool full = error.failed(); full || hub.connections >= MaxConnections; full = false) {
            if (hub.CloseLongestWaitingOfTheGreediest() || hub.CloseLongestWaiting("")) continue;
            pause.expires_after(50ms);
            co_await pause.async_wait(use_awaitable);
        }
    }
}

} // namespace

/// Taken apart from the bottom up: the network thread ends, then the lanes, and only then do the connections go.
struct Listener::Network {
    Hub hub;
    tcp::acceptor acceptor{hub.io};
    std::jthread thread;
};

Listener::Listener(const std::string& address, std::uint16_t port, std::chrono::milliseconds patience,
                   std::chrono::milliseconds idleTime)
    : network(std::make_unique<Network>()) {
    network->hub.patience = patience;
    network->hub.idleTime = idleTime;
    try {
        network->acceptor = tcp::acceptor(network->hub.io, {asio::ip::make_address(address), port});
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}, port {}: {}.", address, port, error.code().message()));
    }
}

Listener::~Listener() {
    network->hub.io.stop();
}

std::uint16_t Listener::Port() const {
    return network->acceptor.local_endpoint().port();
}

void Listener::Serve(Site& site) {
    Hub& hub = network->hub;
    hub.site = &site;
    asio::co_spawn(hub.io, Accept(hub, network->acceptor), asio::detached);
    network->thread = std::jthread([&hub] { hub.io.run(); });
}

} // namespace server
