/*
 * Sets up, empties and tears down the base on screen. The methods work through `instance`, which
 * Awake sets, and SceneItems::Live throws when there is none. ClearScene and DestroyAllTroops take
 * a list of what exists, empty the registry and only then destroy what is on the list. Logout
 * stops the repeating calls and the socket before it sends a last update and leaves for the main
 * menu.
 */
#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/Player.h"
#include "core/boot/UIRouteController.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/storage/Preferences.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneItems.h"
#include "scene/controller/BuildingRules.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

void DestroyAll(const SceneItems::ItemList& items) {
    for (const auto& item : items)
        if (item) item->Destroy();
}

} // namespace

SceneItems& SceneItems::Live() {
    if (!SceneManager::instance) throw std::logic_error("There is no base on screen");
    return SceneManager::instance->items;
}

void SceneManager::Awake() {
    instance = this;
    ItemsContainer = &GetObject().Require("ItemsContainer");
    ParticlesContainer = &GetObject().Require("ParticlesContainer");
    Grid = &GetObject().Require("Grid");
    GroundManager::instance->UpdateAllNodes();
}

void SceneManager::OnDestroy() {
    items.Init();
    onCloseQueue.clear();
}

void SceneManager::ClearScene() {
    if (instance->battle) instance->battle->ClearBattle();
    SceneItems::Live().DestroyPreviewedItemIfNeeded();
    // Both lists are taken before Init, because afterwards the registries no longer tell what
    // there is to destroy.
    const auto items = SceneItems::Live().itemInstances.Values();
    const auto troops = SceneItems::Live().troopInstances.Values();
    // Forgotten first, so that an item which takes its companions with it touches neither the counters nor the grid.
    SceneItems::Live().Init();
    DestroyAll(items);
    DestroyAll(troops);
    // One recount of the grid after all items are gone stands in for one per item.
    GroundManager::instance->UpdateAllNodes();
    GroundManager::instance->WipePaths();
    Raise<&BaseEvents::OnCleared>();
    instance->onCloseQueue.clear();
    UIManager::ForgetMenuCount();
}

void SceneManager::DestroyAllTroops() {
    const auto troops = SceneItems::Live().troopInstances.Values();
    // Cleared before the units are destroyed, the same order as in ClearScene.
    SceneItems::Live().troopInstances.Clear();
    DestroyAll(troops);
}

void SceneManager::RemoveItem(Ref<BaseItemScript> item) {
    if (!item) return;
    // An item that the registry has already forgotten is still destroyed, but it lowers no
    // building count and causes no recount of the grid. So the counts go down once per item, and
    // only in the NORMAL mode.
    const bool wasRegistered = SceneItems::Live().Unregister(item);
    if (wasRegistered && Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL)
        BuildingRules::Uncount(*item);
    item->Destroy();
    if (wasRegistered && !item->isTroop) GroundManager::instance->UpdateAllNodes();
}

void SceneManager::Logout(bool sendUpdate, const std::string& errorMessage) {
    DataBaseManager::StopInvokeRepeatingMethods();
    SocketIOWrapper::Disconnect();
    // Logging out works without a scene too; only these two steps need one.
    if (instance) {
        instance->StopAllRoutines();
        instance->logout = true;
    }

    if (auto* counters = Session::CurrentPart<SceneState>()) counters->shieldEndTime = 0;

    // Sent before Player::Logout, while there is still a player to send it for.
    if (sendUpdate) DataBaseManager::SendUpdate();
    if (!errorMessage.empty()) {
        AnalyticsController::TrackError(errorMessage);
        UIRouteController::SetErrorMessage(errorMessage);
    }
    UIRouteController::GoTo_MainMenu();
    Player::Logout();
    Items::UnloadAssetBundle();

    SoundManager::PlayMenuSound();
    // Login music only takes the place of music that is playing; where none plays, none is started
    // here.
    if (SoundManager::MusicPlaying()) {
        SoundManager::StopAllSounds();
        SoundManager::PlayLoginMusic();
    }
    Preferences::DeleteKey("UserRegistered");
    Preferences::DeleteKey("UserRegistered_Grade");
}

bool SceneManager::TutorialRunning() {
    return instance && instance->tutorial && instance->tutorial->IsRunning();
}

// True without a scene or a tutorial, so that callers such as PlaceOffMapBuildings are not held
// back. TutorialRunning gives false in the same case.
bool SceneManager::TutorialFinishedPartOne() {
    return !instance || !instance->tutorial || instance->tutorial->FinishedPartOne();
}
