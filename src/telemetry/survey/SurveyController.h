#pragma once

#include "telemetry/survey/Survey.h"

namespace MainScene::Features::FeedbackSurvey::Domain {

/// Steps through the survey's questions one rating at a time, and stores what the player said as one audit event on
/// our server: the answers when the last question is confirmed, or the answers so far when the window is closed early.
/// Each question's rating is also reported to analytics under its number, counted from 1.
class SurveyController : public Owner {
public:
    SurveyController(ISurveyView& view, std::vector<SurveyQuestion> questions);

    void DisplayNextQuestion();

private:
    void Record(std::size_t question, int rating);
    void SendAnswers();
    void HandleSkipped();
    /// Posts the answers under `event`; analytics hear `reported` when the server keeps them.
    void Send(const char* event, const char* reported, const char* failure) const;

    ISurveyView* _view;
    Survey _survey;
    int _currentQuestionIndex = 0;
    std::vector<QuestionAnswerKeyPair> _responsesRecord;
};

} // namespace MainScene::Features::FeedbackSurvey::Domain
