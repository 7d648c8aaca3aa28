#pragma once

#include "progression/season/SeasonData.h"

#include <functional>

/// The signed-in player's season: a reward track that lasts a few months. Every correct answer earns an amulet, amulets
/// reach tiers, and each tier has a standard and a bonus reward to claim.
///
/// Progress changes here first and is then sent whole, so a sync that fails is made good by the next one. Everything is
/// harmless while there is no season, and every callback may be empty. The track's rules are in SeasonTrack.cpp.
class Season {
public:
    using Action = std::function<void()>;

    /// The signed-in game's (see SeasonState): null until a fetch has succeeded, and while nobody is signed in.
    static std::shared_ptr<SeasonData> currentSeason();

    /// The season document as the server sends it, if it makes sense.
    static std::optional<SeasonData> ReadSeason(int status, const std::string& text);
    /// A failure keeps the season that is here.
    static void GetCurrentSeason(Action onSuccess = {}, Action onFail = {});
    static void SyncSeasonProgress(Action onSynced = {});
    /// Downloads the icon, and shows the HUD's season button once it is here.
    static void SetSeasonIcon();
    /// Shows the season's pictures that the player has not seen yet.
    static void ShowDuePopups();
    static void Reset();

    static bool IsRunning();
    /// Every player holds the pass, and with it the bonus rewards.
    static bool HasSeasonPass() { return true; }
    /// 1 without a season.
    static int GetCurrentTier();

    /// They are dropped while the tier reached or the next one is locked.
    static void AddAmulets(int amount);
    /// Amulets that were won as a reward first claim what is waiting. Without a season they are kept until it arrives.
    static void AddRewardAmulets(int amount);
    /// Asks, takes the price in VUviro, and advances one tier whatever the amulets say.
    static void PurchaseNextTier(Action onPurchased = {});

    /// A head, costume or skin that the player has already, and so need not claim.
    static bool HasUniqueSeasonReward(const Reward& reward);
    static bool StandardRewardsToClaim();
    static bool BonusRewardsToClaim();
    static int UpdateRewardsToClaimNumber();
    /// Grants and shows the reward of one card, whose key is SeasonTierData::ClaimKey.
    static void ClaimSpecificRewards(const RewardPtr& reward, float claimKey, Action onSynced = {});
    /// Grants every reward of one of a tier's two tracks that the player lacks, since one claim covers the track.
    static void ClaimTierTrack(const SeasonTierData& tier, bool bonus, Action onSynced = {});
    /// Grants all that has been reached and that the player lacks, and shows the last of it.
    static void ClaimEarnedRewards();
    static bool AnyRewardsToClaim() { return StandardRewardsToClaim() || BonusRewardsToClaim(); }
    /// ClaimEarnedRewards, told to analytics, when anything waits; false when nothing did.
    static bool ClaimEverythingWaiting();
};
