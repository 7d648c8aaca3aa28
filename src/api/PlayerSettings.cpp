/*
 * Fetches a group of settings and passes them on only when the status is 200 and the text parses
 * to a JSON object; a bare list, a number or broken text counts as a failure and gives nothing.
 */
#include "api/PlayerSettings.h"

#include "api/endpoints/PlayerSettingsAPI.h"
#include "engine/runtime/Log.h"

void PlayerSettings::GetPlayerSettings(const std::string& scope,
                                       std::function<void(const std::optional<Json>&)> callback) {
    const auto answered = [scope, callback](int status, const std::string& text) {
        const auto settings = status == 200 ? TryParseJson(text) : std::nullopt;
        if (settings && settings->is_object()) return callback(settings);
        Log::Error("***PLAYER SETTINGS*** Error fetching settings with scope {} | error: {}", scope, status);
        callback(std::nullopt);
    };
    PlayerSettingsAPI::GetPlayerSettings(answered, scope);
}
