// The player's own base.

#include "server/services/Services.h"
#include "server/store/Bases.h"
#include "server/store/Battles.h"
#include "server/store/Points.h"

namespace server {
namespace {

/// Checking a large base takes a while, so it is done off the main lane. A load still waits for the saves before it.
constexpr Admission InTurn{.lane = Lane::Sessions};
/// Room for an inventory of some thousands of rewards, each with its asset configuration.
constexpr Admission WholeBase{.lane = InTurn.lane, .maxBodyBytes = 4 * 1024 * 1024};

Response GetScene(Call& call) {
    std::string text;
    call.database.Transact([&] {
        text = LoadBaseText(call.database, call.player, call.now);
        MarkSeen(call.database, call.player, call.now);
        ForgiveOwed(call.database, call.player);
    });
    return {"application/json", std::move(text)};
}

/// `allowUnsafeUpdate` changes nothing: the client sends false with lists that shrink in ordinary play.
Response SaveScene(Call& call) {
    call.RequireOwn(call.Param("scene"), call.player.sceneId);
    Fields members = CheckedMembers(call.Body());
    call.database.Transact([&] {
        if (const auto resources = members.find("resources"); resources != members.end()) {
            Json figures = Json::parse(resources->second);
            TakeOwed(call.database, call.player, figures);
            resources->second = figures.dump();
        }
        if (const auto buildings = members.find("buildings"); buildings != members.end()) {
            CountUpgrades(call.database, call.player, Json::parse(buildings->second),
                          call.content.Document("catalogues/ItemsCollection.json"));
        }
        UpdateBase(call.database, call.player, members);
    });
    return Done();
}

/// Starts the tutorial over, for a player who began an older version of it.
Response ResetScene(Call& call) {
    const int version = ReadInt(call.Body(), "tutorialVersion", 0);
    call.database.Transact([&] {
        // The base of a child past the tutorial is theirs: it is never wiped for a tutorial again.
        if (call.database.Value<int>("SELECT tutorial_step FROM players WHERE id = ?", call.player.id) ==
            TutorialDone) {
            throw Refusal(Status::Forbidden, "You have finished the tutorial already.");
        }
        call.database.Run("UPDATE players SET tutorial_step = 1, tutorial_version = ? WHERE id = ?", version,
                          call.player.id);
        ReplaceBase(call.database, call.player, call.content.Document("bases/default.json"));
    });
    return Done();
}

} // namespace

Routes SceneRoutes() {
    return {
        {"GET", "scene/default", Access::Player, GetScene, InTurn},
        {"PUT", "scene/{scene}", Access::Player, SaveScene, WholeBase},
        // The client's address ends in a blank, which some HTTP libraries send and others trim.
        {"POST", "scene/resetplayerscenetodefault%20", Access::Player, ResetScene, InTurn},
        {"POST", "scene/resetplayerscenetodefault", Access::Player, ResetScene, InTurn},
    };
}

} // namespace server
