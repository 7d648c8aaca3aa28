#pragma once

#include "engine/json/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

/// One kind of troop in the army or in the training queue. A kind is named by its troop key: "12-default", or for a
/// hero "100-10005-10005" (catalogue id, skin, hero id).
struct TroopData {
    int quantity = 0;
    int itemId = 0;
    std::string spineSkin;
    int level = 0;
    int buildPointsRemaining = 0;
    /// Queued troops that are trained and wait for room in the army.
    int numComplete = 0;
    int heroId = -1;

    static TroopData ForHero(int baseHeroId, int heroId);
    /// Throws std::invalid_argument for a text that is no troop key.
    static TroopData DecodeTroopKey(std::string_view key);
    static std::string GetTroopKey(int troopId, std::string_view spineSkin, int heroId = -1);
    std::string GetTroopKey(bool withHero) const;

    bool isHero() const { return heroId >= 0; }
    /// Asks the hero service the first time.
    int GetHeroLvl();
};

/// Numbers of troops by troop key.
using TroopCounts = OrderedMap<std::string, int>;

BOOST_DESCRIBE_STRUCT(TroopData, (), (quantity, itemId, spineSkin, level, buildPointsRemaining, numComplete, heroId))
