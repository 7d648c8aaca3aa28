/*
 * Takes the child through the third tutorial step, first as a coroutine and then as a chain of
 * event handlers. OnResume puts the base into the state that the step starts from. Execute
 * highlights the mines, waits until both highlights are gone, offers the shop and returns with the
 * step still open. From there each handler subscribes the next: choosing the Taleweaver leads to
 * its placing, its placing to the game clock, and the second advance of the clock to the praise,
 * whose callback ends the step. Progression events mark the start and the completion of each part.
 */
#include "tutorial/steps/TutorialStepThreeAction.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/shop/ShopWindowScript.h"
#include "progression/shop/SubCategoryItemScript.h"
#include "questions/QuestionSession.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Brimwold::Analytics::ProgressionEventType;
using Panel = TutorialUtilities::ResourceOverlayPanels;

// Id of the achievement that a resumed run clears and that is shown once the shop is offered.
constexpr int BuildATaleweaver = 1006;
constexpr TutorialUtilities::Cell VuzadStartPosition{25, 22};
constexpr TutorialUtilities::Cell PlayerAvatarStartPosition{22, 25};
constexpr int RefillOfAnEmptyMine = 500;

void Progress(ProgressionEventType type, const std::string& name) {
    Brimwold::Analytics::AnalyticsController::SendProgressionEvent(type, "Tutorial", "3", name);
}

Ref<BaseItemScript> ZodevMine() {
    return SceneItems::Live().FindOneItemById(TutorialUtilities::ZodevTreeId);
}

Ref<BaseItemScript> RidiravurevMine() {
    return SceneItems::Live().FindOneItemById(TutorialUtilities::RidiravurevWellId);
}

/// A base without the mine has nothing to wait for.
bool ResourcesCollected() {
    // The highlight doubles as the record of what is still to be taken: Execute sets it on both
    // mines and the collection listener clears it for each resource. With Zodev taken and
    // Ridiravurev not, the second half is false and the wait goes on.
    const auto zodev = ZodevMine();
    const auto ridiravurev = RidiravurevMine();
    return !(zodev && zodev->highlighted) && !(ridiravurev && ridiravurev->highlighted);
}

void Unhighlight(const Ref<BaseItemScript>& mine) {
    if (mine) mine->Highlight(false);
}

} // namespace

void TutorialStepThreeAction::OnResume() {
    TutorialStepAction::OnResume();
    TutorialView::SetTutorialQuestion(1);
    // OnPlayerBuilt finds the new Taleweaver by its id, so one left from an earlier run must be
    // gone before the child places another.
    TutorialUtilities::DeleteBuildingIfExist(TutorialUtilities::TaleweaverId);
    // A mine that still holds something keeps its amount; one at 0 is set to 500, so that there is
    // something to take from it.
    for (const auto& mine : {ZodevMine(), RidiravurevMine()})
        if (mine && mine->Production && mine->resourcesToCollect == 0)
            mine->Production->SetResourcesToCollect(RefillOfAnEmptyMine);
    TutorialUtilities::SetInitialResources(500, 500, 2500, 2500);
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        CameraManager::ZoomOnPositionSmoothed(hall->GetCenterPosition(), 6, 0, false);
    TutorialUtilities::AddCharacters(VuzadStartPosition, PlayerAvatarStartPosition, {});
}

Routine TutorialStepThreeAction::Execute() {
    TutorialUtilities::ShowProvidedResources({Panel::Zodev, Panel::Ridiravurev, Panel::VUviro});
    // Achievements are cleared and shown further down, so the step holds here until the player's
    // have been retrieved.
    co_await WaitUntil([] { return Player::Read().achievementsRetrieved; });
    const auto achievements = AchievementManager::instance;
    // On a resumed run the achievement may already be complete from the earlier attempt, so it is
    // cleared before tracking starts again.
    if (WasResumed && achievements) {
        achievements->ClearCompletedAchievements({BuildATaleweaver});
        achievements->InitTracking();
    }
    // Must come before the wait on ResourcesCollected, which would pass at once with neither mine
    // highlighted.
    for (const auto& mine : {ZodevMine(), RidiravurevMine()})
        if (mine) mine->Highlight(true);
    // The full mines and their bubbles come into view, clear of the counters and of the guide's box.
    CameraManager::ShowWholeSmoothed({SceneItems::Live().GetViziduVuzi(), ZodevMine(), RidiravurevMine()}, 6, 1.5f,
                                     false, TutorialUtilities::CountersShare, TutorialUtilities::DialogueShare);
    Progress(ProgressionEventType::Start, "Collect_Zodev");
    Progress(ProgressionEventType::Start, "Collect_Ridiravurev");
    collecting = std::make_unique<Owner>();
    // The event speaks of Elixir for Ridiravurev and of Gold for Zodev. Listening starts before
    // the dialog, so what the child collects while the guide still talks counts, and the wait
    // after the dialog may then pass at once.
    QHEventManger::Listen<&GameEvents::OnCollectResource>(collecting.get(), [](Common::Resource resource) {
        if (resource == Common::Resource::Elixir) {
            Progress(ProgressionEventType::Completed, "Collect_Ridiravurev");
            Unhighlight(RidiravurevMine());
        } else if (resource == Common::Resource::Gold) {
            Unhighlight(ZodevMine());
            Progress(ProgressionEventType::Completed, "Collect_Zodev");
        }
    });
    co_await DialogUtilities::PlayRoutine(fields.dialog, {}, AnimationOf(TutorialUtilities::Vuzad()));
    co_await WaitUntil(ResourcesCollected);
    co_await DialogUtilities::PlayRoutine(fields.buildTaleweaverDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));

    Progress(ProgressionEventType::Start, "Open_Shop");
    if (achievements) achievements->ShowAchievementByIds({BuildATaleweaver}, true);
    GameOverlayWindowScript::ShowShopButton(true, true);
    // Stops listening at the first opening, so that closing the shop and opening it again does not
    // report the same progress twice.
    QHEventManger::Listen<&GameEvents::OnShopOpen>(this, [this] {
        Progress(ProgressionEventType::Completed, "Open_Shop");
        Progress(ProgressionEventType::Start, "Click_Taleweaver");
        QHEventManger::StopListening<&GameEvents::OnShopOpen>(this);
    });
    QHEventManger::Listen<&GameEvents::OnPlayerPlacingBuilding>(this,
                                                                &TutorialStepThreeAction::OnPlayerSelectItemToBuild);
    // The routine finishes here but the step does not: the listeners registered on the step carry
    // it on until EndStep.
    collecting.reset();
}

void TutorialStepThreeAction::OnPlayerSelectItemToBuild(int itemId) {
    // Choosing something else leaves the listener in place, so the child can go on looking until
    // the Taleweaver is picked.
    if (itemId != TutorialUtilities::TaleweaverId) return;
    QHEventManger::StopListening<&GameEvents::OnPlayerPlacingBuilding>(this);
    Progress(ProgressionEventType::Completed, "Click_Taleweaver");
    Progress(ProgressionEventType::Start, "Place_Taleweaver");
    GameOverlayWindowScript::ShowShopButton(false, false);
    // The options are hidden right after the dialog is started. Its callback brings them back,
    // provided that an item is still being previewed by then.
    DialogUtilities::Play(
        fields.placeWhereYouWantDialog,
        [] {
            if (SceneItems::Live().previewedItem) UIManager::ShowItemOptions();
        },
        AnimationOf(TutorialUtilities::Vuzad()));
    if (const auto options = ItemOptionsWindowScript::instance) options->HideOptions();
    QHEventManger::Listen<&GameEvents::OnBuildBuilding>(this, &TutorialStepThreeAction::OnPlayerBuilt);
}

void TutorialStepThreeAction::OnPlayerBuilt(int itemId) {
    // Any other building is logged and the listener stays, so the step keeps waiting for the
    // Taleweaver.
    if (itemId != TutorialUtilities::TaleweaverId) return Log::Error("Item built is not Taleweaver");
    if (const auto hut = SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId))
        CameraManager::ZoomOnPositionSmoothed(hut->GetCenterPosition(), 5, 1, false);
    DialogUtilities::Play(fields.itTakesTimeDialog, GuidanceManager::GuideToAnswerQuestion,
                          AnimationOf(TutorialUtilities::Vuzad()));
    QHEventManger::StopListening<&GameEvents::OnBuildBuilding>(this);
    GameOverlayWindowScript::ShowShopButton(false);
    QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(this, &TutorialStepThreeAction::OnAdvanceGameClock);
    Progress(ProgressionEventType::Completed, "Place_Taleweaver");
    Progress(ProgressionEventType::Start, "Answer_First_Question");
}

// Runs once for each advance of the clock. The first call finds the counter at 0, raises it to 1
// and moves on to the second question; the next call finds 1, skips that branch and closes the
// step.
void TutorialStepThreeAction::OnAdvanceGameClock() {
    if (_timesClockAdvance <= 0) {
        ++_timesClockAdvance;
        Progress(ProgressionEventType::Completed, "Answer_First_Question");
        Progress(ProgressionEventType::Start, "Answer_Second_Question");
        return;
    }
    Progress(ProgressionEventType::Completed, "Answer_Second_Question");
    // Unsubscribed before the praise is played, so that a further advance of the clock cannot
    // start it a second time.
    QHEventManger::StopListening<&GameEvents::OnAdvanceGameClock>(this);
    QuestionSession::CloseQuestionWindow();
    GuidanceManager::EndCurrentGuidance();
    GameOverlayWindowScript::ShowQuestionButton(false);
    TutorialUtilities::ShowProvidedResources({Panel::Ridiravurev, Panel::Zodev, Panel::VUviro, Panel::Builders});
    // The callback uses the step and runs later, when the dialog is done, hence the WhileAlive
    // around it.
    DialogUtilities::Play(fields.greatJobDialog, WhileAlive([this] { EndStep(3); }),
                          AnimationOf(TutorialUtilities::Vuzad()));
}
