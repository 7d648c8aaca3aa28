#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The older leaderboard, by shards.
class LeaderboardAPI {
public:
    static void GetOverallBoard(int chunk, TextCallback callback);
    static void GetClassBoard(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::LeaderboardAPI;
