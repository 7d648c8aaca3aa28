// What the battle needs of the catalogues' records, apart from the signed-in game.

#include "records/HeroStats.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"

#include <algorithm>

// With five levels, both 0 and 7 give level 1. An empty table throws std::out_of_range.
const ItemsCollection::Configuration& ItemsCollection::ItemData::GetLevel(int level) const {
    if (level >= 1 && level <= std::ssize(levelConfigs)) return levelConfigs[level - 1];
    return levelConfigs.at(0);
}

// Clamps instead of falling back to the first: with five levels, 7 gives the fifth and 0 the
// first. An empty table throws.
const TroopCollection::Configuration& TroopCollection::ItemData::GetLevel(int level) const {
    return levelConfigs.at(std::max(std::min<int>(level, levelConfigs.size()), 1) - 1);
}

// Leaves the id, the flying flag and the level table alone, so the caller has to fill those.
void TroopCollection::ItemData::SetStatsFromHeroStats(const HeroStats& heroStats) {
    movementSpeed = heroStats.GetMovementSpeed();
    name = heroStats.name;
    attackSpeedSecs = heroStats.GetTimeBetweenBetweenAttacks();
    attackRange = heroStats.GetAttackRange();
    troopType = heroStats.GetTroopType();
    spellType = heroStats.spellType;
}
