#pragma once

#include "account/login/FormView.h"
#include "account/registration/RegistrationFormController.h"
#include "core/forms/CustomPasswordField.h"
#include "engine/ui/Label.h"

// The forms that lead a new player to an account: class or home, then the class code or a parent's address, a name, a
// password and a grade, and at last the welcome that tells the new username.

/// A form with a way back and a way on, whose layout ends in StepButtons.qml.
class RegistrationStep : public FormView {
protected:
    void Awake() override;
    virtual void Confirm() = 0;
    virtual void Back() = 0;
    RegistrationFormController::Values& Values() const;

    Child<Button> confirmButton{this, "confirm-btn"};

private:
    void OnEnable() override;

    Child<Button> backButton{this, "back-button"};
};

class CreateAccountFormView : public FormView {
    void Awake() override;

    Child<Button> classCodeButton{this, "use-classcode-button"};
    Child<Button> homeButton{this, "playing-at-home-button"};
    Child<Button> backButton{this, "back-button"};
};

/// Asks the server about the code as soon as it is complete.
class ContinueWithClassCodeFormView : public RegistrationStep {
    void Awake() override;
    void Confirm() override;
    void Back() override;
    void Clear() override { codeField->SetText(""); }
    void OnCodeChanged(const std::string& typed);
    Routine Verify(std::string code);

    RoutineHandle verification;
    Child<InputField> codeField{this, "input-classcode"};
};

class ContinueWithoutClassCodeFormView : public RegistrationStep {
    void Confirm() override;
    void Back() override;
    void Clear() override { emailField->SetText(""); }

    Child<InputField> emailField{this, "input-parent-email"};
};

class WhoAreYouFormView : public RegistrationStep {
    void Confirm() override;
    void Back() override;
    void Clear() override;

    Child<InputField> firstNameField{this, "input-firstname"};
    Child<InputField> initialField{this, "input-initial"};
};

class SetYourPasswordFormView : public RegistrationStep {
    void Confirm() override;
    void Back() override;
    void Clear() override;

    Child<CustomPasswordField> passwordField{this, "new-password"};
    Child<CustomPasswordField> confirmationField{this, "confirm-password"};
};

class GradeSelectionFormView : public RegistrationStep {
    void Awake() override;
    void Confirm() override;
    void Back() override;
    void Clear() override { Choose(std::nullopt); }
    void Choose(std::optional<int> grade);

    Child<Object> grades{this, "grades"};
};

class WelcomeToBrimwoldFormView : public FormView {
public:
    void ShowAccount(const std::string& username, const std::string& password);

private:
    void Awake() override;
    void Clear() override { ShowAccount("", ""); }

    Child<Label> usernameLabel{this, "username"};
    Child<CustomPasswordField> passwordField{this, "password"};
    Child<Button> playButton{this, "lets-play-btn"};
};
