// Leaderboard points: earned through Socket.IO 4 game events, and read back over HTTP.

#include "server/auth/Secrets.h"
#include "server/services/Services.h"
#include "server/store/Mail.h"
#include "server/store/Points.h"

namespace server {
namespace {

constexpr std::string_view Leaderboard = "/quillhavenLeaderboard";
constexpr std::string_view Mailbox = "/mailbox";
constexpr std::array<std::string_view, 5> Namespaces{"/", Leaderboard, "/notification", Mailbox, "/questionWindow"};

constexpr int TopLevel = 20;

/// A streak scores for a right answer on a streak that this server marked, an upgrade that the saves have shown to be
/// built by the catalogue's rules (CountUpgrades), once per building and level, and a win for an attack of the player's
/// on another player that is stored as won, once each. Inside a transaction.
int Earn(Backend& backend, const Account& player, const std::string& event, const Json& message) {
    if (event == "STREAK_INCREMENTED_BEYOND_5") {
        if (!ClaimStreak(backend.database, player.learnerId))
            throw Refusal(Status::Conflict, "There is no new streak to score.");
        return 50;
    }
    if (event == "CHALLENGE_WON") {
        if (!ClaimWin(backend.database, player.id)) throw Refusal(Status::Conflict, "There is no new win to score.");
        return 200;
    }
    if (event != "UPGRADE_COMPLETED") RefuseMember("event");
    const int level = ReadInt(message, "value", 1, TopLevel);
    if (!ClaimUpgrade(backend.database, player.id, level)) {
        throw Refusal(Status::Conflict, "The saved base has no new upgrade to that level.");
    }
    return 25 * level;
}

/// A Socket.IO packet: a type digit, then an optional namespace up to a comma, an acknowledgement number, and JSON.
struct Packet {
    static constexpr char Connect = '0';
    static constexpr char Disconnect = '1';
    static constexpr char Event = '2';
    static constexpr char Acknowledge = '3';
    static constexpr char ConnectError = '4';

    explicit Packet(std::string_view text) : type(text.front()) {
        text.remove_prefix(1);
        if (text.starts_with('/')) {
            space = text.substr(0, text.find(','));
            text.remove_prefix(std::min(space.size() + 1, text.size()));
        }
        acknowledgement = text.substr(0, text.find_first_not_of("0123456789"));
        data = text.substr(acknowledgement.size());
    }

    std::string Reply(char replyType, const Json& payload) const {
        return fmt::format("4{}{}{}{}", replyType, space == "/" ? "" : space + ',', acknowledgement,
                           Serialize(payload));
    }

    char type;
    std::string space = "/";
    std::string_view acknowledgement;
    std::string_view data;
};

/// Engine.IO wraps each packet in a frame that starts with a digit: 0 open, 1 close, 2 ping, 3 pong, 4 packet.
class Channel : public Conversation {
public:
    Channel(Backend& backend, std::string_view token) : backend(backend), token(token) {}

    std::string Greeting() override {
        const auto interval = std::chrono::milliseconds(BeatInterval).count();
        return '0' + Json{{"sid", RandomHex(10)},
                          {"upgrades", Json::array()},
                          {"pingInterval", interval},
                          {"pingTimeout", interval},
                          {"maxPayload", MaxMessageBytes}}
                         .dump();
    }

    std::optional<std::string> Receive(std::string_view frame) override {
        if (frame == "1") over = true;
        if (frame == "3") awaitsPong = false;
        if (frame.size() < 2 || frame.front() != '4') return std::nullopt;
        const Packet packet(frame.substr(1));
        if (packet.type == Packet::Connect) return Join(packet);
        if (packet.type == Packet::Disconnect) joined.erase(packet.space);
        if (packet.type == Packet::Event && packet.space == Leaderboard && joined.contains(packet.space)) {
            const Json result = Score(packet.data);
            if (!packet.acknowledgement.empty()) return packet.Reply(Packet::Acknowledge, Json::array({result}));
        }
        return std::nullopt;
    }

    std::string Beat() override {
        over = over || awaitsPong || joined.empty();
        awaitsPong = true;
        return "2";
    }

    /// One "new-message" for each letter of this game that reached the player since the last look.
    std::vector<std::string> Poll() override {
        if (!joined.contains(std::string(Mailbox))) return {};
        std::vector<std::string> events;
        try {
            backend.database.Transact([&] {
                const Account player = Bearer();
                const auto arrived = backend.database.Value<int>(
                    "SELECT count(*) FROM mail WHERE player = ? AND id > ? AND game IN ('Quillhaven', 'All')",
                    player.id, newestLetter);
                newestLetter = NewestLetter(backend.database, player.id);
                events.assign(arrived.value_or(0), fmt::format("42{},[\"new-message\"]", Mailbox));
            });
        } catch (const Refusal&) {
            // An ended session hears of no more letters; the client's next request signs it out.
        }
        return events;
    }

    bool IsOver() const override { return over; }

private:
    Account Bearer() {
        auto account = backend.FindBearer(token);
        if (!account) throw Refusal(Status::Unauthorized, "Please log in again.");
        return std::move(*account);
    }

    std::string Join(const Packet& packet) try {
        if (std::ranges::count(Namespaces, packet.space) == 0) throw Refusal(Status::NotFound, "Invalid namespace");
        const Json auth = packet.data.empty() ? Json::object() : ParseObject(packet.data);
        if (Has(auth, "token")) token = ReadText(auth, "token", MaxMessageBytes);
        backend.database.Transact([this] { newestLetter = NewestLetter(backend.database, Bearer().id); });
        joined.insert(packet.space);
        return packet.Reply(Packet::Connect, {{"sid", RandomHex(10)}});
    } catch (const Refusal& refusal) {
        return packet.Reply(Packet::ConnectError, {{"message", refusal.what()}});
    }

    /// The points go to the token's player, whoever the message names.
    Json Score(std::string_view data) try {
        const Json arguments = ParseJson(data);
        if (!arguments.is_array() || arguments.size() < 2 || arguments[0] != "game-event") RefuseMember("game-event");
        const Json& message = ReadObject(arguments[1], "message");
        const std::string event = ReadText(message, "event");
        Json result{{"event", event}, {"value", true}};
        backend.database.Transact([&] {
            const Account player = Bearer();
            const Instant now = backend.clock();
            const int points = Earn(backend, player, event, message);
            result["points"] = points;
            AddPoints(backend.database, player.id, points, now);
            const Standing standing = LoadStanding(backend.database, player.id, now);
            result.update({{"playerId", player.learnerId}, {"position", standing.position}, {"score", standing.score}});
        });
        return result;
    } catch (const Refusal& refusal) {
        return {{"value", false}, {"points", 0}, {"message", refusal.what()}};
    }

    Backend& backend;
    std::string token;
    std::set<std::string> joined;
    /// Letters up to this one are known to the client.
    std::int64_t newestLetter = 0;
    bool awaitsPong = false;
    bool over = false;
};

Response RefusePolling(Call&) {
    throw Refusal(Status::BadRequest, "Only the websocket transport is offered.");
}

} // namespace

std::unique_ptr<Conversation> OpenRealtime(Backend& backend, const Request& upgrade) {
    if (upgrade.path != SplitPath("realtime/socket.io")) return nullptr;
    return std::make_unique<Channel>(backend, upgrade.Header("authorization"));
}

Routes RealtimeRoutes() {
    return {
        {"GET", "realtime/socket.io", Access::Anyone, RefusePolling},
    };
}

} // namespace server
