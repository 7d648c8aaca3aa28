#pragma once

#include "account/sso/SingleSignOn.h"

enum class LoginMethod { Username, Google, Apple, Clever };

/// What every way of signing in ends with.
struct UniversalLoginResponse {
    std::string token;
    LoginMethod loginMethod = LoginMethod::Username;
};

/// Starts every kind of sign-in. The message of a rejection is meant for the player; its inner error is for the log.
class LoginService {
public:
    using Attempt = Promise<UniversalLoginResponse>;

    /// Sets up the service clients that signing in and registering use.
    LoginService();

    Attempt LoginWithBrimwoldCredentials(const std::string& username, const std::string& password) const;
    /// With a remembered token, which the server must still accept.
    Attempt LoginWithJWT(const std::string& jwt) const;

    /// Whether the configuration names a page for this provider.
    bool Offers(LoginMethod provider) const;
    Attempt LoginWithGoogle();
    Attempt LoginWithApple();
    Attempt ContinueWithClever();
    /// The player has given up on the browser.
    void AbandonSignOn();

private:
    GoogleSSOLogin googleSSOLogin;
    AppleSSOHandler appleSSO;
    CleverSSOHandler cleverSSO;
};
