#pragma once

#include "core/windows/WindowScript.h"
#include "engine/runtime/Random.h"

#include <functional>

/// A small sum that only a grown-up is expected to answer. It stands before every way out of the game.
struct GateQuestion {
    int intOne = 1;
    int intTwo = 1;

    int Answer() const { return intOne + intTwo; }
    std::string Text() const;
    /// Two numbers from 1 to 4.
    static GateQuestion Draw();
};

/// The logic of one asking: a right answer runs the success callback, any other the failed one.
class ParentalGateController {
public:
    ParentalGateController(std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback);

    const std::string& QuestionText() const { return questionText; }
    int answer() const { return question.Answer(); }
    /// Whichever callback runs, the asking is over.
    void OnAnswer(int userChoice);

private:
    std::function<void()> onSuccessCallback;
    std::function<void()> onFailedCallback;
    GateQuestion question;
    std::string questionText;
};

/// The gate inside a view: hidden until Setup(), and hidden again after any answer.
class ParentalGateView : public Element {
public:
    /// Asks a new question.
    void Setup(std::function<void()> onSuccessCallback, std::function<void()> onFailureCallback);

private:
    void Awake() override;
    void OnAnswer(int choice);

    std::optional<ParentalGateController> controller;

    Child<Label> questionLabel{this, "Question"};
    Child<Object> answerButtons{this, "answer-buttons"};
    Child<Button> closeButton{this, "GateClose"};
};

/// The gate as a window of its own, or embedded in a screen: a wrong answer closes it, a right one runs the action that
/// was set. The action waits for one right answer.
class ParentGate : public WindowScript {
public:
    static void SetSuccessAction(std::function<void()> action);
    /// Embedded in another screen, closing only hides the gate.
    bool isMainMenu = false;

    void InitQuestion();
    void ClickButton(int guess);
    void ClickClose();

private:
    void Awake() override;
    void OnEnable() override;

    static inline std::function<void()> successAction;
    GateQuestion question;

    Child<Label> questionText{this, "Question"};
    Child<Object> answerButtons{this, "answer-buttons"};
    Child<Button> closeButton{this, "GateClose"};
};

/// Opens the gate as a window; a right answer runs `success`.
void ShowParentGate(std::function<void()> success);
