#include "telemetry/providers/GameMetrics.h"

#include "core/Config.h"
#include "engine/crypto/Crypto.h"
#include "net/APIUtils.h"
#include "telemetry/providers/AnalyticsService.h"

namespace {

struct Session {
    std::string id;
    Json dimensions = Json::object();
    std::optional<Json> remoteConfig;
};

std::string currentUserId;
Session session;

} // namespace

void GameMetrics::SetUserId(const std::string& userId) {
    currentUserId = userId;
}

void GameMetrics::SetCustomDimension(int dimension, const std::string& value) {
    session.dimensions[fmt::format("custom{:02}", dimension)] = value;
}

void GameMetrics::StartSession() {
    if (session.id.empty()) session.id = NewUuid();
    const std::string url = Config::Address("remote_config", "remote-config");
    if (session.remoteConfig || url.empty()) return;
    // Signed in, the answer also holds the tutorial that the player's class plays.
    Http::Request request{.url = url};
    if (const std::string token = APIUtils::getCurrentAuthToken(); !token.empty())
        request.headers["Authorization"] = token;
    Http::Send(std::move(request), [askedIn = session.id](const Http::Response& response) {
        if (askedIn != session.id || response.status != 200) return;
        if (auto values = TryParseJson(response.body); values && values->is_object())
            session.remoteConfig = std::move(values);
    });
}

void GameMetrics::EndSession() {
    session = {};
}

void GameMetrics::Send(std::string_view category, Json event) {
    event["userId"] = currentUserId;
    event["sessionId"] = session.id;
    event.update(session.dimensions);
    AnalyticsService::Post(fmt::format("metrics/{}", category), std::move(event));
}

bool GameMetrics::IsRemoteConfigReady() {
    return session.remoteConfig.has_value();
}

std::string GameMetrics::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) {
    return session.remoteConfig ? StringField(*session.remoteConfig, key, defaultValue) : std::string(defaultValue);
}

std::string GameMetrics::GetRemoteConfigText() {
    Json values = session.remoteConfig.value_or(Json::object());
    // The flags list other children by name.
    if (values.contains("FeatureFlags")) values["FeatureFlags"] = "***";
    return ToText(AnalyticsService::Masked(std::move(values)));
}
