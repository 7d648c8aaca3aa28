#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The table of daily sign-in rewards.
class LoginChallengeAPI {
public:
    static void GetChallenges(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::LoginChallengeAPI;
