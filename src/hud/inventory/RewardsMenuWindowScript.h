#pragma once

#include "core/windows/WindowScript.h"
#include "hud/inventory/RewardListWindowScript.h"

#include <array>

/// The inventory: what the player owns, under five tabs. Consumables are used or discarded here, and the rest is
/// equipped through the reward list.
class RewardsMenuWindowScript : public WindowScript {
public:
    static inline Ref<RewardsMenuWindowScript> instance;

    Event<> OnWindowClosed;

    void Render(Common::RewardCategory category);
    void RenderConsumables() { Render(Common::RewardCategory::Consumable); }
    void GoToReward(const Reward& reward);
    void ShowEquipArrow(bool active);
    Ref<Button> EquipButton() const { return rewardList->EquipButton(); }
    const std::vector<Ref<SkinNameButtonScript>>& SkinNameButtons() const { return rewardList->SkinNameButtons(); }
    void Close() override;

private:
    struct Tab {
        Common::RewardCategory category;
        Child<MenuTabController> button;
    };

    void Awake() override;
    void UseSelectItem();
    void DiscardSelectedItem();
    void ConfirmDiscardItem(const RewardPtr& reward);
    void Remove(const RewardPtr& reward);

    Child<RewardListWindowScript> rewardList{this, "RewardList"};
    Child<Object> equipArrow{this, "EquipArrow"};
    std::array<Tab, 5> tabs{{{Common::RewardCategory::Avatar, {this, "AvatarTab"}},
                             {Common::RewardCategory::Troop, {this, "TroopsTab"}},
                             {Common::RewardCategory::Building, {this, "BuildingsTab"}},
                             {Common::RewardCategory::Consumable, {this, "ConsumablesTab"}},
                             {Common::RewardCategory::World, {this, "WorldsTab"}}}};
};

/// Opens the inventory, unless it is open, at this reward.
void ShowRewardsMenuWindowReward(const Reward& reward);
