#include "tutorial/steps/TutorialStepSixAction.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/runtime/Time.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/rewards/RewardWindowScript.h"
#include "questions/QuestionSession.h"
#include "questions/clock/TimeMovementWindow.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"
#include "state/DataBaseManager.h"
#include "state/TutorialState.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Brimwold::Analytics::ProgressionEventType;
using Panel = TutorialUtilities::ResourceOverlayPanels;
using Hud = GameOverlayWindowScript;

constexpr TutorialUtilities::Cell GuideStartPosition{44, 6};
constexpr float GuideWalkingSpeed = 3;
constexpr int FigmentToGrow = 1;
constexpr int FigmentsToGrow = 10;
constexpr int TutorialQuestion = 6;
/// The reward that the last step has the child put on; it is won again in the battle.
constexpr int TheGuidesHead = 25;
/// A guide who finds no way to the avatar stands there after this long.
constexpr float LongestWalk = 15;
/// As near as the training guidance comes to the Hatch.
constexpr float NearTheHatch = 6;
constexpr float WayToTheHatch = 1.5f;

void Progress(ProgressionEventType type, const std::string& name) {
    Brimwold::Analytics::AnalyticsController::SendProgressionEvent(type, "Tutorial", "6", name);
}

void HidePlayerInfoArrow() {
    if (const auto hud = Hud::instance) hud->PlayerInfoArrow->SetActive(false);
}

} // namespace

void TutorialStepSixAction::HoldTheHud() {
    hudHeld = std::make_unique<Owner>();
    TutorialUtilities::KeepLocked(*hudHeld, locked);
}

void TutorialStepSixAction::Release(const std::string& control) {
    std::erase(locked, control);
    HoldTheHud();
    TutorialUtilities::SetButtonInteractableIfExist(TutorialUtilities::HudControl(control), true);
}

void TutorialStepSixAction::OnResume() {
    TutorialStepAction::OnResume();
    TutorialView::SetTutorialQuestion(TutorialQuestion);
    // The figments of an earlier try are grown again.
    SceneItems::Live().ClearTroops();
    DataBaseManager::GetTroopQueue().clear();
    DataBaseManager::UpdateTroopQueue();
    DataBaseManager::SendUpdate();
    // The battle gives the guide's head again.
    std::vector<RewardPtr> won;
    for (const auto& reward : DataBaseManager::GetRewards().avatar)
        if (reward && reward->id == TheGuidesHead) won.push_back(reward);
    if (!won.empty()) DataBaseManager::RemoveRewards(Reward::RewardListToRewardData(won), false, true);
    TutorialUtilities::ShowProvidedResources({Panel::Ridiravurev, Panel::Zodev});
    TutorialUtilities::AddPlayerAvatar(TutorialUtilities::InFrontOfTheHall().value_or(TutorialUtilities::Cell{22, 25}));
}

Routine TutorialStepSixAction::Execute() {
    co_await WaitUntil([] { return !RewardWindowScript::instance; });
    if (const auto clock = TimeMovementWindow::instance) clock->Close();
    TutorialUtilities::EnableTutorialHudByStep(6);
    // A feature's button that is shown for the first time unlocks itself as it starts, in the next frame.
    co_await NextFrame();
    HoldTheHud();
    const auto guide = TutorialUtilities::AddVuzad(GuideStartPosition, {});
    if (guide && guide->Walker) guide->Walker->OverrideSpeed(GuideWalkingSpeed);

    co_await ConversationWalk();
    co_await DialogUtilities::PlayRoutine(fields.firstDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));
    co_await DialogUtilities::PlayRoutine(fields.secondDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));
    co_await CollectUntilThereIsEnough();
    // The guide is about to name the Hatch: the child sees it first.
    if (const auto hatch = SceneItems::Live().FindOneItemByKeyType(Common::KeyBuildingType::Barracks)) {
        CameraManager::ZoomOnPositionSmoothed(hatch->GetPosition(), NearTheHatch, WayToTheHatch, false);
        co_await WaitSeconds(WayToTheHatch);
    }
    co_await DialogUtilities::PlayRoutine(fields.thirdDialog, WhileAlive([this] { GuideToGrowFigments(); }),
                                          AnimationOf(TutorialUtilities::Vuzad()));

    // The training guidance sets both counters to 0 when the tenth figment is queued.
    co_await WaitUntil([] {
        return Session::Read<GuidanceState>().requiredAmountOfTroops == 0 &&
               Session::Read<GuidanceState>().currentTroopCount == 0;
    });
    Progress(ProgressionEventType::Completed, "Train_Figments");
    Progress(ProgressionEventType::Start, "Open_QW");
    if (const auto reading = QuestionSession::instance)
        reading->OnQuestionWindowOpened.Add(this, &TutorialStepSixAction::OnQWOpened);
    Release("Read");
    GuidanceManager::GuideToAnswerQuestion();
    QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(this, &TutorialStepSixAction::GuideToAttack);
    co_await NextFrame();
}

Routine TutorialStepSixAction::ConversationWalk() {
    const auto guide = TutorialUtilities::Vuzad();
    const auto avatar = SceneManager::instance->AvatarInstance;
    if (!guide || !avatar) co_return;
    guide->SetDirection(Common::Direction::LEFT);
    CameraManager::ZoomOnPositionSmoothed(Vector3{44, 0, 6}, 12, 2, false);
    const Vector3 meeting = TutorialUtilities::GetAvatarConvoPosition(avatar->GetPosition(false));
    SceneManager::instance->avatarFollowTap = false;
    if (avatar->Walker) avatar->Walker->CancelWalk();
    if (guide->Walker) guide->Walker->WalkToPosition(meeting);

    co_await WaitSeconds(2);
    CameraManager::ZoomOnPositionSmoothed(guide->GetPosition(), 9, 2, false);
    co_await WaitSeconds(2);
    CameraManager::ZoomOnPositionSmoothed(avatar->GetPosition(), 5, 3, false);
    float waited = 4;
    while (guide && (guide->GetPosition() - meeting).SqrLength() >= 1e-10f) {
        if (waited > LongestWalk) {
            if (guide->Walker) guide->Walker->CancelWalk();
            guide->SetPosition(meeting);
            break;
        }
        waited += Time::Delta;
        co_await NextFrame();
    }
    if (guide) guide->SetDirection(Common::Direction::LEFT);
    avatar->SetDirection(Common::Direction::RIGHT);
}

Routine TutorialStepSixAction::CollectUntilThereIsEnough() {
    // One collection may not be enough: the child collects until the figments are paid for. A base without a well
    // has nothing to collect from, and goes on.
    while (!SceneManager::EnoughResources(RidiravurevForTheFigments, Common::Resource::Elixir) &&
           SceneItems::Live().FindOneItemById(TutorialUtilities::RidiravurevWellId)) {
        HidePlayerInfoArrow();
        DialogUtilities::Play(fields.mustCollectResources, {}, AnimationOf(TutorialUtilities::Vuzad()));
        GuidanceManager::GuideToCollectRidiravurev();
        // The well may stand out of sight, or under the HUD.
        if (const auto well = Session::Read<GuidanceState>().HighlightedItem)
            CameraManager::ZoomOnPositionSmoothed(well->GetCenterPosition(), 7, 1.5f, true);
        _hasEnoughResources = false;
        // Heard here, not from the guidance: a completed achievement may end that guidance within the same tap.
        const auto collecting = std::make_unique<Owner>();
        QHEventManger::Listen<&GameEvents::OnCollectResource>(collecting.get(), [this](Common::Resource resource) {
            if (resource != Common::Resource::Elixir) return;
            _hasEnoughResources = true;
            GuidanceManager::EndCurrentGuidance();
            SceneItems::Live().DeselectSelected();
        });
        co_await WaitUntil([this] { return _hasEnoughResources; });
    }
}

void TutorialStepSixAction::GuideToGrowFigments() {
    Progress(ProgressionEventType::Start, "Click_Hatch");
    HidePlayerInfoArrow();
    GuidanceManager::GuideToTrainTroops(FigmentToGrow, FigmentsToGrow);
    GuidanceManager::OnEndCurrentGuidance(WhileAlive([this] { TrackClickOnHatch(); }));
}

void TutorialStepSixAction::TrackClickOnHatch() {
    // The guidance also ends at a sign-out; only the tenth figment counts here.
    if (Session::Read<GuidanceState>().requiredAmountOfTroops != 0) return;
    Progress(ProgressionEventType::Completed, "Click_Hatch");
    Progress(ProgressionEventType::Start, "Train_Figments");
}

void TutorialStepSixAction::OnQWOpened() {
    if (const auto reading = QuestionSession::instance) reading->OnQuestionWindowOpened.Remove(this);
    Progress(ProgressionEventType::Completed, "Open_QW");
}

void TutorialStepSixAction::GuideToAttack() {
    GuidanceManager::GuideToAttack();
    QHEventManger::StopListening<&GameEvents::OnAdvanceGameClock>(this);
    Progress(ProgressionEventType::Start, "Open_Challenge_Window");
    Release("Challenge");
    Progress(ProgressionEventType::Start, "Attack");
    QHEventManger::Listen<&GameEvents::OnPlayerCompleteTutorialBattle>(this,
                                                                       &TutorialStepSixAction::OnPlayerCompletedBattle);
}

void TutorialStepSixAction::OnPlayerCompletedBattle() {
    if (std::exchange(ended, true)) return;
    Progress(ProgressionEventType::Completed, "Attack");
    QHEventManger::StopListening<&GameEvents::OnPlayerCompleteTutorialBattle>(this);
    // The next step holds the HUD in its own way.
    hudHeld.reset();
    EndStep(6);
}
