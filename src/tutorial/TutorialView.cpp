/*
 * Runs the tutorial window: it picks a variant, starts or resumes the step the session has
 * reached, and at the end saves the base and loads it again. The step number lives in the
 * session's TutorialState, not in the view, so the static helpers read and write it without a
 * window. StartTutorial chooses the variant, sets up the controller and hands the stored step to
 * StartStep, which checks its range. EndTutorial marks the tutorial done, sends the save and
 * closes the window. The view registered as Instance takes the start calls made on other views.
 */
#include "tutorial/TutorialView.h"

#include "api/Player.h"
#include "api/Scene.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Log.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "questions/TutorialQuestions.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/TutorialState.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/steps/AuthoredTutorial.h"

namespace {

constexpr auto DefaultVariant = "default";
constexpr auto ExperimentalVariant = "experimental";
constexpr auto NoTutorial = "none";
// Equals the number of scripted steps in AuthoredTutorial, so it has to move if a step is added or
// taken out there.
constexpr int StepThatEndsTheFirstRun = 7;

} // namespace

// AuthoredTutorial makes new action objects on each call, so what a step remembers from an earlier
// view does not carry over.
TutorialView::TutorialView() : tutorialSettings(AuthoredTutorial()) {}

// The step and question index belong to the session and would outlive the window, so they are put
// back here. Each part is looked up on its own because either may be absent.
TutorialView::~TutorialView() {
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) {
        tutorial->CurrentStep = 0;
        tutorial->AllowSelection = false;
    }
    if (TutorialQuestions* asked = Session::CurrentPart<TutorialQuestions>()) asked->questionIndex = 0;
}

void TutorialView::Awake() {
    Log::Info("Initializing tutorial");
    // A second view stops here, before it could take over the running progress or listen for the
    // event a second time.
    if (Instance) return Log::Warning("Another instance type <TutorialView> already exists.");
    Instance = this;
    if (auto* running = Session::CurrentPart<TutorialProgress::Running>()) running->tutorial = &progress;
    if (TutorialQuestions* asked = Session::CurrentPart<TutorialQuestions>())
        asked->questions = AuthoredTutorialQuestions();
    // The lead runs on this view, which holds its flag: a view that goes takes both with it.
    QHEventManger::Listen<&GameEvents::OnChallengeBuildingsMissing>(this, [this](bool restart) {
        // A plain request is ignored while a lead is running. A restart clears the flag first, so
        // the next line starts the lead again.
        if (restart) guidingToBuildChallengeBuildings = false;
        if (!guidingToBuildChallengeBuildings) StartRoutine(TutorialUtilities::GuideToBuildChallengeBuildings());
    });
}

int TutorialView::CurrentStep() {
    return Session::Read<TutorialState>().CurrentStep;
}

// Without a TutorialState in the session this does nothing, and the same holds for AdvanceStep.
void TutorialView::InitializeCurrentStep(int step) {
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) tutorial->CurrentStep = step;
}

void TutorialView::AdvanceStep() {
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) ++tutorial->CurrentStep;
}

void TutorialView::SetTutorialQuestion(int tutorialQuestionIndex) {
    if (TutorialQuestions* asked = Session::CurrentPart<TutorialQuestions>())
        asked->questionIndex = tutorialQuestionIndex;
}

// The variant is empty until StartTutorial has set up the controller, so an early caller gets
// "default", as does one with no view at all.
std::string TutorialView::GetCurrentExperimentVersion() {
    if (!Instance || Instance->tutorialController.Settings().CurrentTutorialVariant.empty()) return DefaultVariant;
    return Instance->tutorialController.Settings().CurrentTutorialVariant;
}

// The session's step must be 1 or more before this is called, because StartStep refuses 0. For
// example, "experimental" at step 1 plays the experimental step, while "experimental" at step 3 or
// an unknown name plays the scripted steps from the stored step.
void TutorialView::StartTutorial(const std::string& tutorialVariant) {
    if (!Instance) return;
    if (Instance.Get() != this) return Instance->StartTutorial(tutorialVariant);
    if (tutorialVariant == NoTutorial) return EndTutorial();
    // Only a new player starts the experimental step; one who was given the scripted tutorial goes on with it.
    const bool known = tutorialVariant == DefaultVariant || tutorialVariant == ExperimentalVariant;
    const bool experimental = tutorialVariant == ExperimentalVariant && CurrentStep() <= 1;
    const std::string variant = known && experimental ? ExperimentalVariant : DefaultVariant;
    // Setup comes first because StartStep checks the step against the step count of the variant
    // set up here.
    tutorialController.Setup(tutorialSettings, *this, variant);
    StartStep(CurrentStep());
}

void TutorialView::StartStep(int step) {
    if (AchievementManager::instance) AchievementManager::instance->GetPlayerAchievementProgress();
    GameOverlayWindowScript::SetAllButtons(false);
    GameOverlayWindowScript::ShowAchievementOverlay(true);
    // The test for less than 1 comes first, so a negative step never reaches the cast, where it
    // would turn into a huge unsigned number.
    if (step < 1 || static_cast<std::size_t>(step) > tutorialController.StepCount())
        throw TutorialStepDoesNotExistsException(step);
    if (step == 1) {
        tutorialStartedThisSession = true;
        return tutorialController.PlayTutorialStep(1);
    }
    // Step seven reached in the same view that began at step one plays nothing. In a view opened
    // later the flag is false, so the step is resumed and played.
    if (step == StepThatEndsTheFirstRun && tutorialStartedThisSession) return;
    tutorialController.ResumeStep(step);
    tutorialController.PlayTutorialStep(step);
}

void TutorialView::EndTutorial() {
    // The exchange sets the flag and returns its old value, so a second call, such as one made
    // while the first is still closing the window, returns at once.
    if (std::exchange(ending, true)) return;
    tutorialController.EndTutorial();
    // The value -1 stands for a finished tutorial, and is written both to the player and to the
    // loaded scene data so that the two agree.
    Player::SetTutorialStep(-1);
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->requiredInstanceId = -1;
    if (Scene::Read().sceneData) Scene::Read().sceneData->tutorialStep = -1;
    if (SceneManager::instance) SceneManager::instance->setQueues = true;
    // What the tutorial built is saved before the base is loaded again from the server.
    DataBaseManager::SendUpdate([](bool) {
        // The callback captures nothing from the view, because Close runs without waiting for the
        // save to answer. The scene manager is looked up again for the same reason.
        if (!SceneManager::instance) return;
        SceneManager::ClearScene();
        SceneItems::Live().Init();
        SceneManager::EnterNormalMode();
    });
    Close();
}

bool TutorialView::Progress::IsTutorialBuilding(int itemId) const {
    return TutorialUtilities::IsTutorialBuilding(itemId);
}
