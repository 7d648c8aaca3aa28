// Empty lists for what the base polls of features that are still to come.

#include "server/services/Services.h"

namespace server {
namespace {

// TODO(progression): the catalogue of achievements, and the player's progress on them.
Response GetAchievements(Call&) {
    return Json{{"achievements", Json::array()}};
}

} // namespace

Routes UpcomingRoutes() {
    return {
        {"GET", "player/achievement", Access::Player, GetAchievements},
        {"GET", "player/achievement/all/{version}", Access::Anyone, GetAchievements},
    };
}

} // namespace server
