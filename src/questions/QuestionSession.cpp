/*
 * Turns verdicts from question windows into rewards for the base. A run starts through `Begin`,
 * which refuses a second one, and the window comes either from the creator or from the older
 * window script. Verdicts reach the `Handle...` and `Older...` methods, where ordinary and
 * campaign answers add to `advanceOnClose` and, for ordinary ones, `queuedRewards`; tutorial
 * answers act at once. When the window closes, `run` falls back to `None` and `PayOut` applies
 * what has gathered. A verdict that finds `run` already at `None` has missed that moment, so its
 * handler calls `PayOut` itself.
 */
#include "questions/QuestionSession.h"

#include "api/Player.h"
#include "api/PlayerMetrics.h"
#include "api/PlayerSettings.h"
#include "api/RewardBox.h"
#include "api/World.h"
#include "core/Config.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/util/Logging.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Error.h"
#include "engine/text/Numbers.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "hud/rewards/RewardWindowScript.h"
#include "net/APIUtils.h"
#include "net/SocketIOWrapper.h"
#include "progression/season/Season.h"
#include "questions/QuestionManager.h"
#include "questions/QuestionWindowCreator.h"
#include "questions/TutorialQuestions.h"
#include "questions/older/QuestionWindowScript.h"
#include "questions/summary/SummaryOverlayScript.h"
#include "questions/window/QuestionWindow.h"
#include "scene/SceneManager.h"
#include "scene/SceneTimeManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/providers/GameMetrics.h"

using Brimwold::Education::QuestionWindowCreator;

namespace {

constexpr float AlertSeconds = 10;

bool PrefersOlderWindow() {
    return Config::Get("question_window") == "older";
}

// Each of the three records is guarded separately, so a missing question log or run does not keep
// the answer out of the player's own totals. Tutorial answers do not come through here.
void CountAnswer(bool isCorrect) {
    if (auto* log = PlayerMetrics::CurrentQuestion()) log->correct = isCorrect;
    if (auto* run = PlayerMetrics::Run()) {
        PlayerMetrics::EducationData& session = run->currentSession.educationData;
        ++session.numQuestions;
        ++(isCorrect ? session.numCorrect : session.numIncorrect);
    }
    if (auto* player = Player::Edit()) {
        ++player->edData.numQuestions;
        if (isCorrect) ++player->edData.numCorrect;
    }
}

// Read afresh for each window, so a change of `questionIndex` after an answer is seen when the
// next question is asked.
Brimwold::Education::Question TutorialQuestion() {
    const TutorialQuestions& asked = Session::Read<TutorialQuestions>();
    if (!asked.questions.empty()) Log::Info("[TUT]: GETTING QUESTION WITH INDEX {}", asked.questionIndex);
    return asked.Current();
}

} // namespace

// The static methods do nothing useful until this has set `instance`. The creator sits on the same
// object and reports back only through these events, so a handler left out here means that kind of
// answer earns nothing.
void QuestionSession::Awake() {
    instance = this;
    creator = GetObject().Add<QuestionWindowCreator>();
    creator->Initialize(APIUtils::getCurrentEducationUserId());
    creator->OnQuestionAswered.Add(this, &QuestionSession::HandleQuestionAnswered);
    creator->OnQuestionAnsweredTutorial.Add(this, &QuestionSession::HandleTutorialQuestionAnswered);
    creator->OnQuestionAnsweredSinglePlayer.Add(this, &QuestionSession::HandleSinglePlayerQuestionAnswered);
    creator->OnGoToNextQuestionTutorial.Add(this, [this] { ShowTutorialQuestion(false); });
    creator->OnTTSButtonClicked.Add(this, [this] { ttsButtonClicked = true; });
    creator->OnBackToGame.Add(this, &QuestionSession::HandleOnQuestionWindowClosed);
    // Whether it was the first question of a run or a later one, the child keeps what the run earned and is asked
    // to try again.
    creator->OnQuestionRetrievalError.Add(this, [] {
        UIManager::ShowAlert(
            "Error: Cannot load the next question. Please check your internet connection and try again.", AlertSeconds);
    });
    creator->OnSubmissionError.Add(this, [] {
        UIManager::ShowAlert("Your answer could not be sent. Please check your internet connection and try again.",
                             AlertSeconds);
    });
}

// The guard that keeps runs from overlapping. `run` is set before any window exists, so a second
// tap while the question is still loading is refused as well. Whoever gets true must see to it
// that `run` returns to `None`, or no question can be opened again.
bool QuestionSession::Begin(Run kind) {
    if (run != Run::None) return false;
    run = kind;
    SoundManager::PlayMenuSound();
    return true;
}

// Expects that `Begin` has succeeded. If the window does not open, no closing will ever be
// reported, so the run is ended here.
bool QuestionSession::OpenOlderWindow() {
    if (UIManager::Open("QuestionWindowScript")) return true;
    instance->run = Run::None;
    return false;
}

void QuestionSession::ShowNewQuestionWindow() {
    // A school may prefer the older window, with its lessons and highlight questions.
    if (PrefersOlderWindow()) {
        // `Begin` stands last because it changes state: were the manager missing after it, the run
        // would stay marked as open with no window to end it.
        if (!instance || !QuestionManager::instance || !instance->Begin(Run::Older)) return;
        if (!OpenOlderWindow()) return;
        Player::UpdateLearnerData();
        return instance->OnQuestionWindowOpened.Raise();
    }
    if (!instance || !instance->Begin(Run::Default)) return;
    if (const auto barracks = UIManager::Find("TrainTroopsWindow")) barracks->Close();
    // Until the remote config is ready the last known value stays in force, which is false at
    // first. Once it is ready, only the value "1" turns automatic closing on.
    if (GameMetrics::IsRemoteConfigReady())
        instance->shouldCloseQWAuto = GameMetrics::GetRemoteConfigValue("QWAutoClose", "0") == "1";
    else
        BrimwoldLogger::LogError("REMOTE CONFIG NOT READY " + FormatBool(instance->shouldCloseQWAuto));

    Log::Info("Loading Question...");
    instance->creator->Create(
        APIUtils::getCurrentEducationUserId(), Player::Read().playerID,
        {.closeAfterAnswer = instance->shouldCloseQWAuto, .ttsEnabled = instance->ttsEnabled, .showsStreak = true});
    Player::UpdateLearnerData();
    instance->OnQuestionWindowOpened.Raise();
}

void QuestionSession::ShowNewQuestionWindowTutorial() {
    // At this step the tutorial asks several questions in a row.
    constexpr int StepWithManyQuestions = 3;
    // `Begin` comes before the choice of window, so each way out below that opens no window has to
    // reset `run`.
    if (!instance || !instance->Begin(Run::Tutorial)) return;
    QHEventManger::Raise<&GameEvents::OnTutorialQuestionWindowOpened>();
    if (PrefersOlderWindow() && QuestionManager::instance) {
        // The older window asks the tutorial's own question, and marks it on the device.
        try {
            // Both finding the question and handing it over may throw. The run has already begun
            // by then, hence the reset in the handler.
            QuestionManager::instance->TakeQuestion(TutorialQuestion());
        } catch (const Error& error) {
            Log::Error("The tutorial's question cannot be asked: {}", error.what());
            instance->run = Run::None;
            return UIManager::ShowAlert("Error: This question cannot be shown. Please try again later.", AlertSeconds);
        }
        OpenOlderWindow();
        return;
    }
    const TutorialProgress* tutorial = TutorialProgress::Current();
    // The window closes by itself after the answer, except at step 3, where it stays so that the
    // player can go on to the next question. With no tutorial progress at all it closes by itself
    // too.
    instance->ShowTutorialQuestion(!tutorial || tutorial->CurrentStep() != StepWithManyQuestions);
}

void QuestionSession::ShowTutorialQuestion(bool autoClose) {
    creator->CreateTutorialWindow(TutorialQuestion(), {.closeAfterAnswer = autoClose, .isTutorial = true});
}

void QuestionSession::ShowSinglePlayerQuestionWindow(int passageId) {
    if (!instance || !instance->Begin(Run::SinglePlayer)) return;
    // Unlike an ordinary run, a missing manager does not cancel the request here: the creator's
    // window is used instead.
    if (PrefersOlderWindow() && QuestionManager::instance) {
        QuestionManager::instance->GetPassageQuestion(passageId, true);
        OpenOlderWindow();
        return;
    }
    // A passage run is a single question. The creator attaches no handler for a next one to this
    // window, so it is told to close after the answer.
    instance->creator->CreateSinglePlayerWindow(passageId, APIUtils::getCurrentEducationUserId(),
                                                {.closeAfterAnswer = true, .ttsEnabled = instance->ttsEnabled});
}

// Either way `run` is not touched here. It is reset when the closing is reported, through
// `OlderWindowClosed` or the creator's `OnBackToGame`.
void QuestionSession::CloseQuestionWindow() {
    if (!instance) return;
    if (QuestionWindowScript::instance) return QuestionWindowScript::instance->Close();
    instance->creator->ForceClose();
}

bool QuestionSession::IsShowingQuestionWindow() {
    return instance && instance->run != Run::None;
}

// Reading also clears, so the same minutes cannot be applied twice: with 120 waiting, the first
// call returns 120 and the next 0.
int QuestionSession::TakeAdvanceOnClose() {
    return instance ? std::exchange(instance->advanceOnClose, 0) : 0;
}

void QuestionSession::FetchTTSButtonVisibility() {
    if (!instance) return;
    // The reply may come after the base has been left. `WhileAlive` ties the callback to this
    // session, which is why `instance` is used inside without a check. With no settings in the
    // reply, `ttsEnabled` keeps its value.
    PlayerSettings::GetPlayerSettings("general", instance->WhileAlive([](const std::optional<Json>& settings) {
        if (!settings) return;
        instance->ttsEnabled = BoolField(Field(*settings, "general"), "ttsEnabled", true);
        Log::Info("Setting TTS visible: {}", FormatBool(instance->ttsEnabled));
    }));
}

void QuestionSession::HandleQuestionAnswered(const AnswerOutcome& outcome) {
    Log::Info("Question has been answered {}", FormatBool(outcome.isCorrect));
    const int streak = outcome.isCorrect ? outcome.streak : 0;
    // Later answers may have been scored before a slow one, and the creator knows where they left the streak.
    const int minutes = Book(outcome.isCorrect, outcome.window ? streak : creator->Streak());
    if (outcome.window)
        outcome.window->InjectElement<SummaryOverlayScript>("SummaryOverlay")
            ->ShowSummary(outcome.isCorrect, streak, minutes);
    // The player has already gone back to the base, and the payout at closing ran without this
    // answer.
    if (run == Run::None) PayOut();
}

void QuestionSession::OlderQuestionAnswered(bool isCorrect, int streak) {
    if (!instance) return;
    Log::Info("Question has been answered {}", FormatBool(isCorrect));
    instance->Book(isCorrect, isCorrect ? streak : 0);
    if (instance->run == Run::None) instance->PayOut();
}

// A default run belongs to the creator's window, whose closing arrives through `OnBackToGame`, so
// the older window must not end it. With no run open there is nothing to pay out either.
void QuestionSession::OlderWindowClosed() {
    if (instance && instance->run != Run::None && instance->run != Run::Default)
        instance->HandleOnQuestionWindowClosed();
}

void QuestionSession::OlderPassageAnswered(int passageId, bool isCorrect) {
    if (!instance) return;
    instance->BookPassage(passageId, isCorrect);
    PlayerMetrics::SendQuestionLog();
    ResourceOverlay::UpdateAttackInfo();
    if (instance->run == Run::None) instance->PayOut();
}

void QuestionSession::OlderTutorialAnswered(bool isCorrect) {
    if (instance) instance->HandleTutorialQuestionAnswered(isCorrect);
}

// A right answer earns 60 minutes, or 120 under a time boost, and a wrong one 0. The minutes only
// gather here: one plain and one boosted right answer leave 180 in `advanceOnClose`, which
// `PayOut` applies in one go.
int QuestionSession::Book(bool isCorrect, int streak) {
    CountAnswer(isCorrect);
    const int minutes = isCorrect ? PointsToDecrease * (Session::Read<SceneState>().IsTimeBoostActive() ? 2 : 1) : 0;
    DataBaseManager::SetQStreak(streak);
    advanceOnClose += minutes;
    if (isCorrect) {
        Season::AddAmulets(1);
        RewardBox::IncrementWeeklyReward();
    }
    // Zero is a multiple of every number, so without the first test each wrong answer, which
    // resets the streak, would queue a box.
    if (streak > 0 && streak % Constants::reward_q_streak == 0) {
        Log::Info("Queuing Reward!");
        ++queuedRewards;
    }
    if (streak > 1) SocketIOWrapper::SendLeaderboardEventNoNotification("STREAK_INCREMENTED_BEYOND_5", true);
    // Comes after the minutes are worked out, so the answer that uses up the boost is still
    // doubled. Wrong answers use it up as well.
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->ReduceTimeBoost();
    return minutes;
}

// The tutorial skips `Book`: no streak, amulet or statistics, and the clock moves at once instead
// of at closing. The index moves on only after a right answer.
void QuestionSession::HandleTutorialQuestionAnswered(bool isCorrect) {
    Log::Info("Tutorial Question Answered {}", FormatBool(isCorrect));
    if (isCorrect) {
        RewardBox::IncrementWeeklyReward();
        if (TutorialQuestions* asked = Session::CurrentPart<TutorialQuestions>()) ++asked->questionIndex;
        SceneTimeManager::AdvanceGameClock(PointsToDecrease);
    }
    OnTutorialQuestionAnswered.Raise(isCorrect);
}

void QuestionSession::HandleSinglePlayerQuestionAnswered(const AnswerOutcome& outcome) {
    const Brimwold::Education::Question& question = outcome.question;
    // The passage can be read unchecked because `FetchSinglePlayerQuestion` turns away a question
    // without one. The outcome also arrives when the submission failed, so progress in the
    // campaign does not depend on the service taking the answer.
    const int passageId = question.passage->id;
    BookPassage(passageId, outcome.isCorrect);
    AnalyticsController::SendQuestionAttempt(
        {question.question.id, passageId, question.assignmentId, question.questionType, ttsButtonClicked},
        outcome.isCorrect, 0);
    // Has to follow `BookPassage`, which writes the verdict into the current question's log.
    PlayerMetrics::SendQuestionLog();
    ResourceOverlay::UpdateAttackInfo();
    if (run == Run::None) PayOut();
}

// Passages earn no amulets, boxes or stored streak. They add minutes only when the manager's
// `moveClock` is set.
void QuestionSession::BookPassage(int passageId, bool isCorrect) {
    World::UpdateLevelProgress(passageId, passageId, isCorrect);
    CountAnswer(isCorrect);
    if (isCorrect) {
        AnalyticsController::SPChapterRead(std::to_string(passageId), Player::GetReadinglevel(false));
        if (QuestionManager::instance->moveClock) advanceOnClose += PointsToDecrease;
    }
}

void QuestionSession::HandleOnQuestionWindowClosed() {
    // Reset before anything else, so that a listener to `OnQuestionWindowClosed` can start the
    // next run and later verdicts know that they are late.
    const Run ended = std::exchange(run, Run::None);
    if (ended == Run::Default || ended == Run::Older) AnalyticsController::ExitQW();
    ttsButtonClicked = ended == Run::Tutorial;
    PayOut();
    if (ended == Run::Default || ended == Run::Older) OnQuestionWindowClosed.Raise();
}

// Can be called repeatedly, since both the minutes and the queue are emptied as they are paid.
// Boxes earned before part one of the tutorial is finished stay queued for a later payout, while
// the minutes are applied right away.
void QuestionSession::PayOut() {
    const TutorialProgress* tutorial = TutorialProgress::Current();
    // One routine is enough: it rereads `queuedRewards` on every turn, so a box queued while it
    // runs is picked up too. A second one would compete for the same reward window.
    if ((!tutorial || tutorial->FinishedPartOne()) && !openingBoxes.IsRunning() && !Application::IsQuitting())
        openingBoxes = StartRoutine(OpenQueuedBoxes());
    if (const int minutes = TakeAdvanceOnClose(); minutes > 0) SceneTimeManager::AdvanceGameClock(minutes);
    SceneManager::SetTimeBoostUI();
}

Routine QuestionSession::OpenQueuedBoxes() {
    // The count drops only after a box's turn, so `ShouldShowRewardBox` stays true while boxes
    // wait. With two queued, the first opens at once and the second when that window is gone.
    for (; queuedRewards > 0; --queuedRewards) {
        // All reward windows draw on one pair of prizes, so each box waits for the one before it.
        co_await WaitWhile([] { return UIManager::Find("RewardWindow") || UIManager::Find("SummerRewardWindow"); });
        Log::Info("Showing REWARD FOR STREAK");
        if (const auto window = UIManager::Open<RewardWindowScript>("RewardWindow")) window->InitBattleBoxes("streak");
    }
}
