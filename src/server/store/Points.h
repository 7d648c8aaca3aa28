#pragma once

#include <set>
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

/// Marks a building of the player's saved base that stands at that level and has not scored it yet, leaving out the
/// items of `unscored`. False when there is none.
bool ClaimUpgrade(Database& database, const std::string& playerId, int level, const std::set<int>& unscored);
/// Marks the player's oldest won attack that has not scored yet. False when there is none.
bool ClaimWin(Database& database, const std::string& playerId);

} // namespace server
