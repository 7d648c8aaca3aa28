/*
 * Holds the run's configuration, read once from JSON text, and answers questions about it. Load
 * must come first; until then the getters give the defaults. The environment and the two flags are
 * kept ready as typed values, while service addresses are looked up in the JSON on each call.
 */
#include "core/Config.h"

#include "core/EnvironmentTypes.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"

namespace {

/// The configuration text of the run, and what is read of it as it is loaded.
struct Loaded {
    Json config;
    Common::APIConfig environment = Common::APIConfig::DEV;
    bool debugMode = false;
    bool showNotifs = false;
};

Loaded loaded;

} // namespace

// Throws if the text isn't a JSON object or names an unknown environment. Both checks come before
// loaded is assigned, so a failed load keeps the previous configuration. A missing environment
// means DEV.
void Config::Load(std::string_view text) {
    Log::Info("Getting Build Config...");
    std::optional<Json> parsed = TryParseJson(text);
    if (!parsed || !parsed->is_object()) throw std::runtime_error("The configuration is not a JSON object.");
    const auto environment = ParseEnum<Common::APIConfig>(StringField(*parsed, "environment", "DEV"));
    if (!environment) throw std::runtime_error("The configuration's \"environment\" must be LOCAL, DEV, PROD or BETA.");

    // Both flags are read before the assignment below, which moves the JSON away and leaves parsed
    // unfit for lookups.
    const bool debugMode = BoolField(*parsed, "debug_mode");
    const bool showNotifs = BoolField(*parsed, "show_notifications");
    loaded = {
        .config = std::move(*parsed), .environment = *environment, .debugMode = debugMode, .showNotifs = showNotifs};
    Log::Info("USING {} API", StringField(loaded.config, "name"));
    if (loaded.debugMode)
        Log::SetConsoleLevel(Log::Level::Debug);
    else
        Log::Info("Disabling Logging");
}

// An empty string counts as absent, so callers need only one test.
std::optional<std::string> Config::Get(std::string_view key) {
    auto value = AsString(Field(loaded.config, key));
    return value && !value->empty() ? value : std::nullopt;
}

// Puts exactly one slash after the stored address if it lacks one: "host" and "host/" with the
// path "a" both give "host/a". An unconfigured service gives an empty string, without the path.
std::string Config::Address(std::string_view service, std::string_view path) {
    std::optional<std::string> address = Get(service);
    if (!address) return {};
    if (!address->ends_with('/')) *address += '/';
    return address->append(path);
}

// Reduces four environments to two: LOCAL, DEV and BETA all count as Dev.
Brimwold::EnvironmentTypes Config::GetSelectedEnvionment() {
    return BuildConfig() == Common::APIConfig::PROD ? Brimwold::EnvironmentTypes::Prod
                                                    : Brimwold::EnvironmentTypes::Dev;
}

Common::APIConfig Config::BuildConfig() {
    return loaded.environment;
}

bool Config::DebugMode() {
    return loaded.debugMode;
}

bool Config::ShowNotifs() {
    return loaded.showNotifs;
}

std::string Config::AssetBundlePath() {
    return Address("bundles");
}

std::string Config::GetAssetBundleRoot() {
    return Address("bundles", "Android/");
}

// Names an entry called Android inside the folder that GetAssetBundleRoot returns; both are empty
// if no bundles address is configured.
std::string Config::GetAssetBundleRootPlatform() {
    return Address("bundles", "Android/Android");
}
