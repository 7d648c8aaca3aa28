// Empty lists for what the base polls of features that are still to come.

#include "server/services/Services.h"

namespace server {
namespace {

// TODO(progression): the catalogue of achievements, and the player's progress on them.
Response GetAchievements(Call&) {
    return Json{{"achievements", Json::array()}};
}

// TODO(social): friend requests.
Response GetFriendRequests(Call&) {
    return Json{{"received", Json::array()}, {"sent", Json::array()}};
}

// TODO(social): the mailbox.
Response GetMail(Call& call) {
    call.RequireOwn(call.Param("learner"), std::to_string(call.player.learnerId));
    return Json::array();
}

} // namespace

Routes UpcomingRoutes() {
    return {
        {"GET", "player/achievement", Access::Player, GetAchievements},
        {"GET", "player/achievement/all/{version}", Access::Anyone, GetAchievements},
        {"GET", "friend", Access::Player, GetFriendRequests},
        {"GET", "realtime/mailboxes/{learner}/{game}", Access::Player, GetMail},
    };
}

} // namespace server
