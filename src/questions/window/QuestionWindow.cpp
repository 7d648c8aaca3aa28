#include "questions/window/QuestionWindow.h"

#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "engine/text/DateTime.h"
#include "questions/answers/QuestionRenderer.h"
#include "questions/speech/TextToSpeechPlayerWrapper.h"

namespace Brimwold::Education {
namespace {

struct Presentation {
    const char* answers;
    const char* description;
};

Presentation PresentationOf(QuestionKind kind) {
    using enum QuestionKind;
    static const std::map<QuestionKind, Presentation> presentations{
        {MultipleChoice, {"MultipleChoiceAnswers", "Choose the best answer."}},
        {TrueFalse, {"TrueOrFalseAnswers", "Is this true or false?"}},
        {SelectAll, {"SelectAllAnswers", "Choose all the right answers."}},
        {CorrectOrder, {"CorrectOrderAnswers", "Drag the cards into order, or tap the arrows."}},
        {Pairing, {"PairingAnswers", "Tap a card on the left, then its partner on the right."}},
        {OpenEnded, {"OpenEndedAnswer", "Write your answer in your own words."}}};
    return presentations.at(kind);
}

} // namespace

void QuestionWindow::Awake() {
    if (auto* shown = Session::CurrentPart<QuestionShown>()) shown->window = this;
    sideBar->onBtnAnswerClick.Add(this, &QuestionWindow::HandleAnswerOnClick);
    sideBar->onBtnNextQuestionClick.Add(this, [this] { GetNextQuestion.Raise(); });
    sideBar->onBtnCloseClick.Add(this, [this] { OnBackToGame.Raise(); });
    sideBar->onBtnPassageClick.Add(this, [this] { ShowPassage(IsAnswerPartShown()); });
}

void QuestionWindow::Init(const Question& question, AnswerKey answerKey, WindowOptions windowOptions) {
    currentQuestion = question;
    key = std::move(answerKey);
    options = windowOptions;
    ttsPlayer = TextToSpeechPlayerWrapper::AddTo(GetObject(), options.ttsEnabled);
    ttsPlayer->OnTTSButtonClicked.Add(this, [this] { OnTTSButtonClicked.Raise(); });
    SetUpPanels();

    sideBar->ShowCloseButton(!options.isTutorial);
    sideBar->ShowStreakQuestionsContainer(options.showsStreak);
    if (const auto due = ParseDateTime(question.assignmentEndDate);
        due && question.totalQuestions > 0 && options.showsStreak)
        sideBar->InitAssignmentProgress(question.questionsLeft, question.totalQuestions,
                                        FormatShortDateTime(due->Local()));
    sideBar->SetBtnTopActive(question.passage.has_value());
    ShowPassage(question.passage.has_value());
}

void QuestionWindow::SetUpPanels() {
    const Presentation presentation = PresentationOf(key.kind);
    description->SetText(presentation.description);
    questionPanel->Setup(currentQuestion.question.text, *ttsPlayer);
    questionRenderer = Templates::Create<QuestionRenderer>(presentation.answers, answersContainer);
    questionRenderer->CreateAnswers(currentQuestion.question.answers.options, *ttsPlayer);
    questionRenderer->OnAnswerChanged.Add(this, &QuestionWindow::RefreshAnswerButton);

    if (const auto& passage = currentQuestion.passage) {
        title->SetRichText(passage->name);
        citation->SetRichText(passage->citation);
        citation->SetActive(!passage->citation.empty());
        if (!passage->imgUrl.empty()) passagePanel->AddPicture(passage->imgUrl);
        passagePanel->Setup({passage->text}, *ttsPlayer);
    }
}

void QuestionWindow::ShowPassage(bool show) {
    ttsPlayer->Stop();
    passagePanel->SetActive(show);
    questionPanel->SetActive(!show);
    // The verdict belongs with the answers, and the whole page is for reading the passage again.
    feedbackView->SetActive(answered && !show);
    tracker->TrackPassageTime(show && !answered);
    sideBar->SetPassageShown(show);
    RefreshAnswerButton();
}

void QuestionWindow::RefreshAnswerButton() {
    sideBar->SetButtonBottomText(key.kind == QuestionKind::OpenEnded && IsAnswerPartShown() ? "SUBMIT\nANSWER"
                                                                                            : "CHECK\nANSWER");
    sideBar->SetBtnBottomActive(!answered && IsAnswerPartShown() && questionRenderer->HasAnswer());
}

void QuestionWindow::HandleAnswerOnClick() {
    const Answer answer = questionRenderer->GetAnswer();
    const bool isCorrect = IsCorrect(key, answer);
    answered = true;
    sideBar->SetBtnTopActive(false);
    ShowVerdict(isCorrect);

    if (options.isTutorial) {
        StartRoutine(FinishTutorialAnswer(isCorrect));
    } else {
        tracker->TrackQuestionTime(false);
        if (options.closeAfterAnswer) After(SecondsBeforeClosing(key, answer), [this] { OnBackToGame.Raise(); });
    }
    OnQuestionAswered.Raise({.passageTime = tracker->TimeSpentInPassage(),
                             .lessonTime = QuestionTimeTracker::TimeSpentInLesson,
                             .questionTime = tracker->TimeSpentInQuestion(),
                             .clicks = tracker->Clicks(),
                             .questionType = currentQuestion.questionType,
                             .questionId = currentQuestion.question.id,
                             .answer = Normalized(key.kind, answer)},
                            isCorrect);
}

void QuestionWindow::ShowVerdict(bool isCorrect) {
    ttsPlayer->Stop();
    SoundManager::PlaySFX(isCorrect ? SoundCollection::SuccessSound : SoundCollection::DefeatSound, false, 0.2f);
    feedbackView->Show(isCorrect, key.kind == QuestionKind::OpenEnded ? "THANK YOU!" : "CORRECT",
                       options.isTutorial ? "TRY AGAIN" : "INCORRECT");
    if (const auto rightAnswer = questionRenderer->ShowCorrectAnswers(key.indices)) questionPanel->Reveal(*rightAnswer);
}

Routine QuestionWindow::FinishTutorialAnswer(bool isCorrect) {
    co_await WaitSeconds(2);
    if (isCorrect) co_return options.closeAfterAnswer ? OnBackToGame.Raise() : ShowGoToNextQuestionOption();

    answered = false;
    questionRenderer->ResetAnswerWidgetsToNormalState();
    sideBar->ShowAnswerButton();
    sideBar->SetBtnTopActive(currentQuestion.passage.has_value());
    ShowPassage(false);
}

void QuestionWindow::ShowGoToNextQuestionOption() {
    sideBar->ShowNextButton();
    sideBar->SetBtnTopActive(currentQuestion.passage.has_value());
}

} // namespace Brimwold::Education
