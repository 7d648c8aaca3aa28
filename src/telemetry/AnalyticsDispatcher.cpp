#include "telemetry/AnalyticsDispatcher.h"

#include "core/GameRun.h"
#include "core/windows/ITrackableWindow.h"
#include "engine/runtime/Log.h"

#include <vector>

namespace Brimwold::Analytics {

namespace {

using Backends = std::vector<std::unique_ptr<IAnalyticsProvider>>;

/// The back ends of the game's run, in the order in which they were added. Without a run there are none, and what is
/// sent goes nowhere.
struct Providers {
    Backends all;
    bool initialized = false;
};

const Backends& All() {
    static const Backends none;
    const auto* run = GameRun::CurrentPart<Providers>();
    return run ? run->all : none;
}

} // namespace

void AnalyticsController::AddProvider(std::unique_ptr<IAnalyticsProvider> provider) {
    if (auto* run = GameRun::CurrentPart<Providers>()) run->all.push_back(std::move(provider));
}

void AnalyticsController::Initialize(const std::string& userId, EnvironmentTypes environment,
                                     const std::function<void()>& hasInitAction) {
    Log::Info("Initializing Analytics{}", userId.empty() ? "" : " with custom id");
    for (const auto& provider : All()) {
        if (!userId.empty()) provider->SetCustomId(userId);
        provider->Init(environment);
    }
    if (hasInitAction) hasInitAction();
    if (auto* run = GameRun::CurrentPart<Providers>()) run->initialized = true;
}

bool AnalyticsController::IsInitialized() {
    const auto* run = GameRun::CurrentPart<Providers>();
    return run && run->initialized;
}

void AnalyticsController::ForgetUser() {
    for (const auto& provider : All()) provider->SetCustomId({});
}

void AnalyticsController::SendEvent(const std::string& eventKey, const Properties& properties) {
    for (const auto& provider : All()) provider->SendEvent(eventKey, properties);
}

void AnalyticsController::SendEvent(const std::string& eventKey, float value, const Properties& properties) {
    for (const auto& provider : All()) provider->SendEvent(eventKey, value, properties);
}

void AnalyticsController::SendResourceEvent(const std::string& eventKey, FlowType type, const std::string& currency,
                                            float amount, const std::string& itemType, const std::string& itemId) {
    for (const auto& provider : All()) provider->SendResourceEvent(eventKey, type, currency, amount, itemType, itemId);
}

void AnalyticsController::SendErrorEvent(const std::string& eventKey, SeverityLevel severityLevel,
                                         const std::string& message) {
    for (const auto& provider : All()) provider->SendErrorEvent(eventKey, severityLevel, message);
}

void AnalyticsController::SendProgressionEvent(ProgressionEventType eventType, const std::string& eventKey,
                                               const Properties& properties) {
    for (const auto& provider : All()) provider->SendProgressionEvent(eventType, eventKey, properties);
}

void AnalyticsController::SendProgressionEvent(ProgressionEventType eventType, const std::string& progression01,
                                               const std::optional<std::string>& progression02,
                                               const std::optional<std::string>& progression03) {
    for (const auto& provider : All())
        provider->SendProgressionEvent(eventType, progression01, progression02, progression03);
}

void AnalyticsController::TrackWindowEvent(const ITrackableWindow& window, const std::string& eventKey) {
    TrackWindowEvent(window.WindowID(), eventKey);
}

void AnalyticsController::TrackWindowEvent(const std::string& windowID, const std::string& eventKey) {
    SendEvent(windowID + ":" + eventKey);
}

} // namespace Brimwold::Analytics
