// The hero roster, each player's level records, and the hero account with its experience and battle slots.

#include "server/services/Services.h"

namespace server {
namespace {

// Serves the hero roster and keeps two kinds of document for the calling player: a level record
// for each hero, and one account with XP totals and the chosen heroes. A change loads a document,
// edits the copy in memory, saves it and returns it, so a Refusal thrown before the save leaves
// the stored state as it was. The account's xpAwaitingRaise ties the two together: spending XP
// increases it, and a level-up or a refund reduces it.
constexpr int EmptySlot = -1;
// Must agree with the selectedHero1 to selectedHero4 members of a fresh account.
constexpr int SlotCount = 4;

// The numbers are what clients send as "action". ChangeAccount reads that member with the bounds 1
// and 3, so a further action needs a wider range there.
enum class Action { AddXp = 1, SpendXp = 2, Equip = 3 };

const Json& Roster(Call& call) {
    return call.content.Document("heroes.json");
}

// Returns a reference into the roster document, not a copy. An unknown id throws, so callers can
// use the result without a check.
const Json& FindHero(Call& call, int id) {
    for (const Json& hero : Roster(call)) {
        if (hero["id"] == id) return hero;
    }
    throw Refusal(Status::NotFound, "There is no such hero.");
}

// Names the stored record, such as "hero 7" for id 7. Loading and saving must share this name, and
// changing its format would cut players off from their saved levels.
std::string LevelName(const Json& hero) {
    return fmt::format("hero {}", hero["id"].get<int>());
}

Json LoadLevel(Call& call, const Json& hero) {
    static const Json locked = R"({
        "lvl": 1, "isUnlocked": false, "hasSeen": false, "head": false, "body": false, "xpSpent": 0, "vUviroSpent": 0,
        "xpLvls": 0, "rArozLvls": 0, "battlesWon": 0, "battlesLost": 0, "damageDone": 0})"_json;
    Json level = call.database.LoadDocument(call.player.id, LevelName(hero), locked);
    // Set after loading, because the locked record is shared by all heroes and has no id of its
    // own.
    level["heroId"] = hero["id"];
    return level;
}

Response SaveLevel(Call& call, const Json& hero, const Json& level) {
    call.database.SaveDocument(call.player.id, LevelName(hero), level);
    return level;
}

Json LoadAccount(Call& call) {
    static const Json fresh = R"({
        "xpEarned": 0, "currentXp": 0, "xpSpent": 0, "rArozSpent": 0, "xpLvls": 0, "rarozLvls": 0,
        "selectedHero1": -1, "selectedHero2": -1, "selectedHero3": -1, "selectedHero4": -1})"_json;
    return call.database.LoadDocument(call.player.id, "heroes", fresh);
}

Response SaveAccount(Call& call, const Json& account) {
    call.database.SaveDocument(call.player.id, "heroes", account);
    return account;
}

Response GetRoster(Call& call) {
    return Json{{"heroes", Roster(call)}};
}

Response GetHero(Call& call) {
    const Json& hero = FindHero(call, call.IntParam("id"));
    return Json{{"stats", hero}, {"progress", LoadLevel(call, hero)}};
}

Response GetLevel(Call& call) {
    return LoadLevel(call, FindHero(call, call.IntParam("id")));
}

Response GetAllLevels(Call& call) {
    Json levels = Json::array();
    for (const Json& hero : Roster(call)) levels.push_back(LoadLevel(call, hero));
    return Json{{"lvls", levels}};
}

/// The client has already paid, so the price is only counted.
Response RaiseLevel(Call& call) {
    const Json body = call.Body();
    const int xp = ReadInt(body, "xpSpent", 0);
    const int coins = ReadInt(body, "rarozSpent", 0);
    const Json& hero = FindHero(call, call.IntParam("id"));
    Json level = LoadLevel(call, hero);
    // The level is raised in memory first and then compared. With a maxLvl of 10, going from 9 to
    // 10 passes and from 10 to 11 throws before anything is saved. A hero without maxLvl has no
    // cap.
    if (AddTo(level["lvl"], 1) > hero.value("maxLvl", MaxInt)) {
        throw Refusal(Status::BadRequest, "That hero is already at the highest level.");
    }
    level["isUnlocked"] = true;
    AddTo(level["xpSpent"], xp);
    AddTo(level["vUviroSpent"], coins);
    // Any coins make this a coin level; otherwise it counts as an XP level. The level record and
    // the account spell their counters differently, rArozLvls and rarozLvls, and each must keep
    // its own spelling.
    AddTo(level[coins > 0 ? "rArozLvls" : "xpLvls"], 1);

    Json account = LoadAccount(call);
    AddTo(account["xpSpent"], xp);
    // XP that has bought a level can no longer be refunded. The result stops at 0: with 30 waiting
    // and a price of 50, it becomes 0, not -20. The default is needed because a fresh account
    // lacks this member.
    account["xpAwaitingRaise"] = std::max(0, account.value("xpAwaitingRaise", 0) - xp);
    AddTo(account["rArozSpent"], coins);
    AddTo(account[coins > 0 ? "rarozLvls" : "xpLvls"], 1);
    SaveAccount(call, account);
    return SaveLevel(call, hero, level);
}

/// Unlocking sends level 1 whatever the hero has reached, so a level only ever rises.
Response SetLevel(Call& call) {
    const Json body = call.Body();
    const Json& hero = FindHero(call, call.IntParam("id"));
    Json level = LoadLevel(call, hero);
    const bool lock = ReadFlag(body, "lock");
    level["isUnlocked"] = !lock;
    if (!lock) {
        // With a stored level of 7 and a maxLvl of 10, asking for 1 keeps 7 and asking for 99
        // gives 10. Locking skips this, so the level survives until the hero is unlocked again.
        const int asked = std::min(ReadInt(body, "lvl", 0), hero.value("maxLvl", MaxInt));
        level["lvl"] = std::max(level["lvl"].get<int>(), asked);
    }
    // Only ever switched on; a false flag leaves the stored value alone.
    if (ReadFlag(body, "hasSeen")) level["hasSeen"] = true;
    return SaveLevel(call, hero, level);
}

Response SetBattleTotals(Call& call) {
    const Json body = call.Body();
    const Json& hero = FindHero(call, call.IntParam("id"));
    if (!Has(body, "damageDone") || !body["damageDone"].is_number()) RefuseMember("damageDone");
    Json level = LoadLevel(call, hero);
    // The totals replace the stored ones and are not added to them. Damage is clamped as a double
    // before the cast, since converting a double beyond the range of int is undefined.
    level["damageDone"] = static_cast<int>(std::clamp<double>(body["damageDone"], 0, MaxInt));
    level["battlesWon"] = ReadInt(body, "battlesWon", 0);
    level["battlesLost"] = ReadInt(body, "battlesLost", 0);
    return SaveLevel(call, hero, level);
}

/// The most hero XP that one grant can bring, as the catalogue allows it: three stars on the largest base that a hall
/// may have, each of its buildings but the walls at its highest level.
int MostXpAtOnce(Call& call) {
    constexpr int WallType = 8;
    double hitPoints = 0;
    for (const Json& building : call.content.Document("catalogues/ItemsCollection.json").at("list")) {
        const Json& levels = building.value("levelConfigs", Json::array());
        const Json& amounts = building.value("maxAmountPerTownhallLvl", Json::array());
        if (building.value("keyBuildingType", 0) == WallType || levels.empty() || amounts.empty()) continue;
        // Takes the last entry of both lists, so the catalogue must order them with the highest
        // hall and the highest level at the end.
        hitPoints += amounts.back().get<double>() * levels.back().value("hitPoints", 0.0);
    }
    // The factors multiply to 0.0875, so 100000 hit points allow 8750 XP. The fraction is dropped.
    return static_cast<int>(hitPoints * 0.1 * 3.5 * 0.25);
}

Response GetAccount(Call& call) {
    return LoadAccount(call);
}

Response ChangeAccount(Call& call) {
    const Json body = call.Body();
    Json account = LoadAccount(call);
    switch (static_cast<Action>(ReadInt(body, "action", 1, 3))) {
    case Action::AddXp: {
        // The client gives back the price of a level-up whose raise failed with the same call as a grant; what was
        // paid and not yet raised is given back without being counted as earned.
        const int asked = ReadInt(body, "value", 0);
        // Say 500 is asked, 200 awaits a raise and the bound is 250. Then 200 is refunded and 250
        // of the other 300 is granted: currentXp grows by 450, xpEarned by 250, and nothing is
        // left waiting.
        const int refunded = std::min(asked, account.value("xpAwaitingRaise", 0));
        const int granted = std::min(asked - refunded, MostXpAtOnce(call));
        if (granted < asked - refunded)
            Log("Server: a grant of {} hero XP was bounded to {}\n", asked - refunded, granted);
        account["xpAwaitingRaise"] = account.value("xpAwaitingRaise", 0) - refunded;
        AddTo(account["currentXp"], refunded + granted);
        AddTo(account["xpEarned"], granted);
        break;
    }
    case Action::SpendXp: {
        const int spent = ReadInt(body, "value", MinInt, 0);
        // The value is zero or negative, so adding it spends. With 100 XP, -40 leaves 60 and puts
        // 40 in xpAwaitingRaise; -120 is refused, and the negative balance is never saved.
        if (AddTo(account["currentXp"], spent) < 0) throw Refusal(Status::BadRequest, "You don't have enough XP.");
        account["xpAwaitingRaise"] = account.value("xpAwaitingRaise", 0) - spent;
        break;
    }
    // This case declares a variable without braces, which compiles only while no other case label
    // follows it.
    case Action::Equip:
        const int id = ReadInt(body, "value");
        // Called only for its refusal of unknown ids. EmptySlot skips it, since -1 clears a slot.
        if (id != EmptySlot) FindHero(call, id);
        account[fmt::format("selectedHero{}", ReadInt(body, "choice", 1, SlotCount))] = id;
    }
    return SaveAccount(call, account);
}

} // namespace

Routes HeroRoutes() {
    return {
        {"GET", "hero", Access::Player, GetRoster},
        {"GET", "hero/id/{id}", Access::Player, GetHero},
        {"GET", "hero/lvl/all", Access::Player, GetAllLevels},
        {"GET", "hero/lvl/{id}", Access::Player, GetLevel},
        {"POST", "hero/lvl/{id}", Access::Player, RaiseLevel},
        {"PUT", "hero/lvl/{id}", Access::Player, SetLevel},
        {"PUT", "hero/lvl/battle/{id}", Access::Player, SetBattleTotals},
        {"GET", "hero/player", Access::Player, GetAccount},
        {"PUT", "hero/player", Access::Player, ChangeAccount},
    };
}

} // namespace server
