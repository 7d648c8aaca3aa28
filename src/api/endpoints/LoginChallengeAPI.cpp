#include "api/endpoints/LoginChallengeAPI.h"

#include "api/endpoints/Request.h"
#include "net/APIUtils.h"

namespace Marrowbright::API {

void LoginChallengeAPI::GetChallenges(TextCallback callback) {
    auto request = Get(ApiAddress("loginchallenge"));
    // The router asks for these before anybody has signed in, so a missing token is no error here.
    if (APIUtils::getCurrentAuthToken().empty()) request.Anonymous();
    request.Label("Login Challnege").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
