/*
 * Reads and writes scenes through three service addresses: one for the default and tutorial
 * scenes, one for enemies, and one for updates. Each method builds a single request and moves its
 * callback into SendRaw, with no state kept between calls.
 */
#include "api/endpoints/SceneAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.microScene, "scene");
}

Address Enemies() {
    return ServiceAddress(Version::Data().serviceEndpoints.enemy, "scene/enemy");
}

} // namespace

void SceneAPI::GetDefault(TextCallback callback) {
    Get(Root() / "default").Label("Get Default Scene Raw").SendRaw(std::move(callback));
}

void SceneAPI::UpdateScene(const Json& body, const std::string& sceneId, bool allowUnsafeUpdate,
                           const std::string& token, TextCallback callback) {
    // Updates have an endpoint of their own in the version data, so a change to Root() doesn't
    // move them.
    const auto scene = ServiceAddress(Version::Data().serviceEndpoints.updateScene, "scene") / sceneId;
    // The flag is sent either way, as "true" or "false", and isn't dropped when false.
    Put(scene.Query("allowUnsafeUpdate", allowUnsafeUpdate ? "true" : "false"), body)
        .OnBehalfOf(token)
        .Label("Update Scene")
        .SendRaw(std::move(callback));
}

void SceneAPI::GetEnemy(int difficulty, TextCallback callback) {
    Get(Enemies().Query("difficulty", std::to_string(difficulty)))
        .LogAddress()
        .Label("Got Enemy Scene")
        .SendRaw(std::move(callback));
}

// The name travels in a POST body, where GetEnemy puts its difficulty in the query of the same
// address.
void SceneAPI::GetSpecificEnemy(const std::string& username, TextCallback callback) {
    Post(Enemies(), {{"username", username}}).Label("POST Specific Enemy Scene").SendRaw(std::move(callback));
}

void SceneAPI::GetTutorialScene(const std::string& stepId, TextCallback callback) {
    Get(Root() / "tutorial" / stepId).LogAddress("Getting: ").Label("GET TUT STEP Scene").SendRaw(std::move(callback));
}

void SceneAPI::ResetPlayerToDefaultScene(int tutorialVersion, TextCallback callback) {
    Post(Root() / "resetplayerscenetodefault", {{"tutorialVersion", tutorialVersion}})
        .Label("RESET TUT SCENE")
        .SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
