#pragma once

#include "telemetry/IAnalyticsProvider.h"

namespace Brimwold::Analytics {

/// Maps every kind of event onto the design, resource, error and progression events of GameMetrics.
class GameMetricsProvider : public IAnalyticsProvider {
public:
    void Init(EnvironmentTypes environment) override;
    void SetCustomId(const std::string& userId) override;

    void SendEvent(const std::string& eventKey, const Properties& properties) override;
    void SendEvent(const std::string& eventKey, float value, const Properties& properties) override;
    void SendResourceEvent(const std::string& eventKey, FlowType type, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
    void SendErrorEvent(const std::string& eventKey, SeverityLevel severityLevel, const std::string& message) override;
    /// Both throw std::out_of_range for a type that is none of the three.
    void SendProgressionEvent(ProgressionEventType type, const std::string& eventKey,
                              const Properties& properties) override;
    void SendProgressionEvent(ProgressionEventType type, const std::string& progression01,
                              const std::optional<std::string>& progression02,
                              const std::optional<std::string>& progression03) override;
};

} // namespace Brimwold::Analytics
