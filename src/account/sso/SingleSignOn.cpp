/*
 * Turns the answer of each provider's page into a checked session token. The Google and Clever
 * logins find the token in the link itself and only strip and test it, whereas the Apple login
 * reads a credential from the link and trades it for a session at the identity service. Each login
 * is a chain on Open, so an error thrown in one step skips the later ones and rejects the promise.
 * CheckedSessionToken comes last in all three.
 */
#include "account/sso/SingleSignOn.h"

#include "account/auth/SessionToken.h"
#include "account/sso/AppleSSOAPI.h"
#include "core/util/JwtDecoder.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace {

constexpr auto TokenQuery = "token=JWT+";

/// What Google's page sends in place of a token.
constexpr std::array<std::string_view, 3> GoogleRefusals{"PERMISSION_DENIED", "USER_NOT_FOUND", "FAILED_TO_AUTH"};

// The marker has already taken the first "JWT+" off, so this removes repeats: from
// "token=JWT+JWT+abc" Open gives "JWT+abc", and this gives "abc".
std::string WithoutPrefixes(const std::string& token) {
    return ReplaceAll(token, "JWT+", "");
}

AppleSSOPost ReadAppleCredential(const std::string& query) {
    const FormFields sent = DecodeForm(query);
    // Copied into a map so that a field can be looked up by name, with an absent one reading as
    // empty. A link without "given_name" thus gives an empty first name and no error.
    std::map<std::string, std::string> fields(sent.begin(), sent.end());
    // Tested before the credential, so that a refusal is reported with its code and not as a
    // missing field. The presence of "error" is enough, even without a value.
    if (fields.contains("error")) throw Error("Apple Auth Failed with error code " + fields["error"]);
    Log::Info("Apple Auth Succeed");
    if (fields["id_token"].empty() || fields["user"].empty())
        throw Error("Invalid Apple Credential not of type IAppleIDCredential");
    return {.appleIdToken = fields["id_token"],
            .appleUserId = fields["user"],
            .firstName = fields["given_name"],
            .lastName = fields["family_name"],
            .forceCreateNewAccount = true,
            .selectedGrade = 1};
}

Promise<AppleSSOPostResponse> Exchange(const AppleSSOPost& credential) {
    return AppleSSOAPI::GetInstance()->LoginWithApple(credential).Catch([](const Error& error) -> AppleSSOPostResponse {
        // The kind lets a caller tell a failed exchange from a bad link or an unreadable token. A
        // failure without an HTTP code is reported as status 0.
        throw Error("Apple SSO login failed with status: " + error.Find("HttpCode").value_or("0"),
                    AppleSSOHandler::ExchangeFailed);
    });
}

std::string DecodeSSOToken(const AppleSSOPostResponse& response) {
    // Three layers are opened here: Base64, then the JSON object, then its "token". Text that is
    // not Base64 goes on as empty text.
    const std::string token = StringField(ParseObject(Base64Decode(response.result).value_or("")), "token");
    if (token.empty()) throw Error("Failed to decode SSO Token");
    return CheckedSessionToken(token);
}

} // namespace

GoogleSSOLogin::GoogleSSOLogin() : SignOnPage("google", TokenQuery) {}

Promise<std::string> GoogleSSOLogin::Login() {
    return Open().Then(WithoutPrefixes).Then([](const std::string& payload) {
        if (payload.empty()) throw Error("The page sent no token.");
        // Compared before the token check, so that the error names the refusal, such as
        // USER_NOT_FOUND, and not a malformed token.
        if (std::ranges::count(GoogleRefusals, payload) > 0) throw Error("The page answered " + payload);
        return CheckedSessionToken(payload);
    });
}

CleverSSOHandler::CleverSSOHandler() : SignOnPage("clever", TokenQuery) {}

Promise<std::string> CleverSSOHandler::Login() {
    return Open().Then(WithoutPrefixes).Then([](const std::string& token) {
        if (token.empty()) throw InvalidTokenException("Clever token is empty string.");
        // A JWT is header, payload and signature joined by dots: "a.b.c" splits into 3 parts and
        // passes, "a.b" into 2 and is rejected.
        if (Split(token, '.').size() != 3)
            throw InvalidTokenException("Clever token is not a valid JWT(split by '.' != 3)");
        return CheckedSessionToken(token);
    });
}

AppleSSOHandler::AppleSSOHandler() : SignOnPage("apple", "") {}

Promise<std::string> AppleSSOHandler::Login() {
    return Open().Then(ReadAppleCredential).Then(Exchange).Then(DecodeSSOToken);
}
