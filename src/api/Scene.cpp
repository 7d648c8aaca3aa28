/*
 * Reads bases out of server answers and looks up details of the one held in the session. Lookups
 * give a fallback value when no base is loaded, so callers need not check for one. Fetching a
 * tutorial base repeats itself on failure, with the count passed along in `retries`.
 */
#include "api/Scene.h"

#include "api/BaseView.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Session.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

void Scene::GetTutStepScene(const std::string& stepId, std::function<void(std::shared_ptr<SceneData>)> callback,
                            int retries) {
    SceneAPI::GetTutorialScene(stepId, [=](int status, const std::string& text) {
        if (auto base = ReadBase(status, text)) return callback(std::move(base));
        Log::Info("NO TUT SCEHE: {}", stepId);
        // Starting from 0, the failures at 0, 1 and 2 ask again and the one at 3 logs out, which
        // makes four requests.
        if (retries <= 2)
            GetTutStepScene(stepId, callback, retries + 1);
        else if (auto* view = BaseView::Current())
            view->Logout(false, "Network Connection Lost. Please try again.");
    });
}

std::shared_ptr<SceneData> Scene::ReadBase(int status, const std::string& text) {
    auto base = status == 200 ? ReadTyped<SceneData>(text, true) : std::nullopt;
    return base ? std::make_shared<SceneData>(std::move(*base)) : nullptr;
}

const Scene::State& Scene::Read() {
    return Session::Read<State>();
}

Scene::State* Scene::Edit() {
    return Session::CurrentPart<State>();
}

int Scene::GetTroopLevel(int troopId) {
    const auto& sceneData = Read().sceneData;
    if (!sceneData) return 1;
    // The levels are keyed by the id as text, so troop 7 is found under "7"; a troop without an
    // entry is level 1.
    const auto found = sceneData->troopLevels.find(std::to_string(troopId));
    return found == sceneData->troopLevels.end() ? 1 : found->second;
}

int Scene::GetTutorialStep() {
    const auto& sceneData = Read().sceneData;
    return sceneData ? sceneData->tutorialStep : -1;
}

} // namespace Marrowbright::API
