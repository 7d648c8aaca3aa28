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
                   " AND json_extract(record, '$.attackerVictory') = 1 ORDER BY id LIMIT 1)",
                   playerId)
               .exec() > 0;
}

void AddPoints(Database& database, const std::string& playerId, int points, Instant now) {
    database.Run("INSERT INTO points VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                 FortnightNumber(now), playerId, points, MaxInt);
}

} // namespace server
