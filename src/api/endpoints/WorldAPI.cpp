/*
 * Reads campaign worlds and levels, and sends progress, attempts and buildings. The addresses hang
 * below one root, where a bare id names a world and the other paths put a word such as "level"
 * before the id. Progress and attempts pass through WithUserId first; saved buildings go out as
 * given.
 */
#include "api/endpoints/WorldAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.world, "world");
}

// Works on its own copy, so the caller's body stays as it was. A "userId" already in the body is
// overwritten.
Json WithUserId(Json body) {
    body["userId"] = Player::Read().playerID;
    return body;
}

} // namespace

void WorldAPI::GetWorld(int worldId, TextCallback callback) {
    Get(Root() / worldId).LogAddress("Sending GET to: ").Label("Get World").SendRaw(std::move(callback));
}

void WorldAPI::GetLevel(int levelId, TextCallback callback) {
    Get(Root() / "level" / levelId).LogAddress("Sending GET to: ").Label("Get Level").SendRaw(std::move(callback));
}

void WorldAPI::UpdateLevelProgress(int worldId, const Json& body, TextCallback callback) {
    Post(Root() / worldId, WithUserId(body))
        .LogAddress("Sending POST to: ")
        .Label("POST World")
        .SendRaw(std::move(callback));
}

void WorldAPI::SubmitLevelAttempt(int worldId, const Json& body, TextCallback callback) {
    Post(Root() / "attempt" / worldId, WithUserId(body))
        .LogAddress("Sending POST to: ")
        .Label("POST World Attempt")
        .SendRaw(std::move(callback));
}

void WorldAPI::SaveLevelBuildings(int levelId, const Json& body, TextCallback callback) {
    Put(Root() / "level" / "save" / levelId, body).LogAddress("Sending PUT to: ").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
