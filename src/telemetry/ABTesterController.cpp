/*
 * Decides which variant of the tutorial experiment a player gets and keeps to it. The audit trail
 * holds the lasting answer, and the session's flags hold a copy for as long as the player is
 * signed in. ChooseTutorialVariant asks the trail first and draws on the remote config only for an
 * untagged player at step 1; LoadTutorialTag just copies a stored tag into the flags. Results
 * arrive through callbacks.
 */
#include "telemetry/ABTesterController.h"

#include "api/AuditTrails.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "net/Masking.h"
#include "state/ExperimentFlags.h"
#include "telemetry/providers/GameMetrics.h"

namespace {

constexpr auto TutorialEvent = AuditTrails::Events::TutorialExperimentStarted;
constexpr auto DefaultVariant = "default";

/// Until the player signs out; an answer that comes after that is for nobody.
void Flag(const std::string& event, const std::string& value) {
    // The first value set for an event stays for the session, since emplace does not overwrite.
    if (auto* flags = Session::CurrentPart<ExperimentFlags>()) flags->values.emplace(event, value);
}

std::string AssignTutorialVariant() {
    constexpr auto Key = "no_tutorial";
    constexpr auto Excluded = "excluded";
    const std::string variant = ABTesterController::GetExperimentConfigOrDefault(Key, Excluded);
    Log::Info("Remote Configs: {}", GameMetrics::GetRemoteConfigText());
    Log::Info("A/B Tester loaded: with config: {}", variant);
    // A player without a config value and one whose value is "excluded" end up alike: they get the
    // default and are not tagged, neither in the trail nor in the flags.
    if (variant == Excluded) return DefaultVariant;

    // The variant "b" is reported as "no_tutorial_b".
    GameMetrics::SetCustomDimension(3, fmt::format("{}_{}", Key, variant));
    ABTesterController::FlagUserWithExperimentEvent(TutorialEvent, variant);
    // Set at once, without waiting for the server to confirm the tag.
    Flag(TutorialEvent, variant);
    return variant;
}

} // namespace

const std::map<std::string, std::string>& ABTesterController::CurrentFlags() {
    return Session::Read<ExperimentFlags>().values;
}

bool ABTesterController::RemoteSettingsLoaded() {
    return GameMetrics::IsRemoteConfigReady();
}

std::string ABTesterController::GetExperimentConfigOrDefault(const std::string& key, const std::string& defaultValue) {
    return GameMetrics::GetRemoteConfigValue(key, defaultValue);
}

// Calls back once, with the first trail whose details hold a text "value". No list at all and a
// list without such a value both give nullopt.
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

// Nobody is told the outcome: anything but a 201 is only logged, with the answer masked first.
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
        if (stored) Flag(TutorialEvent, *stored);
    });
}

void ABTesterController::ChooseTutorialVariant(int tutorialStep, std::function<void(const std::string&)> callback) {
    VerifyIfTaggedWithExperimentFlag(TutorialEvent, [tutorialStep, callback](std::optional<std::string> stored) {
        // Past step 1 an untagged player gets the default and stays untagged, so nobody enters the
        // experiment halfway through the tutorial. A stored variant wins at any step, whatever the
        // remote config says by then.
        if (!stored) return callback(tutorialStep == 1 ? AssignTutorialVariant() : DefaultVariant);
        Log::Info("Loaded tutorial experiment key {} with value {}", TutorialEvent, *stored);
        Flag(TutorialEvent, *stored);
        callback(*stored);
    });
}
