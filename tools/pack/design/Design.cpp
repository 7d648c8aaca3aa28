/*
 * Runs the loading steps in the order of their dependencies and gives access to single levels and
 * amounts in expanded records.
 */
#include "pack/design/Design.h"

namespace pack {

Design LoadDesign(const fs::path& folder, const ArtIndex& art) {
    Design design;
    LoadCatalogues(design, folder);
    Within("rewards.jsonc", [&] { LoadRewards(design, folder, art); });
    Within("season.jsonc", [&] { LoadSeason(design, folder); });
    Within("achievements.jsonc", [&] { LoadAchievements(design, folder); });
    LoadBases(design, folder);
    return design;
}

// Level 1 is entry 0. A level outside the record makes at() throw.
const Json& LevelOf(const Json& record, int level) {
    return record.at("levelConfigs").at(level - 1);
}

int LevelCount(const Json& record) {
    return static_cast<int>(record.at("levelConfigs").size());
}

// Works only on an expanded building, whose maxima are an array even if the source wrote one
// number.
int MaxAmount(const Json& building, int hallLevel) {
    return building.at("maxAmountPerTownhallLvl").at(hallLevel - 1);
}

bool IsKind(const Json& building, const char* keyBuildingType) {
    return Field(building, "keyBuildingType") == keyBuildingType;
}

} // namespace pack
