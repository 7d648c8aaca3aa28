#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/SeasonData.h"
#include "progression/season/SeasonRewardArt.h"

class SeasonTier;

/// One reward of a season tier (SeasonTierCard.qml). Its reward is drawn once its data is complete, by its type or else
/// its category: as a rig of its own, a picture, the avatar, a speech bubble, or the item thumbnail's drawing of
/// troops, skins and pets. Rigs, the avatar and the bubble stand in the thumbnail's frame. A reached tier's card can be
/// claimed.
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
    void ShowRig(SeasonRewardArt art);
    /// The reward's fixed picture, fitted to the card; the item thumbnail draws a reward that has none.
    void ShowPicture();
    void ShowQuantity();
    void ShowWorld();
    AssetThumbnail& ShowThumbnail();
    void ClickClaim();

    RewardPtr _reward;
    float _tierId = 0;
    bool _isBonus = false;
    Ref<SeasonTier> _seasonTierParent;
    CardState state = CardState::normal;

    Child<AssetThumbnail> _petTroopThumbnail{this, "Thumb"};
    Child<Image> _imgReward{this, "RewardImage"};
    Child<Element> _messageThumbnail{this, "Thumb/ThumbMessage"};
    Child<Element> _imgTierBackground{this, "TierBackground"};
    Child<Label> quantity{this, "Quantity"};
    Child<Object> lock{this, "Lock"};
    Child<Object> freeBadge{this, "FreeBadge"};
    Child<Label> lockedDate{this, "LockedDate"};
    Child<Label> name{this, "Name"};
    Child<Button> claim{this, "Claim"};
    Child<Object> claimedCheck{this, "ClaimedCheck"};
};
