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

void AddPoints(Database& database, const std::string& playerId, int points, Instant now) {
    database.Run("INSERT INTO points VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                 FortnightNumber(now), playerId, points, MaxInt);
}

} // namespace server
