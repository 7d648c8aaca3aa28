#pragma once

#include "core/Constants.h"
#include "records/AvatarData.h"
#include "records/PetProgress.h"
#include "records/TroopCollection.h"

#include <map>

/// The counters of the base on screen. The base scene derives them from the saved base at every load and keeps them up
/// to date; they are never saved themselves.
struct SceneState {
    static inline Common::GameMode gameMode = Common::GameMode::NORMAL;
    static inline bool logout = false;
    /// The battle is against a named player: a revenge or a friend's challenge.
    static inline bool revengeInProgress = false;
    static inline bool isFriendAttack = false;
    static inline bool isNightmareVuzad = false;
    static inline bool isSinglePlayer = false;
    static inline int matchmakingDiff = 1;

    static inline int gameClock = 0;
    /// The minutes of the last step of the clock.
    static inline int mostRecentTimePassed = 1;
    static inline bool usedTimeBoost = false;
    /// In questions.
    static inline int timeBoostLeft = 0;
    /// In seconds of game time since start; 0 means no shield.
    static inline float shieldEndTime = 0;

    static inline int numberOfGoldInStorage = 0;
    static inline int numberOfElixirInStorage = 0;
    static inline int numberOfVevadaInStorage = 0;
    static inline int goldStorageCapacity = 0;
    static inline int elixirStorageCapacity = 0;
    static inline float goldPercent = 0;
    static inline float elixirPercent = 0;
    /// The saved amount did not fit in 32 bits, and the load is to fill the storages instead.
    static inline bool shouldMaxGold = false;
    static inline bool shouldMaxElixir = false;

    static inline int townHallLvl = Constants::townHallLvl;
    /// One lower than `townHallLvl` while the Vizidu Vuzi is still upgrading.
    static inline int featureGateTownHallLvl = Constants::townHallLvl;
    static inline int barracksLvl = Constants::barracksLvl;
    static inline int labLvl = Constants::labLvl;
    static inline bool hasBarracks = false;
    static inline int barracksCount = 1;
    static inline int labCount = 0;
    static inline int buildingCapacity = Constants::buildingCapacity;
    static inline int wallCapacity = 0;
    static inline int totalBuildingCount = 0;
    static inline int totalWallCount = 0;
    /// By catalogue id.
    static inline std::map<int, int> buildingMaxes;
    static inline std::map<int, int> buildingAmounts;

    /// These three count housing space.
    static inline int troopCapacity = 0;
    static inline int totalTroopCount = 0;
    static inline int totalTroopQueued = 0;
    /// The number of units in the army.
    static inline int totalTroopQuantity = 0;

    static inline bool queueRateRequest = false;
    /// What the info window is to show.
    static inline const TroopCollection::ItemData* troopInfoScreen = nullptr;
    static inline bool upgradingTroop = false;
    static inline int selectedPetId = -1;

    /// Resets what every load of the own base counts anew.
    static void InitDefaults();

    static void CountBuilding(int itemId) { ++buildingAmounts[itemId]; }
    static int GetCurrentBuildingAmount(int buildingId);
    static int GetMaxBuildingAllowed(int buildingId);
    static bool HasRoomForResources();
    static bool HasRoomForTroops(int housingSpaceReq) { return troopCapacity >= housingSpaceReq + totalTroopCount; }
    /// The queue may hold one more full army.
    static bool CanAddTroopsToQueue() { return totalTroopCount + totalTroopQueued < 2 * troopCapacity; }
    static bool HasNoTroopsQueued() { return totalTroopQueued == 0 && troopCapacity >= totalTroopCount; }
    static bool CanResearchTroop();
    static void ShowCorrectIndicators();

    static const AvatarData& GetAvatarData();
    /// The saved base's own list.
    static std::vector<PetProgress>& petProgress();
    static std::optional<SerializableDate> GetPetEndDate(int petId);
    static std::string GetHrsOfShield();

    static int GetResourceCap(Common::Resource resource);
    static std::string GetResourceString(Common::Resource resource);
    static int GetMineId(Common::Resource resource);
    static int GetStorageId(Common::Resource resource);
    static std::string GetStorageName(Common::Resource resource);

    static bool IsTimeBoostActive() { return timeBoostLeft > 0; }
    static bool UsedTimeBoostToday() { return usedTimeBoost; }
    /// A negative amount gives the usual 15 questions.
    static void StartTimeBoost(int questionAmount = -1);
    static void ReduceTimeBoost();
    static void ResetTimeBoost();
};
