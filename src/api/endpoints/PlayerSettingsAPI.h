#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The settings that the server keeps for the player.
class PlayerSettingsAPI {
public:
    /// An empty scope asks for all of them.
    static void GetPlayerSettings(TextCallback callback, const std::string& scope);
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerSettingsAPI;
