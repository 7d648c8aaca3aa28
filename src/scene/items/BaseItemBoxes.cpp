/*
 * Plays a reward box's opening, its refusal outside its hours, and its removal from the base.
 * OpenReward picks one of two routines, and each plays an animation, waits it out, and then shows
 * a window or an alert. The flag isSpent ties them together: it is set before the first wait of an
 * opening, so a second request during the animation is turned away.
 */
#include "core/Constants.h"
#include "core/windows/UIManager.h"
#include "engine/world/Collider.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/RewardBoxWindow.h"
#include "telemetry/AnalyticsController.h"

namespace {

constexpr int DayRewardBoxId = 5;
constexpr int NightRewardBoxId = 6;

} // namespace

void BaseItemScript::OpenReward() {
    const bool day = fullItemData->id == Constants::dayBoxId;
    if (isSpent || !Is(Common::KeyBuildingType::RewardBox) || (!day && fullItemData->id != Constants::nightBoxId))
        return;
    // The day box needs GetDayTime() to be true and the night box needs it false, so one
    // comparison serves both.
    if (day == AnalyticsController::GetDayTime())
        StartRoutine(OpenBox(day ? DayRewardBoxId : NightRewardBoxId, day));
    else if (day)
        StartRoutine(LockBox("Oops, too late for today. Try tomorrow before 4PM.", "Day Box"));
    else
        StartRoutine(LockBox("You're too early. Try again after 4PM.", "Night Box"));
}

Routine BaseItemScript::OpenBox(int rewardBoxId, bool day) {
    isSpent = true;
    UIManager::HideItemOptions();
    SpineRenderer->SetAnimation(Constants::assetOpenAnimation, false);
    co_await WaitSeconds(1.8333f);
    auto shutAgain = WhileAlive([this] {
        isSpent = false;
        SpineRenderer->SetAnimation("idle", true);
    });
    // Handed to the window to settle the outcome: true removes boxes of this kind, false shuts the
    // box and lets it be opened again.
    const auto settle = [day, shutAgain](bool opened) mutable {
        opened ? SceneItems::Live().RemoveRewardBoxes(!day, day) : shutAgain();
    };
    if (const auto window = UIManager::Open<RewardBoxWindow>("RewardWindow"))
        window->OpenRewardBoxById(rewardBoxId, settle);
    UIManager::HideItemOptions();
}

// The strings are taken by value because the routine still reads them after its wait, when the
// caller's own may be gone.
Routine BaseItemScript::LockBox(std::string alert, std::string boxName) {
    AnalyticsController::ClickRewardBox(nullptr, false, boxName);
    SpineRenderer->SetAnimation(Constants::assetLockedAnimation, false);
    co_await WaitSeconds(1.667f);
    UIManager::ShowAlert(alert, 3);
}

void BaseItemScript::RemoveBox() {
    isSpent = true;
    BoxCollider->SetEnabled(false);
    SetSelected(false);
    SpineRenderer->SetAnimation(Constants::assetDissapearAnimation, false);
    After(1.3f, [this] { SceneManager::RemoveItem(this); });
}
