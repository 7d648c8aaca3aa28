#pragma once

#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"
#include "questions/Marking.h"
#include "questions/window/AnswerFeedbackView.h"
#include "questions/window/QuestionTimeTracker.h"
#include "questions/window/ReadableTextPanel.h"
#include "questions/window/Sidebar.h"
#include "questions/window/WindowOptions.h"

namespace Brimwold::Education {

class QuestionRenderer;

/// One question on screen: its passage and the question itself on two pages, and the side bar that turns between them
/// and checks the answer. It is the same for every type of question; what differs is the QuestionRenderer below the
/// question's text. The window marks the answer itself, and leaves submitting and closing to its creator.
class QuestionWindow : public Element, public QuestionOnScreen {
public:
    Event<const AnswerQuestionData&, bool> OnQuestionAswered;
    Event<> GetNextQuestion;
    Event<> OnBackToGame;
    Event<> OnTTSButtonClicked;

    void Init(const Question& question, AnswerKey answerKey, WindowOptions windowOptions);
    void SetStreakAndTotalQuestions(int streak, int totalCorrect) { sideBar->SetStreak(streak, totalCorrect); }
    void IncrementAssignmentBar() { sideBar->IncrementAssignmentBar(); }
    void ShowGoToNextQuestionOption();

    /// Creates a template beside the verdict.
    template <class Script>
    Ref<Script> InjectElement(const std::string& name) {
        return Templates::Create<Script>(name, feedbackView->injectElementContainer);
    }

    const Question& CurrentQuestion() const { return currentQuestion; }
    bool CloseAfterAnswer() const { return options.closeAfterAnswer; }
    bool IsAnswerPartShown() const override { return questionPanel->IsActive(); }

private:
    void Awake() override;
    void SetUpPanels();
    void ShowPassage(bool show);
    void RefreshAnswerButton();
    void HandleAnswerOnClick();
    void ShowVerdict(bool isCorrect);
    Routine FinishTutorialAnswer(bool isCorrect);

    Question currentQuestion;
    AnswerKey key;
    WindowOptions options;
    bool answered = false;
    Ref<QuestionRenderer> questionRenderer;
    Ref<TextToSpeechPlayerWrapper> ttsPlayer;

    Child<Sidebar> sideBar{this, "Panel-Sidebar"};
    Child<AnswerFeedbackView> feedbackView{this, "Panel-CorrectAnswerFeedback"};
    Child<ReadableTextPanel> questionPanel{this, "Panel-Question"};
    Child<ReadableTextPanel> passagePanel{this, "Panel-Passage"};
    Child<Label> description{this, "Description"};
    Child<Label> title{this, "Title"};
    Child<Label> citation{this, "Citation"};
    Child<Object> answersContainer{this, "Answers"};
    Child<QuestionTimeTracker> tracker{this, "Tracker"};
};

} // namespace Brimwold::Education
