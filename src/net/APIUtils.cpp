/*
 * Builds the shared pieces of a game server request, its address, headers and user id, and keeps
 * the sign-in values those pieces are read from. The token goes through Credentials and the
 * education user id through Preferences, while the sign-in method lives in Network and is gone
 * with the game's run. The add methods read the stored values at the moment of the call, so
 * headers built before a sign-in do not follow it.
 */
#include "net/APIUtils.h"

#include "core/Config.h"
#include "engine/json/Records.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"
#include "net/Network.h"
#include "net/SignInPeriod.h"

namespace Marrowbright::API {
namespace {

constexpr auto AuthTokenKey = "auth_token";
constexpr auto EducationUserIdKey = "education_user_id";

} // namespace

std::string APIUtils::ErrorMessage(std::string_view answer, std::string_view fallback) {
    // An unreadable answer becomes a default Response, whose empty details lead to the fallback.
    // The outer message is not used: {"message":"A","details":{"message":"B"}} gives "B".
    const std::string message = ReadFlat<Response>(answer).value_or(Response()).details.message;
    return message.empty() ? std::string(fallback) : message;
}

std::string APIUtils::API_root() {
    return Config::Address("api");
}

std::string APIUtils::API_education_key() {
    return Config::Get("education_key").value_or("");
}

void APIUtils::addJsonHeader(Http::Headers& headers) {
    headers["Content-Type"] = "application/json";
}

void APIUtils::addAuthHeader(Http::Headers& headers) {
    const std::string token = getCurrentAuthToken();
    if (token.empty()) return Log::Error("NULL Token");
    headers["Authorization"] = token;
}

void APIUtils::addEducationToken(Http::Headers& headers) {
    // Fills the same entry as addAuthHeader, so whichever runs last decides what is sent.
    headers["Authorization"] = API_education_key();
}

void APIUtils::addUserId(Http::Headers& headers) {
    // SignInPeriod::Drops looks for this header name, even with an empty value, to tell that a
    // request belongs to a sign-in.
    headers["userid"] = getCurrentEducationUserId();
}

void APIUtils::addUserId(Json& data) {
    data["userId"] = getCurrentEducationUserId();
}

std::string APIUtils::getCurrentAuthToken() {
    return Credentials::Get(AuthTokenKey);
}

void APIUtils::setCurrentAuthToken(const std::string& token) {
    Credentials::Set(AuthTokenKey, token);
}

std::string APIUtils::getCurrentEducationUserId() {
    return Preferences::GetString(EducationUserIdKey);
}

void APIUtils::setCurrentEducationUserId(int id) {
    Preferences::SetString(EducationUserIdKey, std::to_string(id));
}

std::string APIUtils::getSignInMethod() {
    return Network::Current().signInMethod;
}

void APIUtils::setSignInMethod(const std::string& method) {
    Network::Current().signInMethod = method;
}

void APIUtils::EndSignIn() {
    Credentials::Delete(AuthTokenKey);
    setSignInMethod("");
    // Moving the period on is what makes requests already sent count as the last player's.
    SignInPeriod::End();
}

} // namespace Marrowbright::API
