/*
 * Holds design data against the rules of the game, its tutorial and its economy; it changes
 * nothing and refuses what breaks a rule. CheckRules goes from the general to the particular:
 * known ids, unique ids and valid names come first, then the single records, then the tutorial and
 * the bases. The later checks look up buildings and troops by fixed ids, which CheckKnownIds has
 * by then shown to exist. ForEachRecord and Within tell which record or file a refusal is about.
 */
#include "pack/design/Rules.h"

#include "engine/text/Strings.h"
#include "pack/design/Economy.h"

namespace pack {
namespace {

constexpr int TreeId = 3265, WellId = 4856, StorageId = 9074, TankId = 2090, PoolId = 2728, GrumbolId = 1712;
/// The game names these by number.
constexpr std::array KnownBuildings = {HallId, TreeId, WellId, StorageId, TankId, HutId, 3636, HatchId,
                                       PoolId, 4,      5,      7666,      1502,   54,    2112, GrumbolId,
                                       2113,   48,     2000,   2001,      46,     47,    1000, 1001};
constexpr std::array KnownTroops = {0, 1, 7, 10, HeroTroopId};
constexpr std::array KnownHeroes = {0, 25, 28, 86, AvatarHeroId};

// The values of all `keys` together, written out as text, are the identity: with category, type,
// id and spineSkin, one building may have many skins but none of them twice. A record that lacks a
// key is refused, not skipped.
void RequireUnique(const Json& records, std::initializer_list<const char*> keys) {
    std::set<std::string> seen;
    ForEachRecord(records, [&](const Json& record) {
        Json identity;
        for (const char* key : keys) identity[key] = record.at(key);
        Require(seen.insert(identity.dump()).second, "{} is used twice", identity.dump());
    });
}

// An entry that is not a string names no sound and is passed over.
void CheckSounds(const Json& clips, const std::set<std::string>& sounds) {
    for (const Json& clip : clips)
        Require(!clip.is_string() || sounds.contains(clip.get<std::string>()), "there is no sound {}", clip.dump());
}

void CheckProjectile(const Design& design, const Json& shooter, double range) {
    Require(HasField(shooter, "ProjectilePrefab"), "needs a ProjectilePrefab");
    const Json& projectile = FindRecord(design.projectiles, "name", shooter.at("ProjectilePrefab"));
    // The wait before the shot plus the flight over the full range: 0.1 + 6 / 12 is 0.6 seconds,
    // so attackSpeedSecs must be more than 0.6. The wait is 0.1 where none is written. A
    // bulletSpeed of 0 makes the flight endless, which is refused too.
    const double flight = NumberField(shooter, "waitToSpawnProj", 0.1) + range / NumberField(projectile, "bulletSpeed");
    Require(flight < shooter.at("attackSpeedSecs"), "its projectile is still in the air at the next shot");
}

void CheckBuildingLevels(const Json& building) {
    // These are finished as they are placed, or are never built at all.
    const bool isInstant = IsKind(building, "Wall") || IsKind(building, "Decoration") ||
                           IsKind(building, "RewardBox") || IsKind(building, "HeroHub") ||
                           !HasField(building, "keyBuildingType");
    int hallLevel = 1;
    for (const Json& level : building.at("levelConfigs")) {
        Require(isInstant || level.at("buildPoints") > 0, "buildPoints must be above 0, or it is never completed");
        if (IsKind(building, "Trap"))
            Require(level.at("hitPoints") == 0, "a trap has 0 hit points");
        else
            Require(level.at("hitPoints") > 0, "hit points must be above 0");
        Require(!IsKind(building, "Obstacle") || level.at("costResource") == "Gold", "obstacles cost gold");
        // Starts from hall level 1 and carries each requirement on to the next level, so 1, 1, 3
        // passes and 1, 3, 2 is refused.
        Require(level.at("townHallRequired") >= hallLevel && level.at("townHallRequired") <= HallLevels,
                "townHallRequired never falls, and is at most {}", HallLevels);
        hallLevel = level.at("townHallRequired");
    }
}

void CheckBuilding(const Design& design, const Json& building) {
    CheckBuildingLevels(building);
    const int size = building.at("gridSize");
    Require(size >= 1 && size <= 5, "the size is 1 to 5");
    Require(!IsKind(building, "RewardBox") || size == 1, "a box has size 1");
    Require(!BoolField(building, "showInShop") || building.at("showInShopVersion") == 1, "the shop version is 1");

    const std::vector<int> maxima = building.at("maxAmountPerTownhallLvl");
    Require(std::ranges::is_sorted(maxima), "a maximum never falls, or a load deletes buildings");
    // Since the maxima are sorted, their zeros come first, and their number is that of the hall
    // levels without one: 0, 0, 1, 2 has two zeros, so the first level must require hall level 3.
    Require(LevelOf(building, 1).at("townHallRequired") == 1 + std::ranges::count(maxima, 0),
            "townHallRequired starts at the first hall level that allows one");
    // The last maximum is also the largest, as the list is sorted: where the top hall allows five
    // huts, the hut needs five levels.
    if (building.at("id") == HutId) Require(LevelCount(building) == maxima.back(), "needs one level for each hut");
    if (building.at("id") == HallId) Require(Field(building, "resource") == "GoldAndElixir", "stores GoldAndElixir");

    const Json& defense = Field(building, "defenseConfig");
    if (IsKind(building, "Trap")) Require(defense.at("attackSpeedSecs") < 1.5, "a trap attacks within 1.5 seconds");
    if (IsKind(building, "Range")) CheckProjectile(design, defense, defense.at("range"));
}

void CheckTroop(const Design& design, const Json& troop) {
    const bool isPet = BoolField(troop, "isPet");
    Require(isPet || troop.at("ResourceCost") == "Elixir", "troops cost elixir");
    Require(troop.at("movementSpeed") >= 4, "movementSpeed is 4 or more");
    Require(troop.at("spellType") == "None", "only heroes cast spells");
    Require(troop.at("trainTimePerBarracksNum").back() > 0, "training takes time");
    Require(troop.at("showInShopVersion") <= 1, "the shop version is 1");
    Require(IntField(troop, "barracksLevelReq") <= LevelCount(design.Building(HatchId)), "no Hatch is high enough");

    const Json& type = troop.at("troopType");
    // A long reach counts as shooting whatever the troopType says: with attackRange 3, a troop
    // needs a projectile even if its type is not Range.
    if (type == "Range" || troop.at("attackRange") > 2) CheckProjectile(design, troop, troop.at("attackRange"));
    for (const Json& level : troop.at("levelConfigs")) {
        Require(level.at("hitPoints") > 0, "hit points must be above 0");
        if (type == "Splash" || type == "Kamikaze") Require(NumberField(level, "splashRange") > 0, "needs splashRange");
    }
    if (isPet) Require(troop.at("numberOfEvolutions") == troop.at("stories").size(), "needs a story for each stage");
}

void CheckHero(const Design& design, const Json& hero) {
    const int id = hero.at("id");
    Require(id != 10, "a hero with id 10 would burrow, like troop 10");
    Require(id != 1 && id != 6, "the game swaps costumes 1 and 6 for others");
    // Comparing the two answers refuses both a mage without a spell and any other hero with one.
    Require((hero.at("heroType") == "Mage") == (hero.at("spellType") != "None"), "mages, and only mages, cast spells");
    // Heroes up to AvatarHeroId have no pet to match. Above it, hero AvatarHeroId + 5 must find
    // troop 5, the reverse of the step in AddTroop. A pet with 3 evolutions then needs 2
    // evolutionLvls, as the first stage needs no level.
    if (id <= AvatarHeroId) return;
    const Json& pet = FindRecord(design.troops, "id", id - AvatarHeroId);
    Require(IntField(pet, "numberOfEvolutions") == 1 + std::ssize(hero.at("evolutionLvls")),
            "needs a level for each stage after the first");
}

void CheckReward(const Design& design, const Json& reward) {
    const Json& type = reward.at("type");
    Require(type != "NumVevada", "Vevada cannot be granted");
    Require(type == "Message" || !Contains(StringField(reward, "spineSkin"), "-"), "a skin's name cannot hold \"-\"");
    Require(reward.at("category") != "Consumable" || IntField(reward, "quantity") > 0, "needs a quantity");
    if (type == "NumTroops") FindRecord(design.troops, "id", reward.at("id"));
    // Box ids are strings while this id is a number, so 5 is written out as "5" for the search.
    if (type == "LootBox") FindRecord(design.rewardBoxes, "id", reward.at("id").dump());
}

int Total(const Design& design, const Json& base, const char* field) {
    int total = 0;
    for (const Json& item : base.at("buildings")) {
        const Json& building = design.Building(item.at("itemId"));
        // Mines are left out, so what they can hold never counts as storage. Each other building
        // adds the figure of the level it stands at, not a sum over its levels.
        if (!IsKind(building, "Mine")) total += IntField(LevelOf(building, item.at("level")), field);
    }
    return total;
}

std::map<int, int> CountBuildings(const Json& base) {
    std::map<int, int> counts;
    for (const Json& item : base.at("buildings")) ++counts[item.at("itemId")];
    return counts;
}

void CheckBase(const Design& design, const Json& base) {
    // Every maximum below depends on the hall's level, so a base without a hall is refused here.
    const int hallLevel = FindRecord(base.at("buildings"), "itemId", HallId).at("level");
    for (const auto& [id, count] : CountBuildings(base))
        Require(count <= MaxAmount(design.Building(id), hallLevel), "has more of item {} than its hall allows", id);
    Require(base.at("resources").at("gold") <= Total(design, base, "goldCapacity") &&
                base.at("resources").at("elixir") <= Total(design, base, "elixirCapacity"),
            "holds more than it can store");
    int housing = 0;
    for (const Json& troop : base.at("troops")) {
        const Json& record = FindRecord(design.troops, "id", troop.at("itemId"));
        housing += IntField(troop, "quantity") * IntField(record, "housingSpace");
    }
    Require(housing <= Total(design, base, "troopCapacity"), "its army does not fit its pools");
}

void CheckDefaultBase(const Design& design, const Json& base) {
    const auto counts = CountBuildings(base);
    for (int id : {TreeId, WellId, StorageId, TankId, 46}) Require(counts.contains(id), "needs item {}", id);
    Require(!counts.contains(HutId), "the first Taleweaver is the player's to build");
    Require(Total(design, base, "goldCapacity") == 2500 && Total(design, base, "elixirCapacity") == 2500,
            "must store 2500 of each resource");
    const int hutSize = design.Building(HutId).at("gridSize");
    for (const Json& item : base.at("buildings")) {
        const int size = design.Building(item.at("itemId")).at("gridSize");
        // Tells whether an item overlaps the hut's place along one axis. With a hut of size 3 on
        // 18 to 20, an item of size 2 at 16 ends before it, since 16 + 2 is not above 18, but at
        // 17 it meets it. The place is blocked only if both axes meet, so one clear axis is
        // enough.
        const auto meetsHut = [&](int start) { return start < 18 + hutSize && start + size > 18; };
        Require(!meetsHut(item.at("posX")) || !meetsHut(item.at("posZ")), "(18, 18) must be free for a Taleweaver");
    }
}

/// The tutorial hands out fixed amounts and a fixed number of answers, and finds buildings by name.
void CheckTutorialBuildings(const Design& design) {
    const Json& hut = LevelOf(design.Building(HutId), 1);
    const int production = LevelOf(design.Building(TreeId), 1).at("productionRate");
    // Twice the hourly yield may be the tighter limit: at a productionRate of 200 the hut may cost
    // 400, while at 300 the limit is 500.
    Require(hut.at("buildCost") <= std::min(500, 2 * production),
            "the Taleweaver costs at most 500, and at most two hours of production");
    // Above 60, or the first answer would finish it; at most 120, or the second would not.
    Require(hut.at("buildPoints") > 60 && hut.at("buildPoints") <= 120, "the Taleweaver takes two answers to build");
    Require(LevelOf(design.Building(WellId), 1).at("productionRate") >= 250, "the well yields at least 250 an hour");
    for (const char* name : {"Grumbol", "Hatch", "Figment Pool"})
        Require(MaxAmount(FindRecord(design.buildings, "name", name), 1) > 0, "{} is built at hall level 1", name);
}

void CheckTutorialTroop(const Design& design) {
    const Json& first = design.troops.front();
    Require(first.at("id") == 1 && first.at("name") == "Ko", "Ko, with id 1, comes first");
    Require(LevelOf(first, 1).at("trainingCost") <= 25, "Ko costs at most 25");
    Require(first.at("trainTimePerBarracksNum").front() <= MinutesPerAnswer, "Ko trains within one answer");
    Require(LevelOf(design.Building(PoolId), 1).at("troopCapacity") >= 10 * IntField(first, "housingSpace"),
            "ten of Ko must fit the first pool");
}

/// What the tutorial has the child buy before the first challenge, one of each at its first level, is paid from what
/// the default base holds, and the challenge's own price of Zodev is left over. What the mines yield meanwhile is not
/// counted, so the rule holds whatever the child collects.
void CheckTutorialPurse(const Design& design) {
    // The game asks this much Zodev for a match while the Vizidu Vuzi is at its first level.
    constexpr int FirstMatchCost = 10;
    const Json& held = design.bases.at("default").at("resources");
    int gold = held.at("gold"), elixir = held.at("elixir");
    for (const int id : {HutId, GrumbolId, HatchId, PoolId}) {
        // The price comes off elixir or, for any other costResource, off gold. The balances are
        // judged only after all four purchases, so their order does not matter.
        const Json& first = LevelOf(design.Building(id), 1);
        (first.at("costResource") == "Elixir" ? elixir : gold) -= IntField(first, "buildCost");
    }
    // A negative balance is the amount missing: 500 held and 620 spent leaves -120, and the
    // message says 120.
    Require(elixir >= 0,
            "the tutorial's Taleweaver, Grumbol, Hatch and Figment Pool cost {} Ridiravurev more than it holds",
            -elixir);
    Require(
        gold >= FirstMatchCost,
        "after the tutorial's Taleweaver, Grumbol, Hatch and Figment Pool {} Zodev are left, and the first challenge "
        "costs {}",
        gold, FirstMatchCost);
}

// The records found are thrown away; the lookup itself is the check. The box ids are strings, as
// they are in design.rewardBoxes.
void CheckKnownIds(const Design& design) {
    Within("buildings.jsonc", [&] {
        for (int id : KnownBuildings) design.Building(id);
    });
    Within("troops.jsonc", [&] {
        for (int id : KnownTroops) FindRecord(design.troops, "id", id);
    });
    Within("heroes.jsonc", [&] {
        for (int id : KnownHeroes) FindRecord(design.heroes, "id", id);
    });
    Within("rewards.jsonc", [&] {
        for (const char* id : {"5", "6"}) FindRecord(design.rewardBoxes, "id", id);
    });
}

} // namespace

void CheckRules(const Design& design, const std::set<std::string>& sounds) {
    CheckKnownIds(design);
    // Each catalogue is checked by itself, so a troop and a hero may share an id, as they do with
    // 0.
    for (const Json* records : {&design.buildings, &design.troops, &design.heroes, &design.avatarItems}) {
        RequireUnique(*records, {"id"});
        ForEachRecord(*records, [&](const Json& record) {
            // The result is dropped; converting the record is how an unknown enumeration name is
            // found.
            ToWire(record);
            CheckSounds(Field(record, "buildingSounds"), sounds);
            CheckSounds(Field(record, "troopSounds"), sounds);
        });
    }
    ForEachRecord(design.buildings, [&](const Json& building) { CheckBuilding(design, building); });
    ForEachRecord(design.troops, [&](const Json& troop) { CheckTroop(design, troop); });
    ForEachRecord(design.heroes, [&](const Json& hero) { CheckHero(design, hero); });

    RequireUnique(design.rewards, {"name"});
    RequireUnique(design.rewards, {"category", "type", "id", "spineSkin"});
    ForEachRecord(design.rewards, [&](const Json& reward) {
        ToWire(reward);
        CheckReward(design, reward);
    });

    Within("buildings.jsonc", [&] { CheckTutorialBuildings(design); });
    Within("troops.jsonc", [&] { CheckTutorialTroop(design); });
    for (const auto& [name, base] : design.bases)
        Within(fmt::format("bases/{}.jsonc", name), [&] { CheckBase(design, base); });
    // The default base has been through CheckBase in the loop above like the others; these are the
    // further demands on it alone.
    Within("bases/default.jsonc", [&] {
        CheckDefaultBase(design, design.bases.at("default"));
        CheckTutorialPurse(design);
    });
    // Comes last, so that it works on figures that have passed the checks above.
    CheckNoDeadEnd(design);
}

} // namespace pack
