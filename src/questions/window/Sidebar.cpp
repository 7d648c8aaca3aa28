#include "questions/window/Sidebar.h"

#include "engine/runtime/Time.h"

namespace Brimwold::Education {

void Sidebar::Awake() {
    btnAnswer->OnClick.Add(this, [this] { Press(*btnAnswer, onBtnAnswerClick); });
    btnNext->OnClick.Add(this, [this] { Press(*btnNext, onBtnNextQuestionClick); });
    btnPassage->OnClick.Add(this, [this] { onBtnPassageClick.Raise(); });
    btnClose->OnClick.Add(this, [this] { onBtnCloseClick.Raise(); });
}

void Sidebar::Press(Button& button, const Event<>& event) {
    constexpr double DoubleClickSeconds = 0.2;
    const double now = Time::Now();
    if (previousPress && now - *previousPress < DoubleClickSeconds)
        Log::Error("Double click detected on Answer/NextQuestion button. Time between clicks: {:.3f}",
                   now - *previousPress);
    previousPress = now;
    Log::Info("{} Button Clicked", btnAnswer == &button ? "Answer" : "Next Question");
    button.SetActive(false);
    event.Raise();
}

void Sidebar::SetStreak(int streak, int totalCorrectQuestions) {
    flame->Set("streak", streak);
    textTotalCorrectQuestions->SetText(std::to_string(totalCorrectQuestions));
}

void Sidebar::InitAssignmentProgress(int questionsLeft, int totalQuestions, const std::string& dueDate) {
    assignmentContainer->SetActive(true);
    assignmentDueDate->SetText("Due Date: " + dueDate);
    assignmentTotal = totalQuestions;
    SetAssignmentProgress(std::int64_t{totalQuestions} - questionsLeft - 1);
}

void Sidebar::SetAssignmentProgress(std::int64_t done) {
    if (assignmentTotal <= 0) return;
    assignmentDone = std::clamp<std::int64_t>(done, 0, assignmentTotal);
    assignmentSlider->SetValue(float(assignmentDone) / float(assignmentTotal));
    assignmentSlider->SetText(fmt::format("{} / {}", assignmentDone, assignmentTotal));
}

} // namespace Brimwold::Education
