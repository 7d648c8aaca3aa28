#include "core/Config.h"

#include "core/EnvironmentTypes.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"

namespace {

Json config;

} // namespace

void Config::Load(std::string_view text) {
    Log::Info("Getting Build Config...");
    std::optional<Json> parsed = TryParseJson(text);
    if (!parsed || !parsed->is_object()) throw std::runtime_error("The configuration is not a JSON object.");
    const auto environment = ParseEnum<Common::APIConfig>(StringField(*parsed, "environment", "DEV"));
    if (!environment) throw std::runtime_error("The configuration's \"environment\" must be LOCAL, DEV, PROD or BETA.");

    config = std::move(*parsed);
    buildConfig = *environment;
    debugMode = BoolField(config, "debug_mode");
    showNotifs = BoolField(config, "show_notifications");
    Log::Info("USING {} API", StringField(config, "name"));
    if (debugMode)
        Log::SetConsoleLevel(Log::Level::Debug);
    else
        Log::Info("Disabling Logging");
}

std::optional<std::string> Config::Get(std::string_view key) {
    auto value = AsString(Field(config, key));
    return value && !value->empty() ? value : std::nullopt;
}

std::string Config::Address(std::string_view service, std::string_view path) {
    std::optional<std::string> address = Get(service);
    if (!address) return {};
    if (!address->ends_with('/')) *address += '/';
    return address->append(path);
}

Brimwold::EnvironmentTypes Config::GetSelectedEnvionment() {
    return buildConfig == Common::APIConfig::PROD ? Brimwold::EnvironmentTypes::Prod : Brimwold::EnvironmentTypes::Dev;
}

std::string Config::AssetBundlePath() {
    return Address("bundles");
}

std::string Config::GetAssetBundleRoot() {
    return Address("bundles", "Android/");
}

std::string Config::GetAssetBundleRootPlatform() {
    return Address("bundles", "Android/Android");
}
