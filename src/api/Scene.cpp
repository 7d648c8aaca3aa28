#include "api/Scene.h"

#include "api/BaseView.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "net/SignInPeriod.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/saving/SavedBases.h"

namespace Marrowbright::API {

namespace {

using Callback = std::function<void(bool success, int status)>;

std::shared_ptr<SceneData> ReadBase(int status, const std::string& text) {
    auto base = status == 200 ? ReadTyped<SceneData>(text, true) : std::nullopt;
    return base ? std::make_shared<SceneData>(std::move(*base)) : nullptr;
}

/// Plays on with the record that the saver holds.
void Use(const std::shared_ptr<BaseSaver>& saver, const Callback& callback) {
    SavedBases::Open(saver);
    Scene::sceneData = saver->Record();
    Scene::sceneID = Scene::sceneData->_id;
    Scene::backgroundId = Scene::sceneData->backgroundId;
    DataBaseManager::SetSceneData(Scene::sceneData);
    callback(true, 200);
}

void Repair(SceneData& loaded) {
    const auto overflow = loaded.EnsureValidData();
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->shouldMaxGold = overflow.gold;
        counters->shouldMaxElixir = overflow.elixir;
    }
    loaded.rewards.SetCategories();
}

void Fetch(const Callback& callback) {
    const bool signingIn = !SavedBases::Current();
    auto saver = signingIn ? SavedBases::LeftBehind() : SavedBases::Current();
    if (!saver) saver = std::make_shared<BaseSaver>();
    const bool wasUnsaved = saver->HasUnsavedChanges();
    const auto changesBefore = saver->ChangeCount();

    SceneAPI::GetDefault([=](int status, const std::string& text) {
        // Another fetch has come first.
        if (signingIn && SavedBases::Current()) return Scene::GetScene(callback);

        auto loaded = ReadBase(status, text);
        if (loaded && loaded->_id.empty()) loaded = nullptr;
        bool ownIsNewer = saver->Record() && (wasUnsaved || saver->ChangeCount() != changesBefore);
        // Changes left behind at a logout give way when the player has since got further on another device.
        if (ownIsNewer && signingIn) ownIsNewer = loaded && loaded->gameClock <= saver->Record()->gameClock;
        if (ownIsNewer) return Use(saver, callback);

        if (!loaded) {
            Log::Error("Couldn't load scene: {}", Http::StatusName(status));
            Scene::sceneData = nullptr;
            return callback(false, status);
        }
        Repair(*loaded);
        saver->Reset(std::move(loaded));
        Use(saver, callback);
    });
}

} // namespace

void Scene::GetScene(Callback callback) {
    const auto saver = SavedBases::Current();
    if (!saver || !saver->HasUnsavedChanges()) return Fetch(callback);
    DataBaseManager::SendUpdate(
        [saver, callback](bool saved) { saved || !saver->Record() ? Fetch(callback) : Use(saver, callback); });
}

void Scene::GetTutStepScene(const std::string& stepId, std::function<void(std::shared_ptr<SceneData>)> callback,
                            int retries) {
    SceneAPI::GetTutorialScene(stepId, [=](int status, const std::string& text) {
        if (auto base = ReadBase(status, text)) return callback(std::move(base));
        Log::Info("NO TUT SCEHE: {}", stepId);
        if (retries <= 2)
            GetTutStepScene(stepId, callback, retries + 1);
        else if (BaseView::instance)
            BaseView::instance->Logout(false, "Network Connection Lost. Please try again.");
    });
}

void Scene::Reset() {
    SavedBases::Close();
    DataBaseManager::StopInvokeRepeatingMethods();
    DataBaseManager::SetSceneData(nullptr);
    sceneData = nullptr;
    sceneID.clear();
    backgroundId = 0;
}

int Scene::GetTroopLevel(int troopId) {
    if (!sceneData) return 1;
    const auto found = sceneData->troopLevels.find(std::to_string(troopId));
    return found == sceneData->troopLevels.end() ? 1 : found->second;
}

int Scene::GetTutorialStep() {
    return sceneData ? sceneData->tutorialStep : -1;
}

} // namespace Marrowbright::API
