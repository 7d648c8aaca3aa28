#pragma once

#include "account/login/LoginFormView.h"
#include "account/login/LoginService.h"
#include "account/registration/RegistrationFormController.h"
#include "account/registration/RegistrationForms.h"
#include "engine/ui/Label.h"

/// The forms of sign-in and registration, and the one message that they share. Forms reach each other, the login
/// service and the registration through it.
class LoginView : public Component {
public:
    /// The token begins with "JWT ".
    Event<const UniversalLoginResponse&> OnLoginSuccess;
    Event<const Error&> OnLoginFailed;

    LoginService service;
    RegistrationFormController registration;

    /// Also takes the message away.
    void SwitchForm(LoginForms form);
    void DisplayError(const std::string& error) { ShowMessage(error, false); }
    /// For what the player should know, but need not put right.
    void DisplayNotice(const std::string& notice) { ShowMessage(notice, true); }

    /// Keeps the sign-in form disabled until the attempt has failed; after a success the scene is left.
    void Await(LoginService::Attempt attempt);
    /// The same for an attempt that goes on in the browser, which the player may give up.
    void AwaitBrowser(LoginService::Attempt attempt);
    /// Ends a registration by signing in with the new account.
    void SignInNewPlayer(const std::string& username, const std::string& password);

private:
    void Awake() override;
    /// In the order of LoginForms.
    std::vector<Ref<FormView>> Forms() const;
    void ShowMessage(const std::string& text, bool isNotice);
    Routine Dispatch(LoginService::Attempt attempt);
    void AbandonBrowser();

    RoutineHandle runningAttempt;

    Child<Element> messageBubble{this, "message"};
    Child<Label> errorMessage{this, "Error-Message"};
    Child<LoginFormView> loginForm{this, "login-form"};
    Child<CreateAccountFormView> accountTypeForm{this, "create-brimwold-account"};
    Child<ContinueWithClassCodeFormView> classCodeForm{this, "enter-your-classcode"};
    Child<ContinueWithoutClassCodeFormView> parentEmailForm{this, "playing-at-home"};
    Child<GradeSelectionFormView> gradeForm{this, "grade-selection-screen"};
    Child<WhoAreYouFormView> nameForm{this, "who-are-you"};
    Child<SetYourPasswordFormView> passwordForm{this, "set-your-password"};
    Child<WelcomeToBrimwoldFormView> welcomeForm{this, "welcome-to-brimwold"};
    Child<FormView> browserForm{this, "wait-for-browser"};
    Child<Button> cancelBrowserButton{this, "wait-for-browser/cancel-btn"};
};
