#include "telemetry/RegisterTelemetry.h"

#include "telemetry/AnalyticsDispatcher.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/providers/EngineAnalyticsProvider.h"
#include "telemetry/providers/GameMetricsProvider.h"

void RegisterTelemetry() {
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::EngineAnalyticsProvider>());
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::GameMetricsProvider>());
    RemoteLogSetup::Initialize();
}
