/*
 * Keeps one WebSocket to a Socket.IO server and carries the events of several namespaces over it.
 * Open() stores the handshake and starts an attempt. What arrives passes through OnFrame(),
 * Decode() and OnPacket() and is posted to the handlers, while Emit() queues packets that
 * SendWaiting() encodes once their namespace is joined. A lost socket leads through OnLost() to
 * another Attempt() after a pause, with the queue kept. Two tokens guard delayed calls: `attempt`
 * lives while one socket is in use, `session` until the next Close().
 */
#include "engine/http/SocketIOClient.h"

#include "engine/runtime/Loop.h"
#include "engine/text/Numbers.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds LongestRetry = 30s;
constexpr milliseconds HandshakeLimit = 20s;
/// How long virtual time waits for a server that owes an answer.
constexpr milliseconds BusyLimit = 2s;
constexpr std::size_t MaxWaitingEvents = 100;

/// The first character of a WebSocket message.
enum class Frame : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4' };
/// The second character of a Message frame.
enum class PacketType : char { Connect = '0', Disconnect = '1', Event = '2', Ack = '3', ConnectError = '4' };

struct Packet {
    PacketType type;
    std::string space = "/";
    std::optional<int> id;
    Json data;
};

// An event for "/chat" with id 7 becomes 42/chat,7["hi"], and joining "/" is just 40. Null data
// adds nothing to the text.
std::string Encode(const Packet& packet) {
    std::string text{static_cast<char>(Frame::Message), static_cast<char>(packet.type)};
    if (packet.space != "/") text += packet.space + ",";
    if (packet.id) text += std::to_string(*packet.id);
    return packet.data.is_null() ? text : text + ToText(packet.data);
}

// `text` begins after the frame character and must not be empty, which OnFrame() checks. From
// 2/chat,7["hi"] this takes the type 2, the namespace up to the comma, the digits 7, and leaves
// the JSON. A search that finds nothing gives npos, so take() then uses up the whole rest. Data
// that does not parse becomes null.
Packet Decode(std::string_view text) {
    const auto take = [&](std::size_t count) {
        const std::string_view piece = text.substr(0, count);
        text.remove_prefix(piece.size());
        return piece;
    };
    Packet packet{static_cast<PacketType>(take(1).front())};
    if (text.starts_with('/')) {
        packet.space = take(text.find(','));
        take(1);
    }
    packet.id = ParseInt(take(text.find_first_not_of("0123456789")));
    packet.data = TryParseJson(text).value_or(nullptr);
    return packet;
}

QNetworkRequest Handshake(const std::string& address, const Http::Headers& headers) {
    QUrl url(QString::fromStdString(address));
    // Only http and https are mapped; any other scheme is blanked.
    url.setScheme(url.scheme() == "https" ? "wss" : url.scheme() == "http" ? "ws" : "");
    const QString query = url.query(QUrl::FullyEncoded);
    // The caller's query stays in front: a=1 becomes a=1&EIO=4&transport=websocket.
    url.setQuery((query.isEmpty() ? "" : query + "&") + "EIO=4&transport=websocket");

    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) {
        // A header with a line break is left out, and the handshake goes on without it.
        if ((name + value).find_first_of("\r\n") == name.npos) request.setRawHeader(name.c_str(), value.c_str());
    }
    return request;
}

} // namespace

class SocketIOClient::Connection {
public:
    explicit Connection(milliseconds firstRetry) : firstRetry(firstRetry) {}
    ~Connection() { Close(); }

    void Open(QNetworkRequest request) {
        Close();
        // Without an owner there is no socket and `handshake` stays unset, so Emit() drops its
        // events.
        if (!Host::Owner()) return;
        handshake = std::move(request);
        retryPause = firstRetry;
        Attempt();
        // Must follow Attempt(), which creates the timer used here and clears `busy` on its way.
        // Retries do not come through here, so virtual time does not wait for them.
        ExpectAnswer();
    }

    void Close() {
        DropSocket();
        handshake.reset();
        waiting.clear();
        // Callbacks posted earlier hold a weak pointer to the old session, and so do pending
        // retries; both now do nothing. The destructor relies on this too, since they capture
        // `this`.
        session = std::make_shared<int>();
    }

    void AddHandler(const std::string& space, const std::string& event, Handler handler) {
        handlers.emplace(std::pair(space, event), std::move(handler));
        Want(space);
    }

    void RemoveAllHandlers() { handlers.clear(); }

    void Emit(const std::string& space, Json data, Handler acknowledged) {
        Want(space);
        // When the queue is full the new event is dropped, and its acknowledgement never runs.
        if (!handshake || waiting.size() >= MaxWaitingEvents) return;
        waiting.push_back({{PacketType::Event, space, std::nullopt, std::move(data)}, std::move(acknowledged)});
        // Even an event that can leave at once goes through the queue, which keeps the order
        // within a namespace.
        SendWaiting();
    }

private:
    enum class Membership { Outside, Joining, Joined };

    struct Outgoing {
        Packet packet;
        Handler acknowledged;
    };

    void Attempt() {
        DropSocket();
        // After DropSocket(), which clears the token of the previous attempt.
        attempt = std::make_shared<int>();
        socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, Host::Owner());
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [this](const QString& text) { OnFrame(text.toStdString()); });
        // Queued, because the socket also reports this from inside calls made to it.
        const auto onLost = [this, during = std::weak_ptr(attempt)] {
            // One failure can report both an error and a disconnect. The first OnLost() resets
            // `attempt`, so the second finds it expired. The check comes before any use of `this`.
            if (!during.expired()) OnLost(socket->errorString().toStdString());
        };
        QObject::connect(socket, &QWebSocket::disconnected, socket, onLost, Qt::QueuedConnection);
        QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket, onLost,
                         Qt::QueuedConnection);

        silence = new QTimer(socket);
        silence->callOnTimeout(socket, [this] { OnLost("ping timeout"); });
        silence->start(HandshakeLimit);
        busyTimer = new QTimer(socket);
        busyTimer->setSingleShot(true);
        busyTimer->callOnTimeout(socket, [this] { busy.reset(); });

        socket->open(*handshake);
    }

    void DropSocket() {
        if (socket) {
            silence->stop();
            busyTimer->stop();
            // Disconnected before close(), so that giving up a socket on purpose is not taken for
            // a loss.
            socket->disconnect(socket);
            socket->close();
            // Deleted later, because this can run inside one of the socket's own signals, as when
            // OnPacket() calls Leave().
            socket->deleteLater();
        }
        socket = nullptr;
        ForgetTransport();
    }

    // Clears what is true of one transport only. Events already sent are not repeated and their
    // acknowledgements are forgotten, but `waiting` survives for the next connection.
    void ForgetTransport() {
        attempt.reset();
        isOpen = false;
        for (auto& [space, membership] : spaces) membership = Membership::Outside;
        acknowledgements.clear();
        busy.reset();
    }

    void OnLost(const std::string& reason) {
        // Before the server's Open frame this counts as a failed attempt; after it, only
        // namespaces that had joined hear of the loss. Both must be raised before
        // ForgetTransport() resets those states.
        if (!isOpen) Raise("/", "connect_error", {Json(reason)});
        for (const auto& [space, membership] : spaces) {
            if (membership == Membership::Joined) Raise(space, "disconnect", {Json(reason)});
        }
        silence->stop();
        socket->abort();
        ForgetTransport();
        QTimer::singleShot(retryPause, socket, [this, during = std::weak_ptr(session)] {
            if (!during.expired()) Attempt();
        });
        // Doubles up to the limit: from 1 s the pauses are 1, 2, 4, 8, 16 and then 30 s.
        retryPause = std::min(retryPause * 2, LongestRetry);
    }

    void OnFrame(const std::string& text) {
        if (text.empty()) return;
        // Any frame that is not empty proves the connection alive and restarts the timer with its
        // current interval.
        silence->start();
        const std::string_view rest = std::string_view(text).substr(1);
        switch (static_cast<Frame>(text.front())) {
        case Frame::Open: return OnOpen(ParseObject(rest));
        // Closing reports a disconnect, which leads to OnLost() and so to a retry.
        case Frame::Close: return socket->close();
        case Frame::Ping: return Send({static_cast<char>(Frame::Pong)});
        case Frame::Message:
            if (!rest.empty()) OnPacket(Decode(rest));
            return StopExpectingWhenAnswered();
        default: return;
        }
    }

    void OnOpen(const Json& settings) {
        isOpen = true;
        const double limit =
            NumberField(settings, "pingInterval", 25'000) + NumberField(settings, "pingTimeout", 20'000);
        // Replaces the handshake limit. With the defaults, 25000 + 20000 allows 45 s without a
        // frame; the lower bound keeps a zero or negative setting from giving an interval below 1
        // ms.
        silence->start(std::max(TruncateToInt(limit), 1));
        // Want() finds an existing key here and inserts nothing, so the loop stays valid.
        for (const auto& [space, membership] : spaces) Want(space);
    }

    void OnPacket(const Packet& packet) {
        // The server cannot add a namespace that was never asked for.
        if (!spaces.contains(packet.space)) return;
        Arguments arguments = packet.data.is_array() ? packet.data.get<Arguments>() : Arguments();
        switch (packet.type) {
        case PacketType::Connect:
            spaces[packet.space] = Membership::Joined;
            // Reset only once a namespace is joined, so a server that opens the transport but
            // never admits the client still meets growing pauses.
            retryPause = firstRetry;
            Raise(packet.space, "connect", {});
            return SendWaiting();
        case PacketType::Disconnect: return Leave(packet.space, "disconnect", "io server disconnect");
        case PacketType::ConnectError: return Leave(packet.space, "connect_error", packet.data);
        case PacketType::Event:
            if (arguments.empty() || !arguments.front().is_string()) return;
            return Raise(packet.space, arguments.front(), Arguments(arguments.begin() + 1, arguments.end()));
        case PacketType::Ack:
            // Ids start at 0, so -1 matches nothing. Extracting the entry means that a repeated
            // acknowledgement finds no handler.
            if (auto entry = acknowledgements.extract(packet.id.value_or(-1))) {
                Post([handler = std::move(entry.mapped()), arguments] { handler(arguments); });
            }
            return;
        }
    }

    void Leave(const std::string& space, const std::string& event, const Json& reason) {
        spaces[space] = Membership::Outside;
        std::erase_if(waiting, [&](const Outgoing& outgoing) { return outgoing.packet.space == space; });
        Raise(space, event, Arguments(1, reason));
        // Losing "/" ends the whole connection without a retry. `session` is left alone, unlike in
        // Close(), so the event just raised still reaches its handlers.
        if (space != "/") return;
        DropSocket();
        handshake.reset();
    }

    void Want(const std::string& space) {
        Membership& membership = spaces[space];
        // Before the transport is open this only records the name; OnOpen() joins it later.
        if (!isOpen || membership != Membership::Outside) return;
        membership = Membership::Joining;
        Send(Encode({PacketType::Connect, space}));
    }

    void SendWaiting() {
        // Works on a moved-out queue and puts back what cannot go yet, in order. With only "/"
        // joined, events for /chat, / and /chat leave the two for /chat waiting.
        for (Outgoing& outgoing : std::exchange(waiting, {})) {
            if (spaces[outgoing.packet.space] != Membership::Joined) {
                waiting.push_back(std::move(outgoing));
                continue;
            }
            if (outgoing.acknowledged) {
                // One counter serves all namespaces and runs on across reconnections, so an id is
                // not reused for a later event.
                outgoing.packet.id = nextId++;
                acknowledgements[*outgoing.packet.id] = std::move(outgoing.acknowledged);
                ExpectAnswer();
            }
            Send(Encode(outgoing.packet));
        }
    }

    void Send(const std::string& text) {
        if (socket) socket->sendTextMessage(QString::fromStdString(text));
    }

    void ExpectAnswer() {
        if (!socket) return;
        busy.emplace();
        busyTimer->start(BusyLimit);
    }

    void StopExpectingWhenAnswered() {
        const auto isJoining = [](const auto& entry) { return entry.second == Membership::Joining; };
        // Asked after each Message frame: the wait ends when no acknowledgement is open and no
        // join is pending.
        if (acknowledgements.empty() && std::ranges::none_of(spaces, isJoining)) busy.reset();
    }

    void Post(std::function<void()> callback) {
        Loop::Post([during = std::weak_ptr(session), callback = std::move(callback)] {
            if (!during.expired()) callback();
        });
    }

    void Raise(const std::string& space, const std::string& event, Arguments arguments) {
        // Handlers are looked up when the callback runs, so one added or removed after the event
        // was raised still counts.
        Post([this, key = std::pair(space, event), arguments = std::move(arguments)] {
            const auto [first, last] = handlers.equal_range(key);
            // Loops over a copy, so a handler may add or remove handlers, itself included.
            for (const auto& [name, handler] : decltype(handlers)(first, last)) Guarded([&] { handler(arguments); });
        });
    }

    const milliseconds firstRetry;
    std::multimap<std::pair<std::string, std::string>, Handler> handlers;
    std::map<std::string, Membership> spaces{{"/", Membership::Outside}};

    /// Set while a connection is wanted.
    std::optional<QNetworkRequest> handshake;
    /// Replaced at each Close(), which drops what was posted before.
    std::shared_ptr<int> session;
    std::vector<Outgoing> waiting;
    milliseconds retryPause{};

    /// Lives until the socket is given up, which drops its queued signals.
    std::shared_ptr<int> attempt;
    // The host's owner is its parent and may delete it first; this then reads as null. Both timers
    // are children of the socket and valid only while it is.
    QPointer<QWebSocket> socket;
    QTimer* silence = nullptr;
    QTimer* busyTimer = nullptr;
    bool isOpen = false;
    std::map<int, Handler> acknowledgements;
    int nextId = 0;
    std::optional<Loop::Busy> busy;
};

SocketIOClient::SocketIOClient(milliseconds firstRetry) : connection(std::make_unique<Connection>(firstRetry)) {}

// Defined here, where Connection is complete, as the unique_ptr needs to delete it.
SocketIOClient::~SocketIOClient() = default;

void SocketIOClient::Connect(const std::string& url, Http::Headers headers) {
    connection->Open(Handshake(url, headers));
}

void SocketIOClient::Disconnect() {
    connection->Close();
}

void SocketIOClient::On(const std::string& space, const std::string& event, Handler handler) {
    connection->AddHandler(space, event, std::move(handler));
}

void SocketIOClient::RemoveAllHandlers() {
    connection->RemoveAllHandlers();
}

void SocketIOClient::Emit(const std::string& space, const std::string& event, Arguments arguments,
                          Handler acknowledged) {
    // On the wire the event's name is the first element of the array; OnPacket() takes it off
    // again on the way in.
    arguments.insert(arguments.begin(), Json(event));
    connection->Emit(space, Json(std::move(arguments)), std::move(acknowledged));
}
