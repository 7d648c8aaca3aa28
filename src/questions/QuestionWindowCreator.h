#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "questions/InternalLogger.h"
#include "questions/service/Question.h"
#include "questions/window/WindowOptions.h"

class Error;
class WindowScript;

namespace Brimwold::Education {

class QuestionWindow;

/// An answer whose submission has finished.
struct AnswerOutcome {
    Question question;
    bool isCorrect = false;
    /// The streak that this answer reached.
    int streak = 0;
    /// Empty when the player has moved on in the meantime.
    Ref<QuestionWindow> window;
};

/// Owns the question on screen: fetches it, builds its window, submits the answer and reports what goes wrong. It knows
/// nothing of rewards; QuestionSession listens to it for those.
///
/// The windows of a run share one backdrop, which also shows while the next question is on its way. A reply belongs to
/// the window that asked for it, and never acts on a later one.
class QuestionWindowCreator : public Component {
public:
    /// Only for an answer that the service has taken.
    Event<const AnswerOutcome&> OnQuestionAswered;
    /// Also when the submission failed.
    Event<const AnswerOutcome&> OnQuestionAnsweredSinglePlayer;
    Event<bool> OnQuestionAnsweredTutorial;
    Event<> OnGoToNextQuestionTutorial;
    Event<> OnTTSButtonClicked;
    /// Once for each run, however it ends.
    Event<> OnBackToGame;
    /// These two follow the OnBackToGame of the run that they ended.
    Event<> OnQuestionRetrievalError;
    Event<> OnSubmissionError;

    void Initialize(const std::string& educationUserId);

    void Create(const std::string& educationUserId, const std::string& playerId, WindowOptions options);
    void CreateTutorialWindow(const Question& question, WindowOptions options);
    void CreateSinglePlayerWindow(int passageId, const std::string& educationUserId, WindowOptions options);
    /// Leaves for the game at once, also while a question is on its way.
    void ForceClose();

    /// The newest that the service has reported.
    int Streak() const { return streak; }

private:
    void BeginQuestion();
    Routine UpdateStreak();
    Routine FetchQuestion(WindowOptions options);
    Routine FetchSinglePlayerQuestion(int passageId, WindowOptions options);
    QuestionWindow& CreateWindow(const Question& question, WindowOptions options);
    void FailRetrieval(std::string_view report, const Error& error);

    Routine Submit(Ref<QuestionWindow> asker, AnswerQuestionData data, bool isCorrect);
    Routine SubmitSinglePlayer(Ref<QuestionWindow> asker, AnswerQuestionData data, bool isCorrect);
    void ReportFailedAnswer(const AnswerQuestionData& data, const Error& error);
    /// The text of a report to the team's chat.
    std::string Describe(std::string_view what, const Error& error) const;

    InternalLogger internalLogger{50};
    Ref<WindowScript> backdrop;
    Ref<QuestionWindow> currentQuestionWindow;
    RoutineHandle fetching;
    RoutineHandle updatingStreak;
    std::string userId;
    std::string educationId;
    int streak = 0;
    int totalCorrectAnswers = 0;
    /// Submissions are numbered, so that a reply which was overtaken cannot put the streak back.
    int answersSent = 0;
    int newestReply = 0;
};

} // namespace Brimwold::Education
