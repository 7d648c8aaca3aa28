/*
 * Runs the second tutorial step, from the mines popping into view to the first right answer.
 * Execute is the spine: it suspends at the dialogs and waits, while the two collection handlers
 * set the flags that it polls, in whichever order the child collects. Once the last dialog is over
 * it subscribes to the question session and returns, and HandleEndStep finishes the step from
 * there. OnResume prepares the scene beforehand by emptying the production buildings, hiding the
 * resource overlay and placing the characters and the camera.
 */
#include "tutorial/steps/TutorialStepTwoAction.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "progression/achievements/AchievementManager.h"
#include "questions/QuestionSession.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/UIScript.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Brimwold::Analytics::ProgressionEventType;
using Panel = TutorialUtilities::ResourceOverlayPanels;

// Achievement ids, shown one at a time as the step moves on and cleared together when it is
// resumed.
constexpr int CollectZodev = 1001;
constexpr int AnswerOneQuestion = 1002;
constexpr int CollectRidiravurev = 1007;
constexpr TutorialUtilities::Cell VuzadStartPosition{25, 22};
constexpr TutorialUtilities::Cell PlayerStartPosition{22, 25};
constexpr float WalkingSpeed = 3;

void Progress(ProgressionEventType type, const std::string& name) {
    Brimwold::Analytics::AnalyticsController::SendProgressionEvent(type, "Tutorial", "2", name);
}

// A character that is missing or cannot walk is passed over. The walk is not awaited, so Reveal
// goes on to the buildings while the guide and the avatar are still on their way.
void Walk(const Ref<BaseItemScript>& character, Vector3 to) {
    if (!character || !character->Walker) return;
    character->Walker->OverrideSpeed(WalkingSpeed);
    character->Walker->WalkToPosition(to);
}

void DebugLine(std::string_view text) {
    Log::Debug("<color=yellow>{}</color>", text);
}

Routine Reveal() {
    co_await WaitSeconds(1);
    // The guide talks about the mines, so they come into view whole, above the box, whatever the screen.
    CameraManager::ShowWholeSmoothed({SceneItems::Live().GetViziduVuzi(), TutorialUtilities::RidiravurevWellBuilding(),
                                      TutorialUtilities::ZodevTreeBuilding()},
                                     6, 1.5f, false, TutorialUtilities::CountersShare,
                                     TutorialUtilities::DialogueShare);
    Walk(TutorialUtilities::Vuzad(), {23, 0, 20});
    Walk(TutorialUtilities::PlayerAvatar(), {20, 0, 22});
    for (const auto& building :
         {TutorialUtilities::RidiravurevWellBuilding(), TutorialUtilities::RidiravurevTankBuilding(),
          TutorialUtilities::ZodevStorageBuilding(), TutorialUtilities::ZodevTreeBuilding()}) {
        // Rendering is turned on first, or the pop would play on a building that is not drawn.
        // Each pop is awaited, so the buildings appear one after the other in the order of the
        // list.
        TutorialUtilities::TurnRendering(building, true);
        co_await TutorialUtilities::PopObject(building, 0.3f);
    }
    co_await WaitSeconds(1);
}

} // namespace

void TutorialStepTwoAction::OnResume() {
    TutorialStepAction::OnResume();
    UIManager::ShowResourceOverlay(false);
    // Whatever the base held before, each production goes back to nothing to collect: its
    // notification is hidden, it is no longer ready and its amount is 0.
    for (const auto& production : SceneItems::Live().productionInstances) {
        if (!production) continue;
        const auto item = production->BaseItem();
        if (item && item->UI) item->UI->ShowCollectNotificationUI(false, production->ProductType());
        production->readyForCollection = false;
        production->SetResourcesToCollect(0);
        // Comes after the changes above, so that the data is taken from the item once its
        // production is emptied. A production without an item is emptied too, with nothing to pass
        // on.
        if (item) DataBaseManager::UpdateItemData(item->ToItemData());
    }
    TutorialUtilities::AddCharacters(VuzadStartPosition, PlayerStartPosition, {});
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        CameraManager::ZoomOnPositionSmoothed(hall->GetCenterPosition(), 6, 0, false);
}

void TutorialStepTwoAction::ShowMineArrows(bool active) {
    for (const auto& mine : {TutorialUtilities::RidiravurevWellBuilding(), TutorialUtilities::ZodevTreeBuilding()})
        if (mine && mine->UI) mine->UI->ShowArrow(active);
}

Routine TutorialStepTwoAction::Execute() {
    // Runs to its end before anything else, so that the buildings are in view when the guide
    // begins to talk about them.
    co_await Reveal();
    co_await WaitUntil([] { return Player::Read().achievementsRetrieved; });
    const auto achievements = AchievementManager::instance;
    // A resumed run may find these achievements complete from the earlier attempt. They are
    // cleared before tracking starts again, so that the child can earn them anew.
    if (WasResumed && achievements) {
        for (const int id : {AnswerOneQuestion, CollectZodev, CollectRidiravurev})
            achievements->ClearCompletedAchievements({id});
        achievements->InitTracking();
    }
    co_await DialogUtilities::PlayRoutine(fields.dialog, {}, AnimationOf(TutorialUtilities::Vuzad()));

    ShowMineArrows(true);
    UIManager::ShowResourceOverlay(true);
    TutorialUtilities::ShowProvidedResources({Panel::Zodev, Panel::Ridiravurev});
    TutorialUtilities::SetInitialResources(0, 0, 2500, 2500);
    if (const auto manager = AchievementManager::instance) manager->ShowAchievementByIds({CollectZodev}, true);
    Progress(ProgressionEventType::Start, "Collect_Zodev");
    GuidanceManager::GuideToCollectResource();
    // The step listens to the collections itself, so that taking Ridiravurev first, which ends a guidance, does not
    // leave it waiting for a Zodev collection that nobody reports.
    collecting = std::make_unique<Owner>();
    QHEventManger::Listen<&GameEvents::OnCollectResource>(collecting.get(), [this](Common::Resource resource) {
        // Gold is the event's word for Zodev and Elixir for Ridiravurev; another resource sets
        // neither flag.
        if (resource == Common::Resource::Gold) OnZodevCollected();
        if (resource == Common::Resource::Elixir) OnRidiravurevCollected();
    });
    // Needs both flags, in either order. If Ridiravurev is taken first, the test reads false and
    // true, and the wait lasts until Zodev is in as well.
    co_await WaitUntil([this] { return _collectedZodev && _collectedRidiravurev; });

    Progress(ProgressionEventType::Start, "VUviro_Dialog");
    ResourceOverlay::ShowVUviroArrow(true);
    TutorialUtilities::ShowProvidedResources({Panel::Zodev, Panel::Ridiravurev, Panel::VUviro});
    co_await DialogUtilities::PlayRoutine(
        fields.vuviroDialog,
        [] {
            ResourceOverlay::ShowVUviroArrow(false);
            Progress(ProgressionEventType::Completed, "VUviro_Dialog");
        },
        AnimationOf(TutorialUtilities::Vuzad()));

    ResourceOverlay::ShowVUviroArrow(false);
    Progress(ProgressionEventType::Start, "Open_QW");
    ShowMineArrows(false);
    // Both flags are set by now, so the handlers have done their work, and further collections no
    // longer reach the step.
    collecting.reset();
    co_await DialogUtilities::PlayRoutine(fields.getMoreResourcesDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));

    if (const auto manager = AchievementManager::instance) manager->ShowAchievementByIds({AnswerOneQuestion}, true);
    // The question button, with an arrow, is where the child goes next.
    GuidanceManager::GuideToAnswerQuestion();
    QHEventManger::Listen<&GameEvents::OnTutorialQuestionWindowOpened>(this, [] {
        Progress(ProgressionEventType::Completed, "Open_QW");
        Progress(ProgressionEventType::Start, "Answer_Question");
    });
    // The last thing Execute sets up. After it returns, the step stays open until a right answer
    // reaches HandleEndStep.
    if (const auto session = QuestionSession::instance)
        session->OnTutorialQuestionAnswered.Add(this, &TutorialStepTwoAction::HandleEndStep);
    DebugLine("Listening to the tutorial's questions");
}

// The exchange sets the flag and gives back its old value, so a repeated collection returns at
// once and is not reported again. Of the two handlers, the one that runs second ends the guidance.
// When this one runs first, it points the child to Ridiravurev instead.
void TutorialStepTwoAction::OnZodevCollected() {
    if (std::exchange(_collectedZodev, true)) return;
    Progress(ProgressionEventType::Completed, "Collect_Zodev");
    Progress(ProgressionEventType::Start, "Collect_Ridiravurev");
    if (!_collectedRidiravurev) {
        GuidanceManager::GuideToCollectRidiravurev();
        if (const auto manager = AchievementManager::instance)
            manager->ShowAchievementByIds({CollectRidiravurev}, false);
    } else {
        GuidanceManager::EndCurrentGuidance();
    }
}

void TutorialStepTwoAction::OnRidiravurevCollected() {
    if (std::exchange(_collectedRidiravurev, true)) return;
    Progress(ProgressionEventType::Completed, "Collect_Ridiravurev");
    // Taken first, the Zodev guidance goes on.
    if (_collectedZodev) GuidanceManager::EndCurrentGuidance();
}

// A wrong answer changes nothing and the subscription stays, so the child can try again.
void TutorialStepTwoAction::HandleEndStep(bool correctAnswer) {
    DebugLine(correctAnswer ? "A right answer to the tutorial's question"
                            : "A wrong answer to the tutorial's question");
    // The order of the two tests matters. A wrong answer stops at the first one and leaves the
    // flag alone; the other way round, it would set the flag, and the right answer after it would
    // be ignored.
    if (!correctAnswer || std::exchange(ending, true)) return;
    Progress(ProgressionEventType::Completed, "Answer_Question");
    if (const auto session = QuestionSession::instance) session->OnTutorialQuestionAnswered.Remove(this);
    // The end needs a pause, which a plain handler cannot await, so it runs as a routine of the
    // view. For 2.9 seconds after the right answer the guidance and the question button stay as
    // they are.
    view->StartRoutine([this]() -> Routine {
        DebugLine("The step ends");
        co_await WaitSeconds(2.9f);
        GuidanceManager::EndCurrentGuidance();
        GameOverlayWindowScript::ShowQuestionButton(false);
        QHEventManger::StopListening<&GameEvents::OnTutorialQuestionWindowOpened>(this);
        // Comes last, once the guidance, the button and the listener of this step are cleared
        // away.
        EndStep(2);
    });
}
