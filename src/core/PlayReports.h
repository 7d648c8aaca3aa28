#pragma once

#include "core/EnvironmentTypes.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

struct Reward;

/// What the foundation tells the game's analytics: the screens that the player visits and what the player does in
/// them, the transport's failures, and what the player's models see happen. The analytics lie above all of these, so
/// they hand their own to Use() when they are registered; until then nothing is told.
class PlayReports {
public:
    /// Where VUviro came from or went to.
    enum class ResourceSourceTypes {
        Battle = 1,
        Achievement,
        Conversion,
        Reward,
        HeroShop,
        Gameplay,
        PetWindow,
        Season,
        Shop,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ResourceSourceTypes, Battle, Achievement, Conversion, Reward, HeroShop, Gameplay,
                               PetWindow, Season, Shop)

    /// What VUviro were earned by or spent on.
    enum class ResourceItemID {
        Attack,
        CompleteHero,
        UpgradeTroop,
        TrainTroop,
        TimeBoost,
        RemoveObstacle,
        UpgradeBuilding,
        AddBuilding,
        Challenge,
        BuyPet,
        RewardBox,
        BuySeasonTier,
        BuySeasonPass,
        UnlockNextSeasonTier,
        AvatarItem,
        Reward,
        ConvertedFromVevada,
        AchievementCompleted,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ResourceItemID, Attack, CompleteHero, UpgradeTroop, TrainTroop, TimeBoost,
                               RemoveObstacle, UpgradeBuilding, AddBuilding, Challenge, BuyPet, RewardBox,
                               BuySeasonTier, BuySeasonPass, UnlockNextSeasonTier, AvatarItem, Reward,
                               ConvertedFromVevada, AchievementCompleted)

    /// The totals of the player's hero account that ride along with every change of the analytics profile.
    struct HeroSpending {
        int xpSpent = 0;
        int xpLvls = 0;
        int xpEarned = 0;
        int rarozLvls = 0;
        int rarozSpent = 0;
        int currentXp = 0;
    };

    // Screens, windows and notices.
    virtual void ScreenVisited(const std::string& /*screen*/, const std::string& /*fromScreen*/) const {}
    virtual void InfoScreenViewed(const std::string& /*screen*/) const {}
    /// The story video has closed: at its end, or left by the player.
    virtual void VideoClosed(bool /*forced*/) const {}
    /// A save had failed, and its retry has gone through.
    virtual void SaveFailed() const {}
    /// With the kind of notice and the reward that it showed.
    virtual void NoticeTapped(const std::string& /*kind*/, const std::string& /*reward*/) const {}
    /// What the player did in a window, by the window's id.
    virtual void WindowEvent(const std::string& /*windowId*/, const std::string& /*key*/) const {}

    // The transport.
    /// The server failed with a status of 500 or more. `endpoint` has its secrets masked.
    virtual void RequestFailed(const std::string& /*endpoint*/, const std::string& /*verb*/, int /*status*/) const {}
    /// The server refused the player's token; `problem` says why, and where, with no secret in it.
    virtual void TokenRefused(const std::string& /*problem*/) const {}

    // The sign-in.
    /// Whatever kept the player from signing in.
    virtual void LoginFailed(const std::string& /*reason*/) const {}
    /// The player's profile has loaded. `playerId` is the opaque id, never a name.
    virtual void SignedIn(const std::string& /*playerId*/, Brimwold::EnvironmentTypes /*environment*/) const {}
    /// `closing` when the game is quitting with the player still signed in.
    virtual void SignedOut(bool /*closing*/) const {}
    /// The grade that was chosen at registration, with or without a class code.
    virtual void GradeChosen(bool /*withClassCode*/, float /*grade*/) const {}
    virtual void ExperimentJoined(int /*experimentId*/, int /*groupId*/, const std::string& /*name*/) const {}
    /// The education service did not give the player's reading statistics.
    virtual void LearnerStatsFailed(const std::string& /*message*/) const {}

    // The player's goods.
    virtual void RewardAcquired(const Reward& /*reward*/, bool /*singlePlayer*/, bool /*purchased*/) const {}
    virtual void RewardUsed(const Reward& /*reward*/) const {}
    /// `type` is "Troop", "Building" or "World".
    virtual void ItemEquipped(const std::string& /*itemId*/, const std::string& /*type*/, bool /*appliedToAll*/) const {
    }
    virtual void ShardsChanged(int /*change*/) const {}
    virtual void VUviroEarned(int /*amount*/, ResourceSourceTypes, ResourceItemID) const {}
    virtual void VUviroSpent(int /*amount*/, ResourceSourceTypes, ResourceItemID) const {}
    virtual void VevadaConverted(int /*vevadaCoins*/, int /*vUviro*/, int /*newVUviro*/) const {}
    virtual void SeasonStarted(float /*seasonId*/) const {}
    virtual void TimeBoostUsed(bool /*standard*/) const {}
    virtual void FriendRequestSent(const std::string& /*friendName*/) const {}
    /// A bundle of art or sound could not be loaded.
    virtual void AssetMissing(const std::string& /*bundle*/) const {}

    // Heroes.
    virtual void HeroAccountLoaded(const HeroSpending& /*spending*/) const {}
    /// `lvl` is the level before the upgrade.
    virtual void HeroUpgraded(int /*lvl*/, const std::string& /*name*/, int /*rarozSpent*/, int /*xpSpent*/) const {}
    virtual void HeroUnlocked(const std::string& /*type*/, int /*heroId*/, const std::string& /*name*/,
                              const std::string& /*spellType*/, int /*tier*/, int /*totalUnlocked*/) const {}
    virtual void HeroSeen(const std::string& /*type*/, int /*heroId*/, const std::string& /*name*/,
                          const std::string& /*spellType*/, int /*tier*/) const {}
    /// `replacedHeroId` is -1 when the slot was empty.
    virtual void HeroEquipped(const std::optional<std::string>& /*name*/, int /*replacedHeroId*/) const {}

    /// Those handed to Use(), or ones that tell nothing.
    static const PlayReports& Current();
    /// `reports` must outlive every window and request.
    static void Use(const PlayReports& reports);

protected:
    ~PlayReports() = default;
};
