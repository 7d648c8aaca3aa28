#include "api/endpoints/LoginChallengeAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

void LoginChallengeAPI::GetChallenges(TextCallback callback) {
    Get(ApiAddress("loginchallenge")).Label("Login Challnege").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
