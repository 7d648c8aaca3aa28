#pragma once

#include "engine/runtime/Event.h"
#include "records/HeroStats.h"
#include "records/TroopData.h"
#include "state/heroes/HeroLevel.h"
#include "state/heroes/PlayerHeroData.h"

#include <functional>
#include <optional>

struct Reward;

/// The roster, the player's level of each hero and the hero account, and every change to them. The roster is the
/// game's and is kept for the run (see GameRun); the rest is the signed-in player's, and ends with their session.
/// Heroes, the avatar and pets share one range of ids: heroes lie below 10000, the avatar is 10000, and a pet is 10000
/// plus its troop id. Every callback may be empty.
class HeroManager {
public:
    using HeroStats = ::HeroStats;
    using HeroLevel = ::HeroLevel;
    using PlayerHeroData = ::PlayerHeroData;
    using Done = std::function<void(bool success)>;

    struct HeroResponse {
        HeroStats stats;
        HeroLevelPtr progress;
    };

    static constexpr int petIdAddition = HeroStats::petIdAddition;
    static constexpr int GetAvatarId() { return petIdAddition; }
    static constexpr bool isAvatarId(int id) { return id == petIdAddition; }
    static constexpr bool isPetId(int id) { return id > petIdAddition; }
    static constexpr int GetPetId(int petTroopId) { return petTroopId + petIdAddition; }
    static constexpr int DecodePetId(int petHeroId) { return petHeroId - petIdAddition; }

    /// Calls back only when there is an account.
    static void GetPlayerHeroData(std::function<void(const PlayerHeroData&)> callback, bool forceGetHeroData = false);
    /// Loads the levels and the roster unless they are here. Always calls back: after four failures, with what there
    /// is.
    static void GetAllHeroes(std::function<void(const std::vector<HeroStats>&)> callback);
    static void EnsureHeroLvls(std::function<void()> callback);
    static void GetHeroProgressAndStats(int id, std::function<void(const HeroResponse&)> callback);
    /// These two ask the server afresh, and give nothing when that fails.
    static void GetHeroStatsAndLvl(int id,
                                   std::function<void(const std::optional<HeroResponse>&, int status)> callback);
    static void GetHeroLvl(int id, std::function<void(const std::optional<HeroLevel>&)> callback);
    static void GetPets(std::function<void(const std::vector<HeroLevelPtr>&)> callback);

    /// Until they are, a record is only a guess and nothing is sent on the strength of it.
    static bool AreHeroLvlsLoaded();
    static const std::vector<HeroStats>& AllHeroes();
    static const std::vector<HeroLevelPtr>& AllHeroLvls();
    static const std::vector<HeroLevelPtr>& Pets();
    /// Null until the account is loaded.
    static const PlayerHeroData* GetCurrentHeroData();
    /// Never null: a hero without a record gets one at level 1.
    static HeroLevelPtr FindHeroLevel(int id);
    /// A hero that is not in the roster gets the default entry.
    static HeroStats FindHeroStat(int id);
    static HeroStats FindHeroStat(std::string_view id);
    static bool isHeroEquipped(int id) { return GetEquippedNum(id) > 0; }
    /// The slot from 1 to 4, or -1.
    static int GetEquippedNum(int heroId);
    static bool HasEnoughXp(int cost);
    static bool HasPet(int troopPetId);
    static bool HasAPet() { return !Pets().empty(); }
    static std::string GetCurrentEvolution(int petHeroId, int lvl);
    /// Whether the reward is the one piece that a hero still lacks.
    static bool DoesRewardUnlockHero(const Reward& reward);

    /// A `heroId` of -1 empties the slot.
    static void SelectHero(int heroNum, int heroId, Done callback = {});
    /// Does nothing, and does not call back, for a hero who is in no slot.
    static void UnequipHero(int heroId, Done callback = {});
    static void AdjustXP(int amount, Done callback = {});
    /// Raises the level by one. The caller has already taken the price.
    static void IncHeroLvl(int id, int raroz, int xp, Done callback = {});
    static void SetHeroLevel(int id, int lvl, bool isPet);
    static void UnlockHero(int heroId, bool showAlert);
    /// A pet that the server has locked again is no longer the player's, nor on the base at the next load.
    static void ForgetPet(int petHeroId);
    /// Grants the missing piece of a half-owned hero. The caller has already taken the price.
    static void CompleteHero(const HeroLevel& heroLvl, const HeroStats& heroStats, int price);
    static void CheckNotifs();
    /// Once per account, puts the avatar and the first pet into the first two slots.
    static void SelectHeroesToStart();
    /// Forgets all but the roster.
    static void ResetData();

    static int GetXpCost(int currentLvl);
    static int GetRArozCost(int currentLvl);
    static std::vector<TroopData> GetSelectedHeroesTroopData();
    static TroopData GetHeroTroopData(int heroId);
    /// The catalogue record with which a hero fights. A `lvl` of 0 or less means the hero's own level.
    static TroopCollection::ItemData GetFullTroopData(std::string_view heroId, int lvl);
    static TroopCollection::ItemData GetTrooDataForHero(int heroId, int lvl, std::optional<HeroStats> heroStats = {});
    static TroopCollection::Configuration GetTroopConfig(const HeroStats& heroStats, int lvl);

    static void SendUnlockHeroEvent(int heroId);
    static void SendSeeHeroEvent(int heroId);
    /// Sets a hero's level on the server, and tells the analytics that the hero was unlocked, or seen. Nothing of the
    /// tutorial's heroes is sent.
    static void SendHeroLvl(int id, int lvl, bool seen, std::function<void(int, const std::string&)> callback = {});

    /// What the features above hear of the heroes for the whole run.
    struct Heard {
        /// How many unlocked heroes the player has not looked at.
        Event<int> OnHeroNotifs;
    };
    /// Those of the present run (see GameRun). Throws before the game has started. A change of slot or experience is
    /// told through the signed-in game's events.
    static Heard& Events();

private:
    static void UpdateCurrentHeroDataLocal(int heroNum, int heroId);
    static void IncHeroLocalLvl(int id, int raroz, int xp);
    static void PopulateTroopData();
    static void GetTroopDataByHeroId(int heroId);
    static void SendUpgradeHeroEvent(int heroId, int lvl, int raroz, int xp);
    static void SendHeroEquipEvent(int heroId, int replacedHeroId);
};
