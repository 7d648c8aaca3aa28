#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Calendar.h"
#include "server/http/Message.h"

/// Session tokens: JSON Web Tokens signed with HS256, behind the prefix "JWT ".
namespace server {

constexpr std::chrono::days TokenLifetime{30};

constexpr std::string_view PlayerRole = "Player";
constexpr std::string_view TeacherRole = "Teacher";

/// A teacher's token has no learner. `generation` is the account's count of password changes when it was issued, so
/// that a change ends the sessions from before it, even those of the same second.
std::string IssueToken(const std::string& id, int learnerId, std::string_view key, Instant now,
                       std::string_view role = PlayerRole, int generation = 0);
/// The claims of a token that is ours and has not expired.
std::optional<Json> VerifiedClaims(std::string_view token, std::string_view key, Instant now);
/// The id of a token that is ours, has not expired, and was given to that role.
std::optional<std::string> VerifyToken(std::string_view token, std::string_view key, Instant now,
                                       std::string_view role = PlayerRole);

} // namespace server
