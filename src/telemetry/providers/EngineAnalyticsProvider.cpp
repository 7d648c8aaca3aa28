/*
 * Reports named events to the engine's analytics endpoints once a start request has succeeded.
 * Init posts that request, and only a successful answer sets isInitialized, the flag that
 * SendEvent checks before posting. Progression events have no endpoint of their own here: their
 * type becomes one more property, and SendEvent does the rest.
 */
#include "telemetry/providers/EngineAnalyticsProvider.h"

#include "engine/crypto/Crypto.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"
#include "telemetry/providers/AnalyticsService.h"

namespace Brimwold::Analytics {

void EngineAnalyticsProvider::Init(EnvironmentTypes) {
    Log::Info("Starting the engine analytics service");
    // An id from an earlier Init is kept, so a repeated start reports the same analyticsUserId.
    if (analyticsUserId.empty()) analyticsUserId = NewUuid();
    // The callback writes members when the answer arrives, so WhileAlive ties it to this object's
    // lifetime.
    AnalyticsService::Post("engine/start", {{"environment", "development"}, {"analyticsUserId", analyticsUserId}},
                           WhileAlive([this](const Http::Response& response) {
                               if (!response.Succeeded())
                                   return Log::Error("Engine analytics did not start: {}", response.error);
                               isInitialized = true;
                               Log::Info("Engine analytics started for {}", analyticsUserId);
                           }));
}

void EngineAnalyticsProvider::SetCustomId(const std::string& userId) {
    if (isInitialized) externalUserId = userId;
}

void EngineAnalyticsProvider::SendEvent(const std::string& eventKey, const Properties& properties) {
    if (!isInitialized) return;
    AnalyticsService::Post("engine/custom", {{"name", eventKey},
                                             {"parameters", properties.empty() ? Json::object() : properties},
                                             {"analyticsUserId", analyticsUserId},
                                             {"userId", externalUserId}});
}

void EngineAnalyticsProvider::SendProgressionEvent(ProgressionEventType type, const std::string& eventKey,
                                                   const Properties& properties) {
    // The type goes in first and emplace never overwrites, so a caller's own "type" is dropped
    // with a warning: {"type": "x", "step": 2} adds only "step".
    Properties merged{{"type", EnumName(type)}};
    for (const auto& entry : properties.items()) {
        if (!merged.emplace(entry.key(), Json(entry.value())).second)
            Log::Warning("The progression event {} already has the property {}", eventKey, entry.key());
    }
    SendEvent(eventKey, merged);
}

} // namespace Brimwold::Analytics
