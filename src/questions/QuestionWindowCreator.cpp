/*
 * Takes a question from request to verdict. The `Create...` methods first call `BeginQuestion`,
 * which clears the last question and puts up the backdrop, then fetch a question or use the one
 * given, and `CreateWindow` builds its window inside the backdrop. Fetched questions send their
 * answer through `Submit` or `SubmitSinglePlayer`, whose outcome goes out as an event; tutorial
 * verdicts are passed on directly. `ForceClose` is the shared way out, for the player as well as
 * for failures. Code that resumes after a `co_await` must expect that the window it served is
 * gone.
 */
#include "questions/QuestionWindowCreator.h"

#include "api/platform/UserAPI.h"
#include "core/Config.h"
#include "core/util/CollectionUtils.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GiveBack.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "net/Masking.h"
#include "net/QuillhavenResponseProxy.h"
#include "questions/service/EducationAPI.h"
#include "questions/window/QuestionWindow.h"
#include "telemetry/Slackbot.h"

namespace Brimwold::Education {
namespace {

void LogFailure(const Error& error) {
    Log::Error("[QW] {}", MaskSecrets(error.what()));
}

} // namespace

void QuestionWindowCreator::Initialize(const std::string& educationUserId) {
    EducationAPI::GetInstance()->Init(Config::GetSelectedEnvionment(), QuillhavenResponseProxy::GetInstance());
    User::UserAPI::GetInstance()->Init(Config::GetSelectedEnvionment(), QuillhavenResponseProxy::GetInstance());
    // The reply fills in the streak that the first window can show; until then both numbers are 0.
    // `WhileAlive` is needed because the callback writes to this object.
    const auto remember = WhileAlive([this](const User::LearnerStats& stats) {
        streak = stats.streak;
        totalCorrectAnswers = stats.correctQuestionAttemptsCount;
    });
    User::UserAPI::GetInstance()->GetLearnerStatsAsync(educationUserId, remember, {});
}

// Serves the first question of a run and, through `GetNextQuestion`, each one after it. The two
// ids are kept because `Submit`, `Describe` and that next call need them later.
void QuestionWindowCreator::Create(const std::string& educationUserId, const std::string& playerId,
                                   WindowOptions options) {
    educationId = educationUserId;
    userId = playerId;
    internalLogger.Log(fmt::format("Creating qw with educationUserId: {} | userId: {} | isAutoCloseEnabled: {}",
                                   educationId, userId, FormatBool(options.closeAfterAnswer)));
    BeginQuestion();
    fetching = StartRoutine(FetchQuestion(options));
}

void QuestionWindowCreator::CreateSinglePlayerWindow(int passageId, const std::string& educationUserId,
                                                     WindowOptions options) {
    // In this mode `userId` holds the education id, and both the fetch and the submission of a
    // passage question send it. `Create` stores the player's id in the same field, so the meaning
    // depends on which of the two ran last.
    userId = educationUserId;
    BeginQuestion();
    internalLogger.Log("Creating SP window.");
    fetching = StartRoutine(FetchSinglePlayerQuestion(passageId, options));
}

// Nothing is fetched or submitted: the window's own verdict is the final one and is raised
// straight away.
void QuestionWindowCreator::CreateTutorialWindow(const Question& question, WindowOptions options) {
    BeginQuestion();
    try {
        QuestionWindow& window = CreateWindow(question, options);
        window.OnQuestionAswered.Add(
            this, [this](const AnswerQuestionData&, bool isCorrect) { OnQuestionAnsweredTutorial.Raise(isCorrect); });
        window.GetNextQuestion.Add(this, [this] { OnGoToNextQuestionTutorial.Raise(); });
    } catch (const Error& error) {
        FailRetrieval("Couldn't Instantiate the Question Window. ", error);
    }
}

void QuestionWindowCreator::ForceClose() {
    // Without a backdrop there is no run to leave. This makes a repeated call harmless and keeps
    // `OnBackToGame` to one per run.
    if (!backdrop) return;
    internalLogger.Log("Destroying loading background.");
    // Stopped before the backdrop goes, since a question arriving later would make `CreateWindow`
    // reach for a backdrop that no longer exists. Submissions are not held in `fetching`, so an
    // answer already sent still gets its verdict. The question window needs no separate step, as
    // it was created under the backdrop's object.
    fetching.Stop();
    backdrop->Destroy();
    // The window's text, pictures and objects leave free pages in the heap. What the scene graph holds for drawing it
    // stays: made again, it would hold up the next window by a frame or so.
    GiveBack::FreePages();
    OnBackToGame.Raise();
}

// Afterwards the backdrop exists, shows its waiting sign and holds no question, which is what
// `CreateWindow` relies on. Stopping the earlier fetch keeps its question from appearing on top of
// the new one.
void QuestionWindowCreator::BeginQuestion() {
    fetching.Stop();
    if (currentQuestionWindow) {
        internalLogger.Log("Close current qw.");
        currentQuestionWindow->Destroy();
    }
    // The backdrop is reused between the questions of a run, and the button's handler is added
    // only when it is new. Adding it for each question would make one click call `ForceClose`
    // several times.
    if (!backdrop) {
        backdrop = UIManager::Open("QuestionBackdrop");
        backdrop->GetObject().Require("GiveUp").GetOrAdd<Button>()->OnClick.Add(this,
                                                                                &QuestionWindowCreator::ForceClose);
    }
    backdrop->GetObject().Require("Waiting").SetActive(true);
}

Routine QuestionWindowCreator::UpdateStreak() {
    try {
        const User::LearnerStats stats = co_await User::UserAPI::GetInstance()->GetLearnerStats(educationId);
        internalLogger.Log("Updated streak");
        streak = stats.streak;
        totalCorrectAnswers = stats.correctQuestionAttemptsCount;
        // If the stats arrive before the question, there is no window yet, and `CreateWindow`
        // shows the fresh numbers later. A failure here is only reported; the question goes on
        // with the streak known so far.
        if (currentQuestionWindow) currentQuestionWindow->SetStreakAndTotalQuestions(streak, totalCorrectAnswers);
    } catch (const Error& error) {
        internalLogger.Log("Failed to update streak.");
        Slackbot::Send(Slackbot::QuestionErrors, Describe("Couldn't Retrieve learner stats from Backend. ", error));
        LogFailure(error);
    }
}

Routine QuestionWindowCreator::FetchQuestion(WindowOptions options) {
    // Both are asked for at once. The window shows the streak known so far, and the fresh one once it comes, so that
    // the child waits only for the question.
    updatingStreak.Stop();
    updatingStreak = StartRoutine(UpdateStreak());
    internalLogger.Log("Getting question...");
    // Declared outside the try block so that the handler can tell the two failures apart: still
    // empty means that the fetch failed, filled means that the window could not be built.
    std::optional<Question> question;
    try {
        question = co_await EducationAPI::GetInstance()->GetQuestion(educationId);
        internalLogger.Log(fmt::format("Got question: {}", question->question.id));
        QuestionWindow& window = CreateWindow(*question, options);
        window.OnQuestionAswered.Add(this, [this, &window](const AnswerQuestionData& data, bool isCorrect) {
            // The routine's handle is not kept, so closing the window or asking for the next
            // question does not stop the submission.
            StartRoutine(Submit(&window, data, isCorrect));
        });
        // Changed only after this window has been built with the original options. Automatic
        // closing thus applies to the first question alone; once the player asks for another, the
        // later windows stay open.
        options.closeAfterAnswer = false;
        window.GetNextQuestion.Add(this, [this, options] { Create(educationId, userId, options); });
    } catch (const Error& error) {
        if (!question) {
            internalLogger.Log("Failed to retrieve question.");
            Slackbot::Send(Slackbot::QuestionErrors, Describe("Couldn't Retrieve Question from Backend. ", error));
        }
        FailRetrieval("Couldn't Instantiate the Question Window. ", error);
    }
}

Routine QuestionWindowCreator::FetchSinglePlayerQuestion(int passageId, WindowOptions options) {
    std::optional<Question> question;
    try {
        question = co_await EducationAPI::GetInstance()->GetSinglePlayerModeQuestion(passageId, userId);
        // `SubmitSinglePlayer` and the session read the passage without checking, so a question
        // lacking one must not get a window. As `question` is filled by then, this case is
        // reported with the first of the two texts below.
        if (!question->passage) throw Error("The question has no passage");
        QuestionWindow& window = CreateWindow(*question, options);
        window.OnQuestionAswered.Add(this, [this, &window](const AnswerQuestionData& data, bool isCorrect) {
            StartRoutine(SubmitSinglePlayer(&window, data, isCorrect));
        });
    } catch (const Error& error) {
        internalLogger.Log("Error SP window. ");
        FailRetrieval(question ? "Couldn't Instantiate the Question Window. Single Player. "
                               : "Couldn't Retrieve Question from Backend. Single Player. ",
                      error);
    }
}

QuestionWindow& QuestionWindowCreator::CreateWindow(const Question& question, WindowOptions options) {
    // Decoded before anything on screen changes: if this throws, no window has been made and the
    // caller's handler closes the run.
    AnswerKey key = DecodeAnswer(question.question);
    internalLogger.Log("Showing new question window");
    backdrop->GetObject().Require("Waiting").SetActive(false);
    currentQuestionWindow = Templates::Create<QuestionWindow>("QuestionWindow", &backdrop->GetObject());
    QuestionWindow& window = *currentQuestionWindow;
    window.OnBackToGame.Add(this, &QuestionWindowCreator::ForceClose);
    window.OnTTSButtonClicked.Add(this, [this] { OnTTSButtonClicked.Raise(); });
    window.Init(question, std::move(key), options);
    window.SetStreakAndTotalQuestions(streak, totalCorrectAnswers);
    return window;
}

// The order matters to listeners: `ForceClose` raises `OnBackToGame` first, so the session has
// ended its run and paid out before it shows the alert.
void QuestionWindowCreator::FailRetrieval(std::string_view report, const Error& error) {
    Slackbot::Send(Slackbot::QuestionErrors, Describe(report, error));
    LogFailure(error);
    ForceClose();
    OnQuestionRetrievalError.Raise();
}

// `data` is taken by value because the routine outlives the event that passed it.
Routine QuestionWindowCreator::Submit(Ref<QuestionWindow> asker, AnswerQuestionData data, bool isCorrect) {
    // The question is copied while the window surely exists. After the `co_await` the window may
    // be gone, and `asker` is then empty.
    AnswerOutcome outcome{asker->CurrentQuestion(), isCorrect, 0, asker};
    internalLogger.Log(fmt::format("Click send answer for question ${}", data.questionId));
    data.playerId = userId;
    data.userId = educationId;
    const int number = ++answersSent;
    try {
        const AnswerResult result = co_await EducationAPI::GetInstance()->AnswerQuestion(data);
        internalLogger.Log("Send Answer succeed.");
        outcome.streak = result.streak;
        // Replies can overtake each other. If answers 1 and 2 are sent and the reply to 2 comes
        // first, `newestReply` becomes 2, and the reply to 1 fails the test (1 > 2) and leaves the
        // streak alone. Its own result still travels in `outcome.streak`.
        if (number > newestReply) {
            newestReply = number;
            streak = result.streak;
            totalCorrectAnswers = result.correctQuestionAttemptsCount;
        }
    } catch (const Error& error) {
        ReportFailedAnswer(data, error);
        // If the player has moved on, a later question may be on screen, and closing would throw
        // that one away. The error is raised in both cases, but no outcome is, so the answer earns
        // nothing.
        if (asker) ForceClose();
        OnSubmissionError.Raise();
        co_return;
    }
    if (asker) {
        asker->IncrementAssignmentBar();
        // Shows the newest streak known, not necessarily the one from this reply.
        asker->SetStreakAndTotalQuestions(streak, totalCorrectAnswers);
        if (!asker->CloseAfterAnswer()) asker->ShowGoToNextQuestionOption();
    }
    OnQuestionAswered.Raise(outcome);
}

Routine QuestionWindowCreator::SubmitSinglePlayer(Ref<QuestionWindow> asker, AnswerQuestionData data, bool isCorrect) {
    AnswerOutcome outcome{asker->CurrentQuestion(), isCorrect, 0, asker};
    internalLogger.Log("Handle send answer SP.");
    try {
        const SinglePlayerAnswerResult result = co_await EducationAPI::GetInstance()->AnswerSinglePlayerQuestion(
            outcome.question.passage->id, userId, data);
        Log::Info("Send Answer Success");
        // Reached only on success. After a failure `outcome.streak` stays 0 and the known streak
        // is unchanged, but the event below is still raised, so the passage counts for the player.
        outcome.streak = streak = result.correctInARow;
    } catch (const Error& error) {
        Slackbot::Send(Slackbot::AnswerErrors, Application::Version() + " " +
                                                   Describe("Error when answering a question. Single Player. ", error));
        LogFailure(error);
    }
    OnQuestionAnsweredSinglePlayer.Raise(outcome);
}

// The entries are written to `internalLogger` first and `SendErrorLogs` comes last, so that what
// is sent can include this failure.
void QuestionWindowCreator::ReportFailedAnswer(const AnswerQuestionData& data, const Error& error) {
    const std::string report = Describe("Error when answering a question.", error);
    internalLogger.Log(fmt::format("Error when answering question with ID {}.", data.questionId));
    internalLogger.Log("Error: " + report);
    internalLogger.Log(fmt::format("Data properties: {} {}, passage {:.1f} s, question {:.1f} s, {} clicks",
                                   data.questionType, data.questionId, data.passageTime, data.questionTime,
                                   data.clicks));
    Slackbot::Send(Slackbot::AnswerErrors, Application::Version() + " " + report);
    LogFailure(error);
    internalLogger.SendErrorLogs("Error in QW - LOGS:");
}

std::string QuestionWindowCreator::Describe(std::string_view what, const Error& error) const {
    // An error that carries data is unpacked for its details; otherwise its plain message is used.
    // Either text passes through `MaskSecrets` before it goes into the report.
    const std::string details =
        error.data.empty() ? error.what() : CollectionUtils::UnpackBrimwoldErrorException(error);
    return fmt::format("{} {} {}{}", userId, educationId, what, MaskSecrets(details));
}

} // namespace Brimwold::Education
