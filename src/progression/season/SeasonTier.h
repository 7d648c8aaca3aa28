#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "progression/season/SeasonTierCard.h"

class SeasonMenuWindow;

/// One tier of the season window's track (SeasonTierRow.qml): how far the player has come to it, and a card for each
/// of its rewards, the bonus ones first.
class SeasonTier : public Element {
public:
    void Init(const SeasonTierData& tier, SeasonMenuWindow& window);
    /// Refreshes the window's notice of rewards to claim.
    void UpdateBottomPanel();
    /// The state of a card whose tier is reached and unlocked.
    static SeasonTierCard::CardState DefineCardState(bool claimable, bool wasClaimed);
    static bool HasUniqueSeasonReward(const Reward& reward);

    /// One claim covers the whole track, whose cards all show it.
    void ClaimTrack(bool bonus);
    const SeasonTierData& Tier() const { return tier; }
    bool IsReached() const { return reached; }

private:
    SeasonTierData tier;
    Ref<SeasonMenuWindow> _parentSeasonWindow;
    std::vector<Ref<SeasonTierCard>> cards;
    bool _isLast = false;
    bool reached = false;

    Child<Label> _textQty{this, "Qty"};
    Child<Object> _container{this, "Container"};
};
