/*
 * Stamps metrics events with user, session and dimensions before posting them, and keeps the
 * remote configuration for lookups. All state sits in one Metrics part of the current Session: the
 * setters and session calls reach it through Current and do nothing when that is null, while
 * sending and lookups go through Read. StartSession gives the session an id and asks for the
 * configuration; EndSession clears both.
 */
#include "telemetry/providers/GameMetrics.h"

#include "core/Config.h"
#include "core/Session.h"
#include "engine/crypto/Crypto.h"
#include "net/APIUtils.h"
#include "telemetry/providers/AnalyticsService.h"

namespace {

/// What the metrics of the signed-in game carry: whom they are put down to, and the metrics session, which the
/// sign-out ends.
struct Metrics {
    std::string userId;
    // Empty while no metrics session is on.
    std::string sessionId;
    Json dimensions = Json::object();
    // Unset until a usable answer arrives; an empty object already counts as ready.
    std::optional<Json> remoteConfig;
};

Metrics* Current() {
    return Session::CurrentPart<Metrics>();
}

const Metrics& Read() {
    return Session::Read<Metrics>();
}

} // namespace

void GameMetrics::SetUserId(const std::string& userId) {
    if (auto* metrics = Current()) metrics->userId = userId;
}

void GameMetrics::SetCustomDimension(int dimension, const std::string& value) {
    // Dimension 1 is stored as "custom01", and a later value for the same number replaces it.
    if (auto* metrics = Current()) metrics->dimensions[fmt::format("custom{:02}", dimension)] = value;
}

void GameMetrics::StartSession() {
    Metrics* metrics = Current();
    if (!metrics) return;
    // A session that is already on keeps its id, so calling again only retries a configuration
    // that has not arrived.
    if (metrics->sessionId.empty()) metrics->sessionId = NewUuid();
    const std::string url = Config::Address("remote_config", "remote-config");
    if (metrics->remoteConfig || url.empty()) return;
    // Signed in, the answer also holds the tutorial that the player's class plays.
    Http::Request request{.url = url};
    if (const std::string token = APIUtils::getCurrentAuthToken(); !token.empty())
        request.headers["Authorization"] = token;
    // The answer may come after EndSession or in another sign-in. Comparing the id captured here
    // with the current one drops such a late answer.
    Http::Send(std::move(request), [askedIn = metrics->sessionId](const Http::Response& response) {
        Metrics* metrics = Current();
        if (!metrics || askedIn != metrics->sessionId || response.status != 200) return;
        // A body that is not a JSON object leaves the configuration unset, so the next
        // StartSession asks again.
        if (auto values = TryParseJson(response.body); values && values->is_object())
            metrics->remoteConfig = std::move(values);
    });
}

void GameMetrics::EndSession() {
    // The new value is complete before it is assigned, so the user id survives while the other
    // fields return to their defaults.
    if (auto* metrics = Current()) *metrics = {.userId = std::move(metrics->userId)};
}

void GameMetrics::Send(std::string_view category, Json event) {
    event["userId"] = Read().userId;
    event["sessionId"] = Read().sessionId;
    // Merged last, so a dimension wins over an event field of the same name.
    event.update(Read().dimensions);
    AnalyticsService::Post(fmt::format("metrics/{}", category), std::move(event));
}

bool GameMetrics::IsRemoteConfigReady() {
    return Read().remoteConfig.has_value();
}

std::string GameMetrics::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) {
    const auto& remoteConfig = Read().remoteConfig;
    return remoteConfig ? StringField(*remoteConfig, key, defaultValue) : std::string(defaultValue);
}

std::string GameMetrics::GetRemoteConfigText() {
    Json values = Read().remoteConfig.value_or(Json::object());
    // The flags list other children by name.
    if (values.contains("FeatureFlags")) values["FeatureFlags"] = "***";
    return ToText(AnalyticsService::Masked(std::move(values)));
}
