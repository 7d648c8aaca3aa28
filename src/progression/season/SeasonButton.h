#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/SeasonData.h"

/// The HUD's season button (SeasonButton.qml). It shows the oldest reached tier that has something to claim, or else
/// the next tier with rewards: that tier's reward, taking turns with its bonus reward, and the amulets towards it, or
/// "CLAIM!" once it is reached. The HUD shows it once the season is known, and a click opens the season window.
class SeasonButton : public Element {
public:
    /// With the season that the game holds.
    void OnSeasonStatusUpdate();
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
    void Draw(const RewardPtr& reward);
    bool TierCompleted() const;

    std::vector<RewardPtr> standardRewards;
    std::vector<RewardPtr> bonusRewards;
    std::optional<SeasonTierData> _currentTier;
    int totalAmulets = 0;

    Child<AssetThumbnail> thumbnail{this, "RewardThumb"};
    Child<Image> _defaultReward{this, "DefaultReward"};
    Child<Label> _quantity{this, "Quantity"};
    Child<Label> _questionsAmountText{this, "QuestionsAmount"};
    Child<Object> progressBar{this, "ProgressBar"};
};
