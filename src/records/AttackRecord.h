#pragma once

#include "engine/runtime/Time.h"
#include "records/AvatarData.h"
#include "records/ItemData.h"
#include "records/PetProgress.h"
#include "records/TroopData.h"

#include <vector>

/// One deployment of a troop, hero or spell.
struct TroopPlacement {
    int troopId = 0;
    int skinId = 0;
    std::string spineSkin;
    int level = 0;
    float posX = 0;
    float posZ = 0;
    bool isSpell = false;
    float secondsWhenPlaced = 0;
};

/// One attack from start to end: what the battle fills in, the server keeps for both players, and a replay plays
/// back. The battle knows it as AttackManager::AttackData. Its seconds count from `startTime`.
struct AttackRecord {
    std::string _id;
    std::string attackerUsername;
    std::string defenderUsername;
    int attackerTotalShards = 0;
    int defenderTotalShards = 0;
    int secondsToAttack = 0;
    float secondsAttacked = 0;
    int goldAvailable = 0;
    int goldGained = 0;
    int elixirAvailable = 0;
    int elixirGained = 0;
    /// The loot that fits into the attacker's storage.
    int goldToAdd = 0;
    int elixirToAdd = 0;
    int shardsAvailable = 0;
    int shardsToLose = 0;
    int defenderShards = 0;
    int attackerShards = 0;
    int troopsPlaced = 0;
    int troopsAvailable = 0;
    int troopsKilled = 0;
    bool revengeTaken = false;
    bool seen = false;
    std::vector<TroopPlacement> troopPlacements;
    std::vector<TroopData> troopsExpended;
    std::vector<ItemData> buildings;
    int percentDamage = 0;
    float totalHitPoints = 0;
    float currentHitPoints = 0;
    float destroyedHitPoints = 0;
    float totalGoldHP = 0;
    float destroyedGoldHP = 0;
    float totalElixirHP = 0;
    float destroyedElixirHP = 0;
    bool townHallDestroyed = false;
    int numberOfStars = 0;
    bool attackerVictory = false;
    /// When the record was made. It does not travel.
    std::chrono::system_clock::time_point startTime = Time::Wall();
    float attackStartSeconds = 0;
    AvatarData attackerAvatarData;
    AvatarData defenderAvatarData;
    int backgroundId = 0;
    std::vector<PetProgress> petProgress;
    /// The battle's random source started from this; watching the attack again starts it from the same.
    int seed = 0;

    /// The local preference that says this defence has been shown on this device.
    std::string GetSeenCacheKey() const { return "seen-attack-" + _id; }
};

BOOST_DESCRIBE_STRUCT(TroopPlacement, (), (troopId, skinId, spineSkin, level, posX, posZ, isSpell, secondsWhenPlaced))
BOOST_DESCRIBE_STRUCT(AttackRecord, (),
                      (_id, attackerUsername, defenderUsername, attackerTotalShards, defenderTotalShards,
                       secondsToAttack, secondsAttacked, goldAvailable, goldGained, elixirAvailable, elixirGained,
                       goldToAdd, elixirToAdd, shardsAvailable, shardsToLose, defenderShards, attackerShards,
                       troopsPlaced, troopsAvailable, troopsKilled, revengeTaken, seen, troopPlacements, troopsExpended,
                       buildings, percentDamage, totalHitPoints, currentHitPoints, destroyedHitPoints, totalGoldHP,
                       destroyedGoldHP, totalElixirHP, destroyedElixirHP, townHallDestroyed, numberOfStars,
                       attackerVictory, attackStartSeconds, attackerAvatarData, defenderAvatarData, backgroundId,
                       petProgress, seed))
