#pragma once

#include "engine/json/Json.h"

#include <functional>

namespace Marrowbright::API {

/// Settings that a teacher or the back office keeps for a player, in groups: {"general": {"ttsEnabled": true}}.
class PlayerSettings {
public:
    /// An empty scope asks for all groups. Calls back once, with nothing when the request fails.
    static void GetPlayerSettings(const std::string& scope, std::function<void(const std::optional<Json>&)> callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerSettings;
