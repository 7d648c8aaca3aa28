#pragma once

#include "gamedata/Reward.h"
#include "records/AvatarData.h"
#include "records/ItemData.h"
#include "records/PetProgress.h"
#include "records/TroopData.h"

#include <cstdint>
#include <map>

/// The one research slot.
struct LabQueue {
    int troopId = -1;
    int buildPointsRemaining = -1;
};

/// The game counts in 32 bits; the wide twins are what the server may have stored.
struct ResourceData {
    std::int64_t gold = 0;
    int intGold = 0;
    std::int64_t elixir = 0;
    int intElixir = 0;
    int vevada = 0;
};

/// A whole base as the server stores it: the player's own, an enemy's or a campaign level. Its operations change only
/// the record; the player's own base is changed through DataBaseManager, so that the change is saved.
struct SceneData {
    using AvatarData = ::AvatarData;
    using PetProgress = ::PetProgress;
    using RewardData = ::RewardData;

    struct AttackData {
        int numOfAttacks = 0;
        int minsTillAttack = 300;
        int enemiesSeen = -1;
    };

    struct TroopSkin {
        int troopId = 0;
        std::string troopSkin;
    };

    struct HeroProgress {
        int id = 0;
        int currentXp = 0;
        int totalXp = 0;
        int lvl = 1;
        int battlesWon = 0;
        int battlesLost = 0;
        int damageDone = 0;
    };

    struct QStreakData {
        int current = 0;
        int high = 0;

        void SetHigh() { high = std::max(high, current); }
    };

    struct TimeBoostData {
        int questionsLeft = 0;
        bool usedToday = false;
        int memberTimesUsed = 0;
        int standardTimesUsed = 0;
    };

    /// Which amounts were too large for 32 bits.
    struct Overflow {
        bool gold = false;
        bool elixir = false;
    };

    std::string _id;
    std::vector<ItemData> buildings;
    std::vector<TroopData> troops;
    std::vector<TroopData> troopQueue;
    RewardData rewards;
    LabQueue labQueue;
    ResourceData resources;
    AttackData attackData;
    AvatarData avatarData;
    /// By troop id as text. A troop that is missing is at level 1.
    std::map<std::string, int> troopLevels;
    std::vector<TroopSkin> troopSkins;
    std::vector<PetProgress> petProgress;
    std::vector<HeroProgress> heroProgress;
    int backgroundId = 0;
    int xp = 0;
    std::string username;
    float shieldMins = 0;
    int gameClock = 0;
    QStreakData qStreak;
    int tutorialStep = 0;
    /// One-shot counters: see QueuesController.
    std::map<std::string, int> queues;
    std::map<std::string, std::string> stringQueues;
    TimeBoostData timeBoostData;

    /// Raises negative resources to 0 and brings the 32-bit twins in line.
    Overflow EnsureValidData();
    int GetGold() const { return resources.intGold; }
    int GetElixir() const { return resources.intElixir; }
    int GetVevada() const { return resources.vevada; }

    /// Whether the Vizidu Vuzi stands on the base.
    bool VerifyBuildings() const;
    ItemData* GetItem(int instanceId);
    /// The item id and skin of a building that is already there stay as they are.
    void AddOrUpdateItem(const ItemData& item);
    void UpdateItemSkin(int instanceId, int skinID, const std::string& spineSkin);
    void RemoveItem(int instanceId);

    void AddOrUpdateTroop(std::string_view troopKey, int quantity);
    /// Trained troops that waited take the housing that this frees.
    void RemoveTroops(const TroopCounts& counts);
    /// Moves trained troops from the queue into `housing` free places of the army, and returns them one by one.
    std::vector<TroopData> AddNumOfComplete(int housing);
    void UpgradeTroop(int troopId);
    void AddToLabQueue(int troopId, int bpr) { labQueue = {troopId, bpr}; }
    /// False when no research was running.
    bool UpdateLabQueue(int timePassed);
    std::string GetTroopSkin(int troopId) const;
    void SetTroopSkin(int troopId, const std::string& troopSkin);

    PetProgress* GetPetProgress(int petId);
    void UpdatePetProgress(int petId, bool battleWon, bool battleLost);
    void ClaimPet(int petId);
    void RemovePet(int petId);
    void SetNewHeroLeveling(int townHallLvl);

    /// Takes out the very rewards that the bundle holds, not ones that look alike.
    void RemoveRewards(const RewardData& bundle);
    void RemoveRewardAtIndex(Common::RewardCategory category, int index);
    static RewardPtr GetBackgroundRewardById(int id);
};

BOOST_DESCRIBE_STRUCT(LabQueue, (), (troopId, buildPointsRemaining))
BOOST_DESCRIBE_STRUCT(ResourceData, (), (gold, intGold, elixir, intElixir, vevada))
BOOST_DESCRIBE_STRUCT(SceneData::AttackData, (), (numOfAttacks, minsTillAttack, enemiesSeen))
BOOST_DESCRIBE_STRUCT(SceneData::TroopSkin, (), (troopId, troopSkin))
BOOST_DESCRIBE_STRUCT(SceneData::HeroProgress, (), (id, currentXp, totalXp, lvl, battlesWon, battlesLost, damageDone))
BOOST_DESCRIBE_STRUCT(SceneData::QStreakData, (), (current, high))
BOOST_DESCRIBE_STRUCT(SceneData::TimeBoostData, (), (questionsLeft, usedToday, memberTimesUsed, standardTimesUsed))
BOOST_DESCRIBE_STRUCT(SceneData, (),
                      (_id, buildings, troops, troopQueue, rewards, labQueue, resources, attackData, avatarData,
                       troopLevels, troopSkins, petProgress, heroProgress, backgroundId, xp, username, shieldMins,
                       gameClock, qStreak, tutorialStep, queues, stringQueues, timeBoostData))
