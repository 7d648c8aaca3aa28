#include "api/Player.h"
#include "core/Config.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Log.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/Pseudonym.h"
#include "telemetry/providers/AnalyticsService.h"

// The few events that bypass the dispatcher and are posted, one document each, to the collect endpoint.

namespace {

std::string UserId(const std::string& eventName, const Json& properties) {
    if (!Player::Read().playerID.empty()) return Player::Read().playerID;
    Log::Info("No playerID detected, attempting to assign playerID dictionary value to userID request field");
    if (auto given = AsString(Field(properties, "playerID"))) return *given;
    if (eventName != "WebGL_Loaded" && eventName != "APIFail") {
        Log::Error("No playerID detected in dictionary and no PlayerID detected in Player.playerID. Adding dummy "
                   "userID and playerID for {} event",
                   eventName);
    }
    return "0";
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

void AddCustomGeneralProps(Json& properties) {
    properties.emplace("playerID", TextOrNull(Player::Read().playerID));
    properties.emplace("classCode", TextOrNull(Pseudonym(Player::GetClassCode())));
    properties.emplace("hasParentEmail",
                       Player::Read().playerResponse && !Player::Read().playerResponse->GetParentInfo().email.empty());
    properties.emplace("username", TextOrNull(Player::Read().playerID));
    properties["schoolOrHome"] = AnalyticsController::GetHomeOrSchoolString();
    properties["platform"] = "PC_CLIENT";
}

/// Nothing when a value is of a kind that the endpoint does not take.
std::optional<Json> EventParams(const Json& properties) {
    Json params = Json::object();
    for (const auto& entry : properties.items()) {
        if (entry.value().is_array()) return std::nullopt;
        if (entry.value().is_null())
            Log::Info("Key of {} has a null value", entry.key());
        else
            params[entry.key()] = AnalyticsService::Masked(entry.value());
    }
    return params;
}

} // namespace

void AnalyticsController::EventTrack(Text name) {
    const auto logAnswer = [](int status, const Json& answer) {
        Log::Info("{}", Http::StatusName(status));
        Log::Info("{}", answer.is_null() ? "" : ToText(AnalyticsService::Masked(answer)));
    };
    TrackEngineEvent(logAnswer, name);
}

void AnalyticsController::TrackEngineEvent(std::function<void(int status, const Properties& answer)> callback,
                                           Text eventName, Properties customProps) {
    if (!AnalyticsService::IsConfigured()) return;
    const std::string userId = UserId(eventName, customProps);
    AddCustomGeneralProps(customProps);
    const std::optional<Json> params = EventParams(customProps);
    if (!params) return Log::Warning("The properties of {} cannot be converted", eventName);

    const std::string body =
        ToText({{"eventName", eventName}, {"userID", userId}, {"eventUUID", NewUuid()}, {"eventParams", *params}});
    Log::Info("the requested event: {}", body);
    const std::string path =
        fmt::format("collect/api/project/{}/production", PercentEncode(*Config::Get("analytics_project")));
    Http::Send({.method = "POST",
                .url = Config::Address("analytics", path),
                .headers = {{"Content-Type", "application/json"}},
                .body = body},
               [callback = std::move(callback)](const Http::Response& response) {
                   if (callback) callback(response.status, TryParseJson(response.body).value_or(Json()));
               });
}
