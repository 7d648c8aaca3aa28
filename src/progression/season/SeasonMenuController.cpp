/*
 * Fills the season window from the shared season and passes its buttons on to Season. Init chooses
 * between the preview and the track; the track is shown a page at a time, with `tierStep` as the
 * page, counted from 1. RenderCurrentTiers rebuilds that page as columns, each column creates its
 * reward cards, and a clicked card finds its way back through the window's static `instance`.
 * Buying and claiming redraw the same page, so the player's place is kept.
 */
#include "progression/season/SeasonMenuController.h"

#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Strings.h"
#include "hud/prices/RAroz.h"
#include "progression/season/Season.h"
#include "telemetry/AnalyticsController.h"

// A reward of a column.

void SeasonTierRewardController::Awake() {
    button->OnClick.Add(this, &SeasonTierRewardController::OnClickReward);
}

void SeasonTierRewardController::InitReward(RewardPtr shown, bool unlocked, bool bonus) {
    reward = std::move(shown);
    isBonus = bonus;
    Lock->SetActive(!unlocked);
    ComingSoonText->SetText("");
    // A placeholder is recognised by its name alone; it gets a text instead of a thumbnail and its
    // button is disabled.
    if (reward->name == "Coming Soon") return InitComingSoon();
    Rename(reward->name);
    AssetThumb->SetInfoFromReward(reward, 1);
}

void SeasonTierRewardController::InitComingSoon() {
    button->SetInteractable(false);
    AssetThumb->SetActive(false);
    ComingSoonText->SetText("Coming Soon!");
}

void SeasonTierRewardController::OnClickReward() {
    // A card may be clicked before it has a reward or when no window is registered; both are
    // ignored.
    if (reward && SeasonMenuController::instance) SeasonMenuController::instance->FocusReward(reward, isBonus);
}

// A column.

void SeasonTierContoller::InitTier(const SeasonTierData& tier) {
    // Set before the rewards are rendered, since RenderRewards hands it to each card. At tier 3,
    // columns 1 to 3 are unlocked.
    unlocked = Season::GetCurrentTier() >= tier.tierId;
    Rename(fmt::format("Tier{}", tier.tierId));
    Set("tier", std::to_string(tier.tierId));
    Set("unlocked", unlocked);
    RenderRewards(*bonusParent, tier.bonusRewards, true);
    RenderRewards(*standardParent, tier.standardRewards, false);
}

void SeasonTierContoller::RenderRewards(Object& holder, const std::vector<RewardPtr>& rewards, bool bonus) {
    for (const auto& reward : rewards)
        Templates::Create<SeasonTierRewardController>("SeasonTierReward", &holder)->InitReward(reward, unlocked, bonus);
}

// The window.

void SeasonMenuController::Awake() {
    // Registered before Init creates any cards, which need it to report clicks.
    instance = this;
    focusRewardScript->SetActive(false);
    NextButton->OnClick.Add(this, &SeasonMenuController::NextTierSet);
    PrevButton->OnClick.Add(this, &SeasonMenuController::PreviousTierSet);
    ClaimButton->OnClick.Add(this, &SeasonMenuController::ClaimRewards);
    BuyNextTier->OnClick.Add(this, &SeasonMenuController::AttemptBuySeasonTier);
    GetObject().Require("AllTiers").GetOrAdd<Button>()->OnClick.Add(this, [] { UIManager::Open("SeasonRewardsMenu"); });
    Init();
}

// Ends in one of three states: no season shows the preview alone, a finished season shows the
// preview under a filled header, and a running one shows the track.
void SeasonMenuController::Init() {
    const auto& season = Season::currentSeason();
    PreviewNextSeason->SetActive(false);
    if (!season) {
        SeasonContainer->SetActive(false);
        PreviewNextSeason->SetActive(true);
        return;
    }
    Log::Info("Current Season: {}", season->name);
    Log::Info("Season Tiers: {}", season->tiers.size());
    Log::Info("Season Challenges: {}", season->challengeData ? season->challengeData->challenges.size() : 0);
    // Comes before the check for a finished season, so the title and number are filled in either
    // way.
    ShowHeader();
    if (season->seasonOver) {
        PreviewNextSeason->SetActive(true);
        SeasonContainer->SetActive(false);
        return;
    }
    // Must precede the rendering, which reads the page chosen here.
    SetCurrentTierStep();
    RenderCurrentTiers();
    // A complete season has no next tier to measure against, so it counts as full.
    InitProgressBar(season->progress.seasonComplete ? 1 : season->GetTierPercentComplete());
    NextTierObject->SetActive(!season->progress.seasonComplete);
    ClaimButton->SetActive(Season::AnyRewardsToClaim());
    SetSeasonPassStatus();
    SetPurchaseNextTierStatus();
}

void SeasonMenuController::ShowHeader() {
    const SeasonData& season = *Season::currentSeason();
    SeasonTitle->SetText(ToUpper(season.name));
    SeasonTitle->SetColor(season.seasonFontColor.GetSeasonFontColor());
    SeasonNumber->SetText(fmt::format("SEASON {}", int(season.seasonId)));
    // Without a downloaded file the icon is left as it is.
    if (!season.seasonIcon.empty()) SeasonIcon->SetEncoded(season.seasonIcon);
    AmuletText->SetText(std::to_string(season.progress.totalSeasonAmulets));
    CurrentTier->SetText(fmt::format("TIER {}", Season::GetCurrentTier()));
}

int SeasonMenuController::StepCount() const {
    const int tiers = Season::currentSeason() ? int(Season::currentSeason()->tiers.size()) : 0;
    // Rounds up, so a partly filled page counts: with 5 tiers a page, 12 tiers give (12 + 4) / 5 =
    // 3. An empty track still has one page, which keeps the clamp in SetCurrentTierStep valid.
    return std::max(1, (tiers + tiersPerStep - 1) / tiersPerStep);
}

void SeasonMenuController::SetCurrentTierStep() {
    // With 5 tiers a page, tier 5 is on page 1 and tier 6 on page 2. Tier 0 works out as page 0
    // and is raised to 1.
    const int current = Season::currentSeason()->progress.currentTierId;
    // The page of the tier reached, and never one past the last page, however long or short the track.
    tierStep = std::clamp((current + tiersPerStep - 1) / tiersPerStep, 1, StepCount());
    Log::Info("Current Tier Step: {}Tier Id: {}", tierStep, current);
}

void SeasonMenuController::RenderCurrentTiers() {
    // The old columns go first, or the new page would be added to them.
    SeasonTierContainer->DestroyChildren();
    PrevButton->SetActive(tierStep != 1);
    const int count = int(Season::currentSeason()->tiers.size());
    // Every tier can be paged to, the last few too.
    NextButton->SetActive(tierStep * tiersPerStep < count);
    for (int position = 1; const auto& tier : Season::currentSeason()->tiers) {
        // Positions run from 1. Page 2 with 5 tiers a page takes those above 5 and up to 10.
        if (position > (tierStep - 1) * tiersPerStep && position <= tierStep * tiersPerStep)
            Templates::Create<SeasonTierContoller>("SeasonTierColumn", &*SeasonTierContainer)->InitTier(tier);
        ++position;
    }
    AnalyticsController::ViewSeasonTiers(Season::currentSeason()->seasonId, Season::currentSeason()->isActive);
}

void SeasonMenuController::NextTierSet() {
    // The same limit that hides the button, so a click cannot lead past the last page.
    if (tierStep * tiersPerStep >= int(Season::currentSeason()->tiers.size())) return;
    ++tierStep;
    RenderCurrentTiers();
}

void SeasonMenuController::PreviousTierSet() {
    if (tierStep <= 1) return;
    --tierStep;
    RenderCurrentTiers();
}

void SeasonMenuController::SetSeasonPassStatus() {
    SeasonPassActive->SetActive(Season::HasSeasonPass());
}

void SeasonMenuController::SetPurchaseNextTierStatus() {
    // Nothing is for sale once the last tier is reached.
    const bool canBuy = Season::currentSeason() && Season::GetCurrentTier() < Season::currentSeason()->tierCount;
    BuyNextTier->SetActive(canBuy);
    price->SetPrice(RAroz::GetSeasonTierPrice());
}

void SeasonMenuController::AttemptBuySeasonTier() {
    // The redraw waits for the purchase callback. A bought tier can unlock a column and bring new
    // rewards to claim, so both the page and the claim button are refreshed.
    Season::PurchaseNextTier(WhileAlive([this] {
        RenderCurrentTiers();
        SetPurchaseNextTierStatus();
        ClaimButton->SetActive(Season::AnyRewardsToClaim());
        CurrentTier->SetText(fmt::format("TIER {}", Season::GetCurrentTier()));
    }));
}

void SeasonMenuController::FocusReward(const RewardPtr& reward, bool /*bonus*/) {
    if (!reward) return;
    // Switched off first, so that choosing another reward while one is in focus activates the view
    // anew.
    focusRewardScript->SetActive(false);
    focusRewardScript->SetActive(true);
    focusRewardScript->SetItemInfo(reward, 0);
}

void SeasonMenuController::ClaimRewards() {
    // When nothing was waiting, the window is left untouched.
    if (!Season::ClaimEverythingWaiting()) return;
    ClaimButton->SetActive(false);
    RenderCurrentTiers();
}

void SeasonMenuController::InitProgressBar(float fraction) {
    // The width of a full bar is 8 less than its frame.
    const float full = fullBar->Size().x - 8;
    const auto& progress = Season::currentSeason()->progress;
    // Completion is tested first, whatever the fraction says. Otherwise a share of 0.25 on a full
    // width of 200 gives 50, and the clamp keeps the bar inside its frame. Without progress in the
    // current tier the bar shrinks to nothing, height included.
    if (progress.seasonComplete)
        progressBar->SetSize({full, progressBar->Size().y});
    else if (fraction > 0 && progress.currentTierAmulets != 0)
        progressBar->SetSize({std::clamp(fraction, 0.f, 1.f) * full, progressBar->Size().y});
    else
        progressBar->SetSize({0, 0});
}
