/*
 * Turns the "FeatureFlags" entry of the remote configuration into one on/off answer per flag for
 * the signed-in player. FetchFeatureFlags waits for the configuration, parses it and stores the
 * result in the session part Flags, which the two queries read and Forget clears. Until a fetch
 * has stored its map, no flag counts as on.
 */
#include "telemetry/FeatureFlagController.h"

#include "api/Player.h"
#include "core/Session.h"
#include "core/util/Logging.h"
#include "engine/json/Records.h"
#include "engine/storage/Preferences.h"
#include "engine/text/EnumNames.h"
#include "telemetry/ABTesterController.h"

namespace {

struct FeatureFlag {
    std::string id;
    bool live = false;
    std::vector<std::string> enabledUsers;
    JSON_FIELDS(FeatureFlag, id, live, enabledUsers)
};

struct FeatureFlagsDTO {
    std::optional<std::vector<FeatureFlag>> features;
    JSON_FIELDS(FeatureFlagsDTO, features)
};

/// Whether each flag is on for the signed-in player, by id; nothing until a fetch has finished.
struct Flags {
    std::optional<std::map<std::string, bool>> enabled;
};

/// Throws JsonError.
std::map<std::string, bool> ReadFlags(const std::string& text, const std::string& username) {
    const auto document = FromJson<FeatureFlagsDTO>(ParseJson(text));
    if (!document.features) throw JsonError("There is no list of features.");
    std::map<std::string, bool> flags;
    // With a duplicate id, emplace keeps the first entry. A flag with live false and enabledUsers
    // {"player1"} is on for "player1" alone, compared by exact spelling.
    for (const FeatureFlag& flag : *document.features)
        flags.emplace(flag.id, flag.live || std::ranges::count(flag.enabledUsers, username) > 0);
    return flags;
}

} // namespace

Routine FeatureFlagController::FetchFeatureFlags() {
    const std::string username = Player::GetUsername();
    co_await WaitUntil(ABTesterController::RemoteSettingsLoaded);
    std::map<std::string, bool> enabled;
    try {
        enabled = ReadFlags(ABTesterController::GetExperimentConfigOrDefault("FeatureFlags", ""), username);
    } catch (const JsonError&) {
        // The parser's message can quote the text, which lists children by name.
        BrimwoldLogger::LogError("Could not fetch feature flags. JsonError The value is no list of features.");
    }
    // After a JsonError the map is empty but is still stored, so IsInitialized turns true and
    // every flag reads as off.
    if (auto* flags = Session::CurrentPart<Flags>()) flags->enabled = enabled;
    // A list without this flag, or a failed parse, leaves the preference from an earlier fetch as
    // it was.
    if (const auto flow = enabled.find(EnumName(FeatureFlags::NewAuthenticationFlow)); flow != enabled.end())
        Preferences::SetString(flow->first, flow->second ? "true" : "false");
}

bool FeatureFlagController::IsInitialized() {
    return Session::Read<Flags>().enabled.has_value();
}

bool FeatureFlagController::IsFeatureEnabled(FeatureFlags featureName) {
    const std::string id = EnumName(featureName);
    const auto& enabled = Session::Read<Flags>().enabled;
    return enabled && enabled->contains(id) && enabled->at(id);
}

void FeatureFlagController::Forget() {
    if (auto* flags = Session::CurrentPart<Flags>()) flags->enabled.reset();
}
