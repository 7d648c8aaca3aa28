#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The current season, on the game server. Brimwold::Season::SeasonAPI is the platform's.
class SeasonAPI {
public:
    static void GetCurrentSeason(TextCallback callback);
    /// These two take JSON text.
    static void UpdateSeasonProgress(const std::string& seasonProgress, TextCallback callback);
    static void UpdateSeasonChallenge(const std::string& progressList, TextCallback callback);
};

} // namespace Marrowbright::API
