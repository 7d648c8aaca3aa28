/*
 * Keeps the fortnightly scores in the database and decides which deeds may still score. Standings
 * and boards are worked out from the stored rows when asked for. Upgrades take two stages:
 * `CountUpgrades` compares a save with what earlier saves showed and records earned levels, and
 * `ClaimUpgrade` later spends one of them. The claims find and mark their row in one statement and
 * report success by the number of rows changed.
 */
#include "server/store/Points.h"

#include "server/http/Input.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr int HallItemId = 2496;
/// The catalogue's number for a wall. The game announces no wall, so none scores.
constexpr int WallType = 8;
/// A right answer moves the base's clock on by an hour, or by two under a time boost.
constexpr int MostMinutesPerAnswer = 120;

} // namespace

Standing LoadStanding(Database& database, const std::string& playerId, Instant now) {
    const int fortnight = FortnightNumber(now);
    const int score =
        database.Value<int>("SELECT score FROM points WHERE fortnight = ? AND player = ?", fortnight, playerId)
            .value_or(0);
    // Only strictly higher scores count, so among 30, 20, 20 and 10 a score of 20 finds one ahead
    // and stands second. A player without a row has 0 and comes after everyone who scored.
    const int ahead =
        database.Value<int>("SELECT count(*) FROM points WHERE fortnight = ? AND score > ?", fortnight, score).value();
    return {score, ahead + 1};
}

namespace {

/// Reads the rows in their order, with places from 1; equal scores share a place.
template <class Row, int Columns>
std::vector<Row> Ranked(SQLite::Statement& rows) {
    std::vector<Row> board;
    while (rows.executeStep()) {
        Row row = rows.getColumns<Row, Columns>();
        // Compares only with the row before, so the query must sort by score, best first. Scores
        // 30, 20, 20, 10 get places 1, 2, 2, 4.
        row.position = board.empty() || board.back().score != row.score ? static_cast<int>(board.size()) + 1
                                                                        : board.back().position;
        board.push_back(std::move(row));
    }
    return board;
}

} // namespace

std::vector<BoardRow> LoadBoard(Database& database, int fortnight, int top) {
    SQLite::Statement rows = database.Query(
        "SELECT p.id, p.username, coalesce(p.class, ''), pt.score FROM points pt JOIN players p ON p.id = "
        "pt.player WHERE pt.fortnight = ? AND pt.score > 0 ORDER BY pt.score DESC, p.username LIMIT ?",
        fortnight, top);
    return Ranked<BoardRow, 4>(rows);
}

std::vector<ClassRow> LoadClassBoard(Database& database, int fortnight, int top) {
    // The left join keeps children without points in the count, and `* 1.0` keeps the fraction: 7,
    // 3 and two children without a row give 10 / 4 = 2.5. A class without children drops out at
    // the inner join.
    SQLite::Statement rows = database.Query(
        "SELECT c.code, c.nickname, coalesce(sum(pt.score), 0) * 1.0 / count(p.id) AS mean FROM classes c"
        " JOIN players p ON p.class = c.code LEFT JOIN points pt ON pt.player = p.id AND pt.fortnight = ?"
        " GROUP BY c.code ORDER BY mean DESC, c.nickname LIMIT ?",
        fortnight, top);
    return Ranked<ClassRow, 3>(rows);
}

// Counts days from 1 January 1970: fortnight 1 gives 14 - 3 = 11, Monday 12 January, and ends on
// Sunday 25 January.
std::pair<std::chrono::local_days, std::chrono::local_days> FortnightDays(int fortnight) {
    // Week 0 began on Monday 29 December 1969.
    const std::chrono::local_days monday(std::chrono::days(fortnight * 14 - 3));
    return {monday, monday + std::chrono::days(13)};
}

Json ShardRows(SQLite::Statement& rows) {
    Json list = Json::array();
    while (rows.executeStep()) {
        list.push_back({{"username", rows.getColumn(0).getString()}, {"numOfShards", rows.getColumn(1).getString()}});
    }
    return {{"rows", list}, {"numOfRows", list.size()}};
}

void CountUpgrades(Database& database, const Account& player, const Json& buildings, const Json& catalogue) {
    std::map<int, const Json*> items;
    for (const Json& item : catalogue.at("list")) items[item.value("id", 0)] = &item;
    const int rightAnswers =
        database.Value<int>("SELECT correct FROM learners WHERE id = ?", player.learnerId).value_or(0);
    const auto hall = std::ranges::find_if(buildings, [](const Json& b) { return b.value("itemId", 0) == HallItemId; });
    const int hallLevel = hall == buildings.end() ? 1 : hall->value("level", 1);
    for (const Json& building : buildings) {
        const int instance = building.value("instanceId", -1), level = building.value("level", 0);
        // Runs before the checks below, so a level still under construction is noted too. A row
        // that clashes with a stored one is ignored, which keeps the right-answer count of the
        // first sighting.
        database.Run("INSERT OR IGNORE INTO levels_seen VALUES (?, ?, ?, ?)", player.id, instance, level, rightAnswers);
        const auto item = items.find(building.value("itemId", 0));
        if (level < 2 || building.value("buildPointsRemaining", 0) > 0 || item == items.end()) continue;
        const Json& levels = item->second->value("levelConfigs", Json::array());
        if (item->second->value("keyBuildingType", 0) == WallType || level > std::ssize(levels)) continue;
        const Json& rules = levels[level - 1];
        const auto before =
            database.Value<int>("SELECT right_answers FROM levels_seen WHERE player = ? AND building = ? AND level = ?",
                                player.id, instance, level - 1);
        // With level 2 noted at 40 right answers and level 3 seen at 43, the clock can have moved
        // by 3 * 120 = 360, so up to 360 build points pass. If no save showed the level below,
        // `before` is empty and nothing is earned.
        const bool inTime = before && (rightAnswers - *before) * MostMinutesPerAnswer >= rules.value("buildPoints", 0);
        if (inTime && rules.value("townHallRequired", 1) <= hallLevel)
            database.Run("INSERT OR IGNORE INTO earned_upgrades VALUES (?, ?, ?)", player.id, instance, level);
    }
}

// `LIMIT 1` spends a single building per claim, even when several have earned the level.
bool ClaimUpgrade(Database& database, const std::string& playerId, int level) {
    return database
               .Query("INSERT INTO scored_upgrades SELECT player, building, level FROM earned_upgrades e"
                      " WHERE player = ? AND level = ? AND NOT EXISTS (SELECT 1 FROM scored_upgrades s"
                      " WHERE s.player = e.player AND s.building = e.building AND s.level = e.level) LIMIT 1",
                      playerId, level)
               .exec() > 0;
}

bool ClaimWin(Database& database, const std::string& playerId) {
    return database
               .Query(
                   "UPDATE attacks SET scored = 1 WHERE id = (SELECT id FROM attacks WHERE attacker = ? AND scored = 0"
                   " AND defender IS NOT NULL AND json_extract(record, '$.attackerVictory') = 1 ORDER BY id LIMIT 1)",
                   playerId)
               .exec() > 0;
}

bool ClaimStreak(Database& database, int learnerId) {
    return database
               .Query("UPDATE learners SET streak_credits = streak_credits - 1 WHERE id = ? AND streak_credits > 0",
                      learnerId)
               .exec() > 0;
}

void AddPoints(Database& database, const std::string& playerId, int points, Instant now) {
    // SQLite adds in 64 bits, so the sum of two ints is exact before `min` cuts it to `MaxInt`.
    database.Run("INSERT INTO points VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                 FortnightNumber(now), playerId, points, MaxInt);
}

} // namespace server
