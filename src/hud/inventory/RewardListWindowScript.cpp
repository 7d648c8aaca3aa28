/*
 * Lists rewards as buttons, shows the selected one and equips it. Rewards arrive through SetData,
 * either directly or from ShowSkins when its request is answered; SetData sorts them, rebuilds the
 * buttons and selects one. The entries of rewardList and buttons stay in the same order, which
 * GoToReward relies on. After equipping, ShowEquipped works out the ticks and actions again from
 * what is now in use. Origin tells which window holds the list, and with it what the equip button
 * does and where events are counted.
 */
#include "hud/inventory/RewardListWindowScript.h"

#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "hud/inventory/InventoryRules.h"
#include "hud/inventory/SkinNameButtonScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsDispatcher.h"

using Category = Common::RewardCategory;

namespace {

constexpr auto NoRewards = "EARN REWARDS WINNING CHALLENGES AND ANSWERING QUESTIONS CORRECTLY IN A ROW!";
constexpr auto NotLoaded = "These could not be loaded. Please try again in a moment.";

// The pair compares ownership first and tier second, in descending order: an owned reward of tier
// 1 comes before a missing one of tier 5. Rewards of equal rank keep the order they came in, as a
// multimap does.
std::vector<RewardPtr> OwnedAndRareFirst(const std::vector<RewardPtr>& rewards) {
    std::multimap<std::pair<bool, int>, RewardPtr, std::greater<>> ranked;
    for (const auto& reward : rewards) ranked.emplace(std::pair(reward->isInPlayersRewards(), reward->tier), reward);
    std::vector<RewardPtr> sorted;
    for (const auto& [rank, reward] : ranked) sorted.push_back(reward);
    return sorted;
}

bool SomeBuildingLacks(const Reward& skin) {
    return skin.category == Category::Building &&
           std::ranges::any_of(SceneItems::Live().itemInstances.Values(), [&](const Ref<BaseItemScript>& item) {
               return item->fullItemData->id == skin.GetRewardId() && item->spineSkin != skin.GetSkinId();
           });
}

std::string AssetIdOf(const Reward& reward) {
    return reward.assetConfig ? reward.assetConfig->assetId : "";
}

} // namespace

void RewardListWindowScript::OnAttach() {
    // Origin is read at the click, not here, so the owning window can still set it after the list
    // is attached.
    equipButton->OnClick.Add(this, [this] { Origin == RewardListParent::RewardsMenu ? EquipToAll() : Equip(); });
    equipToAllButton->OnClick.Add(this, &RewardListWindowScript::EquipToAll);
}

void RewardListWindowScript::ShowSkins(const std::string& category, const std::string& id) {
    chosenBuildings = SceneItems::Live().selectedWalls;
    // Fewer than two selected walls means that the selected item alone is meant. That reference
    // may be empty, which is why the code that uses chosenBuildings tests each entry.
    if (chosenBuildings.size() < 2) chosenBuildings = {SceneItems::Live().selectedItem};
    loadingList->SetActive(true);
    loadedList->SetActive(false);
    AssetController::GetFullRewards(category, "", "", id, WhileAlive([this](const auto& rewards) {
                                        // A failed request passes in the list already held, so the
                                        // window leaves its loading state either way. The error
                                        // text must come after SetData, which sets the message
                                        // itself.
                                        SetData(rewards.value_or(rewardList), true);
                                        if (!rewards) message->SetText(NotLoaded);
                                    }));
}

void RewardListWindowScript::SetData(std::vector<RewardPtr> rewards, bool showFraction) {
    rewardList = OwnedAndRareFirst(rewards);
    // The old selection may not be in the new list. With an empty list it stays null, as the
    // method returns before selecting anything.
    selectedReward = nullptr;
    loadingList->SetActive(false);
    loadedList->SetActive(!rewardList.empty());
    emptyList->SetActive(rewardList.empty());
    message->SetText(NoRewards);
    BuildButtons();

    // Only a window with tabs provides this counter.
    if (NumSkins) NumSkins->SetCount(std::to_string(getNumUnlocked()));
    fraction->SetActive(showFraction);
    fraction->SetText(fmt::format("{}/{}", getNumUnlocked(), rewardList.size()));
    if (rewardList.empty()) return;
    // This relies on BuildButtons having set the ticks. The wardrobe opens at the item being worn;
    // elsewhere, or if none is worn, the first of the sorted list is selected.
    const auto worn = std::ranges::find_if(buttons, [](const auto& button) { return button->IsChecked(); });
    const bool startAtWorn = Origin == RewardListParent::AvatarItem && worn != buttons.end();
    SelectReward(startAtWorn ? (*worn)->GetButtonReward() : rewardList.front());
}

void RewardListWindowScript::BuildButtons() {
    // The member list is emptied before the buttons are destroyed, so it never holds one that is
    // gone.
    for (const auto& button : std::exchange(buttons, {})) button->Destroy();
    for (const RewardPtr& reward : rewardList) {
        const auto button = Templates::Create<SkinNameButtonScript>("SkinNameButton", &scrollRect->GetObject());
        button->SetInfo(reward, reward->isInPlayersRewards());
        button->OnClick.Add(this, [this, reward] {
            // A second click on the selected reward does nothing, so it is not tracked again
            // either.
            if (reward != selectedReward) SelectReward(reward);
        });
        buttons.push_back(button);
    }
    scrollRect->SetPosition(0);
    ShowCheckmarks();
}

int RewardListWindowScript::getNumUnlocked() const {
    return int(std::ranges::count_if(rewardList, &Reward::isInPlayersRewards));
}

bool RewardListWindowScript::IsInUse(const Reward& reward) const {
    const auto wearsIt = [&](const Ref<BaseItemScript>& item) {
        return item && item->fullItemData->id == reward.GetRewardId() && item->spineSkin == reward.GetSkinId();
    };
    switch (reward.category) {
    case Category::Avatar: return InventoryRules::IsWorn(reward, DataBaseManager::GetAvatarData());
    case Category::Troop: return DataBaseManager::GetTroopSkin(reward.id) == reward.GetSkinId();
    case Category::World: return DataBaseManager::GetBackgroundId() == reward.id;
    case Category::Building:
        // With buildings chosen, the first one speaks for them all. With none chosen, one building
        // on the base that wears the skin is enough.
        return chosenBuildings.empty() ? std::ranges::any_of(SceneItems::Live().itemInstances.Values(), wearsIt)
                                       : wearsIt(chosenBuildings.front());
    default: return false;
    }
}

void RewardListWindowScript::ShowCheckmarks() {
    // Of several copies only one is ticked.
    std::set<std::string> ticked;
    for (const auto& button : buttons) {
        const Reward& reward = *button->GetButtonReward();
        button->CheckOrUncheck(IsInUse(reward) && ticked.insert(reward.GetUniqueRewardId()).second);
    }
}

void RewardListWindowScript::SelectReward(const RewardPtr& reward) {
    TrackEvent("ClickBtn:SelectReward:" + reward->name);
    // Must be set before ShowActions, which reads the selection without a null test.
    selectedReward = reward;
    rewardItem->SetItemInfo(reward);
    for (const auto& button : buttons) button->SetSelected(button->GetButtonReward() == reward);
    ShowActions();
}

void RewardListWindowScript::ShowActions() {
    const Reward& reward = *selectedReward;
    const bool inInventory = Origin == RewardListParent::RewardsMenu;
    const bool canEquip = reward.CanEquipFromRewardsMenu() && reward.isInPlayersRewards();
    // The inventory's button reskins every building of the kind.
    const bool inUse = IsInUse(reward) && !(inInventory && SomeBuildingLacks(reward));
    equipButton->SetActive(canEquip);
    equipButton->SetInteractable(!inUse);
    equipButton->SetText(inUse ? "In use" : "Equip");
    // The inventory needs no second button, since its equip button already goes to all.
    equipToAllButton->SetActive(canEquip && !inInventory && reward.category == Category::Building);
    UseButton->SetActive(reward.category == Category::Consumable);
    DiscardButton->SetActive(inInventory && InventoryRules::CanDiscard(reward));
}

// Looks for the very same object first, then for one of the same name, as the list may hold a
// different object for the same reward. If neither is found, the selection stays. The position in
// rewardList gives the button to scroll to.
void RewardListWindowScript::GoToReward(const Reward& reward) {
    auto found = std::ranges::find(rewardList, &reward, &RewardPtr::get);
    if (found == rewardList.end()) found = std::ranges::find(rewardList, reward.name, &Reward::name);
    if (found == rewardList.end()) return;
    SelectReward(*found);
    scrollRect->ScrollTo(buttons[found - rewardList.begin()]->GetObject());
}

void RewardListWindowScript::Equip() {
    TrackEvent("ClickBtn:Equip");
    const Reward& reward = *selectedReward;
    // A building's skin goes only to the chosen buildings, while other rewards equip themselves.
    if (reward.category == Category::Building) {
        EquipChosenBuildings();
    } else {
        reward.Equip();
        if (reward.category == Category::Avatar)
            AnalyticsController::EquipItem(fmt::format("avatar_{}", reward.id), reward.GetAnalyticsType(), false);
    }
    ShowEquipped();
}

void RewardListWindowScript::EquipChosenBuildings() {
    const std::string skin = selectedReward->GetSkinId();
    for (const auto& building : chosenBuildings) {
        if (!building) continue;
        // The skin is refreshed first, so the currentSkinId stored below is the one that
        // RefreshSkin leaves behind.
        building->RefreshSkin(skin);
        DataBaseManager::UpdateItemSkin(building->instanceId, building->currentSkinId, skin);
    }
    // A single building is deselected once it has its skin; a group of walls stays selected.
    if (chosenBuildings.size() == 1) SceneItems::Live().DeselectSelected();
    AnalyticsController::EquipItem(AssetIdOf(*selectedReward), "Building", chosenBuildings.size() > 1);
}

void RewardListWindowScript::EquipToAll() {
    TrackEvent("ClickBtn:EquipAll");
    // With no such building on the base there is nothing to reskin, so an alert replaces both the
    // equipping and its effects.
    if (selectedReward->category == Category::Building && SceneItems::Live().CountItems(selectedReward->id) == 0)
        return UIManager::ShowAlert("Build one of these first!", 3);
    selectedReward->Equip();
    ShowEquipped();
}

void RewardListWindowScript::ShowEquipped() {
    ShowCheckmarks();
    ShowActions();
    // The picture jumps to 1.08 of its size and eases back to 1 in 0.4 seconds, as a sign that the
    // item was equipped.
    rewardItem->SetScale(1.08f);
    StartRoutine(rewardItem->ScaleTo(1, 0.4f, Ease::OutBack));
    SoundManager::PlayMenuSound();
}

void RewardListWindowScript::TrackEvent(const std::string& key) const {
    // Origin is the index into these names, so their order must follow that of RewardListParent. A
    // value without a name makes at() throw.
    constexpr std::array windows{"ChooseSkinWindow", "RewardsMenuWindow", "AvatarItemsWindow"};
    AnalyticsDispatcher::TrackWindowEvent(windows.at(size_t(Origin)), key);
}
