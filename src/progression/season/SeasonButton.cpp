#include "progression/season/SeasonButton.h"

#include "api/Player.h"
#include "api/endpoints/SeasonAPI.h"
#include "core/QHEventManger.h"
#include "progression/season/Season.h"

using Type = Common::RewardType;

namespace {

/// The colour of the amulets so far, against the button's dark bar.
constexpr auto CurrentQuestionsColor = "#FFE3A1";

bool Waits(const SeasonTierData& tier, const SeasonProgress& progress, bool bonus) {
    const auto& rewards = bonus ? tier.bonusRewards : tier.standardRewards;
    return !rewards.empty() && !std::ranges::count(progress.claimedTiers, tier.ClaimKey(bonus)) &&
           !Season::HasUniqueSeasonReward(*rewards.front());
}

} // namespace

void SeasonButton::Start() {
    StartRoutine(Setup());
}

Routine SeasonButton::Setup() {
    co_await WaitWhile([] { return !Player::playerResponse; });
    // The document from the server shows the button at once; the game's own model takes over when it changes.
    Marrowbright::API::SeasonAPI::GetCurrentSeason(WhileAlive([this](int status, const std::string& text) {
        const auto season = Season::ReadSeason(status, text);
        if (!season) return;
        if (Season::currentSeason && Season::currentSeason->seasonId == season->seasonId) return OnSeasonStatusUpdate();
        RefreshUI(ChooseTier(*season), *season);
    }));
    Season::OnSeasonProgressUpdated.Add(this, &SeasonButton::OnSeasonStatusUpdate);
    QHEventManger::OnTimeAdvanceFinished.Add(this, &SeasonButton::OnSeasonStatusUpdate);
    StartRoutine(Alternate());
}

void SeasonButton::OnSeasonStatusUpdate() {
    if (Season::currentSeason) RefreshUI(ChooseTier(*Season::currentSeason), *Season::currentSeason);
}

const SeasonTierData* SeasonButton::ChooseTier(const SeasonData& season) {
    const SeasonProgress& progress = season.progress;
    for (const auto& tier : season.tiers) {
        if (tier.amuletsRequired > progress.totalSeasonAmulets) break;
        if (Waits(tier, progress, false) || Waits(tier, progress, true)) return &tier;
    }
    for (const auto& tier : season.tiers)
        if (tier.amuletsRequired > progress.totalSeasonAmulets &&
            (!tier.standardRewards.empty() || !tier.bonusRewards.empty()))
            return &tier;
    return nullptr;
}

void SeasonButton::RefreshUI(const SeasonTierData* tier, const SeasonData& season) {
    totalAmulets = season.progress.totalSeasonAmulets;
    if (!tier) {
        _currentTier.reset();
        standardRewards.clear();
        bonusRewards.clear();
        ResetUIState(false);
        _defaultReward->SetActive(_defaultReward->SetEncoded(season.seasonIcon));
        progressBar->SetActive(false);
        return;
    }
    // Copies, so that what the button shows never changes the season's tiers.
    _currentTier = *tier;
    standardRewards = tier->standardRewards;
    bonusRewards = tier->bonusRewards;
    if (!standardRewards.empty())
        Draw(standardRewards.front());
    else if (!bonusRewards.empty())
        Draw(bonusRewards.front());
    progressBar->SetActive(!TierCompleted());
    _questionsAmountText->SetRichText(
        fmt::format("<color={}>{}</color>/{}", CurrentQuestionsColor, totalAmulets, tier->amuletsRequired));
}

bool SeasonButton::TierCompleted() const {
    return _currentTier && totalAmulets >= _currentTier->amuletsRequired;
}

void SeasonButton::ResetUIState(bool completed) {
    Set("completed", completed);
    _defaultReward->SetActive(false);
    _quantity->SetActive(false);
    thumbnail->SetActive(false);
}

void SeasonButton::Draw(const RewardPtr& reward) {
    ResetUIState(TierCompleted());
    progressBar->SetActive(!TierCompleted());
    thumbnail->SetActive(true);
    // The thumbnail draws every kind of reward, fitted to its frame, and its own picture for one without art.
    thumbnail->SetInfoFromReward(reward, 1);
    if (reward->type == Type::NumTroops && reward->quantity > 1) {
        _quantity->SetText("x" + std::to_string(reward->quantity));
        _quantity->SetActive(true);
    }
}

Routine SeasonButton::Alternate() {
    for (;;) {
        if (bonusRewards.empty() || standardRewards.empty()) {
            co_await NextFrame();
            continue;
        }
        Draw(bonusRewards.front());
        co_await WaitSeconds(_seasonRewardSwitchTime);
        // A refresh during the wait may have left the tier without a standard reward.
        if (standardRewards.empty()) continue;
        Draw(standardRewards.front());
        co_await WaitSeconds(_seasonRewardSwitchTime);
    }
}
