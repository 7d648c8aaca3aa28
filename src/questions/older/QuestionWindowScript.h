#pragma once

#include "core/windows/WindowScript.h"
#include "engine/json/Json.h"
#include "questions/QuestionManager.h"
#include "questions/older/OlderMarking.h"

class Question;
class StreakController;
class PassageReader;

/// Shows a picture from a question's data in a frame made from "OlderPicture". Only an address over http or https
/// without credentials is fetched, and only a few megabytes of it; otherwise the frame goes.
void ShowPicture(Ref<Object> frame, const std::string& url);

/// The pages of a lesson, which the older window shows before its question.
class LessonWindowScript : public Element {
public:
    static constexpr auto defaultTitle = "READING LESSON";
    std::string ImagePrefix = "*img*";
    std::string PageBreakPrefix = "*break*";
    int currentPage = 0;

    /// Raised by its close button.
    Event<> OnHidden;

    void SetInfo(const std::vector<std::string>& paragraphs, const std::string& title);
    void nextSection();
    void prevSection();
    void Hide();
    int PageCount() const { return static_cast<int>(sectionList.size()); }

private:
    void Awake() override;
    void renderCurrentSection();
    void adjustArrows();

    std::vector<std::vector<std::string>> sectionList;
    Child<Label> Title{this, "LessonTitle"};
    Child<Object> PassageContainer{this, "PassageContainer"};
    Child<Label> PageNumber{this, "PageNumber"};
    Child<Button> BackButton{this, "BackButton"};
    Child<Button> NextButton{this, "NextButton"};
    Child<Button> CloseButton{this, "LessonClose"};
};

/// The older question window: the passage, a lesson of several pages when the question comes with one, and the question
/// with the answer widget of its type. It submits the answer through the older routes, shows the verdict that the
/// device and the service agree on, keeps the streak, and moves the clock by what was earned when it closes.
class QuestionWindowScript : public WindowScript {
public:
    static inline Ref<QuestionWindowScript> instance;
    /// The game minutes that a right answer earns.
    int PointsToDecrease = 60;

    /// Read by the widgets.
    bool seeAnswer = false;
    Ref<Button> submitButton;
    Ref<Button> actionButton;

    void ShowPassage();
    void ShowQuestion();
    void ShowLesson();
    void ShowLoading(bool shouldShow, const std::string& message);
    void SubmitAnswer();
    void ShowHint();
    void SeeAnswerClick();
    /// The verdict overlay, which closes the window: soon after a right answer, later after a wrong one.
    void ShowResult(bool correct);
    void Close() override;

    /// The passage as it is read aloud.
    std::string GetPassageText() const;
    /// The labels of the passage's lines, in order, with their markup.
    const std::vector<std::pair<Ref<Label>, std::string>>& PassageLabels() const { return passageLines; }
    Ref<Label> TitleLabel() const { return Title; }
    Object& QuestionLines() const { return *questionLines; }
    Ref<Label> ResultText() const { return resultText; }
    const QuestionManager::Question& CurrentQuestion() const;
    bool IsLesson() const { return isLesson; }
    /// The tutorial's question, which only the device marks; a wrong choice may be tried again.
    bool InTutorial() const { return tutorial; }

    /// For the answer to a highlight: the words tapped, which the service marks again.
    static Json AnswerBody(const QuestionManager::Question& question, const std::vector<int>& answer,
                           const std::vector<std::string>& typed, const Json& times);

private:
    void Awake() override;
    void OnDestroy() override;
    void Init();
    void ActionButtonClick();
    void RenderInfo();
    void InitQuestionPrefab(const std::string& name);
    void ParsePassageQuestion(const std::string& citation, const std::string& text);
    void ShowFeedback(bool showCorrect);
    void SendNormalAnswer(Json data);
    /// A campaign passage's answer, which the service counts towards opening its level's battle.
    void SendSingleAnswer(const Json& data);
    /// Whether a sent answer was counted; otherwise the child is told, and may send it again.
    bool Arrived(int status);
    /// The service's word on the passage and the streak, for the analytics.
    static void SendAnalytics(const Json& reply);
    void HandleAnswer(int serverStreak);
    void FailToLoad(const std::string& message);
    Routine WaitToClose(float delay, bool isCorrect);

    Ref<Question> currentQuestion;
    Ref<PassageReader> reader;
    bool passageShowing = true;
    bool lessonShowing = false;
    bool answerOptionsShowed = false;
    bool hasQuestionShowed = false;
    bool answered = false;
    bool queued_reward = false;
    bool isLesson = false;
    bool waitingForQuestion = false;
    bool queueReduceTimeBoost = false;
    bool resultShowing = false;
    bool closing = false;
    bool tutorial = false;
    int advanceOnClose = 0;
    int _sendQuestionAttempts = 0;
    float passageViewTime = 0;
    float questionViewTime = 0;
    std::vector<PassageFragment> fragments;
    std::vector<std::pair<Ref<Label>, std::string>> passageLines;

    Child<LessonWindowScript> LessonWindow{this, "Lesson"};
    Child<Label> Title{this, "Title"};
    Child<Element> questionContent{this, "Panel-Question"};
    Child<Element> passageContent{this, "Panel-Passage"};
    Child<Object> QuestionContainer{this, "QuestionContainer"};
    Child<Object> questionLines{this, "QuestionLines"};
    Child<Object> widgetArea{this, "Widget"};
    Child<Label> resultText{this, "ResultText"};
    Child<Element> loadingContent{this, "LoadingContent"};
    Child<Label> loadingText{this, "LoadingText"};
    Child<Button> tabButton{this, "ActionButton"};
    Child<Button> HintButton{this, "HintButton"};
    Child<Button> submit{this, "SubmitButton"};
    Child<Button> seeAnswerButton{this, "SeeAnswerButton"};
    Child<Button> backToHavenButton{this, "BackToHavenButton"};
    Child<Button> closeBtn{this, "Button-Close"};
    Child<Element> questionIcon{this, "QuestionIcon"};
    Child<Element> passageIcon{this, "PassageIcon"};
    Child<Element> resultPanel{this, "ResultPanel"};
    Child<Label> resultLabel{this, "ResultLabel"};
    Child<Element> TimeBoostIcon{this, "TimeBoostIcon"};
    Child<StreakController> streakController{this, "Streak"};
};
