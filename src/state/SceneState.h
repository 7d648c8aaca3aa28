#pragma once

#include "core/Constants.h"
#include "records/AvatarData.h"
#include "records/PetProgress.h"
#include "records/TroopCollection.h"

#include <map>

/// The counters of the base on screen. The base scene derives them from the saved base at every load and keeps them up
/// to date; they are never saved themselves. They are a part of the signed-in game, and end with it: while nobody is
/// signed in, they read as a new game's, and nothing can be written to them.
struct SceneState {
    Common::GameMode gameMode = Common::GameMode::NORMAL;
    /// The battle is against a named player: a revenge or a friend's challenge.
    bool revengeInProgress = false;
    bool isFriendAttack = false;
    bool isNightmareVuzad = false;
    bool isSinglePlayer = false;
    int matchmakingDiff = 1;

    int gameClock = 0;
    /// The minutes of the last step of the clock.
    int mostRecentTimePassed = 1;
    bool usedTimeBoost = false;
    /// In questions.
    int timeBoostLeft = 0;
    /// In seconds of game time since start; 0 means no shield.
    float shieldEndTime = 0;

    int numberOfGoldInStorage = 0;
    int numberOfElixirInStorage = 0;
    int numberOfVevadaInStorage = 0;
    int goldStorageCapacity = 0;
    int elixirStorageCapacity = 0;
    float goldPercent = 0;
    float elixirPercent = 0;
    /// The saved amount did not fit in 32 bits, and the load is to fill the storages instead.
    bool shouldMaxGold = false;
    bool shouldMaxElixir = false;

    int townHallLvl = Constants::townHallLvl;
    /// One lower than `townHallLvl` while the Vizidu Vuzi is still upgrading.
    int featureGateTownHallLvl = Constants::townHallLvl;
    int barracksLvl = Constants::barracksLvl;
    int labLvl = Constants::labLvl;
    bool hasBarracks = false;
    int barracksCount = 1;
    int labCount = 0;
    int buildingCapacity = Constants::buildingCapacity;
    int wallCapacity = 0;
    int totalBuildingCount = 0;
    int totalWallCount = 0;
    /// By catalogue id.
    std::map<int, int> buildingMaxes;
    std::map<int, int> buildingAmounts;

    /// These three count housing space.
    int troopCapacity = 0;
    int totalTroopCount = 0;
    int totalTroopQueued = 0;
    /// The number of units in the army.
    int totalTroopQuantity = 0;

    bool queueRateRequest = false;
    /// What the info window is to show.
    const TroopCollection::ItemData* troopInfoScreen = nullptr;
    bool upgradingTroop = false;
    int selectedPetId = -1;

    /// Resets what every load of the own base counts anew.
    void InitDefaults();

    void CountBuilding(int itemId) { ++buildingAmounts[itemId]; }
    int GetCurrentBuildingAmount(int buildingId) const;
    int GetMaxBuildingAllowed(int buildingId) const;
    bool HasRoomForResources() const;
    bool HasRoomForTroops(int housingSpaceReq) const { return troopCapacity >= housingSpaceReq + totalTroopCount; }
    /// The queue may hold one more full army.
    bool CanAddTroopsToQueue() const { return totalTroopCount + totalTroopQueued < 2 * troopCapacity; }
    bool HasNoTroopsQueued() const { return totalTroopQueued == 0 && troopCapacity >= totalTroopCount; }
    static bool CanResearchTroop();
    static void ShowCorrectIndicators();

    static const AvatarData& GetAvatarData();
    /// The saved base's own list.
    static std::vector<PetProgress>& petProgress();
    static std::optional<SerializableDate> GetPetEndDate(int petId);
    std::string GetHrsOfShield() const;

    int GetResourceCap(Common::Resource resource) const;
    static std::string GetResourceString(Common::Resource resource);
    static int GetMineId(Common::Resource resource);
    static int GetStorageId(Common::Resource resource);
    static std::string GetStorageName(Common::Resource resource);

    bool IsTimeBoostActive() const { return timeBoostLeft > 0; }
    bool UsedTimeBoostToday() const { return usedTimeBoost; }
    /// A negative amount gives the usual 15 questions.
    void StartTimeBoost(int questionAmount = -1);
    void ReduceTimeBoost();
    void ResetTimeBoost();
};
