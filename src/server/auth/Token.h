#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Calendar.h"

/// Session tokens: JSON Web Tokens signed with HS256, behind the prefix "JWT ".
namespace server {

constexpr std::chrono::days TokenLifetime{30};

struct Session {
    std::string playerId;
    /// In Unix seconds.
    std::int64_t issued = 0;
};

std::string IssueToken(const std::string& playerId, int learnerId, std::string_view key, Instant now);
/// When the token is ours and has not expired.
std::optional<Session> VerifyToken(std::string_view token, std::string_view key, Instant now);

} // namespace server
