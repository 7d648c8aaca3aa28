/*
 * Runs the realtime channel: it opens the connection for a player, turns the service's messages
 * into events for the game, and sends leaderboard events. Its state, the client, the connected
 * flag and the sender, is kept in Network. Connect sets the sender and registers the handlers
 * before it opens the connection; from then on the handlers move the flag and raise the events.
 * Disconnect clears the sender, and without one no leaderboard event is sent.
 */
#include "net/SocketIOWrapper.h"

#include "core/Config.h"
#include "core/Session.h"
#include "engine/http/SocketIOClient.h"
#include "engine/text/Numbers.h"
#include "net/APIUtils.h"
#include "net/Masking.h"
#include "net/Network.h"

namespace {

using Arguments = SocketIOClient::Arguments;

constexpr auto Path = "realtime/socket.io/";
constexpr auto LeaderboardNamespace = "/quillhavenLeaderboard";
constexpr auto NotificationNamespace = "/notification";
constexpr auto MailboxNamespace = "/mailbox";

SocketIOClient& Client() {
    return Network::Current().socket;
}

void SetConnected(bool connected, std::string_view logLine) {
    // The flag changes before the event is raised, so a listener that asks IsConnected() gets the
    // new state.
    Network::Current().socketConnected = connected;
    Log::Info("SocketIO: Client {}", logLine);
    SocketIOWrapper::OnSocketIOConnected().Raise(connected);
}

void LogConnectionError(const Arguments& payloads) {
    Log::Error("SocketIO: Connection Error eventName: connect_error nameSpace: /");
    for (const Json& payload : payloads) {
        Log::Error("SocketIO: Connection Error Payload: {}", MaskSecrets(ToText(payload)));
    }
}

void OnClassMissionUpdate(const Arguments& payloads) {
    // An update without a leading JSON object is ignored, because there is no status to read from
    // it.
    if (payloads.empty() || !payloads.front().is_object()) return;
    const bool isRunning = BoolField(payloads.front(), "isClassMissionRunning");
    Log::Info("SocketIO: Class Mission Status Received: {} {}", MaskedValue, FormatBool(isRunning));
    SocketIOWrapper::OnClassMissionStatusChanged().Raise(isRunning);
}

void ConnectToNamespaces() {
    SocketIOClient& client = Client();
    // Clears what an earlier connection registered; otherwise a reconnect could answer each
    // message twice.
    client.RemoveAllHandlers();
    client.On("/", "connect", [](const Arguments&) {
        SetConnected(true, fmt::format("connected to SocketIO Server with classcode: {}", MaskedValue));
    });
    // "disconnected" is the service sending the player away; after "disconnect" the client tries again by itself.
    client.On("/", "disconnected", [](const Arguments&) {
        SocketIOWrapper::Disconnect();
        SetConnected(false, "disconnected from SocketIO Server");
    });
    // Handlers and sender stay in place here, so when the client gets through again "connect" sets
    // the flag back.
    client.On("/", "disconnect", [](const Arguments&) { SetConnected(false, "lost the connection"); });
    client.On("/", "connect_error", LogConnectionError);

    for (const auto& [space, title] : {std::pair{LeaderboardNamespace, "Leaderboards namespace"},
                                       {NotificationNamespace, "Notifications Namespace"},
                                       {MailboxNamespace, "Mailbox Namespace"}}) {
        client.On(space, "connect",
                  [title](const Arguments&) { Log::Info("SocketIO: Client connected to {}", title); });
    }
    client.On(MailboxNamespace, "new-message", [](const Arguments&) { SocketIOWrapper::OnMailReceived().Raise(); });
    client.On(NotificationNamespace, "class-mission-update", OnClassMissionUpdate);
}

void EmitGameEvent(const std::string& eventType, SocketIOWrapper::EventValue value,
                   SocketIOClient::Handler acknowledged) {
    const Json& sender = Network::Current().socketSender;
    // With no sender the event is given up quietly, and the acknowledgement handler never runs.
    if (sender.is_null()) return;
    // Connect sets both sender fields together, which at() relies on. The value keeps its own JSON
    // type, so a number is not sent as text.
    const Json message{{"playerId", sender.at("playerId")},
                       {"playerName", sender.at("playerName")},
                       {"game", "quillhaven"},
                       {"event", eventType},
                       {"value", std::visit([](auto plain) { return Json(plain); }, value)}};
    const Json envelope{{"message", message}, {"hmac", nullptr}};
    Client().Emit(LeaderboardNamespace, "game-event", Arguments(1, envelope), std::move(acknowledged));
}

/// The service may send the record itself, or its text.
std::optional<int> PointsOf(const Arguments& acknowledgement) {
    if (acknowledgement.empty()) return std::nullopt;
    const Json& first = acknowledgement.front();
    // Both {"points":5} as an object and the same record as a string give 5; a record without the
    // field gives nothing, which differs from 0 points.
    const Json record = first.is_string() ? ParseObject(first.get<std::string>()) : first;
    return HasField(record, "points") ? std::optional(IntField(record, "points")) : std::nullopt;
}

} // namespace

Event<bool>& SocketIOWrapper::OnSocketIOConnected() {
    return Network::Current().OnSocketIOConnected;
}

Event<>& SocketIOWrapper::OnMailReceived() {
    return Network::Current().OnMailReceived;
}

Event<bool>& SocketIOWrapper::OnClassMissionStatusChanged() {
    return Network::Current().OnClassMissionStatusChanged;
}

bool SocketIOWrapper::IsConnected() {
    return Network::Current().socketConnected;
}

void SocketIOWrapper::Connect(const std::string& educationID, const std::string& classCode,
                              const std::string& playerName) {
    Log::Info("connecting socketiowrapper");
    // The service knows the player by the education id as a number.
    const auto number = ParseInt(educationID);
    // Set before the check for an open connection, so calling Connect again updates the player
    // named in later events without reconnecting. An id of "42" is sent as the number 42, and one
    // that does not parse stays text.
    Network::Current().socketSender = {{"playerId", number ? Json(*number) : Json(educationID)},
                                       {"playerName", playerName}};
    const std::string address = Config::Address("realtime", Path);
    // An empty address means the channel is not configured, and nothing is opened.
    if (IsConnected() || address.empty()) return;

    // Handlers must be in place before the connection opens, or its first "connect" could be
    // missed.
    ConnectToNamespaces();
    // The query carries the education id as the text it was given, unlike the sender above.
    const std::string query =
        EncodeForm({{"classCode", classCode}, {"client", "Quillhaven"}, {"playerId", educationID}});
    Client().Connect(address + "?" + query, {{"Authorization", APIUtils::getCurrentAuthToken()}});
}

void SocketIOWrapper::Disconnect() {
    Log::Info("disconnect socketiowrapper");
    // Logged as an error only where the channel is configured; the cleanup below runs either way.
    if (!IsConnected() && Config::Get("realtime")) {
        Log::Error("[SocketIO]You are trying to disconnect but no connection is open.");
    }
    Client().Disconnect();
    Client().RemoveAllHandlers();
    OnSocketIOConnected().Clear();
    // The flag is reset directly, without raising the connection event.
    Network::Current().socketConnected = false;
    // Null is what EmitGameEvent checks, so events sent after this are given up until the next
    // Connect.
    Network::Current().socketSender = nullptr;
}

void SocketIOWrapper::SendLeaderboardEvent(const std::string& eventType, EventValue value,
                                           const std::string& achievementName, std::optional<Vector3> textPosition) {
    // The name and position are copied into the handler because the acknowledgement comes after
    // this call has returned.
    EmitGameEvent(eventType, value, [achievementName, textPosition](const Arguments& acknowledgement) {
        // A refused event, such as a new building that is no upgrade, earns nothing, and nothing is announced.
        const auto points = PointsOf(acknowledgement);
        // The banner is looked up when the answer arrives, since the one shown at sending may have
        // gone by then.
        const auto banner = Session::Read<PointsBannerShown>().banner;
        if (points && *points > 0 && banner) banner->DisplayNotification(achievementName, *points, textPosition);
    });
}

void SocketIOWrapper::SendLeaderboardEventNoNotification(const std::string& eventType, EventValue value) {
    // The acknowledgement is ignored, so points earned this way are not announced.
    EmitGameEvent(eventType, value, [](const Arguments&) {});
}
