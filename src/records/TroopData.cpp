/*
 * Joins catalogue id, skin and, unless it is negative, hero id with dashes into the troop key.
 */
#include "records/TroopData.h"

#include <fmt/format.h>

std::string TroopData::GetTroopKey(int troopId, std::string_view spineSkin, int heroId) {
    return heroId >= 0 ? fmt::format("{}-{}-{}", troopId, spineSkin, heroId) : fmt::format("{}-{}", troopId, spineSkin);
}

std::string TroopData::GetTroopKey(bool withHero) const {
    return GetTroopKey(itemId, spineSkin, withHero ? heroId : -1);
}
