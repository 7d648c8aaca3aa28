#pragma once

#include "api/PlayerResponse.h"
#include "api/platform/PlatformClient.h"

namespace Brimwold::User {

/// The platform sends the same profile as the game server.
using PlayerMeResponse = Marrowbright::API::PlayerResponse;

/// The payload of a session token. The two times are seconds since 1970.
struct JWTUserToken {
    std::string _id;
    std::string userType;
    int educationUserId = 0;
    std::int64_t iat = 0;
    std::int64_t exp = 0;
    JSON_FIELDS(JWTUserToken, _id, userType, educationUserId, iat, exp)
};

/// Fetches the profile that a token belongs to, which is how a remembered token is checked.
class PlayerMeAPI : public PlatformClient<PlayerMeAPI> {
public:
    Promise<PlayerMeResponse> GetMe(const std::string& apiKey) const;
    void GetMeAsync(const std::string& apiKey, ResultCallback<PlayerMeResponse> resultCallback,
                    ErrorCallback errorCallback) const;
};

} // namespace Brimwold::User
