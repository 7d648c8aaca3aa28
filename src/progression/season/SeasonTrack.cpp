// Counting amulets, reaching tiers and claiming their rewards.

#include "progression/season/Season.h"

#include "api/endpoints/Callbacks.h"
#include "core/Session.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/popups/PopupWindowScript.h"
#include "hud/prices/RAroz.h"
#include "hud/rewards/RewardWindowScript.h"
#include "progression/season/SeasonState.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

const std::vector<RewardPtr>& RewardsOf(const SeasonTierData& tier, bool bonus) {
    return bonus ? tier.bonusRewards : tier.standardRewards;
}

// A tier that does not exist counts as unlocked, so callers can pass the result of GetTierById
// directly.
bool IsLocked(const SeasonTierData* tier) {
    return tier && tier->isLocked;
}

// Steps onto the next tier and sets the goal for the one after it. Coming from tier 3, the current
// tier becomes 4 and the goal is tier 5's amuletsRequired; if there is no tier 5, the season is
// complete.
void InitializeNextTierProgress(SeasonData& season) {
    SeasonProgress& progress = season.progress;
    ++progress.currentTierId;
    progress.currentTierAmulets = 0;
    if (const auto* next = season.GetTierById(progress.currentTierId + 1)) {
        progress.nextTierAmuletsRequired = next->amuletsRequired;
        return;
    }
    progress.seasonComplete = true;
    // The season is already marked complete here, so a season without an end picture still ends,
    // just without the popup.
    if (season.endPopupImage.empty()) return;
    UIManager::ShowGeneralPopupWindow();
    if (PopupWindowScript::instance) PopupWindowScript::instance->ShowSeasonPopup(season.endPopupImage);
    AnalyticsController::SeasonEnded(season.seasonId);
    Log::Info("Showing season end popup");
}

void AnnounceTierRewards(const SeasonTierData& tier) {
    for (const bool bonus : {false, true}) {
        for (const auto& reward : RewardsOf(tier, bonus)) {
            NotifAlertController::AddNotifToQueue(fmt::format("Season Tier {} Achieved!", tier.tierId),
                                                  bonus ? "Claim your bonus reward!" : "Claim your reward!",
                                                  Common::HelpActions::OpenSeason, reward, bonus);
            // The alert counts what CountWaiting would count: a unique reward the player already
            // has is announced but not added.
            if (!Season::HasUniqueSeasonReward(*reward)) GameOverlayWindowScript::AdjustSeasonClaimAlert(1);
        }
    }
}

void ReachNextTier(SeasonData& season) {
    InitializeNextTierProgress(season);
    const int reached = season.progress.currentTierId;
    // The progress has moved on already, so this looks up the tier just reached, not the one being
    // left. Tiers past the last one with a reward are not announced.
    if (const auto* tier = season.GetTierById(reached); tier && reached <= season.highestTierWithReward)
        AnnounceTierRewards(*tier);
    AnalyticsController::AchieveSeasonTier(season.seasonId, reached);
}

// Counts the rewards of one track in reached tiers whose claim key is not yet recorded. A tier
// with three rewards, one of them a costume the player owns, adds 2.
int CountWaiting(bool bonus) {
    if (!Season::currentSeason()) return 0;
    const SeasonProgress& progress = Season::currentSeason()->progress;
    int waiting = 0;
    for (const auto& tier : Season::currentSeason()->tiers) {
        if (tier.tierId > progress.currentTierId || std::ranges::count(progress.claimedTiers, tier.ClaimKey(bonus)))
            continue;
        for (const auto& reward : RewardsOf(tier, bonus)) waiting += !Season::HasUniqueSeasonReward(*reward);
    }
    return waiting;
}

/// Moves the two markers up to the tier reached, and returns the rewards that they passed.
std::vector<RewardPtr> CollectEarnedRewards(SeasonData& season) {
    SeasonProgress& progress = season.progress;
    std::vector<RewardPtr> earned;
    for (const auto& tier : season.tiers) {
        // Stopping at the first tier beyond the limit relies on the tiers being sorted by rising
        // tierId.
        if (tier.tierId > std::min(progress.currentTierId, season.highestTierWithReward)) break;
        for (const bool bonus : {true, false}) {
            int& marker = bonus ? progress.lastBonusRewardsEarned : progress.lastStandardRewardsEarned;
            // Each track has its own marker, and tiers at or below it were handed out before. With
            // both markers at 2 and tier 4 reached, tiers 3 and 4 are collected and both markers
            // end at 4, so a second call returns nothing.
            if (tier.tierId <= marker) continue;
            marker = tier.tierId;
            std::ranges::copy(RewardsOf(tier, bonus), std::back_inserter(earned));
        }
    }
    return earned;
}

// Shows one reward and merely counts the rest: of three claimed, the title says "and 2 More".
void ShowClaimed(const RewardPtr& reward, std::size_t others) {
    const auto title = others ? fmt::format("Claimed Earned Reward and {} More", others) : "Claimed Earned Reward!";
    if (const auto window = UIManager::Open<RewardWindowScript>("RewardWindow"))
        window->ShowReward(reward, title, std::nullopt, -1, "Go!");
}

void AskForMoreVUviro() {
    UIManager::ShowAlert("Earn more VUviro to purchase the next tier!", 6);
}

} // namespace

void Season::AddAmulets(int amount) {
    if (!currentSeason()) return;
    SeasonData& season = *currentSeason();
    SeasonProgress& progress = season.progress;
    // A lock on the current tier or on the next one stops the counting, and the amulets are then
    // not added.
    if (progress.seasonComplete || IsLocked(season.GetTierById(progress.currentTierId)) ||
        IsLocked(season.GetTierById(progress.currentTierId + 1)))
        return;

    // One at a time, so that a large amount stops at every tier on its way.
    for (int counted = 0; counted < amount && !progress.seasonComplete; ++counted) {
        ++progress.currentTierAmulets;
        // The goal is compared with the season's running total, not with the tier's own count.
        // With a total of 95 and a goal of 100, adding 10 reaches the tier on the fifth amulet,
        // and the other five count towards the next goal that ReachNextTier has set.
        if (++progress.totalSeasonAmulets == progress.nextTierAmuletsRequired) ReachNextTier(season);
    }
    SyncSeasonProgress();
}

void Season::AddRewardAmulets(int amount) {
    // Without a season the amulets are put aside in the session's state instead of being lost.
    if (SeasonState* state = Session::CurrentPart<SeasonState>(); state && !state->currentSeason)
        state->amuletsAwaitingSeason += amount;
    // Claimed before the new amulets count, so this covers the tiers reached so far; those that
    // the new amulets reach are left waiting.
    ClaimEarnedRewards();
    AddAmulets(amount);
}

void Season::PurchaseNextTier(Action onPurchased) {
    constexpr int Price = RAroz::GetSeasonTierPrice();
    if (!currentSeason() || currentSeason()->progress.seasonComplete) return;
    // Checked before the question is asked, so a player who is short is told at once.
    if (!SceneManager::EnoughResources(Price, Common::Resource::RAroz)) return AskForMoreVUviro();

    const auto onPaid = [onPurchased](bool paid) {
        Log::Info("Success Purchasing Season Tier: {}", FormatBool(paid));
        if (!paid) return AskForMoreVUviro();
        // The season is looked up again because the payment answers later, when it may have ended
        // or been completed.
        if (currentSeason() && !currentSeason()->progress.seasonComplete) ReachNextTier(*currentSeason());
        SyncSeasonProgress();
        Notify(onPurchased);
    };
    UIManager::ShowConfirm("Are you sure you want to purchase the next tier?", [onPaid] {
        SceneManager::ConsumeResource(Common::Resource::RAroz, Price, AnalyticsController::ResourceSourceTypes::Season,
                                      AnalyticsController::ResourceItemID::UnlockNextSeasonTier, onPaid, "Season Tier",
                                      fmt::format("Current Tier-{}", GetCurrentTier()));
    });
}

// True just for a head, costume or skin that the player already has. Other types can be given
// repeatedly, so they still count as claimable when owned.
bool Season::HasUniqueSeasonReward(const Reward& reward) {
    using enum Common::RewardType;
    return (reward.type == Head || reward.type == Costume || reward.type == SpineSkin) && reward.isInPlayersRewards();
}

bool Season::StandardRewardsToClaim() {
    return CountWaiting(false) > 0;
}

bool Season::BonusRewardsToClaim() {
    return CountWaiting(true) > 0;
}

int Season::UpdateRewardsToClaimNumber() {
    return CountWaiting(false) + CountWaiting(true);
}

void Season::ClaimSpecificRewards(const RewardPtr& reward, float claimKey, Action onSynced) {
    if (!currentSeason()) return;
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
    ShowClaimed(reward, 0);
    // The key is recorded before the sync, so that the progress being sent includes this claim.
    // The alert drops when the sync calls back.
    currentSeason()->progress.claimedTiers.push_back(claimKey);
    SyncSeasonProgress([onSynced] {
        GameOverlayWindowScript::AdjustSeasonClaimAlert(-1);
        Notify(onSynced);
    });
}

void Season::ClaimTierTrack(const SeasonTierData& tier, bool bonus, Action onSynced) {
    if (!currentSeason()) return;
    std::vector<RewardPtr> lacking;
    std::ranges::copy_if(RewardsOf(tier, bonus), std::back_inserter(lacking),
                         [](const RewardPtr& reward) { return !HasUniqueSeasonReward(*reward); });
    // When the player has all of the track's rewards, nothing is granted and no window opens, but
    // the track is still marked as claimed below and stops counting as waiting.
    if (!lacking.empty()) {
        DataBaseManager::AddRewards(Reward::RewardListToRewardData(lacking), true);
        ShowClaimed(lacking.back(), lacking.size() - 1);
    }
    currentSeason()->progress.claimedTiers.push_back(tier.ClaimKey(bonus));
    // The count is copied, since the list is gone by the time the sync answers. It lowers the
    // alert by the rewards really granted: two, if one of three was already owned.
    SyncSeasonProgress([onSynced, count = int(lacking.size())] {
        GameOverlayWindowScript::AdjustSeasonClaimAlert(-count);
        Notify(onSynced);
    });
}

// Returns whether anything was waiting. The granting itself is left to ClaimEarnedRewards, which
// goes by the markers.
bool Season::ClaimEverythingWaiting() {
    if (!currentSeason() || !AnyRewardsToClaim()) return false;
    AnalyticsController::ClaimSeasonRewards(currentSeason()->seasonId, BonusRewardsToClaim(), StandardRewardsToClaim());
    ClaimEarnedRewards();
    return true;
}

void Season::ClaimEarnedRewards() {
    if (!currentSeason()) return;
    auto earned = CollectEarnedRewards(*currentSeason());
    // The markers have already passed these tiers, so a reward dropped here because the player
    // holds it is not collected again.
    std::erase_if(earned, [](const RewardPtr& reward) { return reward->isInPlayersRewards(); });
    if (earned.empty()) return;
    DataBaseManager::AddRewards(Reward::RewardListToRewardData(earned), true);
    ShowClaimed(earned.back(), earned.size() - 1);
    SyncSeasonProgress();
}
