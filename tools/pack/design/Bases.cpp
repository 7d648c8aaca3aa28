#include "engine/text/Strings.h"
#include "pack/design/Design.h"

namespace pack {
namespace {

constexpr int GridSize = 44;

void ClaimFootprint(std::vector<std::string>& cells, int x, int z, int size) {
    const char letter = cells[z][x];
    for (int row = z; row < z + size; ++row) {
        for (int column = x; column < x + size; ++column) {
            Require(row < GridSize && column < GridSize && cells[row][column] == letter,
                    "the '{}' at ({}, {}) does not fill its {} by {} cells", letter, x, z, size, size);
            cells[row][column] = '.';
        }
    }
}

Json BuildingsOnMap(const Design& design, const Json& source, const Json& legend) {
    std::vector<std::string> cells = source.at("map");
    std::ranges::reverse(cells);
    Require(cells.size() == GridSize && std::ranges::all_of(cells, [](auto& row) { return row.size() == GridSize; }),
            "a map is {0} by {0} cells", GridSize);

    Json buildings = Json::array();
    int huts = 0;
    for (int z = 0; z < GridSize; ++z) {
        for (int x = 0; x < GridSize; ++x) {
            if (cells[z][x] == '.') continue;
            const Json& entry = Field(legend, std::string(1, cells[z][x]));
            Require(!entry.is_null(), "'{}' is not in the legend", cells[z][x]);
            const Json& building = design.Building(entry.at("itemId"));
            ClaimFootprint(cells, x, z, building.at("gridSize"));
            const int level = BoolField(source, "topLevel") ? LevelCount(building) : 1;
            buildings.push_back({{"instanceId", buildings.size() + 1},
                                 {"itemId", building.at("id")},
                                 {"spineSkin", StringField(entry, "spineSkin", "default")},
                                 {"posX", x},
                                 {"posZ", z},
                                 {"level", building.at("id") == HutId ? ++huts : level},
                                 {"buildPointsRemaining", 0},
                                 {"resourcesToCollect", 0},
                                 {"altSkinId", 0}});
        }
    }
    return buildings;
}

Json EmptyBase(const Json& source) {
    const Json none = Json::array();
    const int gold = source.at("gold"), elixir = source.at("elixir");
    Json rewards;
    for (const char* list : {"avatar", "building", "troop", "consumable", "world", "pet"}) rewards[list] = none;
    return {
        {"buildings", none},
        {"troops", none},
        {"troopQueue", none},
        {"rewards", rewards},
        {"labQueue", {{"troopId", -1}, {"buildPointsRemaining", -1}}},
        {"resources", {{"gold", gold}, {"intGold", gold}, {"elixir", elixir}, {"intElixir", elixir}, {"vevada", 0}}},
        {"attackData", {{"numOfAttacks", IntField(source, "attacks")}, {"minsTillAttack", 300}, {"enemiesSeen", 0}}},
        {"troopLevels", Json::object()},
        {"troopSkins", none},
        {"petProgress", none},
        {"heroProgress", none},
        {"backgroundId", 0},
        {"xp", IntField(source, "xp")},
        {"shieldMins", 0},
        {"gameClock", 0},
        {"qStreak", {{"current", 0}, {"high", 0}}},
        {"tutorialStep", IntField(source, "tutorialStep")},
        {"queues", Json::object()},
        {"stringQueues", Json::object()}};
}

Json DefaultAvatar(const Design& design) {
    const Json& taunt = FindRecord(design.avatarItems, "id", "message 1");
    return {{"head", "head 0"},
            {"body", "body 0"},
            {"message", "message 1"},
            {"messageText", taunt.at("name")},
            {"dance", "dance 4"},
            {"power", "attack 1"},
            {"lvl", 1}};
}

void Grant(Json& base, const Json& reward) {
    base["rewards"][ToLower(StringField(reward, "category"))].push_back(reward);
}

void AddTroops(Json& base, const Design& design, const Json& source) {
    for (const auto& [name, quantity] : Field(source, "troops").items()) {
        const Json& troop = FindRecord(design.troops, "name", name);
        const int level = BoolField(source, "topLevel") ? LevelCount(troop) : 1;
        base["troops"].push_back({{"quantity", quantity},
                                  {"itemId", troop.at("id")},
                                  {"spineSkin", "default"},
                                  {"level", level},
                                  {"buildPointsRemaining", 0},
                                  {"numComplete", 0},
                                  {"heroId", -1}});
        if (level > 1) base["troopLevels"][troop.at("id").dump()] = level;
    }
}

void AddPet(Json& base, const Design& design, const Json& reward, int level) {
    const Json& hero = FindRecord(design.heroes, "id", AvatarHeroId + IntField(reward, "id"));
    const auto reached = std::ranges::count_if(hero.at("evolutionLvls").get<std::vector<int>>(),
                                               [&](int from) { return from <= level; });
    Grant(base, reward);
    base["petProgress"].push_back({{"id", reward.at("id")},
                                   {"currentXp", 0},
                                   {"totalXp", 0},
                                   {"currentLevel", level},
                                   {"currentEvolution", 1 + reached},
                                   {"endDate", {{"endDay", -1}, {"endMonth", -1}, {"endYear", -1}}}});
}

Json ExpandBase(const Design& design, const Json& source, const Json& legend) {
    RequireKnownFields(source, "map topLevel gold elixir xp tutorialStep attacks troops pets rewards");
    Json base = EmptyBase(source);
    base["buildings"] = BuildingsOnMap(design, source, legend);
    base["avatarData"] = DefaultAvatar(design);
    AddTroops(base, design, source);
    for (const Json& name : Field(source, "rewards")) Grant(base, design.Reward(name));
    for (const auto& [name, level] : Field(source, "pets").items()) AddPet(base, design, design.Reward(name), level);
    return base;
}

} // namespace

void LoadBases(Design& design, const fs::path& folder) {
    const Json legend = Within("bases/legend.jsonc", [&] { return ReadSource(folder / "bases/legend.jsonc"); });
    for (const char* name : {"default", "starter", "full"}) {
        const std::string file = fmt::format("bases/{}.jsonc", name);
        design.bases[name] = Within(file, [&] { return ExpandBase(design, ReadSource(folder / file), legend); });
    }
}

} // namespace pack
