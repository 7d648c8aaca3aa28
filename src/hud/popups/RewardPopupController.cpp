#include "hud/popups/RewardPopupController.h"

#include "api/World.h"
#include "hud/popups/NewItemWindowScript.h"

void RewardPopupController::Start() {
    rewardList = World::currentRewards.GetList();
    titleText->SetText(World::currentRewardTitle);
    collectButton->OnClick.Add(this, &RewardPopupController::CollectItem);
    PresentItem();
}

void RewardPopupController::PresentItem() {
    if (currentIndex >= rewardList.size()) {
        World::showRewards = false;
        return Close();
    }
    rewardThumb->SetItemInfo(rewardList[currentIndex]);
    rewardThumb->SetGlow();
    if (currentIndex > 0 && rewardList[currentIndex - 1]->category == Common::RewardCategory::Avatar)
        ShowNewItemWindow(rewardList[currentIndex - 1]);
}

void RewardPopupController::CollectItem() {
    ++currentIndex;
    PresentItem();
}
