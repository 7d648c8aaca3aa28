/*
 * Shows one form at a time and carries a sign-in attempt from its start to its outcome. Forms hand
 * their attempts to Await, which starts Dispatch, and Dispatch raises the success or failure
 * event. The registration reports back through its own events, which lead to the welcome form or
 * to a message.
 */
#include "account/login/LoginView.h"

LoginView& FormView::View() const {
    return *GetObject().GetInParents<LoginView>();
}

void LoginView::Awake() {
    cancelBrowserButton->OnClick.Add(this, &LoginView::AbandonBrowser);
    registration.OnRegisterSuccess.Add(this, [this](const RegisterResponse& response) {
        // The grade form is made usable again on success and on failure alike.
        gradeForm->SetInteractable(true);
        welcomeForm->ShowAccount(response.username, registration.values.password);
        SwitchForm(LoginForms::WelcomeToBrimwold);
    });
    registration.OnRegisterFailed.Add(this, [this](const Error& error) {
        gradeForm->SetInteractable(true);
        DisplayError(error.what());
    });
    SwitchForm(LoginForms::Login);
}

std::vector<Ref<FormView>> LoginView::Forms() const {
    return {loginForm, accountTypeForm, classCodeForm, parentEmailForm, gradeForm,
            nameForm,  passwordForm,    welcomeForm,   browserForm};
}

void LoginView::SwitchForm(LoginForms form) {
    const auto forms = Forms();
    // The value of the enum is the index: GradeSelection is 4 and picks gradeForm, the fifth
    // entry. A new form needs the same place in both lists.
    const Ref<FormView> chosen = forms.at(std::size_t(form));
    for (const Ref<FormView>& each : forms) each->SetActive(each == chosen);
    DisplayError("");
}

void LoginView::ShowMessage(const std::string& text, bool isNotice) {
    errorMessage->SetText(text);
    messageBubble->Set("notice", isNotice);
    // An empty text hides the bubble, which is how DisplayError("") clears it.
    messageBubble->SetActive(!text.empty());
}

void LoginView::Await(LoginService::Attempt attempt) {
    DisplayError("");
    loginForm->SetInteractable(false);
    runningAttempt = StartRoutine(Dispatch(std::move(attempt)));
}

void LoginView::AwaitBrowser(LoginService::Attempt attempt) {
    SwitchForm(LoginForms::WaitForBrowser);
    Await(std::move(attempt));
}

void LoginView::AbandonBrowser() {
    // The routine is stopped before the sign-on is abandoned, so that giving up is not handled as
    // a failed attempt.
    runningAttempt.Stop();
    service.AbandonSignOn();
    loginForm->SetInteractable(true);
    SwitchForm(LoginForms::Login);
}

Routine LoginView::Dispatch(LoginService::Attempt attempt) {
    try {
        UniversalLoginResponse response = co_await attempt;
        // A token without the prefix gets it here: "abc" becomes "JWT abc", and "JWT abc" stays as
        // it is.
        if (!response.token.starts_with("JWT ")) response.token.insert(0, "JWT ");
        OnLoginSuccess.Raise(response);
    } catch (const Error& error) {
        loginForm->SetInteractable(true);
        // SwitchForm clears the message, so the error has to be displayed after it.
        SwitchForm(LoginForms::Login);
        loginForm->FocusNextField();
        DisplayError(error.what());
        OnLoginFailed.Raise(error);
    }
}

void LoginView::SignInNewPlayer(const std::string& username, const std::string& password) {
    SwitchForm(LoginForms::Login);
    loginForm->SetUsernameAndPassword(username, password);
    Await(service.LoginWithBrimwoldCredentials(username, password));
    // Comes after the sign-in has been started, because the username and password are references
    // that may point into the values reset here.
    registration.ResetFormValues();
    for (const Ref<FormView>& form : Forms()) form->Clear();
}
