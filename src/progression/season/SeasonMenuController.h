#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/prices/RArozCost.h"
#include "hud/rewards/RewardItemScript.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/SeasonData.h"

/// A reward in a column of the season pass (SeasonTierReward.qml).
class SeasonTierRewardController : public Element {
public:
    void InitReward(RewardPtr shown, bool unlocked, bool bonus);
    void InitComingSoon();

    RewardPtr reward;
    bool isBonus = false;

private:
    void Awake() override;
    void OnClickReward();

    Child<Button> button{this, ""};
    Child<Object> Lock{this, "Lock"};
    Child<AssetThumbnail> AssetThumb{this, "AssetThumb"};
    Child<Label> ComingSoonText{this, "ComingSoonText"};
};

/// One tier on a page of the season pass (SeasonTierColumn.qml).
class SeasonTierContoller : public Element {
public:
    void InitTier(const SeasonTierData& tier);
    bool unlocked = false;

private:
    void RenderRewards(Object& holder, const std::vector<RewardPtr>& rewards, bool bonus);

    Child<Object> standardParent{this, "StandardParent"};
    Child<Object> bonusParent{this, "BonusParent"};
};

/// The season pass (SeasonPassMenu.qml), opened from the season window: the track five tiers to a page, the next tier
/// for VUviro, and every reached reward claimed at once. It reads the season that the game holds, and fetches nothing.
class SeasonMenuController : public WindowScript, public ITrackableWindow {
public:
    static inline Ref<SeasonMenuController> instance;
    static constexpr int tiersPerStep = 5;
    /// When the window goes, so that the season window that opened it can show tiers bought here.
    Event<> OnClosed;

    std::string WindowID() const override { return "SeasonPassMenu"; }

    void Init();
    void SetCurrentTierStep();
    void RenderCurrentTiers();
    void SetSeasonPassStatus();
    void SetPurchaseNextTierStatus();
    void AttemptBuySeasonTier();
    void NextTierSet();
    void PreviousTierSet();
    void FocusReward(const RewardPtr& reward, bool bonus);
    void ClaimRewards();
    /// The number of pages of the track.
    int StepCount() const;

    int tierStep = 1;

private:
    void Awake() override;
    void OnDestroy() override { OnClosed.Raise(); }
    void InitProgressBar(float fraction);
    void ShowHeader();

    Child<Object> SeasonTierContainer{this, "SeasonTierContainer"};
    Child<RewardItemScript> focusRewardScript{this, "SeasonTierRewardFocus"};
    Child<Button> ClaimButton{this, "ClaimButton"};
    Child<Label> CurrentTier{this, "CurrentTier"};
    Child<Label> AmuletText{this, "AmuletText"};
    Child<Object> PreviewNextSeason{this, "PreviewNextSeason"};
    Child<Object> SeasonContainer{this, "SeasonContainer"};
    Child<Button> NextButton{this, "NextButton"};
    Child<Button> PrevButton{this, "PrevButton"};
    Child<Object> SeasonPassActive{this, "SeasonPassActive"};
    Child<Button> BuyNextTier{this, "BuyNextTier"};
    Child<RArozCost> price{this, "BuyNextTier/Price"};
    Child<Element> progressBar{this, "ProgressBar"};
    Child<Element> fullBar{this, "FullBar"};
    Child<Object> NextTierObject{this, "NextTierObject"};
    Child<Image> SeasonIcon{this, "SeasonIcon"};
    Child<Label> SeasonNumber{this, "SeasonNumber"};
    Child<Label> SeasonTitle{this, "SeasonTitle"};
};
