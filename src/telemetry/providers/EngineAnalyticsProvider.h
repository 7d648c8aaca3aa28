#pragma once

#include "engine/runtime/Owner.h"
#include "telemetry/IAnalyticsProvider.h"

namespace Brimwold::Analytics {

/// The plainer of the two back ends: it knows named events only, and drops them until its service has answered.
class EngineAnalyticsProvider : public IAnalyticsProvider, private Owner {
public:
    using IAnalyticsProvider::SendEvent;
    using IAnalyticsProvider::SendProgressionEvent;

    void Init(EnvironmentTypes environment) override;
    void SetCustomId(const std::string& userId) override;
    void SendEvent(const std::string& eventKey, const Properties& properties) override;
    void SendProgressionEvent(ProgressionEventType type, const std::string& eventKey,
                              const Properties& properties) override;

private:
    bool isInitialized = false;
    std::string analyticsUserId;
    std::string externalUserId;
};

} // namespace Brimwold::Analytics
