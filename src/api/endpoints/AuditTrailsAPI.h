#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Named events that the server remembers.
class AuditTrailsAPI {
public:
    static void RegisterAuditEvent(const std::string& entity, const std::string& eventName, const Json& details,
                                   TextCallback callback);
    static void GetAuditTrails(const std::string& entity, const std::string& events, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::AuditTrailsAPI;
