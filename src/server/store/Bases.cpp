/*
 * Checks saves of a base against a described shape and turns the accepted members into JSON text,
 * which is stored by player and member name. An ordinary save passes through `CheckedMembers` and
 * then `UpdateBase`, while `ReplaceBase` clears the old rows and runs both itself. Loading pastes
 * the stored texts into one object, so it depends on nothing but valid JSON having been written.
 */
#include "server/store/Bases.h"

#include "server/http/Input.h"
#include "server/store/Accounts.h"
#include "server/store/Battles.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr int HallItemId = 2496;

/// The members that a client may save, each as an example for `HasShape`.
Json DescribeMembers() {
    // `CheckedMembers` walks this description, so a member missing here is dropped from saves
    // without an error. The examples for gold and elixir lie beyond the 32-bit range, unlike those
    // of their `int` twins; keep that difference when editing.
    Json members = R"({
        "buildings": [{"instanceId": 0, "itemId": 0, "spineSkin": "", "posX": 0, "posZ": 0, "level": 0,
                       "buildPointsRemaining": 0, "resourcesToCollect": 0, "altSkinId": 0}],
        "troops": [{"quantity": 0, "itemId": 0, "spineSkin": "", "level": 0, "buildPointsRemaining": 0,
                    "numComplete": 0, "heroId": 0}],
        "labQueue": {"troopId": 0, "buildPointsRemaining": 0},
        "resources": {"gold": 9999999999, "intGold": 0, "elixir": 9999999999, "intElixir": 0, "vevada": 0},
        "attackData": {"numOfAttacks": 0, "minsTillAttack": 0, "enemiesSeen": 0},
        "avatarData": {"head": "", "body": "", "message": "", "messageText": "", "dance": "", "power": "", "lvl": 0},
        "troopLevels": {"*": 0},
        "troopSkins": [{"troopId": 0, "troopSkin": ""}],
        "petProgress": [{"id": 0, "currentXp": 0, "totalXp": 0, "currentLevel": 0, "currentEvolution": 0,
                         "battlesWon": 0, "battlesLost": 0, "damageDone": 0, "queueEvolveAnimation": false,
                         "endDate": {"*": 0}}],
        "backgroundId": 0, "xp": 0, "gameClock": 0,
        "qStreak": {"current": 0, "high": 0},
        "queues": {"*": 0},
        "stringQueues": {"*": ""},
        "timeBoostData": {"questionsLeft": 0, "usedToday": false, "memberTimesUsed": 0, "standardTimesUsed": 0}
    })"_json;
    // Both lists share one shape, so a field added to "troops" is accepted in "troopQueue" as
    // well.
    members["troopQueue"] = members["troops"];
    members["rewards"]["*"] = R"([{
        "type": 0, "id": 0, "name": "", "replaceId": 0, "spineSkin": "", "category": 0, "quantity": 0, "tier": 0,
        "assetConfig": {}, "pricePurchased": 0, "boughtWithVUviro": false, "isHeroReward": false, "isTradable": false,
        "weeklyRewardWeek": 0, "weeklyRewardYear": 0, "endDate": {"*": 0}, "waterfallId": 0, "price": 0
    }])"_json;
    return members;
}

// An empty list is refused too. It must run after the shape check, because `value` throws on an
// element that is not an object.
void RequireHall(const Json& buildings) {
    const auto isHall = [](const Json& building) { return building.value("itemId", 0) == HallItemId; };
    if (std::none_of(buildings.begin(), buildings.end(), isHall)) {
        throw Refusal(Status::BadRequest, "A base needs its Vizidu Vuzi.");
    }
}

/// The client reads each amount from a 64-bit member and from its 32-bit twin.
void CompleteTwins(Json& resources, const char* wide, const char* narrow) {
    // The wide amount wins, then the narrow one, then 0. `emplace` adds only what is absent:
    // {"gold": 3000000000} gains an `intGold` capped at `MaxInt`, {"intGold": 500} gains a `gold`
    // of 500, and a pair that was sent stays as it is.
    const auto amount = resources.value(wide, resources.value(narrow, std::int64_t{0}));
    resources.emplace(wide, amount);
    resources.emplace(narrow, std::clamp<std::int64_t>(amount, 0, MaxInt));
}

} // namespace

// Takes its own copy, since members are completed in place before they become text. A refusal
// leaves by exception, so the caller gets all the accepted members or none.
Fields CheckedMembers(Json changes) {
    static const Json members = DescribeMembers();
    Fields checked;
    for (const auto& [name, example] : members.items()) {
        const auto value = changes.find(name);
        if (value == changes.end()) continue;
        // The shape comes first: the steps below rely on having an array or an object of the right
        // kind.
        if (!HasShape(*value, example)) RefuseMember(name);
        if (name == "buildings") RequireHall(*value);
        if (name == "attackData") value->emplace("enemiesSeen", 0);
        if (name == "resources") {
            CompleteTwins(*value, "gold", "intGold");
            CompleteTwins(*value, "elixir", "intElixir");
        }
        checked[name] = value->dump();
    }
    return checked;
}

// Members that are not in `members` keep their stored rows. The texts must come from
// `CheckedMembers`, as `LoadBaseText` pastes them in unparsed.
void UpdateBase(Database& database, const Account& owner, const Fields& members) {
    for (const auto& [name, text] : members) {
        // The condition on the update leaves a row alone when its text is unchanged, which spares
        // a write for each member that a client sends again as it was.
        database.Run("INSERT INTO base_members VALUES (?, ?, ?)"
                     " ON CONFLICT DO UPDATE SET json = excluded.json WHERE json != excluded.json",
                     owner.id, name, text);
    }
}

void ReplaceBase(Database& database, const Account& owner, const Json& base) {
    Json complete = R"({"buildings": [], "troopQueue": [], "attackData": {}, "resources": {}})"_json;
    // `update` replaces whole top-level members, so the defaults fill in just those that `base`
    // lacks. The empty "buildings" does not pass `RequireHall`, so a base without buildings is
    // refused, while missing resources become zeros.
    complete.update(base);
    // Without this, members that the new base does not mention would survive from the old one.
    database.Run("DELETE FROM base_members WHERE player = ?", owner.id);
    UpdateBase(database, owner, CheckedMembers(std::move(complete)));
}

std::string LoadBaseText(Database& database, const Account& owner, Instant now) {
    // The doubled brace is an escaped single one, closed at the return. `dump` quotes and escapes
    // the strings. These four members are always written, so each stored row can start with a
    // comma; a described member must not take one of their names, or the object would hold it
    // twice.
    std::string text = fmt::format(R"({{"_id":{},"username":{},"shieldMins":{},"heroProgress":{})",
                                   Json(owner.sceneId).dump(), Json(owner.username).dump(),
                                   ShieldMinutes(database, owner.id, now), DescribeHeroProgress(database, owner.id));
    SQLite::Statement row = database.Query("SELECT name, json FROM base_members WHERE player = ?", owner.id);
    while (row.executeStep())
        text += fmt::format(R"(,"{}":{})", row.getColumn(0).getText(), row.getColumn(1).getText());
    return text + '}';
}

} // namespace server
