/*
 * Prepares one variant's list of steps and plays it as a chain of events. Setup copies the
 * settings and their actions, picks the list and links each step to the next. A step that calls
 * EndStep raises OnStepFinished, and the listener stores the progress and starts the following
 * step on the view's routines. Setup has to come before any step is played or resumed, because
 * until then no list is chosen.
 */
#include "tutorial/TutorialSettings.h"

#include "api/Player.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "net/SocketIOWrapper.h"
#include "telemetry/AnalyticsController.h"
#include "tutorial/TutorialView.h"

void TutorialStepAction::OnResume() {
    WasResumed = true;
    Log::Info("Resumed step");
}

void TutorialStepAction::EndStep(int step) {
    Log::Info("<color=#00FF00>[STEP {} FINISHED]</color>", step);
    OnStepFinished.Raise(step);
}

void TutorialSettings::Init() {
    // The copied lists still share their actions with the authored settings; replacing each
    // pointer here keeps listeners off the authored ones.
    for (auto* list : {&tutorialSteps, &experimentalSteps})
        for (TutorialStep& step : *list)
            if (step.action) step.action = step.action->Copy();
}

void TutorialSettings::SetTutorialVariant(const std::string& variant) {
    Log::Info("Setting Tutorial Variant to: {}", variant);
    // An unknown name leaves the list as it was. After Setup has cleared it, that means zero
    // steps, and GetStepById throws for any id.
    if (variant == "default") TutorialSteps = &tutorialSteps;
    if (variant == "experimental") TutorialSteps = &experimentalSteps;
    CurrentTutorialVariant = variant;
}

void TutorialController::Setup(const TutorialSettings& settings, TutorialView& view,
                               const std::string& tutorialVariant) {
    _settings = settings;
    // The copied pointer may still lead into the caller's lists, so it is cleared and then chosen
    // anew among this object's own. That pointer and the listeners' captured `this` require the
    // controller to stay at its address after Setup.
    _settings.TutorialSteps = nullptr;
    _settings.Init();
    _settings.SetTutorialVariant(tutorialVariant);
    _view = &view;
    for (auto* list : {&_settings.tutorialSteps, &_settings.experimentalSteps})
        for (TutorialStep& step : *list)
            if (step.action) step.action->view = &view;
    ConcatenateSteps();
}

void TutorialController::ConcatenateSteps() {
    if (!_settings.TutorialSteps) return;
    const auto& steps = *_settings.TutorialSteps;
    // With seven steps, the actions at positions 0 to 5 start their successor and the one at
    // position 6 ends the tutorial.
    for (std::size_t position = 1; position < steps.size(); ++position) {
        if (TutorialStepAction* action = steps[position - 1].action.get())
            action->OnStepFinished.Add(action, [this](int step) { PlayNextStep(step); });
    }
    // A list whose last step ends as the others do ends the tutorial there, so that nobody waits for a step that the
    // list does not hold.
    if (TutorialStepAction* last = steps.empty() ? nullptr : steps.back().action.get())
        last->OnStepFinished.Add(last, [this](int) { _view->EndTutorial(); });
}

void TutorialController::PlayNextStep(int currentStepIndex) {
    Player::SetTutorialStep(currentStepIndex + 1);
    AnalyticsController::TutorialStepEnd(currentStepIndex);
    TutorialView::AdvanceStep();
    // What the last step earned has been announced; the next one starts on a clear screen.
    if (const auto banner = Session::Read<PointsBannerShown>().banner) banner->Close();
    PlayTutorialStep(currentStepIndex + 1);
}

TutorialStepAction& TutorialController::GetStepById(int stepId) {
    // Step ids count from 1, so id 3 reads position 2. The range is tested first, which keeps the
    // index valid.
    if (stepId < 1 || static_cast<std::size_t>(stepId) > StepCount() ||
        !(*_settings.TutorialSteps)[stepId - 1].action) {
        throw TutorialStepDoesNotExistsException(stepId);
    }
    return *(*_settings.TutorialSteps)[stepId - 1].action;
}

void TutorialController::PlayTutorialStep(int stepId) {
    // The lookup comes first, so an id without a step throws before its start is reported.
    TutorialStepAction& action = GetStepById(stepId);
    AnalyticsController::TutorialStep(stepId);
    Play(action);
}

void TutorialController::ResumeStep(int step) {
    TutorialStepAction& action = GetStepById(step);
    AnalyticsController::TutorialResume(step);
    action.OnResume();
}

void TutorialController::EndTutorial() {
    AnalyticsController::TutorialStepEnd(TutorialView::CurrentStep());
}

void TutorialController::Play(TutorialStepAction& step) {
    _view->StartRoutine(step.Execute());
}
