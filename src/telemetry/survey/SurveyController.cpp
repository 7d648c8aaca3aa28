/*
 * Leads the player through the questions and posts the ratings to the audit trail as a single
 * event. DisplayNextQuestion gives the view a confirm callback for the current question; the
 * callback records the rating, then shows the next question or closes the view and sends the
 * answers. Closing early arrives through OnSurveySkipped instead. Both endings stop listening for
 * that event before they post through the shared Send.
 */
#include "telemetry/survey/SurveyController.h"

#include "api/AuditTrails.h"
#include "api/Player.h"
#include "engine/http/Http.h"
#include "engine/runtime/Log.h"
#include "net/Masking.h"
#include "telemetry/AnalyticsDispatcher.h"

SendSurveyAnswersException::SendSurveyAnswersException(int status, const std::string& answer)
    : std::runtime_error(fmt::format("Failed to save survey answers with status code {} and response {}",
                                     Http::StatusName(status), answer)) {}

namespace MainScene::Features::FeedbackSurvey::Domain {

namespace {

// Answers are keyed by question text, as in {"Are the stories fun to read?": 4}, so a repeated
// text would keep only its last rating.
Json Details(const std::string& playerName, const std::vector<QuestionAnswerKeyPair>& answers) {
    Json byQuestion = Json::object();
    for (const auto& [question, answer] : answers) byQuestion[question] = answer;
    return {{"playerName", playerName}, {"answers", byQuestion}};
}

} // namespace

SurveyController::SurveyController(ISurveyView& view, std::vector<SurveyQuestion> questions)
    : _view(&view), _survey(std::move(questions)) {
    // Guarantees that DisplayNextQuestion finds a question at index 0.
    if (_survey.GetQuestions().empty()) throw std::invalid_argument("A survey asks at least one question.");
    _view->OnSurveySkipped.Add(this, &SurveyController::HandleSkipped);
}

void SurveyController::DisplayNextQuestion() {
    const auto& questions = _survey.GetQuestions();
    // The callbacks capture this copy because the member has already moved on when they run. With
    // four questions, the first call shows index 0 and leaves 1; index 3 takes the last branch.
    const auto index = static_cast<std::size_t>(_currentQuestionIndex);
    _view->SetQuestion(questions.at(index));
    if (index + 1 < questions.size()) {
        _view->SetOnRateButtonPressedListener(
            [this, index](int rating) {
                Record(index, rating);
                DisplayNextQuestion();
            },
            "NEXT");
        ++_currentQuestionIndex;
    } else {
        _view->SetOnRateButtonPressedListener(
            [this, index](int rating) {
                Record(index, rating);
                // Removed before closing, so a completed survey cannot also be stored as skipped.
                _view->OnSurveySkipped.Remove(this);
                _view->Close();
                SendAnswers();
            },
            "DONE");
    }
}

void SurveyController::Record(std::size_t question, int rating) {
    _responsesRecord.push_back({_survey.GetQuestions().at(question).QuestionText(), rating});
    // Every question reports its own number, the last one too.
    AnalyticsDispatcher::SendEvent(fmt::format("FeedbackSurvey:Question:{}:{}", question + 1, rating));
}

void SurveyController::SendAnswers() {
    Send(AuditTrails::Events::FeedbackSurveyAnswered, "FeedbackSurvey:Completed",
         "Audit Trails Survey Answers Save API error. Status {} | Response: {}");
}

void SurveyController::HandleSkipped() {
    // Only confirmed ratings are in the record: closing on the third question sends two answers,
    // and closing on the first sends none.
    _view->OnSurveySkipped.Remove(this);
    Send(AuditTrails::Events::FeedbackSurveySkipped, "FeedbackSurvey:Skipped",
         "Audit Trails Survey Skipped Save API error. Status {} | Response: {}");
}

// The callback keeps `reported` and `failure` as bare pointers until the server answers, so
// callers must pass text that lives that long, such as string literals. `failure` needs two
// placeholders, for the status name and the masked answer.
void SurveyController::Send(const char* event, const char* reported, const char* failure) const {
    // Compared as string_view to match the text; comparing the pointers would compare addresses.
    const bool skipped = std::string_view(event) == AuditTrails::Events::FeedbackSurveySkipped;
    // The answer needs nothing of the controller, which may be gone with its scene by then.
    AuditTrails::RegisterEvent(
        event, Details(Player::GetUsername(), _responsesRecord),
        [reported, failure, skipped](int status, const std::string& answer) {
            // Only 201 counts as stored. Anything else is reported to analytics first, since the
            // throw ends the callback.
            if (status != 201) {
                AnalyticsDispatcher::SendErrorEvent(
                    "", Brimwold::Analytics::SeverityLevel::Error,
                    fmt::format(fmt::runtime(failure), Http::StatusName(status), MaskSecrets(answer)));
                throw SendSurveyAnswersException(status, MaskSecrets(answer));
            }
            AnalyticsDispatcher::SendEvent(reported);
            if (skipped) Log::Info("Survey feedback answers saved successfully.");
        });
}

} // namespace MainScene::Features::FeedbackSurvey::Domain
