#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/SeasonData.h"

class SeasonTier;

/// One reward of a season tier (SeasonTierCard.qml). Its reward is drawn once its data is complete, and a reached
/// tier's card can be claimed.
class SeasonTierCard : public Element {
public:
    enum class CardType { bonus, standard };
    enum class CardState { normal, locked, claimable, claimed };

    /// Without a reward, a locked placeholder.
    void Init(RewardPtr reward, CardType type, CardState state, float tierId, bool isBonus, SeasonTier& row,
              const std::string& unlockText);
    void ChangeCardState(CardState state, const std::string& unlockText = {});
    CardState State() const { return state; }
    float ClaimKey() const { return _tierId; }

private:
    void Awake() override;
    void Draw();
    void ClickClaim();

    RewardPtr _reward;
    float _tierId = 0;
    bool _isBonus = false;
    Ref<SeasonTier> _seasonTierParent;
    CardState state = CardState::normal;

    Child<AssetThumbnail> thumbnail{this, "Thumb"};
    Child<Label> quantity{this, "Quantity"};
    Child<Object> lock{this, "Lock"};
    Child<Object> freeBadge{this, "FreeBadge"};
    Child<Label> lockedDate{this, "LockedDate"};
    Child<Label> name{this, "Name"};
    Child<Button> claim{this, "Claim"};
    Child<Object> claimedCheck{this, "ClaimedCheck"};
};
