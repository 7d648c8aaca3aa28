#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Calendar.h"

/// Session tokens: JSON Web Tokens signed with HS256, behind the prefix "JWT ".
namespace server {

constexpr std::chrono::days TokenLifetime{30};

std::string IssueToken(const std::string& playerId, int learnerId, std::string_view key, Instant now);
/// The player's id, when the token is ours and has not expired.
std::optional<std::string> VerifyToken(std::string_view token, std::string_view key, Instant now);

} // namespace server
