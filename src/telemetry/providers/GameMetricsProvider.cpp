/*
 * Translates analytics calls into the field names of GameMetrics events and sends them as design,
 * resource, error or progression events. It holds no state of its own: user, session and
 * dimensions live in GameMetrics, which adds them on sending. Both forms of SendEvent end in
 * SendDesignEvent, which may send twice, and both progression forms begin with ProgressionEvent,
 * which rejects a bad type before anything is sent.
 */
#include "telemetry/providers/GameMetricsProvider.h"

#include "core/EnvironmentTypes.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"
#include "state/TutorialProgress.h"
#include "telemetry/providers/GameMetrics.h"

namespace Brimwold::Analytics {

namespace {

/// What happens during the tutorial's fifth step is also reported under a name of its own.
void SendDesignEvent(const std::string& eventKey, Json event) {
    // In step five an event "Tap" goes out twice, first as "TutorialStep5:Tap" and then as "Tap".
    // The first send takes a copy, because the same fields are needed again below.
    if (const TutorialProgress* tutorial = TutorialProgress::Current(); tutorial && tutorial->CurrentStep() == 5) {
        event["eventId"] = "TutorialStep5:" + eventKey;
        GameMetrics::Send("design", event);
    }
    event["eventId"] = eventKey;
    GameMetrics::Send("design", std::move(event));
}

Json ProgressionEvent(ProgressionEventType type, const std::string& progression01) {
    const int number = static_cast<int>(type);
    // An enum can hold a number outside its named values after a cast, so the range is checked
    // before the number is used.
    if (type < ProgressionEventType::Start || type > ProgressionEventType::Fail)
        throw std::out_of_range(fmt::format("progressionType is out of range: {}", number));
    // The status is the enum's number plus one: number 1 would be sent as 2. Reordering the enum
    // would change what is reported.
    return {{"status", number + 1}, {"progression01", progression01}};
}

} // namespace

void GameMetricsProvider::Init(EnvironmentTypes environment) {
    Log::Info("INITIALIZE GA");
    GameMetrics::StartSession();
    // EndSession clears the dimensions, so the environment has to be set again with each new
    // session.
    GameMetrics::SetCustomDimension(1, EnumName(environment));
}

void GameMetricsProvider::SetCustomId(const std::string& userId) {
    GameMetrics::SetUserId(userId);
}

void GameMetricsProvider::SendEvent(const std::string& eventKey, const Properties& properties) {
    // Without properties the event has no "fields" at all, whereas the overload with a value sends
    // an empty object.
    SendDesignEvent(eventKey, properties.empty() ? Json::object() : Json{{"fields", properties}});
}

void GameMetricsProvider::SendEvent(const std::string& eventKey, float value, const Properties& properties) {
    SendDesignEvent(eventKey,
                    {{"value", JsonFloat(value)}, {"fields", properties.empty() ? Json::object() : properties}});
}

void GameMetricsProvider::SendResourceEvent(const std::string&, FlowType type, const std::string& currency,
                                            float amount, const std::string& itemType, const std::string& itemId) {
    // The event key is not sent; currency and item describe the event. The flow type goes out as
    // its underlying number.
    GameMetrics::Send("resource", {{"flowType", static_cast<int>(type)},
                                   {"currency", currency},
                                   {"amount", JsonFloat(amount)},
                                   {"itemType", itemType},
                                   {"itemId", itemId}});
}

void GameMetricsProvider::SendErrorEvent(const std::string&, SeverityLevel severityLevel, const std::string& message) {
    GameMetrics::Send("error", {{"severity", static_cast<int>(severityLevel)}, {"message", message}});
}

void GameMetricsProvider::SendProgressionEvent(ProgressionEventType type, const std::string& eventKey,
                                               const Properties& properties) {
    Json event = ProgressionEvent(type, eventKey);
    // Only a "tutorialStep" brings the properties along: the step becomes the second progression
    // level, and the full set goes out as "fields". Without it, the event holds just the status
    // and the key.
    if (HasField(properties, "tutorialStep")) {
        event["progression02"] = StringField(properties, "tutorialStep");
        event["fields"] = properties;
    }
    GameMetrics::Send("progression", std::move(event));
}

void GameMetricsProvider::SendProgressionEvent(ProgressionEventType type, const std::string& progression01,
                                               const std::optional<std::string>& progression02,
                                               const std::optional<std::string>& progression03) {
    Json event = ProgressionEvent(type, progression01);
    // A level that is not given is sent as JSON null, so both keys are present either way.
    event["progression02"] = progression02 ? Json(*progression02) : Json();
    event["progression03"] = progression03 ? Json(*progression03) : Json();
    GameMetrics::Send("progression", std::move(event));
}

} // namespace Brimwold::Analytics
