/*
 * Holds one action for yes and one for no; either button runs its own, if there is one, and then
 * closes the window.
 */
#include "core/dialogs/ConfirmController.h"

void ConfirmController::Awake() {
    instance = this;
    yesButton->OnClick.Add(this, &ConfirmController::ClickYes);
    noButton->OnClick.Add(this, &ConfirmController::ClickNo);
    // Submitting the typed answer counts as a yes.
    input->OnSubmit.Add(this, &ConfirmController::ClickYes);
}

void ConfirmController::SetInfo(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    confirmText->SetText(text);
    input->SetActive(false);
    yesCallback = std::move(yes);
    noCallback = std::move(no);
}

void ConfirmController::SetInputInfo(const std::string& text, std::function<void(const std::string&)> yes,
                                     std::function<void()> no) {
    // The text is read when yes is chosen, not now. SetInfo hides the input, so it has to be shown
    // after this call.
    SetInfo(text, [this, yes = std::move(yes)] { yes(input->Text()); }, std::move(no));
    input->SetActive(true);
    input->Focus();
}

void ConfirmController::ClickYes() {
    if (yesCallback) yesCallback();
    Close();
}

void ConfirmController::ClickNo() {
    if (noCallback) noCallback();
    Close();
}
