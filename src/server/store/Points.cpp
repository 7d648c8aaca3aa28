#include "server/store/Points.h"

#include "server/http/Input.h"
#include "server/store/Database.h"

namespace server {

Standing LoadStanding(Database& database, const std::string& playerId, Instant now) {
    const int fortnight = FortnightNumber(now);
    const int score =
        database.Value<int>("SELECT score FROM points WHERE fortnight = ? AND player = ?", fortnight, playerId)
            .value_or(0);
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
    SQLite::Statement rows = database.Query(
        "SELECT c.code, c.nickname, coalesce(sum(pt.score), 0) * 1.0 / count(p.id) AS mean FROM classes c"
        " JOIN players p ON p.class = c.code LEFT JOIN points pt ON pt.player = p.id AND pt.fortnight = ?"
        " GROUP BY c.code ORDER BY mean DESC, c.nickname LIMIT ?",
        fortnight, top);
    return Ranked<ClassRow, 3>(rows);
}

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

bool ClaimUpgrade(Database& database, const std::string& playerId, int level, const std::set<int>& unscored) {
    const auto text =
        database.Value<std::string>("SELECT json FROM base_members WHERE player = ? AND name = 'buildings'", playerId);
    for (const Json& building : Json::parse(text.value_or("[]"))) {
        if (building.value("level", 0) != level || unscored.contains(building.value("itemId", 0))) continue;
        const int instance = building.value("instanceId", -1);
        if (database.Query("INSERT OR IGNORE INTO scored_upgrades VALUES (?, ?, ?)", playerId, instance, level).exec())
            return true;
    }
    return false;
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
    database.Run("INSERT INTO points VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                 FortnightNumber(now), playerId, points, MaxInt);
}

} // namespace server
