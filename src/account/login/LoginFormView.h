#pragma once

#include "account/login/FormView.h"
#include "core/forms/CustomPasswordField.h"
#include "engine/ui/Toggle.h"

/// The first form: a username and a password, or the sign-in that was remembered; the sign-on providers; and the way
/// to a new account.
class LoginFormView : public FormView {
public:
    void SetUsernameAndPassword(const std::string& username, const std::string& password);
    /// Puts the cursor where the player has to type next.
    void FocusNextField();

private:
    void Awake() override;
    void SetUpProviders();
    Routine ShowRememberedSignIn();
    /// A token is remembered, and nobody has typed another name over that of its owner.
    bool UsesRememberedToken() const;
    void DropMask();
    void OnRevealClick();
    void OnLoginButtonClick();
    void SignInWithToken();
    void SignInWithFields();

    /// The password field holds stars in place of the remembered password.
    bool showsMask = false;

    Child<InputField> usernameField{this, "Username"};
    Child<CustomPasswordField> passwordField{this, "Password"};
    Child<Button> revealButton{this, "Password/password-toggle-icon"};
    Child<Toggle> rememberToggle{this, "remember-password"};
    Child<Button> loginButton{this, "SignIn"};
    Child<Button> createAccountButton{this, "create-account-btn"};
    Child<Object> providers{this, "login-providers"};
    Child<Button> googleButton{this, "google-sso-btn"};
    Child<Button> appleButton{this, "apple-sso-btn"};
    Child<Button> cleverButton{this, "clever-sso-btn"};
};
