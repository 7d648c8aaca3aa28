/*
 * Asks the platform for the profile behind a key. The promise form runs the callback form, which
 * puts the key into the Authorization header as it stands, with no prefix added.
 */
#include "api/platform/PlayerMeAPI.h"

#include "core/Config.h"

namespace Brimwold::User {

Promise<PlayerMeResponse> PlayerMeAPI::GetMe(const std::string& apiKey) const {
    return Promised<PlayerMeResponse>([&](auto resolve, auto reject) { GetMeAsync(apiKey, resolve, reject); });
}

void PlayerMeAPI::GetMeAsync(const std::string& apiKey, ResultCallback<PlayerMeResponse> resultCallback,
                             ErrorCallback errorCallback) const {
    restAPI.Get(Config::Address("platform", "core/api/player"), std::move(resultCallback), std::move(errorCallback),
                JsonHeaders(apiKey), true);
}

} // namespace Brimwold::User
