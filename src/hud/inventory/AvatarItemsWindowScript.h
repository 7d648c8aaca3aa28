/*
 * Pairs five tab buttons with the reward types they show, all in a single reward list.
 */
#pragma once

#include "core/windows/WindowScript.h"
#include "hud/inventory/RewardListWindowScript.h"

#include <array>

/// The wardrobe: the player's avatar items, one kind at a time, in the reward list.
class AvatarItemsWindowScript : public WindowScript {
public:
    // A type that has no tab leaves the window as it was.
    void RenderByRewardItemType(Common::RewardType type);

private:
    struct Tab {
        Common::RewardType type;
        Child<MenuTabController> button;
    };

    void Awake() override;

    Child<RewardListWindowScript> rewardList{this, "RewardList"};
    // The click handlers hold references to these entries, so they must stay in place once Awake
    // has run.
    std::array<Tab, 5> tabs{{{Common::RewardType::Head, {this, "HeadsTab"}},
                             {Common::RewardType::Costume, {this, "CostumesTab"}},
                             {Common::RewardType::Dance, {this, "DancesTab"}},
                             {Common::RewardType::Message, {this, "MessagesTab"}},
                             {Common::RewardType::Power, {this, "PowersTab"}}}};
};
