/*
 * Runs the inventory window, where one shared reward list shows the rewards of whichever tab is
 * chosen. Render marks the tab, gives the list its counter and fills it from the database. Using
 * and discarding act on the list's selected reward, and a spent one goes through Remove, which
 * deletes it and draws the consumables again.
 */
#include "hud/inventory/RewardsMenuWindowScript.h"

#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/inventory/InventoryRules.h"
#include "scene/SceneItems.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "telemetry/AnalyticsController.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

void RewardsMenuWindowScript::Awake() {
    instance = this;
    rewardList->Origin = RewardListParent::RewardsMenu;
    rewardList->UseButton->OnClick.Add(this, &RewardsMenuWindowScript::UseSelectItem);
    rewardList->DiscardButton->OnClick.Add(this, &RewardsMenuWindowScript::DiscardSelectedItem);
    // The lambda keeps a reference to its tab, which holds because the tabs are a member array
    // that lives as long as the window.
    for (const Tab& tab : tabs) tab.button->OnClick.Add(this, [this, &tab] { Render(tab.category); });
    QHEventManger::Listen<&GameEvents::OnUnspentRewardKept>(this, &RewardsMenuWindowScript::RenderConsumables);

    QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::Inventory, false);
    // Duplicates go before the first Render, so that the first list is drawn without them.
    const auto duplicates = InventoryRules::FindDuplicates(DataBaseManager::GetRewards());
    DataBaseManager::RemoveRewards(Reward::RewardListToRewardData(duplicates), true);
    Render(Category::Avatar);
}

void RewardsMenuWindowScript::Render(Category category) {
    const auto shown = std::ranges::find(tabs, category, &Tab::category);
    // A category without a tab leaves the shown tab and list as they were.
    if (shown == tabs.end()) return;
    for (const Tab& tab : tabs) tab.button->SetSelected(tab.category == category);
    rewardList->NumSkins = shown->button;
    rewardList->SetData(*DataBaseManager::GetRewards().ListOf(category));
}

void RewardsMenuWindowScript::GoToReward(const Reward& reward) {
    Render(reward.category);
    rewardList->GoToReward(reward);
}

void RewardsMenuWindowScript::UseSelectItem() {
    // Held by value, because Remove refills the list and may change its selection while this
    // reward is still needed.
    const RewardPtr reward = rewardList->SelectedReward();
    if (const auto message = reward->UseReward()) {
        UIManager::ShowAlert(*message, 3);
        // Amulets announce their success; any other message is a refusal.
        if (reward->type != Type::SeasonAmulets) return;
    }
    // A decoration is used up when it has been placed, and a box when its reward has been drawn.
    if (reward->type == Type::DecorationConsumable) {
        const auto& consumables = DataBaseManager::GetRewards().consumable;
        // Counted from 0, so the third consumable gives 2. The window then closes to leave the
        // scene free for placing it.
        SceneItems::Live().decorationRewardIndex = int(std::ranges::find(consumables, reward) - consumables.begin());
        Close();
    } else if (reward->type != Type::LootBox) {
        Remove(reward);
    }
}

void RewardsMenuWindowScript::DiscardSelectedItem() {
    // The reward is captured when the question is asked, so a later change of selection does not
    // change what is discarded.
    UIManager::ShowConfirm("Are you sure you want to discard this item?",
                           WhileAlive([this, reward = rewardList->SelectedReward()] { ConfirmDiscardItem(reward); }));
}

void RewardsMenuWindowScript::ConfirmDiscardItem(const RewardPtr& reward) {
    if (!InventoryRules::CanDiscard(*reward))
        return UIManager::ShowAlert("This type of reward cannot be discarded!", 4);
    AnalyticsController::TradeReward(*reward);
    Remove(reward);
}

void RewardsMenuWindowScript::Remove(const RewardPtr& reward) {
    DataBaseManager::RemoveRewards(reward->GetSceneRewardData(), true);
    RenderConsumables();
}

void RewardsMenuWindowScript::ShowEquipArrow(bool active) {
    equipArrow->SetActive(active);
}

void RewardsMenuWindowScript::Close() {
    if (!IsAlive()) return;
    WindowScript::Close();
    OnWindowClosed.Raise();
}

void ShowRewardsMenuWindowReward(const Reward& reward) {
    // Opening comes first, since Awake sets the instance that is read next.
    UIManager::ShowRewardsMenuWindow();
    if (const auto inventory = RewardsMenuWindowScript::instance) inventory->GoToReward(reward);
}
