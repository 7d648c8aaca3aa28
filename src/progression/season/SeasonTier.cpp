/*
 * Fills one row of the season window from its tier and the window's progress, and decides the
 * state in which each reward card starts. Cards of one track share a claim key, by which
 * ClaimTrack finds them again to mark them claimed before it hands the claim to the window.
 */
#include "progression/season/SeasonTier.h"

#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "progression/season/Season.h"
#include "progression/season/SeasonMenuWindow.h"

using CardState = SeasonTierCard::CardState;
using CardType = SeasonTierCard::CardType;

// The window must already hold its season, since the progress is dereferenced without a test.
void SeasonTier::Init(const SeasonTierData& record, SeasonMenuWindow& window) {
    tier = record;
    _parentSeasonWindow = &window;
    _isLast = tier.lastTier;
    const SeasonProgress& progress = *window.GetSeasonProgress();
    const bool current = tier.tierId == progress.currentTierId + 1;
    // A tier bought in the season pass is reached as well as one that the amulets have reached.
    reached = progress.totalSeasonAmulets >= tier.amuletsRequired || tier.tierId <= progress.currentTierId;
    Rename(fmt::format("Tier{}", tier.tierId));
    Set("tier", std::to_string(tier.tierId));
    Set("current", current);
    Set("reached", reached);
    Set("locked", tier.isLocked);
    _textQty->SetText(FormatN0(tier.amuletsRequired));

    if (reached) {
        Set("progress", 1.f);
    } else if (current) {
        const auto* previous = window._currentSeason->GetTierById(tier.tierId - 1);
        // The bar measures only the stretch since the previous tier: between 100 and 250, 60
        // amulets give 60 / 150 = 0.4. The first tier has no previous one and measures from 0.
        const int gap = tier.amuletsRequired - (previous ? previous->amuletsRequired : 0);
        Set("progress", gap > 0 ? std::clamp(float(progress.currentTierAmulets) / float(gap), 0.f, 1.f) : 0.f);
        Set("showFill", progress.currentTierAmulets != 0);
    } else {
        Set("showFill", false);
    }

    const std::string unlockText = tier.unlockDate.empty() ? "" : "Unlocks on " + tier.unlockDate;
    const std::string cardTemplate = _isLast ? "SeasonLastTierCard" : "SeasonTierCard";
    // Bonus cards come before standard ones. A lock outranks everything else, even a tier already
    // reached, and an unreached tier's cards stay normal.
    for (const bool bonus : {true, false}) {
        for (const auto& reward : bonus ? tier.bonusRewards : tier.standardRewards) {
            const float key = tier.ClaimKey(bonus);
            CardState state = CardState::normal;
            if (tier.isLocked)
                state = CardState::locked;
            else if (reached)
                state = DefineCardState(true, std::ranges::count(progress.claimedTiers, key) > 0 ||
                                                  HasUniqueSeasonReward(*reward));
            const auto card = Templates::Create<SeasonTierCard>(cardTemplate, &*_container);
            card->Init(reward, bonus ? CardType::bonus : CardType::standard, state, key, bonus, *this, unlockText);
            cards.push_back(card);
        }
    }
    // A locked tier whose rewards aren't listed still gets one card, with a null reward, to carry
    // the unlock text.
    if (tier.isLocked && tier.bonusRewards.empty() && tier.standardRewards.empty()) {
        const auto card = Templates::Create<SeasonTierCard>(cardTemplate, &*_container);
        card->Init(nullptr, CardType::standard, CardState::locked, float(tier.tierId), false, *this, unlockText);
        cards.push_back(card);
    }
}

SeasonTierCard::CardState SeasonTier::DefineCardState(bool claimable, bool wasClaimed) {
    // Claimed is tested first, so a reached reward is not offered a second time.
    if (wasClaimed) return CardState::claimed;
    return claimable ? CardState::claimable : CardState::normal;
}

bool SeasonTier::HasUniqueSeasonReward(const Reward& reward) {
    return Season::HasUniqueSeasonReward(reward);
}

void SeasonTier::UpdateBottomPanel() {
    if (_parentSeasonWindow) _parentSeasonWindow->AdjustRewardsToCollectLabel();
}

// Claims a whole track at once. The cards change immediately, without waiting for the window's
// claim to finish, and the other track's cards keep their state because their key differs.
void SeasonTier::ClaimTrack(bool bonus) {
    const float key = tier.ClaimKey(bonus);
    for (const auto& card : cards)
        if (card && card->ClaimKey() == key) card->ChangeCardState(CardState::claimed);
    if (_parentSeasonWindow) _parentSeasonWindow->Claimed(tier, bonus);
}
