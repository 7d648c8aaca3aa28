#pragma once

#include "core/windows/WindowScript.h"

/// Asks a yes-or-no question, with or without a typed answer. The chosen action runs before the window closes.
class ConfirmController : public WindowScript {
public:
    static inline Ref<ConfirmController> instance;

    void SetInfo(const std::string& text, std::function<void()> yes, std::function<void()> no);
    void SetInputInfo(const std::string& text, std::function<void(const std::string&)> yes, std::function<void()> no);

private:
    void Awake() override;
    void ClickYes();
    void ClickNo();

    std::function<void()> yesCallback;
    std::function<void()> noCallback;

    Child<Label> confirmText{this, "Question"};
    Child<InputField> input{this, "Input"};
    Child<Button> yesButton{this, "Yes"};
    Child<Button> noButton{this, "No"};
};
