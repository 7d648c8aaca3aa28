/*
 * Declares static campaign requests that answer through a callback. World and level ids are both
 * plain ints, so the compiler won't notice one passed for the other.
 */
#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The single-player campaign.
class WorldAPI {
public:
    static void GetWorld(int worldId, TextCallback callback);
    static void GetLevel(int levelId, TextCallback callback);
    static void UpdateLevelProgress(int worldId, const Json& body, TextCallback callback);
    static void SubmitLevelAttempt(int worldId, const Json& body, TextCallback callback);
    static void SaveLevelBuildings(int levelId, const Json& body, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::WorldAPI;
