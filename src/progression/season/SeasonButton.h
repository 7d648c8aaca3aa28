#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SkeletonView.h"
#include "hud/WindowRoles.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "progression/season/SeasonData.h"
#include "progression/season/SeasonRewardArt.h"

/// The HUD's season button (SeasonButton.qml). It shows the oldest reached tier that has something to claim, or else
/// the next tier with rewards: that tier's reward, taking turns with its bonus reward, and the amulets towards it, or
/// "CLAIM!" once it is reached. The HUD shows it once the season is known, and a click opens the season window.
///
/// A reward is drawn by its type, or else its category: as a rig of its own, a picture, the avatar, a speech bubble,
/// or the item thumbnail for troops, skins and pets; the season's icon stands in while art is on its way. Drawings
/// are not cancelled, so the answer that arrives last is the one on show.
class SeasonButton : public Element, public SeasonBadge {
public:
    bool HasSeason() const override;
    int RewardsToClaim() const override;
    void OnSeasonStatusUpdate() override;
    void RefreshUI(const SeasonTierData* tier, const SeasonData& season);

    /// The tier to show, or null.
    static const SeasonTierData* ChooseTier(const SeasonData& season);

    /// How long each of a tier's two rewards is shown.
    static constexpr float _seasonRewardSwitchTime = 3;

private:
    void Start() override;
    Routine Setup();
    Routine Alternate();
    void ResetUIState(bool completed);
    void RenderRewardInSeasonButton(const RewardPtr& reward);
    void Render(const RewardPtr& reward);
    void RenderByCategory(const RewardPtr& reward, SeasonRewardArt art);
    void RenderRig(const RewardPtr& reward, SeasonRewardArt art);
    void ShowPicture(const RewardPtr& reward);
    void ShowSprite(const SpritePtr& sprite);
    void ShowSeasonIcon();
    bool TierCompleted() const;

    std::vector<RewardPtr> standardRewards;
    std::vector<RewardPtr> bonusRewards;
    std::optional<SeasonTierData> _currentTier;
    int totalAmulets = 0;
    /// The picture of the season whose tier is shown.
    std::string seasonIcon;

    Child<AssetThumbnail> _petThumbnail{this, "RewardThumb"};
    Child<AvatarThumb> _avatarThumbnail{this, "AvatarThumb"};
    Child<Image> _defaultReward{this, "DefaultReward"};
    Child<Element> _graphicParent{this, "GraphicParent"};
    Child<SkeletonView> _graphic{this, "GraphicParent/Graphic"};
    Child<Element> _messageThumbnail{this, "MessageThumb"};
    Child<Label> _quantity{this, "Quantity"};
    Child<Label> _questionsAmountText{this, "QuestionsAmount"};
    Child<Object> progressBar{this, "ProgressBar"};
    Child<Object> claimButton{this, "ClaimButton"};
};
