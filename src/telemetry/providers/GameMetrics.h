#pragma once

#include "engine/json/Json.h"

/// The client of the game-metrics service. It stamps events with the player, the session and the custom dimensions,
/// and fetches the remote configuration, a flat object of texts, at the start of each session.
namespace GameMetrics {

void SetUserId(const std::string& userId);
/// Dimensions count from 1.
void SetCustomDimension(int dimension, const std::string& value);

/// Does nothing while a session is on and has its remote configuration.
void StartSession();
/// Forgets the dimensions and the remote configuration, which belong to the session's player.
void EndSession();

void Send(std::string_view category, Json event);

bool IsRemoteConfigReady();
std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue);
/// All of it, masked, for the log.
std::string GetRemoteConfigText();

} // namespace GameMetrics
