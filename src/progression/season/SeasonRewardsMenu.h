#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/SeasonData.h"

/// A reward in the list of all tiers (SeasonRewardCard.qml).
class SeasonRewardCard : public Element {
public:
    void SetReward(const RewardPtr& reward, bool bonus, const SeasonTierData& tier);
    void SetIsCollected(bool collected);

    bool isBonusReward = false;

private:
    Child<Object> LockedIcon{this, "LockedIcon"};
    Child<AssetThumbnail> AssetThumb{this, "AssetThumb"};
    Child<Object> blackout{this, "Blackout"};
    Child<Label> textRewardName{this, "TextRewardName"};
};

/// A tier in the list (SeasonRewardTier.qml): its rewards, and the two halves of the bar that leads to the next tier.
class SeasonRewardTier : public Element {
public:
    void SetTierData(const SeasonTierData& tier, float stepWidth);
    void UpdateTierCompletion();
    /// A tier takes a step for each of its rewards, and one when it has none.
    static int Steps(const SeasonTierData& tier);

    SeasonTierData tierData;
    std::vector<Ref<SeasonRewardCard>> rewardCards;

private:
    Child<Label> TierText{this, "TierText"};
    Child<Label> StarText{this, "StarText"};
    Child<Object> RewardContentArea{this, "RewardContentArea"};
};

/// The list of all tiers, which scrolls five steps a screen, with the season's header, its amulets and tier, the next
/// tier for sale and every reached reward claimed at once (SeasonRewardsMenu.qml). The season pass opens it.
class SeasonRewardsMenu : public WindowScript {
public:
    static constexpr int StepsPerScreen = 5;

    /// After a tier has been bought here.
    Event<> OnTierUnlocked;

    void UnlockNextTier();
    void CollectRewards();
    void RefreshTier();
    void ScrollToStep(int step);
    int GetCorrectSeasonNumberText() const;
    float RewardsWidth() const { return _rewardsWidth; }

    std::vector<Ref<SeasonRewardTier>> LoadedTiers;

private:
    void Awake() override;
    void ShowLabels();
    void ShowButtons();
    float StepWidth() const;

    float _rewardsWidth = 0;

    Child<Image> SeasonIcon{this, "SeasonIcon"};
    Child<Label> SeasonNumber{this, "SeasonNumber"};
    Child<Label> SeasonTitle{this, "SeasonTitle"};
    Child<Label> AmuletText{this, "AmuletText"};
    Child<Label> TierLabel{this, "TierLabel"};
    Child<Button> BuyTierButton{this, "BuyTierButton"};
    Child<Button> ClaimRewardsButton{this, "ClaimRewardsButton"};
    Child<ScrollView> TierScroll{this, "TierScroll"};
    Child<Object> ContentView{this, "ContentView"};
    Child<Button> PrevPageButton{this, "PrevPageButton"};
    Child<Button> NextPageButton{this, "NextPageButton"};
};
