/*
 * Shows one kind of avatar item at a time: a tab's click marks that tab and hands the matching
 * rewards to the shared list. Origin is set before the first render, because the list reads it
 * when choosing its first selection.
 */
#include "hud/inventory/AvatarItemsWindowScript.h"

#include "state/DataBaseManager.h"

using Type = Common::RewardType;

namespace {

std::vector<RewardPtr> GetAvatarRewardsByType(Type type) {
    // This is a copy, so erasing from it leaves the stored rewards whole.
    auto rewards = DataBaseManager::GetRewards().avatar;
    std::erase_if(rewards, [type](const RewardPtr& reward) { return reward->type != type; });
    return rewards;
}

// Runs each time the powers are shown, but adds the reward only while the player lacks it.
void AddDefaultPower() {
    const RewardPtr power = MakeReward({.type = Type::Power, .id = 1, .name = "Default"});
    if (!power->isInPlayersRewards()) DataBaseManager::AddRewards(power->GetSceneRewardData(), false);
}

} // namespace

void AvatarItemsWindowScript::Awake() {
    rewardList->Origin = RewardListParent::AvatarItem;
    for (const Tab& tab : tabs) tab.button->OnClick.Add(this, [this, &tab] { RenderByRewardItemType(tab.type); });
    RenderByRewardItemType(Type::Head);
}

void AvatarItemsWindowScript::RenderByRewardItemType(Type type) {
    const auto shown = std::ranges::find(tabs, type, &Tab::type);
    if (shown == tabs.end()) return;
    if (type == Type::Power) AddDefaultPower();
    for (const Tab& tab : tabs) tab.button->SetSelected(tab.type == type);
    // Set before SetData, which writes the unlocked count to this tab.
    rewardList->NumSkins = shown->button;
    rewardList->SetData(GetAvatarRewardsByType(type));
}
