// Opponents for an attack, the records of finished attacks, and what they change for both sides.
//
// Every base that is served for an attack is kept as an offer, with the loot and the shards at stake. A record that
// comes back is matched to the offer whose buildings it shows, and is believed only as far as that offer and the
// catalogue allow. Content bases stand in when no player fits; nobody loses anything to them, and they attack nobody.

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Records.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "server/auth/Secrets.h"
#include "server/services/Referee.h"
#include "server/services/Services.h"
#include "server/store/Battles.h"
#include "server/store/Campaign.h"

namespace server {
namespace {

constexpr int HallItemId = 2496;
constexpr int HeroTroopId = 100;
/// The game's defaults; the version document changes none of them.
constexpr float PercentToLoot = 0.2F;
constexpr int SecondsToAttack = 180;
/// A record counts seconds from the moment the base stood, so the countdown and a slow load come on top.
constexpr double LongestRecordSeconds = 600;
constexpr double LowestCell = -5, HighestCell = 49;
/// The server plays every record again, so that is bounded too: by the deployments of the largest army (four pools of
/// 45 figments) with its heroes, pets and spells, with room to spare, and by the battle's clock, which the tutorial's
/// battle alone does not have.
constexpr std::size_t MostPlacements = 250;
constexpr double LongestBattleSeconds = SecondsToAttack + 1;
constexpr int MostOfOneTroop = 1000;
/// Every tenth opponent is the one of the content, whom the game dresses up as its own.
constexpr int OpponentEvery = 10;
constexpr const char* OpponentName = "Radivizaz Ozedi";
constexpr const char* TutorialStep = "2-5";
constexpr int LogLength = 50;
constexpr auto OfferLifetime = std::chrono::hours(24);
/// By stars: a lost defence shields the base from matchmaking for the rest of the day.
constexpr std::array ShieldHours{0, 12, 14, 16};

enum class Kind { Player, Revenge, Practice, Opponent, Tutorial, Friend };
constexpr std::array KindNames{"player", "revenge", "practice", "opponent", "tutorial", "friend"};

/// A base as it is served for an attack, and what is at stake.
struct Offer {
    Kind kind = Kind::Practice;
    /// Empty for a base of the content.
    std::string defender;
    std::string name;
    Json base;
    int gold = 0;
    int elixir = 0;
    int shardsToEarn = 0;
    int shardsToLose = 0;
    int attackerShards = 0;
    int defenderShards = 0;
    std::optional<std::int64_t> revengeOf;
};

/// What a client may send of a record, each member as an example for `HasShape`; all else is dropped.
const Json& RecordShape() {
    static const Json shape = [] {
        Json record = R"({
            "_id": "", "seen": false, "revengeTaken": false, "attackerUsername": "", "defenderUsername": "", "attackerTotalShards": 0, "defenderTotalShards": 0,
            "secondsToAttack": 0, "secondsAttacked": 0.5, "goldAvailable": 0, "goldGained": 0, "elixirAvailable": 0,
            "elixirGained": 0, "goldToAdd": 0, "elixirToAdd": 0, "shardsAvailable": 0, "shardsToLose": 0,
            "defenderShards": 0, "attackerShards": 0, "troopsPlaced": 0, "troopsAvailable": 0, "troopsKilled": 0,
            "troopPlacements": [{"troopId": 0, "skinId": 0, "spineSkin": "", "level": 0, "posX": 0.5, "posZ": 0.5,
                                 "isSpell": false, "secondsWhenPlaced": 0.5}],
            "troopsExpended": [{"quantity": 0, "itemId": 0, "spineSkin": "", "level": 0, "buildPointsRemaining": 0,
                                "numComplete": 0, "heroId": 0}],
            "buildings": [{"instanceId": 0, "itemId": 0, "spineSkin": "", "posX": 0, "posZ": 0, "level": 0,
                           "buildPointsRemaining": 0, "resourcesToCollect": 0, "altSkinId": 0}],
            "percentDamage": 0, "totalHitPoints": 0.5, "currentHitPoints": 0.5, "destroyedHitPoints": 0.5,
            "totalGoldHP": 0.5, "destroyedGoldHP": 0.5, "totalElixirHP": 0.5, "destroyedElixirHP": 0.5,
            "townHallDestroyed": false, "numberOfStars": 0, "attackerVictory": false, "attackStartSeconds": 0.5,
            "backgroundId": 0, "seed": 0,
            "petProgress": [{"id": 0, "currentXp": 0, "totalXp": 0, "currentLevel": 0, "currentEvolution": 0,
                             "battlesWon": 0, "battlesLost": 0, "damageDone": 0, "queueEvolveAnimation": false,
                             "endDate": {"*": 0}}]
        })"_json;
        const Json avatar = R"({"head": "", "body": "", "message": "", "messageText": "", "dance": "", "power": "",
                                "lvl": 0})"_json;
        record["attackerAvatarData"] = record["defenderAvatarData"] = avatar;
        return record;
    }();
    return shape;
}

/// The members of `value` that `shape` knows, all the way down.
Json Known(const Json& value, const Json& shape) {
    if (shape.is_array()) {
        Json list = Json::array();
        for (const Json& item : value) list.push_back(Known(item, shape[0]));
        return list;
    }
    if (!shape.is_object() || value.is_null()) return value;
    Json kept = Json::object();
    for (const auto& [name, member] : value.items()) {
        const auto example = shape.find(name);
        if (example != shape.end())
            kept[name] = Known(member, *example);
        else if (shape.contains("*"))
            kept[name] = Known(member, shape["*"]);
    }
    return kept;
}

/// Texts of a record are shown to other children as they stand, so they are at least kept short.
void RequireShortTexts(const Json& value) {
    if (value.is_string() && value.get_ref<const std::string&>().size() > 256) RefuseMember("text");
    if (value.is_structured()) {
        for (const Json& member : value) RequireShortTexts(member);
    }
}

int HallLevel(Database& database, const std::string& player) {
    return database
        .Value<int>("SELECT json_extract(b.value, '$.level') FROM base_members m, json_each(m.json) b"
                    " WHERE m.player = ? AND m.name = 'buildings' AND json_extract(b.value, '$.itemId') = ?",
                    player, HallItemId)
        .value_or(1);
}

/// Of a base, only what a battle shows, under the name that it is offered by.
Json BattleView(const Json& base, const std::string& name) {
    Json view{{"username", name}, {"shieldMins", 0}};
    for (const char* member : {"buildings", "resources", "avatarData", "backgroundId"}) {
        if (base.contains(member)) view[member] = base[member];
    }
    return view;
}

/// The same of a player's stored base, read without the rest of it.
Json StoredBattleView(Database& database, const Account& owner) {
    Json view{{"username", owner.username}, {"shieldMins", 0}};
    SQLite::Statement row = database.Query("SELECT name, json FROM base_members WHERE player = ?"
                                           " AND name IN ('buildings', 'resources', 'avatarData', 'backgroundId')",
                                           owner.id);
    while (row.executeStep()) view[row.getColumn(0).getString()] = Json::parse(row.getColumn(1).getString());
    return view;
}

/// Shards at stake grow with what the defender has over the attacker.
std::pair<int, int> Stakes(int attackerShards, int defenderShards) {
    const int earn = std::clamp(20 + (defenderShards - attackerShards) / 25, 5, 40);
    const int lose = std::clamp(10 + (attackerShards - defenderShards) / 50, 2, 20);
    return {earn, lose};
}

int Loot(const Json& resources, const char* wide, const char* narrow) {
    const auto stored = resources.value(wide, resources.value(narrow, std::int64_t{0}));
    return static_cast<int>(PercentToLoot * static_cast<float>(std::clamp<std::int64_t>(stored, 0, MaxInt)));
}

/// Only the newest offer holds: a base that was offered earlier can no longer be attacked, so that offers gathered
/// beforehand cannot all be spent at once.
Response Serve(Call& call, Offer offer) {
    offer.base["_id"] = "";
    offer.base["username"] = offer.name;
    call.database.Run("DELETE FROM offers WHERE attacker = ?", call.player.id);
    call.database.Run("INSERT INTO offers (attacker, defender, kind, name, gold, elixir, shards_to_earn,"
                      " shards_to_lose, attacker_shards, defender_shards, buildings, created)"
                      " VALUES (?, nullif(?, ''), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      call.player.id, offer.defender, KindNames[static_cast<int>(offer.kind)], offer.name, offer.gold,
                      offer.elixir, offer.shardsToEarn, offer.shardsToLose, offer.attackerShards, offer.defenderShards,
                      offer.base.value("buildings", Json::array()).dump(), UnixSeconds(call.now));
    if (offer.revengeOf) {
        call.database.Run("UPDATE offers SET revenge_of = ? WHERE id = last_insert_rowid()", *offer.revengeOf);
    }

    Json answer = std::move(offer.base);
    answer["shardsToEarn"] = offer.shardsToEarn;
    answer["shardsToLose"] = offer.shardsToLose;
    answer["attackerTotalShards"] = offer.attackerShards;
    answer["defenderTotalShards"] = offer.defenderShards;
    return answer;
}

Offer PlayerOffer(Call& call, const Account& defender, Kind kind) {
    Offer offer{.kind = kind, .defender = defender.id, .name = defender.username};
    offer.base = StoredBattleView(call.database, defender);
    const Json resources = offer.base.value("resources", Json::object());
    offer.gold = Loot(resources, "gold", "intGold");
    offer.elixir = Loot(resources, "elixir", "intElixir");
    offer.attackerShards = LoadShards(call.database, call.player.id);
    offer.defenderShards = LoadShards(call.database, defender.id);
    std::tie(offer.shardsToEarn, offer.shardsToLose) = Stakes(offer.attackerShards, offer.defenderShards);
    return offer;
}

/// Nobody loses anything to a content base, and the attacker risks no shards on one.
Offer ContentOffer(Call& call, Kind kind, const std::string& file, const std::string& name, int shardsToEarn) {
    const Json& base = call.content.Document(file);
    Offer offer{.kind = kind, .name = name, .base = BattleView(base, name), .shardsToEarn = shardsToEarn};
    offer.gold = Loot(base.at("resources"), "gold", "intGold");
    offer.elixir = Loot(base.at("resources"), "elixir", "intElixir");
    offer.attackerShards = LoadShards(call.database, call.player.id);
    return offer;
}

/// Opponents whose hall is this far from the attacker's, by difficulty from easy to nightmare.
std::pair<int, int> HallWindow(int difficulty, int hall) {
    constexpr std::array<std::pair<int, int>, 4> offsets{{{-3, -1}, {-1, 0}, {0, 1}, {1, 3}}};
    const auto [low, high] = offsets.at(difficulty - 1);
    return {hall + low, hall + high};
}

/// Other players out of their tutorial, without a shield, whose hall fits; the one offered last only when alone.
std::optional<Account> FindOpponent(Call& call, int difficulty, int hall) {
    const auto [low, high] = HallWindow(difficulty, hall);
    SQLite::Statement row = call.database.Query(
        "SELECT p.id FROM players p JOIN base_members m ON m.player = p.id AND m.name = 'buildings',"
        " json_each(m.json) b WHERE p.id != ? AND p.tutorial_step <= 0 AND p.shield_until <= ?"
        " AND json_extract(b.value, '$.itemId') = ? AND json_extract(b.value, '$.level') BETWEEN ? AND ?"
        " ORDER BY p.id",
        call.player.id, UnixSeconds(call.now), HallItemId, low, high);
    std::vector<std::string> found;
    while (row.executeStep()) found.push_back(row.getColumn(0).getString());
    const auto last = call.database.Value<std::string>(
        "SELECT defender FROM offers WHERE attacker = ? AND defender IS NOT NULL ORDER BY id DESC LIMIT 1",
        call.player.id);
    if (found.size() > 1 && last) std::erase(found, *last);
    if (found.empty()) return std::nullopt;
    return FindAccount(call.database, found[RandomBelow(found.size())]);
}

/// The practice bases of a difficulty grow in size; the attacker gets one of those nearest to its own hall's level.
Offer PracticeOffer(Call& call, int difficulty, int hall) {
    std::vector<const Json*> bases;
    for (const Json& entry : call.content.Document("bases/practice.json")) {
        if (entry.at("difficulty") == difficulty) bases.push_back(&entry);
    }
    if (bases.empty()) throw std::runtime_error("There are no practice bases.");
    const int last = static_cast<int>(bases.size()) - 1;
    const int fitting = std::clamp((hall - 1) * last / 9, 0, last);
    std::vector<const Json*> near;
    for (int index = std::max(fitting - 1, 0); index <= std::min(fitting + 1, last); ++index)
        near.push_back(bases[index]);
    const auto lastName = call.database.Value<std::string>(
        "SELECT name FROM offers WHERE attacker = ? ORDER BY id DESC LIMIT 1", call.player.id);
    if (lastName && near.size() > 1)
        std::erase_if(near, [&](const Json* entry) { return entry->at("name") == *lastName; });
    const Json& chosen = *near[RandomBelow(near.size())];
    return ContentOffer(call, Kind::Practice, chosen.at("base"), chosen.at("name"), 4 + 2 * difficulty);
}

std::optional<Json> LoadMember(Call& call, const char* name) {
    const auto text = call.database.Value<std::string>("SELECT json FROM base_members WHERE player = ? AND name = ?",
                                                       call.player.id, name);
    return text ? std::optional(Json::parse(*text)) : std::nullopt;
}

/// The client dresses every tenth opponent that it is sent, counting in its saved base; ours is counted here too,
/// since a skip can come before the save that counts the last one.
bool IsOpponentsTurn(Call& call) {
    const auto attackData = LoadMember(call, "attackData");
    const int saved = attackData ? attackData->value("enemiesSeen", 0) : 0;
    const int offered =
        call.database.Value<int>("SELECT enemies_offered FROM players WHERE id = ?", call.player.id).value_or(0);
    const int count = std::max(saved, offered) + 1;
    call.database.Run("UPDATE players SET enemies_offered = ? WHERE id = ?", count, call.player.id);
    return count % OpponentEvery == 0;
}

Response GetEnemy(Call& call) {
    const auto difficulty = ParseInt(call.Query("difficulty"));
    if (!difficulty || *difficulty < 1 || *difficulty > 4) RefuseMember("difficulty");
    const int hall = HallLevel(call.database, call.player.id);
    if (IsOpponentsTurn(call)) {
        // The opponent has a base for each third of the halls' levels.
        const std::string base = fmt::format("bases/opponent/{}.json", hall <= 3 ? 1 : hall <= 6 ? 2 : 3);
        return Serve(call, ContentOffer(call, Kind::Opponent, base, OpponentName, 25));
    }
    if (const auto defender = FindOpponent(call, *difficulty, hall))
        return Serve(call, PlayerOffer(call, *defender, Kind::Player));
    return Serve(call, PracticeOffer(call, *difficulty, hall));
}

/// Whether matchmaking could offer the player to this attacker: another player, out of the tutorial, with no shield.
bool MayBeOffered(Call& call, const Account& defender) {
    if (defender.id == call.player.id) return false;
    SQLite::Statement row =
        call.database.Query("SELECT 1 FROM players WHERE id = ? AND tutorial_step <= 0 AND shield_until <= ?",
                            defender.id, UnixSeconds(call.now));
    return row.executeStep();
}

bool AreFriends(Database& database, const std::string& one, const std::string& other) {
    return database
        .Value<int>("SELECT 1 FROM friendships WHERE accepted AND ((sender = ? AND addressee = ?) OR (sender = ? AND"
                    " addressee = ?))",
                    one, other, other, one)
        .has_value();
}

/// A base asked for by name: revenge on a player who attacked this one, and has not had it yet, or else a challenge
/// of a friend. The name of a revenge is the one that the defence shows, which a later renaming leaves as it was.
/// The shield does not stand in the way of revenge; it does hold off a friend's challenge, as on the friend's profile.
///
/// A developer's player finder asks the same way for anyone else: a developer's account, and nobody else's, may attack
/// a player by the present name when matchmaking could have offered that player.
Response GetNamedEnemy(Call& call) {
    const std::string username = ReadText(call.Body(), "username");
    SQLite::Statement row = call.database.Query(
        "SELECT id, attacker FROM attacks WHERE defender = ? AND revenge_taken = 0"
        " AND json_extract(record, '$.attackerUsername') = ? COLLATE NOCASE ORDER BY id DESC LIMIT 1",
        call.player.id, username);
    if (const auto attacker =
            row.executeStep() ? FindAccount(call.database, row.getColumn(1).getString()) : std::nullopt) {
        Offer offer = PlayerOffer(call, *attacker, Kind::Revenge);
        offer.revengeOf = row.getColumn(0).getInt64();
        return Serve(call, std::move(offer));
    }
    const auto named = FindAccountByName(call.database, username);
    if (named && named->id != call.player.id && AreFriends(call.database, call.player.id, named->id)) {
        const auto shieldUntil =
            call.database.Value<std::int64_t>("SELECT shield_until FROM players WHERE id = ?", named->id);
        if (shieldUntil.value_or(0) > UnixSeconds(call.now)) {
            throw Refusal(Status::Conflict, "Your friend's haven is shielded for now. Try again later.");
        }
        return Serve(call, PlayerOffer(call, *named, Kind::Friend));
    }
    if (IsDeveloper(call.database, call.player.id)) {
        if (named && MayBeOffered(call, *named)) return Serve(call, PlayerOffer(call, *named, Kind::Player));
        throw Refusal(Status::NotFound, "There is no player of that name to attack.");
    }
    throw Refusal(Status::NotFound,
                  "You can only challenge your friends, or take revenge on a player who attacked you.");
}

Response GetTutorialEnemy(Call& call) {
    if (call.Param("step") != TutorialStep) throw Refusal(Status::NotFound, "There is no such tutorial base.");
    Offer offer = ContentOffer(call, Kind::Tutorial, "bases/tutorial.json", OpponentName, 20);
    offer.attackerShards = 0;
    offer.defenderShards = 100;
    return Serve(call, std::move(offer));
}

/// Which cells the buildings of a base stand on, to tell one base from another.
std::vector<std::array<int, 3>> Layout(const Json& buildings) {
    std::vector<std::array<int, 3>> cells;
    for (const Json& building : buildings)
        cells.push_back({building.value("itemId", 0), building.value("posX", 0), building.value("posZ", 0)});
    std::ranges::sort(cells);
    return cells;
}

struct StoredOffer {
    std::int64_t id = 0;
    Offer offer;
};

/// The offer to this attacker, if it is not yet answered and the record shows its base: all of it, or, when the game
/// left out buildings that it could not place, part of it.
std::optional<StoredOffer> FindOffer(Call& call, const Json& buildings) {
    const auto wanted = Layout(buildings);
    SQLite::Statement row = call.database.Query(
        "SELECT id, ifnull(defender, ''), name, gold, elixir, shards_to_earn, shards_to_lose, attacker_shards,"
        " defender_shards, buildings, revenge_of, kind FROM offers WHERE attacker = ? AND created >= ?"
        " ORDER BY id DESC LIMIT 1",
        call.player.id, UnixSeconds(call.now - OfferLifetime));
    std::optional<StoredOffer> partly;
    while (row.executeStep()) {
        Json offered = Json::parse(row.getColumn(9).getString());
        const auto layout = Layout(offered);
        const bool whole = layout == wanted;
        if (!whole && (partly || wanted.empty() || !std::ranges::includes(layout, wanted))) continue;
        StoredOffer found{row.getColumn(0).getInt64()};
        Offer& offer = found.offer;
        offer.defender = row.getColumn(1).getString();
        offer.name = row.getColumn(2).getString();
        offer.base = {{"buildings", std::move(offered)}};
        offer.gold = row.getColumn(3).getInt();
        offer.elixir = row.getColumn(4).getInt();
        offer.shardsToEarn = row.getColumn(5).getInt();
        offer.shardsToLose = row.getColumn(6).getInt();
        offer.attackerShards = row.getColumn(7).getInt();
        offer.defenderShards = row.getColumn(8).getInt();
        if (!row.isColumnNull(10)) offer.revengeOf = row.getColumn(10).getInt64();
        const auto kind = std::ranges::find(KindNames, row.getColumn(11).getString());
        if (kind != KindNames.end()) offer.kind = static_cast<Kind>(kind - KindNames.begin());
        if (whole) return found;
        partly = std::move(found);
    }
    return partly;
}

/// The log shows each attack in a row, and a replay fetches its record whole: the base and the deployments, which make
/// up most of a record, stay out of the log.
Json Summary(Json record) {
    for (const char* bulk : {"buildings", "troopPlacements"}) record.erase(bulk);
    return record;
}

/// Bounds what a record asserts, and writes down each member that asserted more.
class Clamp {
public:
    explicit Clamp(Json& record) : record(record) {}

    template <class T>
    T Set(const char* name, T value) {
        const Json& given = record.contains(name) ? record[name] : Json();
        if (given.is_null() || given != Json(value)) changed.push_back(name);
        record[name] = value;
        return value;
    }

    template <class T>
    T Bound(const char* name, T low, T high) {
        const T given = record.value(name, low);
        return Set(name, std::clamp(given, low, high));
    }

    void Note(const char* name) { changed.push_back(name); }

    ~Clamp() {
        if (changed.empty()) return;
        std::vector<std::string_view> names(changed.begin(), changed.end());
        std::ranges::sort(names);
        const auto end = std::ranges::unique(names).begin();
        Log("Server: an attack record was bounded: {}\n", fmt::join(std::span(names.begin(), end), ", "));
    }

private:
    Json& record;
    std::vector<const char*> changed;
};

/// A pet's hero record has its troop's id above this.
constexpr int PetHeroIds = 10000;

struct Catalogue {
    explicit Catalogue(Call& call) {
        for (const Json& hero : call.content.Document("heroes.json"))
            heroLevels[hero.at("id")] = hero.value("maxLvl", 1);
        for (const Json& troop : call.content.Document("catalogues/TroopCollection.json").at("list")) {
            const int id = troop.at("id");
            troopLevels[id] = std::max<int>(troop.value("levelConfigs", Json::array()).size(), 1);
            housing[id] = std::max(troop.value("housingSpace", 0), 0);
            // A pet is a troop of its own that grows as a hero does, by the levels of its hero record.
            if (const auto pet = heroLevels.find(PetHeroIds + id);
                troop.value("isPet", false) && pet != heroLevels.end())
                troopLevels[id] = pet->second;
        }
        // The most that the pools of the largest base hold, each at its highest level.
        for (const Json& item : call.content.Document("catalogues/ItemsCollection.json").at("list")) {
            int capacity = 0, most = 0;
            for (const Json& level : item.value("levelConfigs", Json::array()))
                capacity = std::max(capacity, level.value("troopCapacity", 0));
            for (const Json& count : item.value("maxAmountPerTownhallLvl", Json::array()))
                most = std::max(most, count.get<int>());
            armyRoom += capacity * most;
        }
    }

    /// The highest level of a troop, or of the hero that the troop stands for; none for what the catalogue lacks.
    std::optional<int> HighestLevel(int troopId, int heroId) const {
        const auto& table = troopId == HeroTroopId ? heroLevels : troopLevels;
        const auto found = table.find(troopId == HeroTroopId ? heroId : troopId);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<int, int> troopLevels;
    std::map<int, int> heroLevels;
    std::map<int, int> housing;
    int armyRoom = 0;
};

void BoundPlacements(Json& record, const Catalogue& catalogue, Clamp& clamp) {
    Json kept = Json::array();
    for (Json placement : record.value("troopPlacements", Json::array())) {
        const int troopId = placement.value("troopId", 0);
        const int heroId = ParseInt(placement.value("spineSkin", "")).value_or(-1);
        const auto highest = catalogue.HighestLevel(troopId, heroId);
        if (!highest || kept.size() == MostPlacements) {
            clamp.Note("troopPlacements");
            continue;
        }
        const Json before = placement;
        placement["skinId"] = 0;
        placement["level"] = std::clamp(placement.value("level", 1), 1, *highest);
        // Read as the number that was sent: through a float, a place such as 12.3 would come back changed.
        for (const char* axis : {"posX", "posZ"})
            placement[axis] = std::clamp(placement.value(axis, 0.0), LowestCell, HighestCell);
        placement["secondsWhenPlaced"] =
            std::clamp(placement.value("secondsWhenPlaced", 0.0), 0.0, LongestRecordSeconds);
        if (placement != before) clamp.Note("troopPlacements");
        kept.push_back(std::move(placement));
    }
    const auto placed = static_cast<int>(kept.size());
    record["troopPlacements"] = std::move(kept);
    clamp.Bound("troopsPlaced", 0, placed);

    // An army holds no more figments than the largest base has room for; heroes and pets take no room.
    int room = catalogue.armyRoom;
    Json used = Json::array();
    for (Json troop : record.value("troopsExpended", Json::array())) {
        const auto highest = catalogue.HighestLevel(troop.value("itemId", 0), troop.value("heroId", -1));
        if (!highest) {
            clamp.Note("troopsExpended");
            continue;
        }
        const Json before = troop;
        troop["level"] = std::clamp(troop.value("level", 1), 1, *highest);
        const auto space = catalogue.housing.find(troop.value("itemId", 0));
        const int each =
            troop.value("itemId", 0) == HeroTroopId || space == catalogue.housing.end() ? 0 : space->second;
        troop["quantity"] = std::clamp(troop.value("quantity", 0), 0, each > 0 ? room / each : MostOfOneTroop);
        room -= each * troop["quantity"].get<int>();
        if (troop != before) clamp.Note("troopsExpended");
        used.push_back(std::move(troop));
    }
    record["troopsExpended"] = std::move(used);
}

/// The buildings are the offer's; only their skins, which the game may have changed, come from the record.
void KeepOfferedBuildings(Json& record, const Json& offered) {
    std::map<int, std::string> skins;
    for (const Json& building : record.value("buildings", Json::array())) {
        const std::string skin = building.value("spineSkin", "");
        if (skin.size() <= 32) skins[building.value("instanceId", -1)] = skin;
    }
    Json buildings = offered;
    for (Json& building : buildings) {
        const auto skin = skins.find(building.value("instanceId", -1));
        if (skin != skins.end() && !skin->second.empty()) building["spineSkin"] = skin->second;
    }
    record["buildings"] = std::move(buildings);
}

struct Outcome {
    int stars = 0;
    int gold = 0;
    int elixir = 0;
    int attackerShards = 0;
    int defenderShards = 0;
};

/// The stars, the loot and the damage are what the battle comes to when the server plays the record again on the
/// offered base; a claim that differs is written down, and goes no further.
void ScoreByPlaying(Call& call, Json& record, const Offer& offer) {
    const auto list = [&](const char* name) { return record.value(name, Json::array()); };
    const Contest contest{
        .buildings = FromJson<std::vector<ItemData>>(list("buildings"), JsonStyle::Flat),
        .army = FromJson<std::vector<TroopData>>(list("troopsExpended"), JsonStyle::Flat),
        .placements = FromJson<std::vector<TroopPlacement>>(list("troopPlacements"), JsonStyle::Flat),
        // The game keeps only the low 32 bits of the seed, in a signed number.
        .seed = static_cast<std::uint32_t>(record.value("seed", std::int64_t{0})),
        .goldAvailable = offer.gold,
        .elixirAvailable = offer.elixir,
        .unitsAvailable = record.value("troopsAvailable", 0),
        .tutorial = offer.kind == Kind::Tutorial,
        // The game adds the two as floats, and so must we to end at the same step.
        .endTick = battle::SecondsToTick(static_cast<float>(record.value("attackStartSeconds", 0.0)) +
                                         static_cast<float>(record.value("secondsAttacked", 0.0))),
    };
    const battle::Score score = call.backend.referee.Play(contest).score;
    const auto claim = [&] {
        return std::array{record.value("numberOfStars", 0), record.value("percentDamage", 0),
                          record.value("goldGained", 0), record.value("elixirGained", 0)};
    };
    const auto claimed = claim();
    record["totalHitPoints"] = score.totalHitPoints;
    record["currentHitPoints"] = score.currentHitPoints;
    record["destroyedHitPoints"] = score.destroyedHitPoints;
    record["totalGoldHP"] = score.totalGoldHP;
    record["destroyedGoldHP"] = score.destroyedGoldHP;
    record["totalElixirHP"] = score.totalElixirHP;
    record["destroyedElixirHP"] = score.destroyedElixirHP;
    record["townHallDestroyed"] = score.townHallDestroyed;
    record["percentDamage"] = score.percentDamage;
    record["numberOfStars"] = score.numberOfStars;
    record["attackerVictory"] = score.numberOfStars > 0;
    record["goldGained"] = score.goldGained;
    record["elixirGained"] = score.elixirGained;
    record["troopsKilled"] = score.troopsKilled;
    if (const auto found = claim(); found != claimed) {
        Log("Server: an attack record claimed {} stars, {} %, {} gold and {} elixir; played again, it won {} "
            "stars, {} %, {} gold and {} elixir\n",
            claimed[0], claimed[1], claimed[2], claimed[3], found[0], found[1], found[2], found[3]);
    }
}

/// Scores by playing the record again, within what the offer and the catalogue allow.
Outcome BoundRecord(Call& call, Json& record, const Offer& offer) {
    Clamp clamp(record);
    clamp.Set("attackerUsername", call.player.username);
    clamp.Set("attackerTotalShards", offer.attackerShards);
    clamp.Set("defenderTotalShards", offer.defenderShards);
    clamp.Set("secondsToAttack", SecondsToAttack);
    clamp.Bound("secondsAttacked", 0.0, offer.kind == Kind::Tutorial ? LongestRecordSeconds : LongestBattleSeconds);
    clamp.Bound("attackStartSeconds", 0.0, LongestRecordSeconds);
    clamp.Set("goldAvailable", offer.gold);
    clamp.Set("elixirAvailable", offer.elixir);
    clamp.Set("shardsAvailable", offer.shardsToEarn);
    clamp.Set("shardsToLose", offer.shardsToLose);
    clamp.Bound("troopsAvailable", 0, MaxInt);
    BoundPlacements(record, Catalogue(call), clamp);
    KeepOfferedBuildings(record, offer.base.at("buildings"));
    ScoreByPlaying(call, record, offer);

    Outcome outcome;
    outcome.gold = record["goldGained"];
    outcome.elixir = record["elixirGained"];
    clamp.Bound("goldToAdd", 0, outcome.gold);
    clamp.Bound("elixirToAdd", 0, outcome.elixir);
    outcome.stars = record["numberOfStars"];
    const auto share = [&](int stakes) { return static_cast<int>(std::lround(outcome.stars / 3.0F * stakes)); };
    outcome.attackerShards = outcome.stars > 0 ? share(offer.shardsToEarn) : -offer.shardsToLose;
    outcome.defenderShards = outcome.stars > 0 ? -share(offer.shardsToLose) : offer.shardsToLose;
    // They follow from the stars that the battle won, and a claim of other stars is written down already.
    record["attackerShards"] = outcome.attackerShards;
    record["defenderShards"] = outcome.defenderShards;
    return outcome;
}

/// Each hero that fought counts a battle won or lost.
void CountHeroBattles(Call& call, const Json& record, bool won) {
    for (const Json& troop : record.at("troopsExpended")) {
        const int heroId = troop.value("heroId", -1);
        if (troop.value("itemId", 0) != HeroTroopId || heroId < 0) continue;
        const std::string name = fmt::format("hero {}", heroId);
        Json level = call.database.LoadDocument(call.player.id, name, nullptr);
        if (level.is_null()) continue;
        AddTo(level[won ? "battlesWon" : "battlesLost"], 1);
        call.database.SaveDocument(call.player.id, name, level);
    }
}

/// Keeps each player's newest attacks and defences; a record goes when it is old on both sides.
void PruneLog(Call& call, const std::string& player) {
    call.database.Run(
        "DELETE FROM attacks WHERE id IN (SELECT a.id FROM attacks a WHERE (a.attacker = ?1 OR a.defender = ?1)"
        " AND (SELECT count(*) FROM attacks b WHERE b.attacker = a.attacker AND b.id > a.id) >= ?2"
        " AND (a.defender IS NULL OR (SELECT count(*) FROM attacks c WHERE c.defender = a.defender AND c.id > a.id) >= "
        "?2))",
        player, LogLength);
}

/// A record charges only the defender that it names, and that defender must be the one of its offer. The game
/// calls every tenth opponent by the content's name, whose base is the content's and stands for nobody.
void RequireNamedDefender(const Json& record, const Offer& offer) {
    const std::string named = record.value("defenderUsername", "");
    if (ToLower(named) != ToLower(offer.name)) {
        throw Refusal(Status::Conflict, "That attack names another base than the one that was offered.");
    }
}

/// A shield that went up after the base was offered holds it off too; only revenge goes through a shield.
bool IsShielded(Call& call, const Offer& offer) {
    if (offer.kind == Kind::Revenge) return false;
    return call.database.Value<std::int64_t>("SELECT shield_until FROM players WHERE id = ?", offer.defender)
               .value_or(0) > UnixSeconds(call.now);
}

Response SendAttack(Call& call) {
    const Json body = call.Body();
    if (!HasShape(body, RecordShape())) RefuseMember("record");
    RequireShortTexts(body);
    Json record = Known(body, RecordShape());
    for (const char* server : {"_id", "seen", "revengeTaken"}) record.erase(server);
    // A client that lost the answer sends the same record again, and it must not count twice.
    const std::string digest = HexEncode(Sha256(record.dump()));
    if (call.database.Value<int>("SELECT 1 FROM attacks WHERE attacker = ? AND digest = ?", call.player.id, digest))
        return Done();

    const auto found = FindOffer(call, record.value("buildings", Json::array()));
    if (!found) throw Refusal(Status::Conflict, "That base was not offered for an attack.");
    const Offer& offer = found->offer;
    RequireNamedDefender(record, offer);
    const Outcome outcome = BoundRecord(call, record, offer);

    const bool againstPlayer = !offer.defender.empty();
    const bool spared =
        againstPlayer && (IsPlaying(call.database, offer.defender, call.now) || IsShielded(call, offer));
    const std::string code = RandomHex(12);
    call.database.Run("INSERT INTO attacks (code, attacker, defender, digest, record, summary, created, spared)"
                      " VALUES (?, ?, nullif(?, ''), ?, ?, ?, ?, ?)",
                      code, call.player.id, offer.defender, digest, record.dump(), Summary(record).dump(),
                      UnixSeconds(call.now), int{spared});
    call.database.Run("DELETE FROM offers WHERE id = ?", found->id);

    // While a defender plays, its own saves hold its figures: neither side loses anything then.
    if (!spared || outcome.attackerShards > 0) AddShards(call.database, call.player.id, outcome.attackerShards);
    if (againstPlayer) {
        if (!spared) TakeLoot(call.database, offer.defender, outcome.gold, outcome.elixir);
        if (!spared || outcome.defenderShards > 0) AddShards(call.database, offer.defender, outcome.defenderShards);
        if (outcome.stars > 0)
            RaiseShield(call.database, offer.defender, call.now + std::chrono::hours(ShieldHours.at(outcome.stars)));
        PruneLog(call, offer.defender);
    }
    if (offer.revengeOf) call.database.Run("UPDATE attacks SET revenge_taken = 1 WHERE id = ?", *offer.revengeOf);
    CountHeroBattles(call, record, outcome.stars > 0);
    PruneLog(call, call.player.id);
    return Json{{"_id", code}};
}

/// The columns that describe an attack, with its record or summary as `text`.
constexpr const char* AttackColumns = "code, defender, seen, revenge_taken, spared";

/// A record as one of its two parties sees it. A defender who was playing lost nothing.
Json DescribeAttack(SQLite::Statement& row, const std::string& viewer) {
    Json record = Json::parse(row.getColumn("text").getString());
    record["_id"] = row.getColumn("code").getString();
    record["seen"] = row.getColumn("seen").getInt() != 0;
    record["revengeTaken"] = row.getColumn("revenge_taken").getInt() != 0;
    const bool isDefender = !row.isColumnNull("defender") && row.getColumn("defender").getString() == viewer;
    if (isDefender && row.getColumn("spared").getInt() != 0) {
        record["goldGained"] = record["elixirGained"] = 0;
        record["defenderShards"] = std::max(record.value("defenderShards", 0), 0);
    }
    return record;
}

Json ListAttacks(Call& call, const char* where, const auto&... arguments) {
    Json list = Json::array();
    SQLite::Statement row =
        call.database.Query(fmt::format("SELECT {}, iif(summary = '', record, summary) AS text FROM attacks WHERE {}"
                                        " ORDER BY id DESC LIMIT {}",
                                        AttackColumns, where, LogLength)
                                .c_str(),
                            arguments...);
    while (row.executeStep()) list.push_back(Summary(DescribeAttack(row, call.player.id)));
    return list;
}

/// With `lastdef`, the game takes only the defences newer than that one, and keeps the attacks that it holds; none
/// when it is not one of the caller's.
Response GetAttackLog(Call& call) {
    MarkSeen(call.database, call.player, call.now);
    const std::string& me = call.player.id;
    const std::string last = call.Query("lastdef");
    if (last.empty()) {
        return Json{{"attacks", ListAttacks(call, "attacker = ?", me)},
                    {"defenses", ListAttacks(call, "defender = ?", me)}};
    }
    const std::int64_t after =
        call.database.Value<std::int64_t>("SELECT id FROM attacks WHERE code = ? AND defender = ?", last, me)
            .value_or(std::numeric_limits<std::int64_t>::max());
    return Json{{"attacks", Json::array()}, {"defenses", ListAttacks(call, "defender = ? AND id > ?", me, after)}};
}

Response SeeDefenses(Call& call) {
    call.database.Run("UPDATE attacks SET seen = 1 WHERE defender = ? AND seen = 0", call.player.id);
    return Done();
}

/// Only its attacker and its defender may watch an attack; to anyone else it does not exist.
Response GetAttack(Call& call) {
    const std::string& me = call.player.id;
    SQLite::Statement row = call.database.Query(
        fmt::format("SELECT {}, record AS text FROM attacks WHERE code = ? AND (attacker = ? OR defender = ?)",
                    AttackColumns)
            .c_str(),
        call.Param("id"), me, me);
    if (!row.executeStep()) throw Refusal(Status::NotFound, "There is no such attack.");
    return DescribeAttack(row, me);
}

/// Room for a record of the largest base with a thousand deployments, of which the first are kept.
constexpr Admission WholeRecord{.maxBodyBytes = 1024 * 1024};

} // namespace

Routes AttackRoutes() {
    return {
        {"GET", "scene/enemy", Access::Player, GetEnemy},
        {"POST", "scene/enemy", Access::Player, GetNamedEnemy},
        {"GET", "scene/tutorial/{step}", Access::Player, GetTutorialEnemy},
        {"POST", "attack", Access::Player, SendAttack, WholeRecord},
        {"GET", "attack", Access::Player, GetAttackLog},
        {"GET", "attack/seen", Access::Player, SeeDefenses},
        {"GET", "attack/{id}", Access::Player, GetAttack},
    };
}

} // namespace server
