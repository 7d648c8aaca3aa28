#pragma once

#include "telemetry/AnalyticsTypes.h"

#include <optional>
#include <string>

namespace Brimwold {
enum class EnvironmentTypes;
}

namespace Brimwold::Analytics {

/// One analytics back end. The dispatcher hands it every event; it overrides the kinds that its service knows.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Init(EnvironmentTypes environment) = 0;
    /// The empty id stands for nobody.
    virtual void SetCustomId(const std::string& userId) = 0;

    virtual void SendEvent(const std::string& eventKey, const Properties& properties) = 0;
    virtual void SendEvent(const std::string& /*eventKey*/, float /*value*/, const Properties&) {}
    virtual void SendResourceEvent(const std::string& /*eventKey*/, FlowType, const std::string& /*currency*/,
                                   float /*amount*/, const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    virtual void SendErrorEvent(const std::string& /*eventKey*/, SeverityLevel, const std::string& /*message*/) {}
    virtual void SendProgressionEvent(ProgressionEventType, const std::string& eventKey, const Properties&) = 0;
    virtual void SendProgressionEvent(ProgressionEventType, const std::string& /*progression01*/,
                                      const std::optional<std::string>& /*progression02*/,
                                      const std::optional<std::string>& /*progression03*/) {}
};

} // namespace Brimwold::Analytics
