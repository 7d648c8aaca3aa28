#pragma once

#include "records/Common.h"

#include <optional>
#include <string>
#include <string_view>

namespace Brimwold {
enum class EnvironmentTypes;
}

/// Which environment the game runs in and where that environment's services are. Every address, key and token is a
/// member of one JSON text, the `client.json` that a server writes; docs/configuration.md lists them. Whatever is not
/// set there is switched off. The run has one configuration, which each Load() replaces whole.
class Config {
public:
    /// Takes over a configuration text. Throws std::runtime_error, and changes nothing, unless it is a JSON object.
    static void Load(std::string_view text);

    /// Nothing when the member is absent or empty.
    static std::optional<std::string> Get(std::string_view key);

    /// The address in the member `service` followed by `path`, or the empty text when that service is not set.
    static std::string Address(std::string_view service, std::string_view path = {});

    /// Prod in production, Dev everywhere else.
    static Brimwold::EnvironmentTypes GetSelectedEnvionment();

    static std::string AssetBundlePath();
    /// What the address of every bundle starts with.
    static std::string GetAssetBundleRoot();
    /// The address of the manifest bundle.
    static std::string GetAssetBundleRootPlatform();

    /// The member `environment`; DEV until a configuration is loaded.
    static Common::APIConfig BuildConfig();
    /// Shows the debug buttons and the whole log.
    static bool DebugMode();
    /// Offers the catalogue's news at every load, and not only when its bundle was already cached.
    static bool ShowNotifs();
};
