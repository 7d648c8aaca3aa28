/*
 * Decides when the feedback survey may open, then opens it and hands it to a SurveyController.
 * Awake looks up whether the player has answered before and removes the component if so. Update
 * meanwhile runs two clocks frame by frame: _idleTime until the survey is due, then
 * _timeMeetingConditions for an unbroken quiet stretch. When both are full it starts ShowSurvey,
 * once.
 */
#include "telemetry/survey/FeedbackSurvey.h"

#include "api/AuditTrails.h"
#include "api/Player.h"
#include "core/Config.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "state/SceneState.h"
#include "telemetry/survey/SurveyController.h"
#include "telemetry/survey/SurveyPanel.h"

using MainScene::Features::FeedbackSurvey::Domain::SurveyController;
using MainScene::Features::FeedbackSurvey::Presentation::SurveyPanel;

namespace {

constexpr auto AnsweredEvent = AuditTrails::Events::FeedbackSurveyAnswered;

// The setting "90" gives 90 seconds and "0" makes the survey due at once, while "-5" and "soon"
// log a warning and fall back to the template's time.
float ConfiguredDisplayTime(float templateTime) {
    const auto configured = Config::Get("feedback_survey_after");
    if (!configured) return templateTime;
    try {
        const float seconds = std::stof(*configured);
        if (seconds >= 0) return seconds;
    } catch (const std::exception&) {
    }
    Log::Warning("\"feedback_survey_after\" is no number of seconds: {}", *configured);
    return templateTime;
}

} // namespace

FeedbackSurvey::FeedbackSurvey(const SurveyReading& reading, float surveyDisplayTime,
                               std::vector<SurveyQuestion> questions)
    : _reading(reading),
      _surveyDisplayTime(ConfiguredDisplayTime(surveyDisplayTime)),
      _surveyQuestions(std::move(questions)) {}

// Defined here because the header only declares SurveyController, and unique_ptr needs the
// complete type to delete it.
FeedbackSurvey::~FeedbackSurvey() = default;

void FeedbackSurvey::Awake() {
    ClassSingleton::Awake();
    if (!IsAlive()) return;
    // A child who answered in an earlier visit is not asked again; one who closed it early is.
    AuditTrails::TryGetAuditTrailWithEventKey("players", AnsweredEvent, WhileAlive([this](const auto& trails) {
                                                  if (trails && !trails->empty()) {
                                                      Log::Info("[Survey] Skipping feedback survey, Reason: it was "
                                                                "already answered.");
                                                      return RemoveSelf();
                                                  }
                                                  Log::Info("User not tagged with: {}", AnsweredEvent);
                                              }));
}

bool FeedbackSurvey::ConditionsToShowAreMet() const {
    return !UIManager::MenuOpen() && Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL &&
           !_reading.IsShowingQuestionWindow() && !Player::IsInTutorial();
}

void FeedbackSurvey::Update() {
    // _showRoutine is never reset, so once the survey has been started this method does nothing
    // more.
    if (_showRoutine || _hasBeenDestroyed) return;
    // Play time counts whatever is on the screen, but quiet before the due time does not: with 600
    // seconds configured, the survey opens after about 610 at the earliest.
    if (_idleTime >= _surveyDisplayTime && !_surveyShown) {
        _mustShowSurvey = true;
    } else {
        _idleTime += Time::Delta;
        if (!_mustShowSurvey) {
            _timeMeetingConditions = 0;
            return;
        }
    }
    // A menu opened after nine quiet seconds sets the count back to zero, and a full stretch is
    // needed again.
    if (!ConditionsToShowAreMet()) {
        _timeMeetingConditions = 0;
        return;
    }
    // Checked only now, so a setting changed during play still counts.
    if (_reading.TTSEnabled()) return RemoveSelf();
    if (_timeMeetingConditions >= QuietSeconds) {
        _showRoutine = StartRoutine(ShowSurvey());
        _mustShowSurvey = false;
    } else {
        _timeMeetingConditions += Time::Delta;
    }
}

void FeedbackSurvey::RemoveSelf() {
    // Set before Destroy, so that Update and ShowSurvey do nothing should they still run.
    _hasBeenDestroyed = true;
    Destroy();
}

Routine FeedbackSurvey::ShowSurvey() {
    if (_hasBeenDestroyed) {
        co_await NextFrame();
        co_return;
    }
    _surveyPanel = UIManager::ShowWindow(_feedbackSurveyWindow).As<SurveyPanel>();
    if (!_surveyPanel) co_return;
    // Kept in a member because the callbacks it gives the panel point back to it, long after this
    // routine has ended.
    _controller = std::make_unique<SurveyController>(*_surveyPanel, _surveyQuestions);
    _controller->DisplayNextQuestion();
    _surveyShown = true;
}
