/*
 * Lists every tier of a running season in one scrolling strip and keeps its bars and buttons in
 * step with the player's progress. Awake makes a row for each tier, as wide as its number of
 * steps, and adds up the widths that ScrollToStep later relies on. Each row keeps a copy of its
 * tier but reads progress from the current season whenever UpdateTierCompletion runs, so a refresh
 * needs no new rows. A purchase raises OnTierUnlocked, which refreshes the rows, and then the
 * header and buttons are redone.
 */
#include "progression/season/SeasonRewardsMenu.h"

#include "engine/runtime/Templates.h"
#include "engine/text/Strings.h"
#include "progression/season/Season.h"
#include "telemetry/AnalyticsController.h"

namespace {

/// The width of the list's view in the layout, without its page buttons.
constexpr float ViewWidth = 1800 - 2 * 32 - 2 * 100;

} // namespace

// A card.

void SeasonRewardCard::SetReward(const RewardPtr& reward, bool bonus, const SeasonTierData& tier) {
    isBonusReward = bonus;
    Rename(reward->name);
    // A locked tier gives away nothing of its reward on the card but the date: the thumbnail is
    // hidden, and the name and background are not set.
    if (tier.isLocked) {
        AssetThumb->SetActive(false);
        LockedIcon->SetActive(true);
        textRewardName->SetText("Unlocks " + tier.unlockDate + "!");
        return;
    }
    AssetThumb->SetInfoFromReward(reward, 1);
    textRewardName->SetText(reward->type == Common::RewardType::Message ? "Message" : reward->name);
    // Of the rarities' backgrounds only that of the reward's shows, and the first for one beyond them.
    Set("tier", reward->tier >= 0 && reward->tier < 5 ? reward->tier : 0);
}

// UpdateTierCompletion passes whether the amulets reach the tier, so the blackout lifts on
// reaching it, not on claiming.
void SeasonRewardCard::SetIsCollected(bool collected) {
    blackout->SetActive(!collected);
}

// A tier.

int SeasonRewardTier::Steps(const SeasonTierData& tier) {
    return std::max<int>(1, int(tier.standardRewards.size() + tier.bonusRewards.size()));
}

void SeasonRewardTier::SetTierData(const SeasonTierData& tier, float stepWidth) {
    tierData = tier;
    Rename(fmt::format("ListTier{}", tier.tierId));
    // A step is 1536 / 5 = 307.2 wide, so a tier with two standard rewards and one bonus reward
    // takes 921.6.
    Set("width", stepWidth * float(Steps(tier)));
    TierText->SetText(fmt::format("{:02}", tier.tierId));
    StarText->SetText(std::to_string(tier.amuletsRequired));
    for (const bool bonus : {false, true}) {
        for (const auto& reward : bonus ? tier.bonusRewards : tier.standardRewards) {
            const auto card = Templates::Create<SeasonRewardCard>("SeasonRewardCard", &*RewardContentArea);
            card->SetReward(reward, bonus, tier);
            rewardCards.push_back(card);
        }
    }
    // Has to follow the loop, since it also sets the blackout of the cards just made.
    UpdateTierCompletion();
}

// Fills the two halves of the bar, which meet at the tier: the right half covers the first half of
// the gap to the next tier, and that tier's left half covers the rest. It needs a current season,
// which Awake makes sure of before it creates rows.
void SeasonRewardTier::UpdateTierCompletion() {
    if (tierData.standardRewards.empty() && tierData.bonusRewards.empty()) return;
    const auto& season = *Season::currentSeason();
    const SeasonProgress& progress = season.progress;
    const int total = progress.totalSeasonAmulets;
    const int required = tierData.amuletsRequired;
    const auto* previous = season.GetTierById(tierData.tierId - 1);
    const auto* next = season.GetTierById(tierData.tierId + 1);
    const bool reached = total >= required;
    for (const auto& card : rewardCards)
        if (card) card->SetIsCollected(reached);

    float left = 0, right = 0;
    // True only for the furthest tier reached. With 100 required here, 200 for the next and 30
    // amulets since, the right half is 30 / 50 = 0.6 full.
    if (reached && (!next || total < next->amuletsRequired)) {
        // The gap is above zero whenever there is a next tier, because the total lies between the
        // two requirements. After the last tier, -1 makes the quotient negative or zero, and the
        // clamp leaves the right half empty.
        const float gap = next ? float(next->amuletsRequired - required) : -1.f;
        left = 1;
        right = std::clamp(float(progress.currentTierAmulets) / (gap * 0.5f), 0.f, 1.f);
    } else if (reached) {
        left = right = 1;
    } else if (previous) {
        // The tier after the one reached fills its left half from the middle of the gap before it.
        const int gap = required - previous->amuletsRequired;
        // Between 100 and 200 the middle is 150, so a total of 160 fills the left half by 10 / 50
        // = 0.2. An odd gap rounds the middle down, so with any gap above zero the divisor below
        // is at least 1.
        const int middle = previous->amuletsRequired + gap / 2;
        if (tierData.tierId == progress.currentTierId + 1 && total > middle && gap > 0)
            left = std::clamp(float(total - middle) / float(required - middle), 0.f, 1.f);
    } else {
        Log::Info("qty: {}, currentTierAmReq: {}", required, progress.currentTierAmulets);
        // The first tier has no gap before it, so its left half covers the whole requirement: 30
        // of 120 amulets fill a quarter.
        left = required > 0 ? std::clamp(float(progress.currentTierAmulets) / float(required), 0.f, 1.f) : 0;
    }
    Set("leftFill", left);
    Set("rightFill", right);
    Set("tierColor", reached ? Color::Rgb(0xa463f2) : Color::Rgb(0xc9bfe0));
}

// The window.

void SeasonRewardsMenu::Awake() {
    BuyTierButton->OnClick.Add(this, &SeasonRewardsMenu::UnlockNextTier);
    ClaimRewardsButton->OnClick.Add(this, &SeasonRewardsMenu::CollectRewards);
    // The page buttons move by a fifth of the whole scroll range, however long the track is, and
    // stop at its ends.
    PrevPageButton->OnClick.Add(this,
                                [this] { TierScroll->SetPosition(std::max(0.f, TierScroll->Position() - 0.2f)); });
    NextPageButton->OnClick.Add(this,
                                [this] { TierScroll->SetPosition(std::min(1.f, TierScroll->Position() + 0.2f)); });
    TierScroll->OnScrolled.Add(this, [this] {
        PrevPageButton->SetActive(TierScroll->Position() > 0);
        NextPageButton->SetActive(TierScroll->Position() < 1);
    });
    OnTierUnlocked.Add(this, &SeasonRewardsMenu::RefreshTier);
    if (!Season::currentSeason()) return;
    ShowLabels();
    ShowButtons();
    // A season that is over still gets its header and buttons, but no rows.
    if (Season::currentSeason()->seasonOver) return;

    int total = 0, below = 0;
    for (const auto& tier : Season::currentSeason()->tiers) {
        const auto row = Templates::Create<SeasonRewardTier>("SeasonRewardTier", &*ContentView);
        row->SetTierData(tier, StepWidth());
        LoadedTiers.push_back(row);
        total += SeasonRewardTier::Steps(tier);
        // Steps are counted here rather than tiers, because a tier with several rewards is wider.
        if (tier.tierId < Season::GetCurrentTier()) below += SeasonRewardTier::Steps(tier);
    }
    _rewardsWidth = StepWidth() * float(total);
    // With 13 steps below the current tier this asks for screen 13 / 5 = 2. It is deferred so that
    // the new rows can be laid out before the scroll range is read.
    After(0, [this, below] { ScrollToStep(below / StepsPerScreen); });
}

float SeasonRewardsMenu::StepWidth() const {
    return ViewWidth / StepsPerScreen;
}

int SeasonRewardsMenu::GetCorrectSeasonNumberText() const {
    return Season::currentSeason() ? int(Season::currentSeason()->seasonId) : 0;
}

void SeasonRewardsMenu::ShowLabels() {
    const SeasonData& season = *Season::currentSeason();
    SeasonTitle->SetText(ToUpper(season.name));
    SeasonTitle->SetColor(season.seasonFontColor.GetSeasonFontColor());
    SeasonNumber->SetText(fmt::format("SEASON {}", GetCorrectSeasonNumberText()));
    // Without an icon the picture already in the layout stays.
    if (!season.seasonIcon.empty()) SeasonIcon->SetEncoded(season.seasonIcon);
    AmuletText->SetText(std::to_string(season.progress.totalSeasonAmulets));
    TierLabel->SetText(fmt::format("TIER {}", Season::GetCurrentTier()));
}

void SeasonRewardsMenu::ShowButtons() {
    BuyTierButton->SetActive(Season::currentSeason() && Season::GetCurrentTier() < Season::currentSeason()->tierCount);
    ClaimRewardsButton->SetActive(Season::AnyRewardsToClaim());
}

// Here a step is a whole screen, not one card. For 20 cards the strip is 6144 wide and x can be at
// most 4608, so step 2 lands at 3072. A strip narrower than the view makes x negative, which hides
// both page buttons.
void SeasonRewardsMenu::ScrollToStep(int step) {
    const float view = ViewWidth;
    const float x = std::min(view * float(step), _rewardsWidth - view);
    const float range = TierScroll->GetNumber("range");
    if (range > 0) TierScroll->SetPosition(std::clamp(x / range, 0.f, 1.f));
    PrevPageButton->SetActive(x > 0);
    NextPageButton->SetActive(view * float(step) < _rewardsWidth - view);
    if (Season::currentSeason())
        AnalyticsController::ViewSeasonTiers(Season::currentSeason()->seasonId, Season::currentSeason()->isActive);
}

// Nothing on screen changes until the purchase calls back.
void SeasonRewardsMenu::UnlockNextTier() {
    Season::PurchaseNextTier(WhileAlive([this] {
        OnTierUnlocked.Raise();
        ShowLabels();
        ShowButtons();
    }));
}

void SeasonRewardsMenu::CollectRewards() {
    // False means that nothing was claimed, so the buttons stay as they are.
    if (!Season::ClaimEverythingWaiting()) return;
    ClaimRewardsButton->SetActive(false);
    // Has the last word on the claim button, and brings it back if anything still waits.
    ShowButtons();
}

// Goes through all rows because a purchase changes both the tier just reached and the bars on
// either side of it.
void SeasonRewardsMenu::RefreshTier() {
    for (const auto& tier : LoadedTiers)
        if (tier) tier->UpdateTierCompletion();
}
