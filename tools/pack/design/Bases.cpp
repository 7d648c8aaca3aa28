/*
 * Expands the short sources of the bases into the full records that the game is served. LoadBases
 * reads the legend once and sends each base through AddBase, be it a named one, a practice base or
 * a level of the campaign. ExpandBase starts from an empty base and fills in the buildings, the
 * avatar, the troops, the rewards and the pets. These are looked up in the design, so its
 * catalogues, heroes and rewards must be loaded first. The results gather in design.bases under
 * names that also serve as their paths in the output; the practice list and the campaign's world
 * refer to them by those paths.
 */
#include "engine/text/Strings.h"
#include "pack/design/Design.h"
#include "pack/questions/Passage.h"

namespace pack {
namespace {

constexpr int GridSize = 44;

// Checks that a building's square is filled with its letter, then blanks it so that the scan of
// the map does not meet the building again. A size of 3 at (10, 5) takes columns 10 to 12 and rows
// 5 to 7. Blanking also lets equal buildings touch: in a block of one letter, 6 wide and 3 high,
// the first claims the left half and the scan then finds the second.
void ClaimFootprint(std::vector<std::string>& cells, int x, int z, int size) {
    // A copy, because the loop overwrites this very cell first.
    const char letter = cells[z][x];
    for (int row = z; row < z + size; ++row) {
        for (int column = x; column < x + size; ++column) {
            // The bounds are tested before the cell is read, so a building that sticks out over
            // the edge is refused and not read past the end.
            Require(row < GridSize && column < GridSize && cells[row][column] == letter,
                    "the '{}' at ({}, {}) does not fill its {} by {} cells", letter, x, z, size, size);
            cells[row][column] = '.';
        }
    }
}

/// Buildings start at level 1. A base that names the level of its hall has each building at the highest level that
/// such a hall allows.
int LevelFor(const Json& building, const Json& source) {
    // Wins over `level` when a source has both.
    if (BoolField(source, "topLevel")) return LevelCount(building);
    if (Field(source, "level").is_null()) return 1;
    const int hall = IntField(source, "level");
    Require(hall >= 1 && hall <= HallLevels, "the level of a base is 1 to {}", HallLevels);
    // The hall itself stands at the level that the base names; the climb below is for the other
    // buildings.
    if (building.at("id") == HallId) return hall;
    int level = 1;
    // Climbs while the next level is open to this hall. If levels 2, 3 and 4 require halls 1, 2
    // and 4, a hall of level 3 gives level 3. A level that names no hall counts as requiring 1.
    while (level < LevelCount(building) && IntField(LevelOf(building, level + 1), "townHallRequired", 1) <= hall)
        ++level;
    return level;
}

Json BuildingsOnMap(const Design& design, const Json& source, const Json& legend) {
    // A copy, which the scan uses up as it claims footprints.
    std::vector<std::string> cells = source.at("map");
    // The map is written with its far edge on top, while z counts from the bottom: the last line
    // becomes z 0 and the first z 43.
    std::ranges::reverse(cells);
    // Must come before the scan, which relies on 44 rows of 44 cells when it indexes them.
    Require(cells.size() == GridSize && std::ranges::all_of(cells, [](auto& row) { return row.size() == GridSize; }),
            "a map is {0} by {0} cells", GridSize);

    Json buildings = Json::array();
    // A hut carries its number in the field for the level: the first one met gets 1, the second 2,
    // whatever level the base asks for.
    int huts = 0;
    // Rows and columns are scanned upwards, so the first cell met of a building is its lowest
    // corner. ClaimFootprint needs that corner, and posX and posZ record it.
    for (int z = 0; z < GridSize; ++z) {
        for (int x = 0; x < GridSize; ++x) {
            if (cells[z][x] == '.') continue;
            const Json& entry = Field(legend, std::string(1, cells[z][x]));
            Require(!entry.is_null(), "'{}' is not in the legend", cells[z][x]);
            const Json& building = design.Building(entry.at("itemId"));
            ClaimFootprint(cells, x, z, building.at("gridSize"));
            const int level = LevelFor(building, source);
            // The instance ids run from 1 in the order of the scan, so a change to the map can
            // renumber the buildings after it.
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
    // These two must be in the source, as `at` throws without them. Each is written twice below,
    // under its own name and under the one with `int`.
    const int gold = source.at("gold"), elixir = source.at("elixir");
    Json rewards;
    // Every list is made even when nothing will go into it, so that an empty one goes out as an
    // empty array.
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
    // The words come from the catalogue, so the default avatar follows when the taunt is rewritten
    // there.
    const Json& taunt = FindRecord(design.avatarItems, "id", "message 1");
    return {{"head", "head 0"},
            {"body", "body 0"},
            {"message", "message 1"},
            {"messageText", taunt.at("name")},
            {"dance", "dance 4"},
            {"power", "attack 1"},
            {"lvl", 1}};
}

// The reward's category in lower case names its list: `Avatar` goes into `avatar`. A category must
// therefore match one of the six lists that the caller has made.
void Grant(Json& rewards, const Json& reward) {
    rewards[ToLower(StringField(reward, "category"))].push_back(reward);
}

void AddTroops(Json& base, const Design& design, const Json& source) {
    // Without this field there is nothing to go through, and the base keeps its empty list of
    // troops.
    for (const auto& [name, quantity] : Field(source, "troops").items()) {
        const Json& troop = FindRecord(design.troops, "name", name);
        // Unlike buildings, troops take no notice of the source's `level`: they stand at their top
        // level or at 1.
        const int level = BoolField(source, "topLevel") ? LevelCount(troop) : 1;
        base["troops"].push_back({{"quantity", quantity},
                                  {"itemId", troop.at("id")},
                                  {"spineSkin", "default"},
                                  {"level", level},
                                  {"buildPointsRemaining", 0},
                                  {"numComplete", 0},
                                  {"heroId", -1}});
        // Only levels above 1 are noted here. The id becomes text, as the keys of a JSON object
        // must be.
        if (level > 1) base["troopLevels"][troop.at("id").dump()] = level;
    }
}

void AddPet(Json& base, const Design& design, const Json& reward, int level) {
    // A pet's evolutions are kept with the heroes, under its own id added to AvatarHeroId.
    const Json& hero = FindRecord(design.heroes, "id", AvatarHeroId + IntField(reward, "id"));
    // Counts the evolutions whose level has been reached, the exact level included. With
    // evolutions at 5 and 10, level 7 has reached one and so gives the evolution 2; level 4 gives
    // 1.
    const auto reached = std::ranges::count_if(hero.at("evolutionLvls").get<std::vector<int>>(),
                                               [&](int from) { return from <= level; });
    Grant(base["rewards"], reward);
    base["petProgress"].push_back({{"id", reward.at("id")},
                                   {"currentXp", 0},
                                   {"totalXp", 0},
                                   {"currentLevel", level},
                                   {"currentEvolution", 1 + reached},
                                   {"endDate", {{"endDay", -1}, {"endMonth", -1}, {"endYear", -1}}}});
}

Json ExpandBase(const Design& design, const Json& source, const Json& legend) {
    RequireKnownFields(source, "map topLevel level name gold elixir xp tutorialStep attacks troops pets rewards");
    // The steps below add to this record, so it has to be made first.
    Json base = EmptyBase(source);
    base["buildings"] = BuildingsOnMap(design, source, legend);
    base["avatarData"] = DefaultAvatar(design);
    AddTroops(base, design, source);
    for (const Json& name : Field(source, "rewards")) Grant(base["rewards"], design.Reward(name));
    for (const auto& [name, level] : Field(source, "pets").items()) AddPet(base, design, design.Reward(name), level);
    return base;
}

/// Loads one base, which is written as `bases/NAME.json`, and returns its source's name for the opponent.
std::string AddBase(Design& design, const fs::path& folder, const std::string& name, const Json& legend) {
    // The name may include folders, as in `practice/1/mill` or `opponent/2`.
    const std::string file = fmt::format("bases/{}.jsonc", name);
    // Puts the file's name in front of whatever goes wrong while the base is read or expanded.
    return Within(file, [&] {
        const Json source = ReadSource(folder / file);
        design.bases[name] = ExpandBase(design, source, legend);
        // Empty when the source gives no name; only LoadPractice insists on one.
        return StringField(source, "name", "");
    });
}

// Gives `mill` for mill.jsonc. Refusing other extensions also catches stray files in the practice
// folders, since each file found there is taken for a base.
std::string Slug(const fs::path& file) {
    Require(file.extension() == ".jsonc", "{} is not a base: bases are .jsonc files", file.string());
    return file.stem().string();
}

/// Practice bases stand in for players when matchmaking finds nobody. Each difficulty has its folder, smallest first.
void LoadPractice(Design& design, const fs::path& folder, const Json& legend) {
    for (int difficulty = 1; difficulty <= Difficulties; ++difficulty) {
        const fs::path below = fmt::format("bases/practice/{}", difficulty);
        // The list is sorted by path, so the file names decide the order within a difficulty. A
        // folder that does not exist gives an empty list and is judged by the count below.
        const auto files = FilesBelow(folder / below);
        Require(files.size() >= MinPracticeBases, "{} needs at least {} bases", below.string(), MinPracticeBases);
        for (const fs::path& file : files) {
            const std::string name = fmt::format("practice/{}/{}", difficulty, Slug(file));
            const std::string shown = AddBase(design, folder, name, legend);
            Require(!shown.empty(), "bases/{}.jsonc needs a name", name);
            // The path is where the packer writes this base, relative to the output folder.
            design.practice.push_back(
                {{"name", shown}, {"difficulty", difficulty}, {"base", fmt::format("bases/{}.json", name)}});
        }
    }
}

/// The campaign's world: its levels in order, each with a base of `bases/campaign/`, its name and its first prize.
void LoadCampaign(Design& design, const fs::path& folder, const Json& legend) {
    const char* file = "campaign/world.jsonc";
    Json source = Within(file, [&] { return ReadSource(folder / file); });
    Within(file, [&] {
        RequireKnownFields(source, "name description halfBadges allBadges levels");
        Require(std::ssize(source.at("levels")) == CampaignLevels, "the world has {} levels", CampaignLevels);
    });
    // Makes the same six lists as an empty base has and sorts the named rewards into them.
    const auto prize = [&](const Json& names) {
        Json rewards;
        for (const char* list : {"avatar", "building", "troop", "consumable", "world", "pet"})
            rewards[list] = Json::array();
        for (const Json& name : names) Grant(rewards, design.Reward(name));
        return rewards;
    };
    Json levels = Json::array();
    for (const Json& level : source.at("levels")) {
        // A level's number is its place in the source, counted from 1; moving a level renumbers
        // those around it.
        const int number = static_cast<int>(levels.size()) + 1;
        const std::string name = fmt::format("campaign/{}", StringField(level, "base"));
        Within(fmt::format("{} level {}", file, number), [&] {
            RequireKnownFields(level, "name base rewards");
            // The name that this returns is dropped, because a level takes its name from the
            // world's file.
            AddBase(design, folder, name, legend);
        });
        // The loot is read from the expanded base, so it is written in one place only. AddBase
        // must have run for this level first.
        const Json& resources = design.bases.at(name).at("resources");
        levels.push_back({{"level", number},
                          {"name", StringField(level, "name")},
                          {"gold", resources.at("gold")},
                          {"elixir", resources.at("elixir")},
                          {"rewards", Within(file, [&] { return prize(Field(level, "rewards")); })},
                          {"base", fmt::format("bases/{}.json", name)}});
    }
    design.world = {{"worldId", 1},
                    {"name", StringField(source, "name")},
                    {"description", StringField(source, "description")},
                    {"halfBadges", Within(file, [&] { return prize(Field(source, "halfBadges")); })},
                    {"allBadges", Within(file, [&] { return prize(Field(source, "allBadges")); })},
                    {"levels", levels}};
}

} // namespace

void LoadBases(Design& design, const fs::path& folder) {
    // One legend serves all the maps, so a letter means the same building in each of them.
    const Json legend = Within("bases/legend.jsonc", [&] { return ReadSource(folder / "bases/legend.jsonc"); });
    // A new base in bases/ itself is loaded only when it is named here, while practice bases are
    // found by their folders and the campaign's by world.jsonc. Other code counts on these names,
    // as the pacing report does on `starter`.
    for (const char* name :
         {"default", "starter", "full", "armed", "tutorial", "opponent/1", "opponent/2", "opponent/3"})
        AddBase(design, folder, name, legend);
    LoadPractice(design, folder, legend);
    LoadCampaign(design, folder, legend);
}

} // namespace pack
