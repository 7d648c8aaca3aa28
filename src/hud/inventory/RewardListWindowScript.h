#pragma once

#include "core/widgets/MenuTabController.h"
#include "engine/ui/ScrollView.h"
#include "hud/rewards/RewardItemScript.h"

class BaseItemScript;
class SkinNameButtonScript;

enum class RewardListParent { ChooseSkinWindow, RewardsMenu, AvatarItem };

/// The panel that the inventory, the avatar's wardrobe and the skin chooser share (RewardList.qml): a button for each
/// reward, owned and rare ones first, a tick on those in use, and the chosen one on a large tile with its actions. It
/// equips by itself; using and discarding are the inventory's.
class RewardListWindowScript : public Element {
public:
    /// The owner sets this before it fills the list.
    RewardListParent Origin = RewardListParent::ChooseSkinWindow;
    /// The tab that shows the number of owned rewards, if there is one.
    Ref<MenuTabController> NumSkins;

    void SetData(std::vector<RewardPtr> rewards, bool showFraction = false);
    /// Lists every skin of one troop or building, or with an empty id every world, owned or not.
    void ShowSkins(const std::string& category, const std::string& id);
    void SelectReward(const RewardPtr& reward);
    /// Selects that reward, or the first of its name, and scrolls to it.
    void GoToReward(const Reward& reward);
    int getNumUnlocked() const;

    /// Null while the list is empty.
    const RewardPtr& SelectedReward() const { return selectedReward; }
    const std::vector<Ref<SkinNameButtonScript>>& SkinNameButtons() const { return buttons; }

    Ref<Button> EquipButton() const { return equipButton; }

    Child<Button> UseButton{this, "Use"};
    Child<Button> DiscardButton{this, "Discard"};

private:
    void OnAttach() override;
    bool IsInUse(const Reward& reward) const;
    void BuildButtons();
    void ShowActions();
    void ShowCheckmarks();
    void Equip();
    void EquipToAll();
    void EquipChosenBuildings();
    void ShowEquipped();
    void TrackEvent(const std::string& key) const;

    Child<Object> loadedList{this, "LoadedList"};
    Child<Object> loadingList{this, "LoadingList"};
    Child<Object> emptyList{this, "EmptyList"};
    Child<Label> message{this, "Message"};
    Child<Label> fraction{this, "Fraction"};
    Child<ScrollView> scrollRect{this, "Rewards"};
    Child<RewardItemScript> rewardItem{this, "RewardItem"};
    Child<Button> equipButton{this, "Equip"};
    Child<Button> equipToAllButton{this, "EquipToAll"};

    std::vector<RewardPtr> rewardList;
    std::vector<Ref<SkinNameButtonScript>> buttons;
    RewardPtr selectedReward;
    /// The building or row of walls that the skin chooser was opened for.
    std::vector<Ref<BaseItemScript>> chosenBuildings;
};
