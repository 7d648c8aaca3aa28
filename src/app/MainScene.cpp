/*
 * Registers the template that puts the base together. Building it hangs the ground, the cameras,
 * the windows, the questions and the survey on children of the scene's root, then adds
 * SceneManager to the root and hands it to the features to connect. BasePorts follows as the
 * BaseView that Main passes on when it loads the catalogues. A closed question window also starts
 * a routine here that holds back the queued toasts until the view is free.
 */
#include "app/MainScene.h"

#include "app/Main.h"
#include "battle/AttackManager.h"
#include "battle/RegisterBattle.h"
#include "battle/fight/Shots.h"
#include "core/Session.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/RestingPace.h"
#include "hud/RegisterHud.h"
#include "progression/RegisterProgression.h"
#include "progression/achievements/AchievementManager.h"
#include "questions/QuestionManager.h"
#include "questions/QuestionSession.h"
#include "questions/RegisterQuestions.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraBoundScript.h"
#include "scene/camera/CameraManager.h"
#include "scene/camera/SceneInteractionManager.h"
#include "scene/controller/BasePorts.h"
#include "scene/controller/Scenery.h"
#include "scene/grid/GroundManager.h"
#include "state/SceneState.h"
#include "state/ServerBoot.h"
#include "telemetry/survey/FeedbackSurvey.h"
#include "tutorial/RegisterTutorial.h"

namespace {

// Passes the survey's two questions about reading on to QuestionSession's static functions, so
// that the survey needs only the SurveyReading interface.
class ReadingForSurvey final : public SurveyReading {
    bool IsShowingQuestionWindow() const override { return QuestionSession::IsShowingQuestionWindow(); }
    bool TTSEnabled() const override { return QuestionSession::TTSEnabled(); }
};

/// Tiers are reached in the middle of reading. Their toasts wait until nothing covers the base.
Routine AnnounceTiers() {
    // Both conditions must be false at once: a question window that closes over an open menu still
    // holds the toasts back.
    co_await WaitWhile([] { return UIManager::MenuOpen() || QuestionSession::IsShowingQuestionWindow(); });
    NotifAlertController::PlayQueue();
}

void BuildMainScene(Object& scene, const FeatureAnswers& answers) {
    const auto part = [&](const char* name) { return Object::Create(name, &scene); };

    part("Scenery")->Add<Scenery>();
    part("Ground")->Add<GroundManager>();
    part("ItemsContainer");
    part("ParticlesContainer");
    part("Spells")->Add<SpellManager>();

    const auto bounds = part("CameraBounds");
    bounds->position = Scenery::Middle;
    bounds->Add<CameraBoundScript>(Scenery::VisibleSize);
    part("CameraRig")->Add<CameraManager>();

    part("UIManager")->Add<UIManager>(ServerBoot(), answers);
    const auto questions = part("QuestionSession")->Add<QuestionSession>();
    // The routine runs on the UIManager, which may be gone when a question window closes, hence
    // the check.
    questions->OnQuestionWindowClosed.Add(questions.Get(), [] {
        if (UIManager::instance) UIManager::instance->StartRoutine(AnnounceTiers());
    });
    part("QuestionManager")->Add<QuestionManager>();
    part("AchievementManager")->Add<AchievementManager>();
    // Static, because the survey is given this object and goes on after the function has returned.
    static const ReadingForSurvey reading;
    part("FeedbackSurvey")
        ->Add<FeedbackSurvey>(reading, FeedbackSurvey::TemplateDisplayTime, FeedbackSurveyQuestions());

    SceneManager& base = *scene.Add<SceneManager>();
    // The features connect before Main is added, since Main's Start begins the loading that opens
    // the base.
    ConnectHudToBase(base);
    ConnectProgressionToBase(base);
    ConnectQuestionsToBase(base);
    ConnectTutorialToBase(base);
    ConnectBattleToBase(base);
    const Ref<BaseView> ports = scene.Add<BasePorts>();
    scene.Add<SceneInteractionManager>();
    base.battle = scene.Add<AttackManager>();
    scene.Add<Main>(ports);
    // A battle is watched without a touch, and moves too much to be shown at less than the full rate.
    scene.Add<RestingPace>([] { return Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL; });
}

} // namespace

void RegisterMainScene(const FeatureAnswers& answers) {
    Templates::Register("MainScene", "", [&answers](Object& scene) { BuildMainScene(scene, answers); });
}
