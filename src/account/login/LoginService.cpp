/*
 * Turns each way of signing in into a promise of the same response, a token with the method that
 * produced it. Typed credentials and remembered tokens go through the service clients, which the
 * constructor sets up first, and their failures are reworded by CatchLoginError. The providers run
 * through their own sign-on handlers, which keep the state of a sign-on in the browser until it
 * ends or is abandoned.
 */
#include "account/login/LoginService.h"

#include "account/auth/AuthenticationAPI.h"
#include "account/auth/SessionToken.h"
#include "account/sso/AppleSSOAPI.h"
#include "api/platform/ClassAPI.h"
#include "api/platform/PlayerMeAPI.h"
#include "api/platform/PlayerSettingAPI.h"
#include "api/platform/UserAPI.h"
#include "core/Config.h"
#include "engine/text/Numbers.h"
#include "net/QuillhavenResponseProxy.h"

namespace {

std::string SupportContact() {
    return Config::Get("support_email").value_or("a parent or teacher");
}

std::string ConnectionMessage() {
    return "There was an unexpected error while connecting to the server. \n Please try again later. If the problem "
           "persists, please contact " +
           SupportContact();
}

std::string GeneralMessage() {
    return fmt::format(
        "There was an unexpected error. Please try again later. If the problem persists, please contact {}.",
        SupportContact());
}

// Always throws; the return type is there so that it can stand as the Catch of an attempt. An
// error without an HTTP code keeps its own text behind "Login Failed", and one with a code gets a
// message chosen by status.
UniversalLoginResponse CatchLoginError(const Error& error) {
    const auto httpCode = error.Find("HttpCode");
    if (!httpCode) throw Error(fmt::format("Login Failed: {}", error.what())).CausedBy(error);
    // A code that is not a number becomes 0 and falls to the default branch.
    switch (const int status = ParseInt(*httpCode).value_or(0)) {
    case 400:
    case 500:
    case 502:
    case 503:
    case 504: throw Error(ConnectionMessage());
    case 401: throw Error("User Not Found: Incorrect Username or Password");
    default: throw Error("Login Failed with status code " + Http::StatusName(status)).CausedBy(error);
    }
}

// A sign-in that the server accepted still fails here when its token does not pass the check. The
// player gets the general message with a code to quote, and the cause stays attached for the log.
UniversalLoginResponse LoginUser(const AuthenticationAPI::LoginResponse& response) {
    try {
        return {CheckedSessionToken(response.token)};
    } catch (const InvalidTokenException& failure) {
        Log::Error("Login Failed: {}", failure.what());
        throw Error(GeneralMessage() + " Error Code: LM-TKN001").CausedBy(failure);
    }
}

// Makes the step that labels a provider's token with its method. The method is captured by value,
// because the step runs after this function has returned.
auto SignedInBy(LoginMethod method) {
    return [method](const std::string& token) { return UniversalLoginResponse{token, method}; };
}

} // namespace

LoginService::LoginService() {
    using namespace Brimwold;
    // These clients are shared instances, so setting them up here also serves code that fetches
    // them through GetInstance elsewhere. Each gets the selected environment and the same response
    // proxy.
    const std::initializer_list<IRestAPI*> clients{
        User::PlayerMeAPI::GetInstance(), AuthenticationAPI::GetInstance(),
        AppleSSOAPI::GetInstance(),       User::UserAPI::GetInstance(),
        Class::ClassAPI::GetInstance(),   Brimwold::PlayerSettings::PlayerSettingAPI::GetInstance()};
    for (IRestAPI* client : clients)
        client->Init(Config::GetSelectedEnvionment(), QuillhavenResponseProxy::GetInstance());
}

LoginService::Attempt LoginService::LoginWithBrimwoldCredentials(const std::string& username,
                                                                 const std::string& password) const {
    // Catch comes after Then, so it handles a token refused by LoginUser as well as a failed
    // request.
    return AuthenticationAPI::GetInstance()->LoginV2(username, password).Then(LoginUser).Catch(CatchLoginError);
}

LoginService::Attempt LoginService::LoginWithJWT(const std::string& jwt) const {
    // The request serves as the test of the token: its answer is not used, and the same token
    // becomes the result once it passes the local check.
    return Brimwold::User::PlayerMeAPI::GetInstance()
        ->GetMe(jwt)
        .Then([jwt] { return UniversalLoginResponse{CheckedSessionToken(jwt)}; })
        .Catch(CatchLoginError);
}

bool LoginService::Offers(LoginMethod provider) const {
    switch (provider) {
    case LoginMethod::Google: return googleSSOLogin.IsConfigured();
    case LoginMethod::Apple: return appleSSO.IsConfigured();
    case LoginMethod::Clever: return cleverSSO.IsConfigured();
    default: return true;
    }
}

LoginService::Attempt LoginService::LoginWithGoogle() {
    return googleSSOLogin.Login()
        .Then(SignedInBy(LoginMethod::Google))
        .Catch([](const Error& error) -> UniversalLoginResponse {
            throw Error("Google SSO Login Failed").CausedBy(error);
        });
}

LoginService::Attempt LoginService::LoginWithApple() {
    return appleSSO.Login()
        .Then(SignedInBy(LoginMethod::Apple))
        .Catch([](const Error& error) -> UniversalLoginResponse {
            // A failed exchange is reported as a connection problem; the other Apple failures get
            // the general message and keep their cause.
            if (error.kind == AppleSSOHandler::ExchangeFailed) throw Error(ConnectionMessage());
            throw Error(GeneralMessage()).CausedBy(error);
        });
}

LoginService::Attempt LoginService::ContinueWithClever() {
    // Has no Catch of its own, so a Clever error reaches the view with its own message.
    return cleverSSO.Login().Then(SignedInBy(LoginMethod::Clever));
}

void LoginService::AbandonSignOn() {
    // Which provider is running is not recorded, so all three are told.
    googleSSOLogin.Abandon();
    appleSSO.Abandon();
    cleverSSO.Abandon();
}
