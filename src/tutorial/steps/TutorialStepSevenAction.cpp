/*
 * Leads the child to the inventory and finishes the tutorial once it has been closed. Execute
 * prepares the HUD, plays the first dialog and then sleeps on _rewardMenuWasClosed, which
 * OnRewardsOpened or the close handler it installs sets to true. The listeners on the inventory's
 * own events are registered under a separate Owner, so they can be removed apart from those of the
 * step.
 */
#include "tutorial/steps/TutorialStepSevenAction.h"

#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/inventory/SkinNameButtonScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/rewards/RewardWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Brimwold::Analytics::ProgressionEventType;
using Panel = TutorialUtilities::ResourceOverlayPanels;
using Hud = GameOverlayWindowScript;

void Progress(ProgressionEventType type) {
    Brimwold::Analytics::AnalyticsController::SendProgressionEvent(type, "Tutorial", "7", "Open_Rewards");
}

void ShowRewardArrow(bool active) {
    if (const auto hud = Hud::instance) hud->rewardArrow->SetActive(active);
}

} // namespace

Routine TutorialStepSevenAction::Execute() {
    co_await WaitUntil([] { return bool(Hud::instance); });
    // The prize of the battle is chosen first, once the base is back: the guide speaks of it in the inventory.
    co_await WaitUntil([] { return !UIManager::RewardMenuQueued() && !RewardWindowScript::instance; });
    TutorialUtilities::EnableTutorialHudByStep(7);
    // A feature's button that is shown for the first time unlocks itself as it starts, in the next frame.
    co_await NextFrame();
    TutorialUtilities::KeepLocked(
        *this, {"Read", "Challenge", "Shop", "Friends", "Settings", "Season", "TimeBoost", "Achievements", "VUviro"});
    // "Rewards" is missing from the locked list above because it is the one button the child needs
    // now.
    TutorialUtilities::SetButtonInteractableIfExist(TutorialUtilities::HudControl("Rewards"), true);
    if (const auto front = TutorialUtilities::InFrontOfTheHall()) TutorialUtilities::AddPlayerAvatar(*front);
    TutorialUtilities::ShowProvidedResources(
        {Panel::Ridiravurev, Panel::Zodev, Panel::Attack, Panel::Challenge, Panel::Builders, Panel::VUviro});

    co_await DialogUtilities::PlayRoutine(fields.rewardsDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));
    Progress(ProgressionEventType::Start);
    Hud::ShowRewardButton(true);
    ShowRewardArrow(true);
    // The event brings no window with it, so the handler is given the current instance, which may
    // be empty.
    QHEventManger::Listen<&GameEvents::OnRewardsMenuWindowOpened>(
        this, [this] { OnRewardsOpened(RewardsMenuWindowScript::instance); });
    // This covers both ways out: the inventory was closed, or it opened without an instance to
    // listen to.
    co_await WaitUntil([this] { return _rewardMenuWasClosed; });

    co_await DialogUtilities::PlayRoutine(fields.endTutorialDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));
    view->EndTutorial();
}

void TutorialStepSevenAction::OnRewardsOpened(const Ref<RewardsMenuWindowScript>& menu) {
    Progress(ProgressionEventType::Completed);
    ShowRewardArrow(false);
    // Only the first opening counts; a later one would otherwise report completion again and
    // attach a second set of listeners.
    QHEventManger::StopListening<&GameEvents::OnRewardsMenuWindowOpened>(this);
    if (!menu) {
        // No close event can be heard without a menu, so the flag is set here, or Execute would
        // wait forever.
        _rewardMenuWasClosed = true;
        return;
    }
    inventory = std::make_unique<Owner>();
    Owner* const listening = inventory.get();
    // Attached before the reward is looked up, so that the early returns below still leave a way
    // for the step to end.
    menu->OnWindowClosed.Add(listening, [this, menu, listening] {
        menu->OnWindowClosed.Remove(listening);
        if (menu) menu->ShowEquipArrow(false);
        if (const auto equip = menu ? menu->EquipButton() : Ref<Button>()) equip->OnClick.Remove(listening);
        _rewardMenuWasClosed = true;
    });
    // A child who lost the battle has no such reward: the inventory is only shown.
    const auto& entries = menu->SkinNameButtons();
    const auto entry = std::ranges::find_if(entries, [](const Ref<SkinNameButtonScript>& button) {
        // Entries that are empty or carry no reward are passed over; the first whose reward has id
        // 25 is taken.
        return button && button->GetButtonReward() && button->GetButtonReward()->id == RewardToEquip;
    });
    if (entry == entries.end()) return;
    (*entry)->OnClick.Raise();
    // Fetched after the entry's click, so the check below sees the button as that click left it.
    const auto equip = menu->EquipButton();
    // A child who already wears it has nothing to put on, and only closes the inventory.
    if (!equip || !equip->IsInteractable()) return;
    menu->ShowEquipArrow(true);
    // This listener only saves, detaches itself and closes the window. Setting the flag is left to
    // the close handler, so equipping and plain closing finish the step the same way.
    equip->OnClick.Add(listening, [menu, listening, equip] {
        DataBaseManager::SendUpdate();
        equip->OnClick.Remove(listening);
        if (menu) menu->Close();
    });
}
