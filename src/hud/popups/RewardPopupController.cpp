/*
 * Walks through the current rewards of the World record by index, one step for each click on the
 * collect button, and after the last one clears showRewards and closes.
 */
#include "hud/popups/RewardPopupController.h"

#include "api/World.h"
#include "hud/popups/NewItemWindowScript.h"

void RewardPopupController::Start() {
    rewardList = World::Read().currentRewards.GetList();
    titleText->SetText(World::Read().currentRewardTitle);
    collectButton->OnClick.Add(this, &RewardPopupController::CollectItem);
    PresentItem();
}

void RewardPopupController::PresentItem() {
    if (currentIndex >= rewardList.size()) {
        if (auto* world = World::Edit()) world->showRewards = false;
        return Close();
    }
    rewardThumb->SetItemInfo(rewardList[currentIndex]);
    rewardThumb->SetGlow();
    // Looks back at the item just collected: at index 1, reward 0 is offered.
    if (currentIndex > 0 && rewardList[currentIndex - 1]->category == Common::RewardCategory::Avatar)
        ShowNewItemWindow(rewardList[currentIndex - 1]);
}

void RewardPopupController::CollectItem() {
    ++currentIndex;
    PresentItem();
}
