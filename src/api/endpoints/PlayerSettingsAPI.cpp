#include "api/endpoints/PlayerSettingsAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"

namespace Marrowbright::API {

void PlayerSettingsAPI::GetPlayerSettings(TextCallback callback, const std::string& scope) {
    Log::Info("***PLAYER SETTINGS*** : Retrieving settings with scope: {}.", scope);
    const auto all =
        ServiceAddress(Version::Data().serviceEndpoints.playerSettings, "sw/player/settings") / Player::Read().playerID;
    Get(scope.empty() ? all : all / scope).SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
