#pragma once

#include <boost/describe/class.hpp>

#include <array>

/// The player's hero account: experience to spend on level-ups, and the four battle slots, each a hero id or -1.
struct PlayerHeroData {
    int xpEarned = 0;
    int currentXp = 0;
    int selectedHero1 = -1;
    int selectedHero2 = -1;
    int selectedHero3 = -1;
    int selectedHero4 = -1;
    int xpSpent = 0;
    int rArozSpent = 0;
    int xpLvls = 0;
    int rarozLvls = 0;

    std::array<int, 4> Slots() const { return {selectedHero1, selectedHero2, selectedHero3, selectedHero4}; }
    /// Slots count from 1. Null for any other number.
    int* Slot(int heroNum);
    bool AreAnyEquipped() const;
    /// The first hero in a slot that is no pet, or 0.
    int GetFirstSelectedHero() const;
};

BOOST_DESCRIBE_STRUCT(PlayerHeroData, (),
                      (xpEarned, currentXp, selectedHero1, selectedHero2, selectedHero3, selectedHero4, xpSpent,
                       rArozSpent, xpLvls, rarozLvls))
