/*
 * Opens reward windows and popups in answer to events from reward boxes, the inventory and the
 * queues. RegisterRewards names the templates first and then hooks up the handlers defined above
 * it, so a handler finds its template registered. The weekly reward goes through a routine on the
 * UIManager that waits until nothing more urgent is to be seen; the other handlers open their
 * window at once. When a window cannot be opened, the handler does nothing further.
 */
#include "hud/RegisterRewards.h"

#include "api/RewardBox.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Templates.h"
#include "hud/inventory/AvatarItemsWindowScript.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/inventory/SkinNameButtonScript.h"
#include "hud/popups/NewItemWindowScript.h"
#include "hud/popups/PopupWindowScript.h"
#include "hud/popups/RewardOverlayScript.h"
#include "hud/popups/RewardPopupController.h"
#include "hud/rewards/AssetCard.h"
#include "hud/rewards/RewardWindowScript.h"
#include "hud/showcase/ShowcaseWindowScript.h"
#include "hud/thumbnails/NoticeThumbnail.h"
#include "state/QueuesController.h"
#include "state/RewardUses.h"

namespace {

void OpenInventoryBox(const RewardBoxData& box) {
    if (const auto window = UIManager::Open<RewardWindowScript>("RewardWindow")) window->PurchaseRewardBox(box, true);
}

/// What the weekly reward must not hide: the answer that earned it shows whether it was right, and the clock that it
/// moved and the chests of the streak go first.
bool SomethingToSeeFirst(const std::function<bool()>& chestsWaiting) {
    // `chestsWaiting` is asked first, and the windows are looked up only when it says no. With no
    // chests but "TimeMovement" open, the result is still true and the reward keeps waiting.
    return chestsWaiting() ||
           std::ranges::any_of(std::initializer_list<std::string_view>{"QuestionBackdrop", "QuestionWindowScript",
                                                                       "TimeMovement", "RewardWindow"},
                               [](std::string_view window) { return bool(UIManager::Find(window)); });
}

/// The reward is the child's already; only its window waits.
Routine ShowWhenFree(RewardPtr reward, std::function<bool()> chestsWaiting) {
    // Both parameters are taken by value because the routine can stay suspended here after its
    // caller has returned; the lambda's reference points to the copy in the routine's own frame.
    // Reference parameters could dangle by the time it resumes.
    co_await WaitWhile([&chestsWaiting] { return SomethingToSeeFirst(chestsWaiting); });
    UIManager::ShowSummerRewardWindow();
    if (const auto window = UIManager::Find("SummerRewardWindow").As<RewardWindowScript>())
        window->EarnWeeklyReward(reward);
}

void ShowWeeklyReward(const RewardPtr& reward, const std::function<bool()>& chestsWaiting) {
    // Without a UIManager there is nothing to run the routine, and no window is shown for this
    // reward.
    if (UIManager::instance) UIManager::instance->StartRoutine(ShowWhenFree(reward, chestsWaiting));
}

void ShowSeasonPopup(const std::string& picture) {
    if (const auto popup = UIManager::Open<PopupWindowScript>("SeasonPopupWindow")) popup->ShowSeasonPopup(picture);
}

void ShowConversionPopup(const std::string& picture) {
    const auto popup = UIManager::Open<PopupWindowScript>("SeasonPopupWindow");
    if (!popup) return;
    popup->ShowRArozVevadaConversionPopup(picture);
    popup->DisplayButton("STORE");
}

} // namespace

void RegisterRewards(std::function<bool()> chestsWaiting) {
    using Templates::Register;
    Register<RewardWindowScript>("RewardWindow", "hud/rewards/RewardWindow.qml");
    // The same script and layout under a second name, so that SomethingToSeeFirst can look for
    // "RewardWindow" without matching the weekly reward's own window.
    Register<RewardWindowScript>("SummerRewardWindow", "hud/rewards/RewardWindow.qml");
    Register<AssetCard>("AssetCard", "hud/rewards/AssetCard.qml");
    Register<RewardsMenuWindowScript>("RewardsMenuWindow", "hud/inventory/RewardsMenuWindow.qml");
    Register<AvatarItemsWindowScript>("AvatarItemsWindow", "hud/inventory/AvatarItemsWindow.qml");
    Register<SkinNameButtonScript>("SkinNameButton", "hud/inventory/SkinNameButton.qml");
    Register<PopupWindowScript>("SeasonPopupWindow", "hud/popups/PopupWindow.qml");
    Register<NewItemWindowScript>("NewItemWindow", "hud/popups/NewItemWindow.qml");
    Register<RewardPopupController>("RewardPopup", "hud/popups/RewardPopup.qml");
    Register<RewardOverlayScript>("RewardOverlay", "hud/popups/RewardOverlay.qml");
    Register<ShowcaseWindowScript>("ShowcaseWindow", "hud/showcase/ShowcaseWindow.qml");
    Register<SPRewardItem>("SPRewardItem", "hud/showcase/SPRewardItem.qml");
    Register<NoticeThumbnail>("NoticePicture", "hud/thumbnails/NoticePicture.qml");

    RewardUses::Events().OnLootBoxUsed.AddForever(OpenInventoryBox);
    // The handler stays for good, so it takes `chestsWaiting` over; each reward earned then gets
    // its own copy in ShowWhenFree.
    RewardBox::OnWeeklyRewardEarned.AddForever([chestsWaiting = std::move(chestsWaiting)](const RewardPtr& reward) {
        ShowWeeklyReward(reward, chestsWaiting);
    });
    QueuesController::Events().OnSeasonStartPopupDue.AddForever(ShowSeasonPopup);
    QueuesController::Events().OnSeasonTierPopupDue.AddForever(ShowSeasonPopup);
    QueuesController::Events().OnConversionPopupDue.AddForever(ShowConversionPopup);
}
