#pragma once

#include "telemetry/IAnalyticsProvider.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

class ITrackableWindow;

namespace Brimwold::Analytics {

/// The one door through which analytics events leave the game: each goes to every provider, in the order in which the
/// providers were added, and nowhere while there is none. Windows call it for their own events:
///
///     AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Close");
///
/// Events that the whole game knows by name have a function each in the global AnalyticsController.
class AnalyticsController {
public:
    static void AddProvider(std::unique_ptr<IAnalyticsProvider> provider);

    /// Once a sign-in. `userId` is the opaque player id, never a name.
    static void Initialize(const std::string& userId, EnvironmentTypes environment,
                           const std::function<void()>& hasInitAction = {});
    static bool IsInitialized();
    /// Later events are no longer put down to the player who has left.
    static void ForgetUser();

    static void SendEvent(const std::string& eventKey, const Properties& properties = {});
    static void SendEvent(const std::string& eventKey, float value, const Properties& properties);
    static void SendResourceEvent(const std::string& eventKey, FlowType type, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId);
    static void SendErrorEvent(const std::string& eventKey, SeverityLevel severityLevel, const std::string& message);
    static void SendProgressionEvent(ProgressionEventType eventType, const std::string& eventKey,
                                     const Properties& properties);
    static void SendProgressionEvent(ProgressionEventType eventType, const std::string& progression01,
                                     const std::optional<std::string>& progression02,
                                     const std::optional<std::string>& progression03);

    static void TrackWindowEvent(const ITrackableWindow& window, const std::string& eventKey);
    static void TrackWindowEvent(const std::string& windowID, const std::string& eventKey);
};

} // namespace Brimwold::Analytics

using AnalyticsDispatcher = Brimwold::Analytics::AnalyticsController;
