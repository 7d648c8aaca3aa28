#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

namespace Brimwold::Education {
class QuestionWindowCreator;
struct AnswerOutcome;
} // namespace Brimwold::Education

/// The game's side of reading: it opens question windows, and turns answers into streaks, amulets, reward boxes and
/// game minutes. A run is the questions answered one after another, and what it earns is paid out when the player goes
/// back to the base. An answer whose verdict arrives after that is paid out on arrival.
///
/// It lives in "MainScene". Everything is static, and harmless while no base is loaded.
class QuestionSession : public Component {
public:
    static inline Ref<QuestionSession> instance;
    /// The game minutes that one correct answer earns.
    static constexpr int PointsToDecrease = 60;

    /// When a run has been asked for, and when it has ended. They go with the session, and so with its base.
    Event<> OnQuestionWindowOpened;
    Event<> OnQuestionWindowClosed;
    /// Whether a question of the tutorial was answered rightly. It goes with the session, and so with its base.
    Event<bool> OnTutorialQuestionAnswered;

    static void ShowNewQuestionWindow();
    static void ShowNewQuestionWindowTutorial();
    static void ShowSinglePlayerQuestionWindow(int passageId);
    static void CloseQuestionWindow();
    /// Also while the question is still on its way.
    static bool IsShowingQuestionWindow();

    /// Asks whether this player may have texts read aloud.
    static void FetchTTSButtonVisibility();
    static bool TTSEnabled() { return !instance || instance->ttsEnabled; }

    /// What the older question window reports: the verdict with the service's streak, and its closing.
    static void OlderQuestionAnswered(bool isCorrect, int streak);
    static void OlderWindowClosed();
    /// The older window's verdict on a campaign passage's question, and on a question of the tutorial.
    static void OlderPassageAnswered(int passageId, bool isCorrect);
    static void OlderTutorialAnswered(bool isCorrect);
    /// Whether the question on screen is the tutorial's, which is marked on the device alone.
    static bool IsTutorialRun() { return instance && instance->run == Run::Tutorial; }

    static bool ShouldShowRewardBox() { return instance && instance->queuedRewards != 0; }
    /// The minutes earned and not yet applied, which are then the caller's to apply.
    static int TakeAdvanceOnClose();

private:
    using AnswerOutcome = Brimwold::Education::AnswerOutcome;
    enum class Run { None, Default, Older, Tutorial, SinglePlayer };

    void Awake() override;
    bool Begin(Run kind);
    void ShowTutorialQuestion(bool autoClose);

    void HandleQuestionAnswered(const AnswerOutcome& outcome);
    /// Stores the streak and books what a verdict earns, whichever window gave it. Returns the minutes.
    int Book(bool isCorrect, int streak);
    void HandleTutorialQuestionAnswered(bool isCorrect);
    void HandleSinglePlayerQuestionAnswered(const AnswerOutcome& outcome);
    /// What a campaign passage's verdict does, whichever window gave it.
    void BookPassage(int passageId, bool isCorrect);
    /// Opens the older window for the tutorial's question, or for a campaign passage's.
    static bool OpenOlderWindow();
    void HandleOnQuestionWindowClosed();

    void PayOut();
    Routine OpenQueuedBoxes();

    Ref<Brimwold::Education::QuestionWindowCreator> creator;
    Run run = Run::None;
    int advanceOnClose = 0;
    int queuedRewards = 0;
    RoutineHandle openingBoxes;
    bool ttsEnabled = true;
    bool ttsButtonClicked = false;
    bool shouldCloseQWAuto = false;
};
