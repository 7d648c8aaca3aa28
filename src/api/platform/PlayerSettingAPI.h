#pragma once

#include "api/platform/PlatformClient.h"

namespace Brimwold::PlayerSettings {

/// Set up at sign-in like the other clients, but without requests: a player's settings come from the game server.
class PlayerSettingAPI : public PlatformClient<PlayerSettingAPI> {};

} // namespace Brimwold::PlayerSettings
