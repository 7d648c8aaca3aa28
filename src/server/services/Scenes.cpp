// The player's own base.

#include "server/services/Services.h"
#include "server/store/Bases.h"

namespace server {
namespace {

/// Room for an inventory of some thousands of rewards, each with its asset configuration.
constexpr Admission WholeBase{.maxBodyBytes = 4 * 1024 * 1024};

Response GetScene(Call& call) {
    return {"application/json", LoadBaseText(call.database, call.player)};
}

/// `allowUnsafeUpdate` changes nothing: the client sends false with lists that shrink in ordinary play.
Response SaveScene(Call& call) {
    call.RequireOwn(call.Param("scene"), call.player.sceneId);
    UpdateBase(call.database, call.player, call.Body());
    return Done();
}

/// Starts the tutorial over, for a player who began an older version of it.
Response ResetScene(Call& call) {
    call.database.Run("UPDATE players SET tutorial_step = 1, tutorial_version = ? WHERE id = ?",
                      ReadInt(call.Body(), "tutorialVersion", 0), call.player.id);
    ReplaceBase(call.database, call.player, call.content.Document("bases/default.json"));
    return Done();
}

} // namespace

Routes SceneRoutes() {
    return {
        {"GET", "scene/default", Access::Player, GetScene},
        {"PUT", "scene/{scene}", Access::Player, SaveScene, WholeBase},
        // The client's address ends in a blank, which some HTTP libraries send and others trim.
        {"POST", "scene/resetplayerscenetodefault%20", Access::Player, ResetScene},
        {"POST", "scene/resetplayerscenetodefault", Access::Player, ResetScene},
    };
}

} // namespace server
