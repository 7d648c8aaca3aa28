#pragma once

#include "engine/http/Http.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"

#include <string>

namespace Marrowbright::API {

/// What requests to the game server are built from: its address, the standard headers and body fields, and who is
/// signed in.
class APIUtils {
public:
    struct InnerResponse {
        int code = 500;
        std::string message;
        JSON_FIELDS(InnerResponse, code, message)
    };

    /// The game server's error body.
    struct Response {
        int code = 500;
        std::string message;
        InnerResponse details;
        JSON_FIELDS(Response, code, message, details)
    };

    /// The `details.message` of an error body, or `fallback` when it has none.
    static std::string ErrorMessage(std::string_view answer, std::string_view fallback);

    static std::string API_root();
    static std::string API_education_key();

    static void addJsonHeader(Http::Headers& headers);
    /// Logs an error and adds nothing when nobody is signed in.
    static void addAuthHeader(Http::Headers& headers);
    static void addEducationToken(Http::Headers& headers);
    static void addUserId(Http::Headers& headers);
    static void addUserId(Json& data);

    /// With its "JWT " prefix; empty when nobody is signed in.
    static std::string getCurrentAuthToken();
    static void setCurrentAuthToken(const std::string& token);
    /// Decimal text; empty when none is stored.
    static std::string getCurrentEducationUserId();
    static void setCurrentEducationUserId(int id);
    /// How the player signed in: "Google", "Apple" or "Clever"; empty for a user name and password, or for nobody.
    static std::string getSignInMethod();
    static void setSignInMethod(const std::string& method);

    /// At logout, once the last save has been sent: deletes the token, and drops the answers still on their way.
    static void EndSignIn();
};

} // namespace Marrowbright::API

using Marrowbright::API::APIUtils;
