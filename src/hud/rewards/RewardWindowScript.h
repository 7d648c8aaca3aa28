#pragma once

#include "core/windows/WindowScript.h"
#include "hud/rewards/RewardItemScript.h"
#include "scene/items/RewardBoxWindow.h"

/// Where chests and boxes open and a reward is celebrated. Open "RewardWindow" and call one of the five entries. The
/// window only shows: BoxRewards draws, charges and grants, so nothing is lost when it closes early.
class RewardWindowScript : public WindowScript, public RewardBoxWindow {
public:
    static inline Ref<RewardWindowScript> instance;

    /// Offers two chests, of which the player opens one, with a bonus of VUviro.
    void InitBattleBoxes(const std::string& source);
    /// Opens a box by itself. It is paid for once its reward is known: with its price or, for `season`, by taking it
    /// out of the inventory.
    void PurchaseRewardBox(const RewardBoxData& box, bool season);
    /// The day or night box of the base.
    void OpenRewardBoxById(int id, std::function<void(bool opened)> settled) override;
    /// These two show a reward that has been granted.
    void EarnWeeklyReward(RewardPtr weekly);
    void ShowReward(RewardPtr shown, const std::string& titleText, const std::optional<std::string>& description = {},
                    int action = -1, const std::string& actionText = {});

    void Close() override;

private:
    void Awake() override;
    void ChooseChest(bool bonus);
    void Receive(const RewardPtr& drawn);
    Routine AwaitReward();
    Routine OpenStoreBox();
    Routine OpenChest(Ref<SkeletonView> chest);
    Routine RevealDailyReward(int boxId);
    void ShowRewardScreen();
    std::string DetectHowChestEarned() const;
    void ClickActionButton();
    void OnClickEquip();
    void ClickRewardItem();

    Child<Object> chests{this, "Chests"};
    Child<Button> standardButton{this, "StandardChest"};
    Child<Button> bonusButton{this, "BonusChest"};
    Child<SkeletonView> standardChest{this, "StandardChest/Art"};
    Child<SkeletonView> bonusChest{this, "BonusChest/Art"};
    Child<SkeletonView> titleArt{this, "TitleText"};
    Child<Object> waiting{this, "Waiting"};
    Child<Object> rewardScreen{this, "RewardScreen"};
    Child<RewardItemScript> rewardItem{this, "RewardItem"};
    Child<Label> rewardText{this, "RewardText"};
    Child<Label> descriptionText{this, "DescriptionText"};
    Child<Label> bonusRAroz{this, "Bonus"};
    Child<Button> equipButton{this, "Equip"};
    Child<Button> actionButton{this, "Action"};
    Child<Button> closeButton{this, "Close"};

    RewardPtr reward;
    /// Two chests are on offer, and neither has been chosen.
    bool clickEnabled = false;
    /// There is no choice of chest, and no bonus.
    bool rewardBoxStore = false;
    int actionOnClick = -1;
};
