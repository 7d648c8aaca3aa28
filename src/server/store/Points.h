#pragma once

#include <set>
#include <string>
#include <vector>

#include <SQLiteCpp/Statement.h>

#include "server/Calendar.h"
#include "server/http/Message.h"

/// Leaderboard points, which start afresh every fortnight.
namespace server {

class Database;
struct Account;

struct Standing {
    int score = 0;
    /// From 1; equal scores share a place.
    int position = 1;
};

Standing LoadStanding(Database& database, const std::string& playerId, Instant now);
void AddPoints(Database& database, const std::string& playerId, int points, Instant now);

struct BoardRow {
    std::string playerId;
    std::string username;
    std::string classCode;
    int score = 0;
    int position = 1;
};

struct ClassRow {
    std::string code;
    std::string nickname;
    /// The mean of its children's points, those without any counting 0.
    double score = 0;
    int position = 1;
};

/// The best first, at most `top` of them; ties are ordered by name.
std::vector<BoardRow> LoadBoard(Database& database, int fortnight, int top);
std::vector<ClassRow> LoadClassBoard(Database& database, int fortnight, int top);
/// Its Monday, and the Sunday a fortnight on.
std::pair<std::chrono::local_days, std::chrono::local_days> FortnightDays(int fortnight);

/// Rows of a username and its shards as text, as the older board and the list of classmates answer them.
Json ShardRows(SQLite::Statement& rows);

/// Notes what a save shows of each building's level. A building earns its level when an earlier save showed it at the
/// level below, the catalogue has the level and the saved hall allows it, it is no wall, it is built, and the child's
/// right answers since then have moved the base's clock on by the level's build time.
void CountUpgrades(Database& database, const Account& player, const Json& buildings, const Json& catalogue);
/// Marks a building that has earned that level and has not scored it yet. False when there is none.
bool ClaimUpgrade(Database& database, const std::string& playerId, int level);
/// Marks the player's oldest won attack on another player that has not scored yet; a base of the content is no
/// challenge. False when there is none.
bool ClaimWin(Database& database, const std::string& playerId);
/// Uses up one of the learner's right answers on a streak that has not scored yet. False when there is none.
bool ClaimStreak(Database& database, int learnerId);

} // namespace server
