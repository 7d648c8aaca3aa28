// Friendships between two children of this server: asked for by one, accepted by the other.

#include "engine/text/DateTime.h"
#include "engine/text/Strings.h"
#include "server/services/Services.h"

namespace server {
namespace {

// Keeps friendships as rows with a sender, an addressee, an accepted flag and the time of the last
// change. SendRequest inserts a pending row, AcceptRequest marks it accepted for the addressee,
// and RemoveFriend deletes it for either side. Where a request names another player, the name is
// resolved to an account first, and a failed check throws Refusal, so the database step after it
// doesn't run. GetFriendInfo consults the same rows through RequireAcquainted before it shows
// parts of another player's stored base.
constexpr int MaxFriends = 50;
constexpr std::size_t MaxNameBytes = 64;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

/// Received requests that were accepted, and every request sent, answered or not.
int CountFriends(Database& database, const std::string& playerId) {
    // A pending request takes a place from its sender but not from its addressee. With 3 received
    // and accepted, 2 sent and accepted, 4 sent and pending, and 5 received and pending, the sum
    // is 3 + 6 = 9. The outer SELECT yields one row even for a player without friendships, so
    // value() has something to return.
    return database
        .Value<int>("SELECT (SELECT count(*) FROM friendships WHERE addressee = ? AND accepted)"
                    " + (SELECT count(*) FROM friendships WHERE sender = ?)",
                    playerId, playerId)
        .value();
}

// Turns a name from the request into an account that exists and isn't the caller's, so the queries
// that follow deal with two different players.
Account OtherPlayer(Call& call, const std::string& username) {
    auto other = FindAccountByName(call.database, username);
    if (!other) throw Refusal(Status::NotFound, "There is no player with that username.");
    if (other->id == call.player.id) throw Refusal(Status::BadRequest, "You can't be friends with yourself.");
    return std::move(*other);
}

Response GetRequests(Call& call) {
    // The first placeholder fills column 4, which is 1 when the caller is the sender; the other
    // two select the rows. Parameters are bound in the order they appear in the text, so a new
    // placeholder needs its argument at the same position.
    SQLite::Statement rows =
        call.database.Query("SELECT s.username, a.username, f.accepted, f.since, f.sender = ? FROM friendships f"
                            " JOIN players s ON s.id = f.sender JOIN players a ON a.id = f.addressee"
                            " WHERE f.sender = ? OR f.addressee = ? ORDER BY f.since, s.username",
                            call.player.id, call.player.id, call.player.id);
    Json answer{{"received", Json::array()}, {"sent", Json::array()}};
    while (rows.executeStep()) {
        answer[rows.getColumn(4).getInt() ? "sent" : "received"].push_back(
            {{"fromUsername", rows.getColumn(0).getString()},
             {"toUsername", rows.getColumn(1).getString()},
             {"status", rows.getColumn(2).getInt() ? "accepted" : "pending"},
             {"statusDate", FormatIso(DateTime(Instant(std::chrono::seconds(rows.getColumn(3).getInt64()))))}});
    }
    return answer;
}

/// The sender is the caller, whoever the body names.
Response SendRequest(Call& call) {
    const Account other = OtherPlayer(call, ReadText(call.Body(), "toUsername", MaxNameBytes));
    // Looks in both directions, since the other player may have asked first. A new row is inserted
    // only when neither direction has one, so reading a single row is enough.
    SQLite::Statement existing = call.database.Query(
        "SELECT sender = ?, accepted FROM friendships WHERE (sender = ? AND addressee = ?) OR (sender = ? AND "
        "addressee = ?)",
        call.player.id, call.player.id, other.id, other.id, call.player.id);
    if (existing.executeStep()) {
        // Acceptance is tested before direction: once a request is accepted, it no longer matters
        // who asked.
        if (existing.getColumn(1).getInt()) throw Refusal(Status::Conflict, "You are friends already.");
        if (existing.getColumn(0).getInt()) throw Refusal(Status::Conflict, "You have asked this player already.");
        throw Refusal(Status::Conflict, "This player has asked to be your friend already: see your requests.");
    }
    // At 49 the request goes through and makes 50; at 50 it is refused. The message spells the
    // limit out, here and in AcceptRequest, so both texts must change along with MaxFriends.
    if (CountFriends(call.database, call.player.id) >= MaxFriends) {
        throw Refusal(Status::Conflict, "Sorry, you cannot have more than 50 friends.");
    }
    // The values go in by position, so this statement depends on the column order of the table:
    // sender, addressee, accepted, since.
    call.database.Run("INSERT INTO friendships VALUES (?, ?, 0, ?)", call.player.id, other.id, UnixSeconds(call.now));
    return Json{{"fromUsername", call.player.username}, {"toUsername", other.username}, {"status", "pending"}};
}

/// Only the addressee accepts.
Response AcceptRequest(Call& call) {
    const Account other = OtherPlayer(call, ReadText(call.Body(), "fromUsername", MaxNameBytes));
    // The direction is fixed, with the other player as sender, so callers can't accept a request
    // of their own. A request that was already accepted gets the same 404 as one that never
    // existed.
    if (!call.database.Value<int>("SELECT 1 FROM friendships WHERE sender = ? AND addressee = ? AND NOT accepted",
                                  other.id, call.player.id)) {
        throw Refusal(Status::NotFound, "There is no such friend request.");
    }
    // Only the caller's total needs a check. The request isn't counted for the caller until it is
    // accepted, while its sender has been paying for it with a place since sending it.
    if (CountFriends(call.database, call.player.id) >= MaxFriends) {
        throw Refusal(Status::Conflict, "Sorry, you cannot have more than 50 friends.");
    }
    call.database.Run("UPDATE friendships SET accepted = 1, since = ? WHERE sender = ? AND addressee = ?",
                      UnixSeconds(call.now), other.id, call.player.id);
    return Json{{"fromUsername", other.username}, {"toUsername", call.player.username}, {"status", "accepted"}};
}

/// Either party may end a friendship or a request, in whichever direction it was asked.
Response RemoveFriend(Call& call) {
    const Json body = call.Body();
    const std::string from = ReadText(body, "fromUsername", MaxNameBytes);
    const std::string to = ReadText(body, "toUsername", MaxNameBytes);
    // Picks whichever name isn't the caller's. For the caller Ann, both "ann" to "Ben" and "Ben"
    // to "Ann" give Ben. If neither name is the caller's, the sender's name is used, and the
    // DELETE still touches only rows that include the caller.
    const Account other = OtherPlayer(call, EqualsIgnoringCase(from, call.player.username) ? to : from);
    const int removed =
        call.database
            .Query("DELETE FROM friendships WHERE (sender = ? AND addressee = ?) OR (sender = ? AND addressee = ?)",
                   call.player.id, other.id, other.id, call.player.id)
            .exec();
    // exec() returns the number of deleted rows, so zero means that no friendship or request
    // linked the two.
    if (removed == 0) throw Refusal(Status::NotFound, "You are not friends with that player.");
    return Json{{"removed", other.username}};
}

/// Friends, those who asked or were asked, and classmates may look at each other's havens.
void RequireAcquainted(Call& call, const Account& other) {
    if (other.id == call.player.id) return;
    // Without the test for an empty code, two players who are in no class would compare equal and
    // count as classmates.
    if (!call.player.classCode.empty() && EqualsIgnoringCase(other.classCode, call.player.classCode)) return;
    if (call.database.Value<int>(
            "SELECT 1 FROM friendships WHERE (sender = ? AND addressee = ?) OR (sender = ? AND addressee = ?)",
            call.player.id, other.id, other.id, call.player.id)) {
        return;
    }
    throw Refusal(Status::Forbidden, "You can look only at the havens of your friends and classmates.");
}

// Reads one named part of a player's base as JSON. Callers pass a whenMissing of the shape they go
// on to read, an object or an array, so a player without that part needs no special case.
Json Member(Database& database, const std::string& playerId, const char* name, Json whenMissing) {
    const auto text =
        database.Value<std::string>("SELECT json FROM base_members WHERE player = ? AND name = ?", playerId, name);
    return text ? Json::parse(*text) : whenMissing;
}

Response GetFriendInfo(Call& call) {
    // OtherPlayer isn't used here because it refuses the caller's own name; RequireAcquainted lets
    // callers see themselves.
    auto other = FindAccountByName(call.database, call.Param("username"));
    if (!other) throw Refusal(Status::NotFound, "There is no player with that username.");
    RequireAcquainted(call, *other);
    Database& database = call.database;
    const Json avatar = Member(database, other->id, "avatarData", Json::object());
    Json card{{"numOfShards", database.Value<int>("SELECT shards FROM players WHERE id = ?", other->id).value_or(0)},
              {"avatarData", Json::object()}};
    for (const char* key : {"head", "body", "message", "messageText", "dance"}) {
        // The avatar is const, and operator[] on a const object requires the key to exist, so
        // contains() must come first.
        if (avatar.contains(key) && avatar[key].is_string()) card["avatarData"][key] = avatar[key];
    }
    // The short card ends here, before the rest of the base is loaded.
    if (call.Query("card") == "true") return card;

    const auto shieldUntil = database.Value<std::int64_t>("SELECT shield_until FROM players WHERE id = ?", other->id);
    // The comparison is strict: a shield that ends at second 1000 is already inactive at second
    // 1000. A missing time counts as 0, which is inactive.
    card["isShieldActive"] = shieldUntil.value_or(0) > UnixSeconds(call.now);
    const Json owned = Member(database, other->id, "rewards", Json::object());
    card["rewards"] = Json::object();
    for (const char* list : {"avatar", "building", "troop", "world"}) {
        // Set before the check below, so the answer has all four lists even when the player owns
        // nothing in some of them.
        card["rewards"][list] = Json::array();
        if (!owned.contains(list) || !owned[list].is_array()) continue;
        for (const Json& reward : owned[list]) {
            Json shown{
                {"name", reward.value("name", "")}, {"type", reward.value("type", 0)}, {"id", reward.value("id", 0)}};
            // These members are copied only when present, whereas name, type and id are filled
            // with defaults.
            for (const char* key : {"replaceId", "tier", "spineSkin"}) {
                if (reward.contains(key)) shown[key] = reward[key];
            }
            card["rewards"][list].push_back(shown);
        }
    }
    const Json resources = Member(database, other->id, "resources", Json::object());
    // The answer says gold and elixir where the stored document says intGold and intElixir.
    card["resources"] = {{"vevada", resources.value("vevada", 0)},
                         {"gold", resources.value("intGold", 0)},
                         {"elixir", resources.value("intElixir", 0)}};
    card["buildings"] = Json::array();
    for (const Json& building : Member(database, other->id, "buildings", Json::array())) {
        card["buildings"].push_back({{"itemId", building.value("itemId", 0)}, {"level", building.value("level", 1)}});
    }
    card["troopLevels"] = Member(database, other->id, "troopLevels", Json::object());
    return card;
}

} // namespace

Routes FriendRoutes() {
    return {
        {"GET", "friend", Access::Player, GetRequests},
        {"POST", "friend", Access::Player, SendRequest},
        {"PUT", "friend", Access::Player, AcceptRequest},
        {"DELETE", "friend", Access::Player, RemoveFriend},
        {"GET", "friend/info/{username}", Access::Player, GetFriendInfo},
    };
}

} // namespace server
