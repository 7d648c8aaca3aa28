/*
 * Asks a sum and runs a callback that depends on the answer. The view keeps its question and both
 * callbacks in a controller that lasts for one answer, while the window keeps a single static
 * action that is set from outside. Both draw their sums and wire their buttons with the same
 * helpers.
 */
#include "account/settings/ParentalGate.h"

#include "core/windows/UIManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

/// The sums go from 2 to 8, and the buttons from 1, so that 1 is a wrong answer too.
constexpr int AnswerButtons = 8;

void WireAnswers(Object& group, Component& owner, const std::function<void(int)>& onAnswer) {
    for (int choice = 1; choice <= AnswerButtons; ++choice) {
        const auto button = group.Require(fmt::format("answer-{}", choice)).GetOrAdd<Button>();
        // The handler outlives this call, so it holds its own copies of onAnswer and choice.
        button->OnClick.Add(&owner, [onAnswer, choice] { onAnswer(choice); });
    }
}

} // namespace

std::string GateQuestion::Text() const {
    return fmt::format("WHAT IS {} + {}?", intOne, intTwo);
}

GateQuestion GateQuestion::Draw() {
    // The upper bound is left out, so 4 + 4 = 8 is the largest sum. A wider range needs more
    // answer buttons.
    const int one = Random::Range(1, 5);
    return {one, Random::Range(1, 5)};
}

// Members are initialized in the order of their declaration, so question must stay declared before
// questionText.
ParentalGateController::ParentalGateController(std::function<void()> onSuccessCallback,
                                               std::function<void()> onFailedCallback)
    : onSuccessCallback(std::move(onSuccessCallback)),
      onFailedCallback(std::move(onFailedCallback)),
      question(GateQuestion::Draw()),
      questionText(question.Text()) {}

void ParentalGateController::OnAnswer(int userChoice) {
    const bool passed = userChoice == question.Answer();
    passed ? AnalyticsController::PassParentGate() : AnalyticsController::FailParentGate();
    const auto& chosen = passed ? onSuccessCallback : onFailedCallback;
    if (chosen) chosen();
}

void ParentalGateView::Awake() {
    SetActive(false);
    WireAnswers(*answerButtons, *this, [this](int choice) { OnAnswer(choice); });
    // No sum is 0, so closing counts as a wrong answer and runs the failure callback.
    closeButton->OnClick.Add(this, [this] { OnAnswer(0); });
}

void ParentalGateView::Setup(std::function<void()> onSuccessCallback, std::function<void()> onFailureCallback) {
    SetActive(true);
    // Replaces a question still open, whose callbacks are then dropped without being run.
    controller.emplace(std::move(onSuccessCallback), std::move(onFailureCallback));
    questionLabel->SetText(controller->QuestionText());
}

void ParentalGateView::OnAnswer(int choice) {
    if (!controller) return;
    // The callback may show this gate again with a new question.
    auto asked = std::move(*controller);
    // Moving from the controller does not empty the optional; this does, and a second click then
    // returns at the top.
    controller.reset();
    SetActive(false);
    asked.OnAnswer(choice);
}

void ParentGate::SetSuccessAction(std::function<void()> action) {
    successAction = std::move(action);
}

void ParentGate::Awake() {
    WireAnswers(*answerButtons, *this, [this](int guess) { ClickButton(guess); });
    closeButton->OnClick.Add(this, &ParentGate::ClickClose);
}

void ParentGate::OnEnable() {
    InitQuestion();
}

void ParentGate::InitQuestion() {
    question = GateQuestion::Draw();
    questionText->SetText(question.Text());
}

void ParentGate::ClickButton(int guess) {
    if (guess != question.Answer()) {
        AnalyticsController::FailParentGate();
        ClickClose();
        return InitQuestion();
    }
    // Emptied before the call, so the action runs once and may itself set a new one.
    if (const auto action = std::exchange(successAction, nullptr)) action();
    ClickClose();
}

void ParentGate::ClickClose() {
    if (!isMainMenu) return Close();
    Log::Info("Closing Main Menu");
    GetObject().SetActive(false);
}

void ShowParentGate(std::function<void()> success) {
    // Without a window the action set earlier stays as it is.
    if (UIManager::Open("ParentGate")) ParentGate::SetSuccessAction(std::move(success));
}
