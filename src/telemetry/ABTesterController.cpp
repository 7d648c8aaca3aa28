#include "telemetry/ABTesterController.h"

#include "api/AuditTrails.h"
#include "engine/runtime/Log.h"
#include "net/Masking.h"
#include "telemetry/providers/GameMetrics.h"

namespace {

constexpr auto TutorialEvent = AuditTrails::Events::TutorialExperimentStarted;
constexpr auto DefaultVariant = "default";

std::string AssignTutorialVariant() {
    constexpr auto Key = "no_tutorial";
    constexpr auto Excluded = "excluded";
    const std::string variant = ABTesterController::GetExperimentConfigOrDefault(Key, Excluded);
    Log::Info("Remote Configs: {}", GameMetrics::GetRemoteConfigText());
    Log::Info("A/B Tester loaded: with config: {}", variant);
    if (variant == Excluded) return DefaultVariant;

    GameMetrics::SetCustomDimension(3, fmt::format("{}_{}", Key, variant));
    ABTesterController::FlagUserWithExperimentEvent(TutorialEvent, variant);
    ABTesterController::CurrentFlags.emplace(TutorialEvent, variant);
    return variant;
}

} // namespace

bool ABTesterController::RemoteSettingsLoaded() {
    return GameMetrics::IsRemoteConfigReady();
}

std::string ABTesterController::GetExperimentConfigOrDefault(const std::string& key, const std::string& defaultValue) {
    return GameMetrics::GetRemoteConfigValue(key, defaultValue);
}

void ABTesterController::VerifyIfTaggedWithExperimentFlag(const std::string& eventName,
                                                          std::function<void(std::optional<std::string>)> callback) {
    AuditTrails::TryGetAuditTrailWithEventKey("players", eventName, [eventName, callback](const auto& trails) {
        Log::Info("***AUDIT TRAILS*** - Checking if user is flagged with: {}", eventName);
        for (const AuditTrail& trail : trails.value_or(std::vector<AuditTrail>{})) {
            if (const auto value = AsString(Field(trail.details, "value"))) {
                Log::Info("***AUDIT TRAILS*** - Value retrieved with flag: {} : {}", eventName, *value);
                return callback(value);
            }
        }
        callback(std::nullopt);
    });
}

void ABTesterController::FlagUserWithExperimentEvent(const std::string& eventName, const std::string& experimentValue) {
    AuditTrails::RegisterEvent(eventName, {{"value", experimentValue}}, [=](int status, const std::string& answer) {
        if (status == 201)
            Log::Info("***AUDIT TRAILS*** - User flagged with experiment Id: {} : {}", eventName, experimentValue);
        else
            Log::Error("Error updating audit trails {}", MaskSecrets(answer));
    });
}

void ABTesterController::LoadTutorialTag() {
    VerifyIfTaggedWithExperimentFlag(TutorialEvent, [](std::optional<std::string> stored) {
        if (stored) CurrentFlags.emplace(TutorialEvent, *stored);
    });
}

void ABTesterController::ChooseTutorialVariant(int tutorialStep, std::function<void(const std::string&)> callback) {
    VerifyIfTaggedWithExperimentFlag(TutorialEvent, [tutorialStep, callback](std::optional<std::string> stored) {
        if (!stored) return callback(tutorialStep == 1 ? AssignTutorialVariant() : DefaultVariant);
        Log::Info("Loaded tutorial experiment key {} with value {}", TutorialEvent, *stored);
        CurrentFlags.emplace(TutorialEvent, *stored);
        callback(*stored);
    });
}
