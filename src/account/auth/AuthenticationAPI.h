#pragma once

#include "api/platform/PlatformClient.h"
#include "engine/json/Fields.h"

namespace Brimwold::Authentication {

/// The client of the identity service: signing in with a password, and creating an account.
class AuthenticationAPI : public PlatformClient<AuthenticationAPI> {
public:
    struct LoginResponse {
        std::string token;
        JSON_FIELDS(LoginResponse, token)
    };

    struct GameRegisterInfo {
        std::string firstname;
        std::string lastname;
        std::string password;
        std::string grade;
        std::optional<std::string> classCode;
        std::optional<std::string> parentEmail;
        /// CreateAccount fills this in.
        std::string educationUserId;
        std::string source;
        JSON_FIELDS(GameRegisterInfo, firstname, lastname, password, grade, classCode, parentEmail, educationUserId,
                    source)
    };

    /// Asks the identity service itself.
    Promise<LoginResponse> LoginV1(const std::string& username, const std::string& password) const;
    /// Asks through the gateway.
    Promise<LoginResponse> LoginV2(const std::string& username, const std::string& password) const;

    /// Through the generation that the stored flag "NewAuthenticationFlow" chooses: the gateway when it says "true".
    Promise<LoginResponse> LoginByFlag(const std::string& username, const std::string& password) const;

    /// Checks the class code, registers a learner and then a player, and resolves with the last answer, unread. A class
    /// that is full or locked is no obstacle.
    Promise<std::string> CreateAccount(GameRegisterInfo gameInfo) const;

private:
    template <class Answer>
    Promise<Answer> Post(const std::string& url, const std::string& body) const;
    template <class Answer>
    Promise<Answer> PostRegistration(const std::string& url, const std::string& body) const;
};

} // namespace Brimwold::Authentication

using Brimwold::Authentication::AuthenticationAPI;
