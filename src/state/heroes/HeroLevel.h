#pragma once

#include <boost/describe/class.hpp>

#include <memory>

/// The player's progress on one hero or pet. The server keeps the level; whether the hero is unlocked is decided here,
/// from the saved base.
struct HeroLevel {
    int heroId = -1;
    int xpSpent = 0;
    int vUviroSpent = 0;
    int xpLvls = 0;
    int rArozLvls = 0;
    int lvl = 1;
    bool isUnlocked = false;
    /// Which pieces of a locked hero the player owns.
    bool head = false;
    bool body = false;
    int battlesWon = 0;
    int battlesLost = 0;
    int damageDone = 0;
    bool hasSeen = false;

    /// Whether the hero is unlocked. The first time it is, the server is told.
    bool isComplete();
    bool ShouldShowNotif() { return isComplete() && !hasSeen; }
    void Seen();
    /// Takes a pet's battle statistics from the saved base.
    void UpdatePetProgress();
};

using HeroLevelPtr = std::shared_ptr<HeroLevel>;

BOOST_DESCRIBE_STRUCT(HeroLevel, (),
                      (heroId, xpSpent, vUviroSpent, xpLvls, rArozLvls, lvl, isUnlocked, head, body, battlesWon,
                       battlesLost, damageDone, hasSeen))
