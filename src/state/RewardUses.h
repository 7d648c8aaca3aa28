#pragma once

#include "engine/runtime/Event.h"

#include <string>

struct RewardBoxData;

/// What the features above hear, for the whole run, when the player uses or equips a reward.
struct RewardUses {
    /// A box from the inventory is to be opened, free of charge.
    Event<const RewardBoxData&> OnLootBoxUsed;
    /// So many amulets are to be added to the season, after claiming the tiers already reached.
    Event<int> OnSeasonAmuletsUsed;
    /// With the skin's id.
    Event<const std::string&> OnTroopSkinEquipped;

    /// Those of the present run (see GameRun). Throws before the game has started.
    static RewardUses& Events();
};
