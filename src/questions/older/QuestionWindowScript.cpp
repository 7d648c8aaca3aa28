#include "questions/older/QuestionWindowScript.h"

#include "api/Player.h"
#include "api/PlayerMetrics.h"
#include "api/endpoints/EducationAPI.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/http/Http.h"
#include "engine/runtime/Time.h"
#include "engine/text/Strings.h"
#include "questions/QuestionSession.h"
#include "questions/older/OlderWidgets.h"
#include "questions/older/PassageReader.h"
#include "questions/summary/StreakController.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr std::size_t MaxPictureBytes = 4 << 20;
constexpr float AlertSeconds = 10;

/// As in "https://name:password@host/".
bool HasCredentials(std::string_view url) {
    const auto pieces = Split(url, '/');
    return pieces.size() > 2 && Contains(pieces[2], "@");
}

} // namespace

void ShowPicture(Ref<Object> frame, const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://")) || HasCredentials(url)) {
        Log::Info("A picture's address is not one that is fetched");
        return frame->Destroy();
    }
    Http::Send({.url = url, .maxAnswerBytes = MaxPictureBytes}, frame->WhileAlive([frame](const Http::Response& reply) {
        if (reply.Succeeded() && frame->Require("Picture").GetOrAdd<Image>()->SetEncoded(reply.body))
            return frame->Require("Spin").SetActive(false);
        Log::Error("Couldn't load image: {}", reply.Succeeded() ? "it cannot be read" : reply.error);
        frame->Destroy();
    }));
}

// The lesson.

void LessonWindowScript::Awake() {
    BackButton->OnClick.Add(this, &LessonWindowScript::prevSection);
    NextButton->OnClick.Add(this, &LessonWindowScript::nextSection);
    CloseButton->OnClick.Add(this, &LessonWindowScript::Hide);
}

void LessonWindowScript::SetInfo(const std::vector<std::string>& paragraphs, const std::string& title) {
    Title->SetText(title.empty() ? defaultTitle : ToUpper(title));
    sectionList = SplitPages(paragraphs, PageBreakPrefix);
    currentPage = std::clamp(currentPage, 0, std::max(PageCount() - 1, 0));
    renderCurrentSection();
    adjustArrows();
}

void LessonWindowScript::renderCurrentSection() {
    // What was being read of the page before goes with it.
    if (PassageReader::instance) PassageReader::instance->StopVoice(true);
    PassageContainer->DestroyChildren();
    if (currentPage >= PageCount()) return;
    PageNumber->SetText(fmt::format("{} / {}", currentPage + 1, PageCount()));
    for (const std::string& text : sectionList[currentPage]) {
        if (text.starts_with(ImagePrefix))
            ShowPicture(Templates::Create("OlderPicture", PassageContainer), Trim(text.substr(ImagePrefix.size())));
        else
            Templates::Create<Label>("OlderLine", PassageContainer)->SetRichText(text);
    }
}

void LessonWindowScript::adjustArrows() {
    BackButton->SetInteractable(currentPage > 0);
    NextButton->SetInteractable(currentPage < PageCount() - 1);
}

void LessonWindowScript::nextSection() {
    if (currentPage >= PageCount() - 1) return;
    ++currentPage;
    renderCurrentSection();
    adjustArrows();
}

void LessonWindowScript::prevSection() {
    if (currentPage <= 0) return;
    --currentPage;
    renderCurrentSection();
    adjustArrows();
}

void LessonWindowScript::Hide() {
    if (PassageReader::instance) PassageReader::instance->StopVoice(true);
    SetActive(false);
    OnHidden.Raise();
}

// The window.

void QuestionWindowScript::Awake() {
    instance = this;
    submitButton = submit.Get();
    actionButton = tabButton.Get();
    tabButton->OnClick.Add(this, &QuestionWindowScript::ActionButtonClick);
    submit->OnClick.Add(this, &QuestionWindowScript::SubmitAnswer);
    HintButton->OnClick.Add(this, &QuestionWindowScript::ShowHint);
    seeAnswerButton->OnClick.Add(this, &QuestionWindowScript::SeeAnswerClick);
    backToHavenButton->OnClick.Add(this, &QuestionWindowScript::Close);
    closeBtn->OnClick.Add(this, &QuestionWindowScript::Close);
    LessonWindow->OnHidden.Add(this, [this] {
        lessonShowing = false;
        if (auto* log = PlayerMetrics::CurrentQuestion())
            log->lessonSecs += Time::RealSinceStartup() - questionViewTime;
    });
    reader = GetObject().Add<PassageReader>();
    GetObject().Require("LessonRead").GetOrAdd<Button>()->OnClick.Add(this, [this] {
        reader->ReadFromTextContainer(GetObject().Require("PassageContainer"));
    });
    Init();
}

void QuestionWindowScript::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void QuestionWindowScript::Init() {
    closeBtn->SetActive(!Player::IsInTutorial());
    LessonWindow->SetActive(false);
    resultPanel->SetActive(false);
    TimeBoostIcon->SetActive(Session::Read<SceneState>().IsTimeBoostActive());
    QuestionManager& holder = *QuestionManager::instance;
    holder.OnQuestionLoaded.Add(this, [this] {
        if (!std::exchange(waitingForQuestion, false)) return;
        ShowPassage();
    });
    holder.OnQuestionFailed.Add(this, [this](const std::string& message) {
        if (waitingForQuestion) FailToLoad(message);
    });
    // What the service marks is the question that it would ask now, which may have changed since the last asking.
    // The tutorial's question is the game's own, and a campaign passage's has been asked for.
    tutorial = QuestionSession::IsTutorialRun();
    if (!holder.isSingle && !holder.fetching && !tutorial) holder.NextQuestion();
    RenderInfo();
    ShowPassage();
    advanceOnClose = 0;
    streakController->SetStreak(DataBaseManager::GetQStreak());
    if (const auto& selected = SceneItems::Live().selectedItem) selected->SetSelected(false, true);
}

void QuestionWindowScript::RenderInfo() {
    Title->SetText("Question");
    seeAnswerButton->SetActive(false);
    backToHavenButton->SetActive(false);
}

const QuestionManager::Question& QuestionWindowScript::CurrentQuestion() const {
    return *QuestionManager::instance->currentQuestion;
}

void QuestionWindowScript::ShowLoading(bool shouldShow, const std::string& message) {
    loadingContent->SetActive(shouldShow);
    loadingText->SetText(message);
}

void QuestionWindowScript::FailToLoad(const std::string& message) {
    waitingForQuestion = false;
    UIManager::ShowAlert(message, AlertSeconds);
    Close();
}

void QuestionWindowScript::ShowPassage() {
    const QuestionManager& holder = *QuestionManager::instance;
    submit->SetActive(false);
    if (!holder.questionLoaded) {
        waitingForQuestion = true;
        Log::Info("Question Not Loaded.");
        return ShowLoading(true, "Loading Question...");
    }
    if (CurrentQuestion().lesson && !holder.isSingle && !isLesson) {
        isLesson = true;
        ShowLesson();
    }
    if (holder.isIndependentQuestion()) return ShowQuestion();

    ShowLoading(false, "");
    tabButton->SetActive(true);
    if (!std::exchange(hasQuestionShowed, true)) {
        const auto& passage = *CurrentQuestion().passage;
        Title->SetRichText(passage.name);
        ParsePassageQuestion(passage.citation, passage.text);
    }
    passageShowing = true;
    passageViewTime = Time::RealSinceStartup();
    questionContent->SetActive(false);
    passageContent->SetActive(true);
    questionIcon->SetActive(false);
    passageIcon->SetActive(true);
    HintButton->SetActive(false);
    reader->ToggleButton(false);
    tabButton->SetText("QUESTION");
    tabButton->SetIcon("help");
}

void QuestionWindowScript::ShowQuestion() {
    const QuestionManager::Question& question = CurrentQuestion();
    questionViewTime = Time::RealSinceStartup();
    ShowLoading(false, "");
    reader->StopVoice(false);
    passageShowing = false;
    HintButton->SetActive(!question.question.hint.empty());
    tabButton->SetActive(question.passage.has_value() || isLesson);
    submit->SetActive(true);
    TimeBoostIcon->SetActive(Session::Read<SceneState>().IsTimeBoostActive());
    if (!currentQuestion) submit->SetInteractable(false);
    passageContent->SetActive(false);
    questionContent->SetActive(true);
    questionIcon->SetActive(true);
    passageIcon->SetActive(false);
    reader->ToggleButton(false);
    GetObject().Require("ReadAloud").SetActive(false);
    tabButton->SetText(isLesson ? "LESSON" : "PASSAGE");
    tabButton->SetIcon("book");
    if (!std::exchange(answerOptionsShowed, true)) {
        static const std::map<OlderKind, const char*> templates{{OlderKind::SingleChoice, "OlderMultipleChoice"},
                                                                {OlderKind::SelectAll, "OlderSelectAll"},
                                                                {OlderKind::DragAndDrop, "OlderDragDrop"},
                                                                {OlderKind::OpenEnded, "OlderOpenEnded"},
                                                                {OlderKind::Highlight, "OlderHighlight"}};
        const auto chosen = templates.find(OlderKindOf(QuestionManager::instance->GetCurrentQuestionType()));
        InitQuestionPrefab(chosen == templates.end() ? "OlderMultipleChoice" : chosen->second);
    }
}

void QuestionWindowScript::ShowLesson() {
    reader->StopVoice(true);
    const auto& lesson = *CurrentQuestion().lesson;
    LessonWindow->SetActive(true);
    lessonShowing = true;
    LessonWindow->SetInfo(lesson.content, lesson.title);
}

void QuestionWindowScript::InitQuestionPrefab(const std::string& name) {
    widgetArea->DestroyChildren();
    currentQuestion = Templates::Create<Question>(name, widgetArea);
    currentQuestion->_InitQuestion(*this);
    if (const auto written = currentQuestion.As<OpenEnded>()) {
        submit->OnClick.Clear();
        submit->OnClick.Add(written.Get(), &OpenEnded::validateAnswerLength);
    }
}

void QuestionWindowScript::ActionButtonClick() {
    PlayerMetrics::QuestionLog unlogged;
    auto* found = PlayerMetrics::CurrentQuestion();
    auto& log = found ? *found : unlogged;
    ++log.clicks;
    const float now = Time::RealSinceStartup();
    // From the question, a lesson question goes back to its lesson, and others to their passage.
    if (isLesson && !passageShowing && !QuestionManager::instance->isSingle) return ShowLesson();
    if (passageShowing) {
        log.passageCompleteTime = now;
        log.passageSecs += now - passageViewTime;
        ShowQuestion();
    } else {
        log.questionCompleteTime = now;
        log.questionSecs += now - questionViewTime;
        ShowPassage();
    }
}

void QuestionWindowScript::ParsePassageQuestion(const std::string& citation, const std::string& text) {
    fragments = ParsePassage(citation, text);
    for (const PassageFragment& fragment : fragments) {
        if (fragment.picture)
            ShowPicture(Templates::Create("OlderPicture", QuestionContainer), fragment.text);
        else if (fragment.text != "\n") {
            const auto line = Templates::Create<Label>("OlderLine", QuestionContainer);
            line->SetRichText(fragment.text);
            passageLines.emplace_back(line, fragment.text);
        }
    }
}

std::string QuestionWindowScript::GetPassageText() const {
    return PassageText(fragments);
}

void QuestionWindowScript::ShowHint() {
    UIManager::ShowAlert(CurrentQuestion().question.hint, AlertSeconds);
}

void QuestionWindowScript::SeeAnswerClick() {
    seeAnswer = true;
    seeAnswerButton->SetActive(false);
    backToHavenButton->SetActive(true);
}

void QuestionWindowScript::ShowFeedback(bool showCorrect) {
    const auto& feedback = CurrentQuestion().question.feedback;
    int& attempts = QuestionManager::instance->numAttempts;
    if (showCorrect) {
        if (IsValidFeedback(feedback.correct)) UIManager::ShowAlert(feedback.correct, 5);
    } else if (attempts < std::ssize(feedback.incorrect) && IsValidFeedback(feedback.incorrect[attempts])) {
        UIManager::ShowAlert(feedback.incorrect[attempts++], 5);
    }
}

Json QuestionWindowScript::AnswerBody(const QuestionManager::Question& question, const std::vector<int>& answer,
                                      const std::vector<std::string>& typed, const Json& times) {
    Json body = times;
    Json list = Json(answer);
    if (question.question.type == "Open-Ended")
        for (const std::string& text : typed) list.push_back(text);
    body["answer"] = list;
    if (!question.questionType.empty()) body["questionType"] = question.questionType;
    return body;
}

void QuestionWindowScript::SubmitAnswer() {
    if (!currentQuestion) return;
    const QuestionManager::Question& question = CurrentQuestion();
    PlayerMetrics::QuestionLog unlogged;
    auto* found = PlayerMetrics::CurrentQuestion();
    auto& log = found ? *found : unlogged;
    const float now = Time::RealSinceStartup();
    log.questionCompleteTime = now;
    log.questionSecs += now - questionViewTime;
    questionViewTime = now;
    if (!question.question.feedback.incorrect.empty()) {
        const bool correct = currentQuestion->CheckAnswer();
        ShowFeedback(correct);
        // A lesson question gives its hints before a wrong answer counts.
        if (!correct && isLesson && QuestionManager::instance->numAttempts < 2) return;
    }
    QuestionManager::instance->numAttempts = 0;
    closeBtn->SetActive(false);
    log.questionId = question.question.id;
    if (question.passage) {
        log.passageId = question.passage->id;
        log.passageName = question.passage->name;
    }
    log.contentType = -1;
    log.question = Join(question.question.text, " ");
    if (tutorial) {
        // Nothing is sent: the device's verdict is the tutorial's, and a wrong answer may be tried again.
        answered = true;
        return HandleAnswer(0);
    }
    const Json times = {{"passageTime", int(log.passageSecs)},
                        {"lessonTime", int(log.lessonSecs)},
                        {"questionTime", int(log.questionSecs)},
                        {"clicks", log.clicks}};
    submit->SetActive(false);
    ShowLoading(true, "Submitting Answer");
    const Json body = AnswerBody(question, currentQuestion->GetAnswer(), currentQuestion->GetAnswerString(), times);
    QuestionManager::instance->isSingle ? SendSingleAnswer(body) : SendNormalAnswer(body);
}

bool QuestionWindowScript::Arrived(int status) {
    --_sendQuestionAttempts;
    ShowLoading(false, "");
    if (status == 200 || status == 202) return true;
    // Nothing was counted, so nothing is paid, and no battle opens: the child may send it again.
    Log::Error("Couldn't send response analytics. Reason: {0}", status);
    UIManager::ShowAlert("Your answer could not be sent. Please check your internet connection and try again.",
                         AlertSeconds);
    submit->SetActive(true);
    closeBtn->SetActive(true);
    return false;
}

void QuestionWindowScript::SendSingleAnswer(const Json& data) {
    const int passageId = CurrentQuestion().passage ? CurrentQuestion().passage->id : -1;
    ++_sendQuestionAttempts;
    Marrowbright::API::EducationAPI::SendSingleAnswer(
        passageId, data, WhileAlive([this, passageId](int status, const std::string&) {
            if (!Arrived(status)) return;
            answered = true;
            const bool verdict = currentQuestion->SubmitAnswer();
            QuestionSession::OlderPassageAnswered(passageId, verdict);
            (verdict ? backToHavenButton : seeAnswerButton)->SetActive(true);
        }));
}

void QuestionWindowScript::SendNormalAnswer(Json data) {
    if (_sendQuestionAttempts > 0)
        AnalyticsDispatcher::SendErrorEvent("Answer_Sent_Multiple_Times", Brimwold::Analytics::SeverityLevel::Debug,
                                            "Answer sent multiple times");
    data["_id"] = Player::Read().playerID;
    ++_sendQuestionAttempts;
    Marrowbright::API::EducationAPI::SendAnswer(data, WhileAlive([this](int status, const Json& reply) {
                                                    if (!Arrived(status)) return;
                                                    SendAnalytics(reply);
                                                    answered = true;
                                                    HandleAnswer(IntField(Field(reply, "details"), "streak", 0));
                                                }));
}

void QuestionWindowScript::SendAnalytics(const Json& reply) {
    if (StringField(reply, "message") != "Success") return;
    const Json& details = Field(reply, "details");
    const std::string status = StringField(details, "passageStatus", "in progress");
    if (status == "mastered" || status == "failed" || status == "passed") {
        const auto* log = PlayerMetrics::CurrentQuestion();
        AnalyticsController::FinishPassage(log ? log->passageId : 0, status);
    }
    if (const int streak = IntField(details, "streak"); streak == 3 || streak == 5 || streak == 7 || streak == 10)
        AnalyticsController::IncrementStreak(streak);
}

void QuestionWindowScript::HandleAnswer(int serverStreak) {
    const bool verdict = currentQuestion->SubmitAnswer();
    if (tutorial) {
        QuestionSession::OlderTutorialAnswered(verdict);
        if (!verdict) return;
        backToHavenButton->SetActive(true);
        return PlayerMetrics::SendQuestionLog();
    }
    QuestionSession::OlderQuestionAnswered(verdict, verdict ? serverStreak : 0);
    streakController->SetStreak(DataBaseManager::GetQStreak());
    (verdict ? backToHavenButton : seeAnswerButton)->SetActive(true);
    PlayerMetrics::SendQuestionLog();
}

void QuestionWindowScript::ShowResult(bool correct) {
    resultShowing = true;
    resultPanel->SetActive(true);
    tabButton->SetActive(false);
    reader->StopVoice(true);
    resultLabel->SetText(correct ? "CORRECT!" : "INCORRECT!");
    resultLabel->Set("color", correct ? Color::Rgb(0x49c67e) : Color::Rgb(0xe43e80));
    StartRoutine(WaitToClose(0.5f, correct));
}

Routine QuestionWindowScript::WaitToClose(float delay, bool isCorrect) {
    co_await WaitSeconds(delay);
    if (!isCorrect) co_await WaitSeconds(2);
    Close();
}

void QuestionWindowScript::Close() {
    if (std::exchange(closing, true)) return;
    if (resultShowing) PlayerMetrics::InitQuestion();
    if (std::exchange(answered, false)) QuestionManager::instance->NextQuestion();
    if (QuestionManager::instance->isSingle) QuestionManager::instance->NextQuestion();
    reader->StopVoice(true);
    answerOptionsShowed = hasQuestionShowed = false;
    WindowScript::Close();
    QuestionSession::OlderWindowClosed();
}
