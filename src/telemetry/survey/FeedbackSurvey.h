#pragma once

#include "core/util/ClassSingleton.h"
#include "telemetry/survey/Survey.h"

namespace MainScene::Features::FeedbackSurvey {
namespace Domain {
class SurveyController;
}
namespace Presentation {
class SurveyPanel;
}
} // namespace MainScene::Features::FeedbackSurvey

/// What the survey must know of reading before it may open.
class SurveyReading {
public:
    virtual bool IsShowingQuestionWindow() const = 0;
    /// A child who has texts read aloud is never asked: the survey has no voice.
    virtual bool TTSEnabled() const = 0;

protected:
    ~SurveyReading() = default;
};

/// Asks the feedback survey once in a visit to the base: after a stretch of play, at the first moment when the child
/// has been left in peace for ten seconds (no menu, no battle or replay, no question, no tutorial). A child who has
/// answered it before, or who has texts read aloud, is not asked.
///
/// The play time is the template's, unless the client configuration's "feedback_survey_after" gives other seconds.
class FeedbackSurvey : public ClassSingleton<FeedbackSurvey> {
public:
    FeedbackSurvey(const SurveyReading& reading, float surveyDisplayTime, std::vector<SurveyQuestion> questions);
    ~FeedbackSurvey() override;

    static constexpr float QuietSeconds = 10;
    static constexpr float TemplateDisplayTime = 600;

    bool ConditionsToShowAreMet() const;
    Routine ShowSurvey();

private:
    void Awake() override;
    void Update() override;
    void RemoveSelf();

    const SurveyReading& _reading;
    float _surveyDisplayTime;
    std::vector<SurveyQuestion> _surveyQuestions;
    const char* _feedbackSurveyWindow = "FeedbackSurveyWindow";
    Ref<MainScene::Features::FeedbackSurvey::Presentation::SurveyPanel> _surveyPanel;
    std::unique_ptr<MainScene::Features::FeedbackSurvey::Domain::SurveyController> _controller;
    float _idleTime = 0;
    bool _mustShowSurvey = false;
    bool _surveyShown = false;
    float _timeMeetingConditions = 0;
    bool _hasBeenDestroyed = false;
    std::optional<RoutineHandle> _showRoutine;
};
