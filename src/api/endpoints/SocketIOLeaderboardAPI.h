/*
 * Declares static requests that need no instance. They return nothing, so the callback is the one
 * way to reach an answer, which comes as text.
 */
#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The realtime service's leaderboards, over plain HTTP.
class SocketIOLeaderboardAPI {
public:
    static void GetOverallBoard(TextCallback callback);
    static void GetClassBoard(const std::string& classCode, TextCallback callback);
    static void GetLeaderboardPoints(TextCallback callback);
    static void GetLeaderboardPeriod(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::SocketIOLeaderboardAPI;
