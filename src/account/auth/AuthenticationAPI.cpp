/*
 * Sends sign-in and registration requests as JSON and hands back promises for the typed answers.
 * Every request here except the class check goes through Post, which adds the headers and turns
 * the two callbacks of restAPI into one promise. Registration is a chain: class check, learner,
 * then player, where each step starts only after the one before it has succeeded.
 */
#include "account/auth/AuthenticationAPI.h"

#include "api/platform/ClassAPI.h"
#include "core/Config.h"
#include "engine/json/Records.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "net/Masking.h"

namespace Brimwold::Authentication {
namespace {

struct EducationRegisterResponse {
    std::string userId;
    JSON_FIELDS(EducationRegisterResponse, userId)
};

std::string CredentialsBody(const std::string& username, const std::string& password) {
    return ToText({{"username", username}, {"password", password}});
}

// No code resolves at once, without a request. Full and locked classes are swallowed here, so the
// chain goes on; any other error is thrown again and stops it.
Promise<> CheckClassExists(const std::optional<std::string>& classCode) {
    if (!classCode) return Promise<>::Resolved();
    return Class::ClassAPI::GetInstance()->CheckClassCode(*classCode).Catch([](const Error& error) {
        if (error.kind != Class::ClassFullException && error.kind != Class::ClassLockedException) throw error;
    });
}

} // namespace

template <class Answer>
Promise<Answer> AuthenticationAPI::Post(const std::string& url, const std::string& body) const {
    Http::Headers headers;
    headers["Accept"] = "application/vnd.example+json;version=3.0";
    headers["Content-Type"] = "application/json";
    headers["Authorization"] = authKey();

    // Both callbacks hold a copy of this promise, so whichever one runs settles the promise that
    // the caller received.
    const Promise<Answer> promise;
    restAPI.Post(
        url, body, ResultCallback<Answer>([promise](const Answer& answer) { promise.Resolve(answer); }),
        [promise](const BrimwoldError& error) { promise.Reject(BuildException(error)); }, headers);
    return promise;
}

// Logs the attempt whether it succeeds or fails. The handler masks the error's values before
// logging them and throws again, so the caller still sees the failure. Its return type must be
// spelled out, as a body that only throws would deduce void.
template <class Answer>
Promise<Answer> AuthenticationAPI::PostRegistration(const std::string& url, const std::string& body) const {
    return Post<Answer>(url, body)
        .Finally([] { Log::Info("***API Education: Register User***"); })
        .Catch([](const Error& error) -> Answer {
            for (const auto& [key, value] : error.data) Log::Error("{}", MaskSecrets(value));
            throw error;
        });
}

Promise<AuthenticationAPI::LoginResponse> AuthenticationAPI::LoginV1(const std::string& username,
                                                                     const std::string& password) const {
    return Post<LoginResponse>(Config::Address("identity", "api/sw/player/authenticate/"),
                               CredentialsBody(username, password));
}

Promise<AuthenticationAPI::LoginResponse> AuthenticationAPI::LoginV2(const std::string& username,
                                                                     const std::string& password) const {
    return Post<LoginResponse>(Config::Address("gateway", "api-gateway/auth/player"),
                               CredentialsBody(username, password));
}

Promise<AuthenticationAPI::LoginResponse> AuthenticationAPI::LoginByFlag(const std::string& username,
                                                                         const std::string& password) const {
    // An unset flag reads as "false" and takes LoginV1. " TRUE " is trimmed, compared without
    // regard to case and takes LoginV2, while "1" takes LoginV1.
    const bool newFlow = EqualsIgnoreCase(Trim(Preferences::GetString("NewAuthenticationFlow", "false")), "true");
    return newFlow ? LoginV2(username, password) : LoginV1(username, password);
}

Promise<std::string> AuthenticationAPI::CreateAccount(GameRegisterInfo gameInfo) const {
    return CheckClassExists(gameInfo.classCode)
        .Then([this, grade = gameInfo.grade] {
            return PostRegistration<EducationRegisterResponse>(Config::Address("education", "v2.1/user/"),
                                                               ToText({{"grade", grade}}));
        })
        .Then([this, gameInfo](const EducationRegisterResponse& learner) mutable {
            // The player record needs the id from the learner's answer, so the two requests cannot
            // be swapped or run side by side. The lambda is mutable because it fills in its own
            // copy.
            gameInfo.educationUserId = learner.userId;
            return PostRegistration<std::string>(Config::Address("identity", "api/sw/player/registeruser"),
                                                 WriteTyped(gameInfo));
        });
}

} // namespace Brimwold::Authentication
