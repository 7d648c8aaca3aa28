// Fetching the player's own base goes through the saved state: what is not saved yet is sent first, and a saver that a
// logout left behind is taken up again.

#include "api/Scene.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Session.h"
#include "engine/http/Http.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/saving/SavedBases.h"

namespace Marrowbright::API {

namespace {

using Callback = std::function<void(bool success, int status)>;

/// Plays on with the record that the saver holds.
void Use(const std::shared_ptr<BaseSaver>& saver, const Callback& callback) {
    SavedBases::Open(saver);
    if (auto* kept = Scene::Edit()) {
        kept->sceneData = saver->Record();
        kept->sceneID = kept->sceneData->_id;
        kept->backgroundId = kept->sceneData->backgroundId;
        DataBaseManager::SetSceneData(kept->sceneData);
    }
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

        auto loaded = Scene::ReadBase(status, text);
        if (loaded && loaded->_id.empty()) loaded = nullptr;
        bool ownIsNewer = saver->Record() && (wasUnsaved || saver->ChangeCount() != changesBefore);
        // Changes left behind at a logout give way when the player has since got further on another device.
        if (ownIsNewer && signingIn) ownIsNewer = loaded && loaded->gameClock <= saver->Record()->gameClock;
        if (ownIsNewer) return Use(saver, callback);

        if (!loaded) {
            Log::Error("Couldn't load scene: {}", Http::StatusName(status));
            if (auto* kept = Scene::Edit()) kept->sceneData = nullptr;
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

} // namespace Marrowbright::API
