#pragma once

#include <string>

#include "server/Calendar.h"

/// Leaderboard points, which start afresh every fortnight.
namespace server {

class Database;

struct Standing {
    int score = 0;
    /// From 1; equal scores share a place.
    int position = 1;
};

Standing LoadStanding(Database& database, const std::string& playerId, Instant now);
void AddPoints(Database& database, const std::string& playerId, int points, Instant now);

} // namespace server
