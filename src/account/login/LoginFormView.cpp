/*
 * Signs a player in with typed fields, a remembered token or a provider's page in the browser. A
 * remembered sign-in is drawn as stars in the password field, and showsMask tells those stars from
 * a typed password. The attempts come from the view's service and go back to the view, which waits
 * for them and shows their errors. Text that the form sets itself goes in without notifying, so it
 * is not taken for typing.
 */
#include "account/login/LoginFormView.h"

#include "account/login/LoginModulePrefs.h"
#include "account/login/LoginView.h"
#include "engine/text/Strings.h"

using namespace LoginModulePrefs;

void LoginFormView::Awake() {
    loginButton->OnClick.Add(this, &LoginFormView::OnLoginButtonClick);
    passwordField->OnSubmit.Add(this, &LoginFormView::OnLoginButtonClick);
    // Stars mean that no password has to be typed, so Enter signs in at once; otherwise it moves
    // on to the password.
    usernameField->OnSubmit.Add(this, [this] { showsMask ? OnLoginButtonClick() : passwordField->Focus(); });
    usernameField->OnValueChanged.Add(this, [this] {
        // The stars stand for the saved player's password, so they go once another name is typed.
        if (!UsesRememberedToken()) DropMask();
    });
    passwordField->OnValueChanged.Add(this, [this] { showsMask = false; });
    revealButton->OnClick.Add(this, &LoginFormView::OnRevealClick);
    // Switching the toggle off forgets the token at once, without waiting for a sign-in. The saved
    // username stays.
    rememberToggle->OnValueChanged.Add(this, [this](bool on) {
        if (on) return;
        ClearPasswordData();
        DropMask();
    });
    createAccountButton->OnClick.Add(this, [this] { View().SwitchForm(LoginForms::CreateAccount); });
    SetUpProviders();

    usernameField->SetTextWithoutNotify(GetSavedUsername());
    StartRoutine(ShowRememberedSignIn());
    FocusNextField();
}

void LoginFormView::SetUpProviders() {
    providers->SetActive(false);
    // The row of providers starts hidden and appears with the first provider that is offered.
    const auto offer = [this](Button& button, LoginMethod provider, LoginService::Attempt (LoginService::*start)()) {
        button.SetActive(View().service.Offers(provider));
        if (button.IsActive()) providers->SetActive(true);
        button.OnClick.Add(this, [this, start] { View().AwaitBrowser((View().service.*start)()); });
    };
    offer(*googleButton, LoginMethod::Google, &LoginService::LoginWithGoogle);
    offer(*appleButton, LoginMethod::Apple, &LoginService::LoginWithApple);
    offer(*cleverButton, LoginMethod::Clever, &LoginService::ContinueWithClever);
}

Routine LoginFormView::ShowRememberedSignIn() {
    // A keyring that asks for its own password answers long after this form has appeared.
    co_await WaitWhile([] { return GetSavedJWTToken().empty(); });
    // The player may have typed during the wait; another name or a started password must not be
    // overwritten.
    if (!UsesRememberedToken() || !passwordField->Text().empty()) co_return;
    SetUsernameAndPassword(GetSavedUsername(), std::string(std::size_t(GetSavedPasswordLength()), '*'));
    // Has to follow SetUsernameAndPassword, which resets the flag. A saved length of 8 shows eight
    // stars.
    showsMask = true;
    rememberToggle->SetOnWithoutNotify(true);
}

void LoginFormView::SetUsernameAndPassword(const std::string& username, const std::string& password) {
    usernameField->SetTextWithoutNotify(username);
    passwordField->SetMasked(true);
    passwordField->SetTextWithoutNotify(password);
    showsMask = false;
}

void LoginFormView::FocusNextField() {
    usernameField->Text().empty() ? usernameField->Focus() : passwordField->Focus();
}

bool LoginFormView::UsesRememberedToken() const {
    const std::string username = usernameField->Text();
    return !GetSavedJWTToken().empty() && (username.empty() || EqualsIgnoreCase(username, GetSavedUsername()));
}

void LoginFormView::DropMask() {
    if (std::exchange(showsMask, false)) passwordField->SetTextWithoutNotify("");
}

void LoginFormView::OnRevealClick() {
    if (passwordField->IsMasked() || !showsMask) return;
    View().DisplayNotice("For security reasons we cannot reveal a saved password.");
    DropMask();
}

void LoginFormView::OnLoginButtonClick() {
    // The token is tried before the checks for empty fields, because an empty username also stands
    // for the remembered player.
    if (UsesRememberedToken()) return SignInWithToken();
    if (usernameField->Text().empty())
        View().DisplayError("The username field cannot be empty.");
    else if (passwordField->Text().empty())
        View().DisplayError("The password field cannot be empty.");
    else
        return SignInWithFields();
    FocusNextField();
}

void LoginFormView::SignInWithToken() {
    const auto attempt = View().service.LoginWithJWT(GetSavedJWTToken());
    attempt.Catch(WhileAlive([this](const Error&) {
        ClearPasswordData();
        rememberToggle->SetOnWithoutNotify(false);
        DropMask();
    }));
    View().Await(attempt);
}

void LoginFormView::SignInWithFields() {
    const std::string username = usernameField->Text();
    const std::string password = passwordField->Text();
    const auto attempt = View().service.LoginWithBrimwoldCredentials(username, password);
    if (rememberToggle->IsOn()) {
        // The answer comes after this method has returned, so the handlers hold copies of both
        // strings.
        attempt.Then([=](const UniversalLoginResponse& response) { SetAccessData(response.token, username, password); })
            .Catch([](const Error&) { ClearAccessData(); });
    }
    View().Await(attempt);
}
