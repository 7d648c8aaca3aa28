/*
 * Expands the short catalogue sources into full records for buildings, troops, heroes and avatar
 * items. LoadCatalogues passes an expander for each kind of record to ReadRecords; it refuses
 * unknown fields, then replaces shorthand such as levels and ratings by the values themselves. The
 * order of loading matters: the hall's capacities are sums over buildings and decorations,
 * training times need the number of hatches from the buildings, and avatar items are derived from
 * loaded heroes.
 */
#include "pack/design/Design.h"

#include <cmath>

namespace pack {
namespace {

// The checks against these lists run before an expander adds fields of its own, so a source that
// writes levelConfigs itself is refused.
constexpr std::string_view BuildingFields =
    "id name description keyBuildingType buildingType resource gridSize defenseConfig preferredTarget buildingSounds "
    "maxAmountPerTownhallLvl showInShop showInShopVersion SplashTile requiresBuilder helpSet levels perLevel tier";
constexpr std::string_view BuildingLevelFields =
    "damagePerAttack troopCapacity hitPoints productionRate goldCapacity elixirCapacity buildCost costResource "
    "buildPoints xpGained townHallRequired";
constexpr std::string_view DefenseFields = "range attackSpeedSecs damageType splashRange troopTypeTargeted "
                                           "bulletsprite ProjectilePrefab waitToSpawnProj attackTimeScale";
constexpr std::string_view TroopFields =
    "id name description housingSpace movementSpeed attackSpeedSecs barracksLevelReq attackRange lvlsPerEvo "
    "numberOfEvolutions rarozPrice ResourceCost troopType damageType targetType preferredTarget gridSize trainTime "
    "troopSounds ProjectilePrefab waitToSpawnProj showInShopVersion isPet isAvatar isFlying purchasable "
    "reasonForNotPurchasable inShop spellType stories levels perLevel";
constexpr std::string_view TroopLevelFields =
    "damagePerAttack splashRange hitPoints trainingCost researchCost labLevelRequired researchTime isAvatar";
constexpr std::string_view HeroFields =
    "id name tier price heroType ratings spellType isFlying maxLvl evolutionLvls isSeasonPet preferredTarget";

// Grows by the same factor from level to level. From 100 to 1000 over three levels, the middle one
// is 100 * 10^0.5 = 316, which rounds to 320. With a single level the result is based on "from"
// alone.
Json PointOnCurve(const std::string& field, const Json& curve, int index, int count) {
    const double from = curve.at("from"), to = curve.at("to");
    // The ratio and the logarithm below are defined only for positive numbers.
    Require(from > 0 && to > 0, "a curve runs between numbers above 0");
    const double value = from * std::pow(to / from, count > 1 ? index / (count - 1.0) : 0);
    // Keeps two significant figures: 316 has a step of 10, and 4567 a step of 100. Below 100 the
    // step stays at 1, so small values become whole numbers.
    const double twoFigures = std::max(1.0, std::pow(10, std::floor(std::log10(value)) - 1));
    // These two fields are in minutes and round to whole answers: 100 becomes 120, and less than
    // 30 becomes 0.
    const double step = field == "buildPoints" || field == "researchTime" ? MinutesPerAnswer : twoFigures;
    return std::lround(std::round(value / step) * step);
}

// Replaces "levels" and "perLevel" by one entry of levelConfigs for each level. A value in
// perLevel is either an object, read as a curve, an array with an entry for each level, or a
// single value that all levels share.
void ExpandLevels(Json& record, std::string_view knownFields, double secondsPerAttack) {
    const int count = Take(record, "levels");
    const Json perLevel = Take(record, "perLevel");
    Require(count > 0, "needs at least one level");
    RequireKnownFields(perLevel, knownFields);
    for (int index = 0; index < count; ++index) {
        Json level = {{"level", index + 1}};
        for (const auto& [field, value] : perLevel.items()) {
            // A shorter array would be read past its end below, and a longer one would silently
            // lose entries.
            Require(!value.is_array() || std::ssize(value) == count, "{} needs {} entries", field, count);
            if (value.is_object())
                level[field] = PointOnCurve(field, value, index, count);
            else
                level[field] = value.is_array() ? value[index] : value;
        }
        // A damage of 30 every 1.5 seconds gives 20. Without a positive attack time there is
        // nothing to divide by, and the field is left out.
        if (secondsPerAttack > 0)
            level["damagePerSecond"] = std::lround(NumberField(level, "damagePerAttack") / secondsPerAttack);
        // The first push turns the new null field into an array. Entries go in by level, which
        // lets LevelOf find level n at index n - 1.
        record["levelConfigs"].push_back(level);
    }
}

void ExpandBuilding(Json& building) {
    RequireKnownFields(building, BuildingFields);
    RequireKnownFields(Field(building, "defenseConfig"), DefenseFields);
    ExpandLevels(building, BuildingLevelFields, NumberField(Field(building, "defenseConfig"), "attackSpeedSecs"));
    Json& maxima = building.at("maxAmountPerTownhallLvl");
    // A single number holds for the whole game: 3 becomes ten entries of 3.
    if (maxima.is_number()) maxima = std::vector<int>(HallLevels, maxima.get<int>());
    Require(maxima.size() == HallLevels, "maxAmountPerTownhallLvl needs {} entries, or a load deletes buildings",
            HallLevels);
}

/// The hall has room for all that its level allows, and one more: a full base could place no decoration.
void SetHallCapacities(Json& hall, const Json& buildings) {
    // Each hall level is used below to index the maxima, which have exactly HallLevels entries.
    Require(LevelCount(hall) == HallLevels, "the hall needs {} levels", HallLevels);
    for (Json& level : hall.at("levelConfigs")) {
        // Starting at 1 gives the spare place. With maxima of 1 hall, 4 mines and 50 walls,
        // buildingCapacity is 6 and wallCapacity is 50.
        int counted = 1, walls = 0;
        for (const Json& building : buildings) {
            if (IsKind(building, "Decoration") || IsKind(building, "RewardBox") || IsKind(building, "Obstacle"))
                continue;
            (IsKind(building, "Wall") ? walls : counted) += MaxAmount(building, level.at("level"));
        }
        level["buildingCapacity"] = counted;
        level["wallCapacity"] = walls;
    }
}

// Needs the number of hatches, so the buildings must be loaded first. Entry n - 1 of
// trainTimePerBarracksNum is the time with n hatches.
void ExpandTroop(Json& troop, int mostHatches) {
    RequireKnownFields(troop, TroopFields);
    ExpandLevels(troop, TroopLevelFields, troop.at("attackSpeedSecs"));
    const double minutes = Take(troop, "trainTime");
    // Rounds up, so a positive time never drops to 0: 10 minutes become 10, 5, 4 and 3 for one to
    // four hatches.
    for (int hatches = 1; hatches <= mostHatches; ++hatches)
        troop["trainTimePerBarracksNum"].push_back(std::lround(std::ceil(minutes / hatches)));
}

void ExpandHero(Json& hero) {
    RequireKnownFields(hero, HeroFields);
    const Json ratings = Take(hero, "ratings");
    // Ratings are matched to these names by position alone. Reordering the list would give the
    // numbers in heroes.jsonc to other fields without an error.
    const std::array fields = {"baseAttack",        "baseHp",         "baseSpellPower", "baseRange",
                               "baseMovementSpeed", "baseAttackSpeed"};
    Require(ratings.size() == fields.size(), "needs {} ratings", fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        Require(ratings[i] >= 1 && ratings[i] <= 10, "a rating is from 1 to 10");
        hero[fields[i]] = ratings[i];
    }
}

// The word keeps ids apart where numbers repeat: the hero with id 7 yields both "head 7" and "body
// 7".
void AddAvatarItem(Design& design, Json item, const char* itemType, const char* word) {
    item["id"] = fmt::format("{} {}", word, item.at("numID").get<int>());
    item["itemType"] = itemType;
    design.avatarItems.push_back(item);
}

void LoadAvatarItems(Design& design, const Json& source) {
    for (const Json& hero : design.heroes) {
        // The avatar and the pets have ids from AvatarHeroId up and yield no head or costume.
        if (hero.at("id") >= AvatarHeroId) continue;
        for (auto [itemType, word, piece] : {std::array{"Heads", "head", "Head"}, {"Costumes", "body", "Costume"}}) {
            const Json item = {
                {"numID", hero.at("id")},  {"name", fmt::format("{} {}", StringField(hero, "name"), piece)},
                {"tier", hero.at("tier")}, {"price", hero.at("price")},
                {"costResource", "RAroz"}, {"source", hero.at("source")}};
            AddAvatarItem(design, item, itemType, word);
        }
    }
    for (auto [itemType, word] : {std::array{"Dances", "dance"}, {"Powers", "attack"}, {"Messages", "message"}}) {
        for (Json item : source.at(itemType)) {
            RequireKnownFields(item, "numID tier name price");
            // These items do not pass through ReadRecords, which sets this field for other
            // records.
            item["source"] = "avatar.jsonc";
            AddAvatarItem(design, item, itemType, word);
        }
    }
}

} // namespace

void LoadCatalogues(Design& design, const fs::path& folder) {
    // Returns the whole source as well, for callers that need more of it than its list. Each file
    // goes through ReadRecords by itself, so a "like" cannot name a record of another file.
    const auto append = [&](Json& records, const std::string& file, const std::function<void(Json&)>& expand) {
        return Within(file, [&] {
            const Json source = ReadSource(folder / file);
            for (const Json& record : ReadRecords(source, file, expand)) records.push_back(record);
            return source;
        });
    };
    append(design.buildings, "buildings.jsonc", ExpandBuilding);
    append(design.buildings, "decorations.jsonc", ExpandBuilding);
    // The last hall level decides how many training times each troop gets. Filling in the hall
    // changes its levelConfigs but not the maxima that are being summed.
    const int mostHatches = Within("buildings.jsonc", [&] {
        for (Json& building : design.buildings)
            if (building.at("id") == HallId) SetHallCapacities(building, design.buildings);
        return MaxAmount(design.Building(HatchId), HallLevels);
    });

    const auto expandTroop = [&](Json& troop) { ExpandTroop(troop, mostHatches); };
    // The returned source is a temporary, so the projectiles are stored in the design within this
    // statement.
    design.projectiles = Field(append(design.troops, "troops.jsonc", expandTroop), "projectiles");
    append(design.troops, "pets.jsonc", expandTroop);
    append(design.heroes, "heroes.jsonc", ExpandHero);
    Within("avatar.jsonc", [&] { LoadAvatarItems(design, ReadSource(folder / "avatar.jsonc")); });
}

} // namespace pack
