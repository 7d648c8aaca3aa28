// Empty lists for what the base polls of features that are still to come.

#include "server/services/Services.h"

namespace server {
namespace {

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
        {"GET", "friend", Access::Player, GetFriendRequests},
        {"GET", "realtime/mailboxes/{learner}/{game}", Access::Player, GetMail},
    };
}

} // namespace server
