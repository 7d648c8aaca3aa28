#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Where the logs of play time go.
class PlayerMetricsAPI {
public:
    static void SendSessionLog(const Json& body, JsonCallback callback);
    static void SendQuestionLog(const Json& body, JsonCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerMetricsAPI;
