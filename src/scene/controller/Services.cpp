// What is set going around a base that has loaded.

#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/Attack.h"
#include "api/FriendsList.h"
#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"

namespace {

constexpr int StoryShipId = 2000;
constexpr int HeroHubId = 2001;

bool IsAtHome() {
    return Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL;
}

Ref<BaseItemScript> PlaceBeyondTheGrid(int itemId, int posX) {
    // A fresh instance id on every call, so the record cannot clash with a building of the base.
    ItemData record{.instanceId = SceneItems::Live().GetUnusedInstanceId(), .itemId = itemId, .posX = posX, .posZ = 45};
    return SceneItems::Live().AddItem(record, true, true, true);
}

} // namespace

void SceneManager::PlaceOffMapBuildings() {
    // During the tutorial these two wait until its first part is over.
    if (Player::IsInTutorial() && !TutorialFinishedPartOne()) return;
    // Makes the call repeatable: the old pair goes before the new one is placed, so there is never
    // a second ship or hub.
    RemoveOffMapBuildings();
    PlaceBeyondTheGrid(StoryShipId, 13);
    SceneItems::Live().heroHub = PlaceBeyondTheGrid(HeroHubId, 27);
    SceneItems::Live().RefreshHeroHubGlow();
}

void SceneManager::RemoveOffMapBuildings() {
    // RemoveItem unregisters items while this loop runs, so the loop depends on Values giving a
    // list of its own and not a view of the registry.
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (item->fullItemData->id != StoryShipId && item->fullItemData->id != HeroHubId) continue;
        // The saved record is dropped separately, because SceneManager::RemoveItem deals only with
        // the item on screen. It comes first, while the item still exists to give its id.
        DataBaseManager::RemoveItem(item->instanceId);
        RemoveItem(item);
    }
}

void SceneManager::LoadSeason() {
    if (!IsAtHome()) return;
    Log::Info("Getting season");
    Raise<&BaseEvents::OnSeasonDue>();
}

void SceneManager::UpdateAttacksAndDefenses() {
    if (!IsAtHome()) return;
    // The event waits for the answer, so that listeners find the fetched attacks. The lambda
    // captures nothing and does not depend on a scene object living that long.
    Attack::GetAttacks([] { Raise<&BaseEvents::OnDefensesFetched>(); });
}

void SceneManager::UpdateFriendReqAlert() {
    if (IsAtHome()) FriendsList::GetFriendRequests([](const auto&) { Raise<&BaseEvents::OnFriendRequestsFetched>(); });
}

void SceneManager::ShowUsernameChangePopup() {
    // Either part can be absent, and both are dereferenced below.
    if (!Player::Read().playerResponse || !Player::Read().playerResponse->usernameChanged)
        return Log::Info("<color=yellow>Player username wasnt migrated</color>");
    const auto& change = *Player::Read().playerResponse->usernameChanged;
    // The popup is due only for a name that was changed and a player who has not yet seen the
    // notice.
    if (!change.isUsernameChanged || change.isPopupSeen)
        return Log::Info("<color=green>Player already saw username change popup</color>");
    const auto window = UIManager::ShowUsernameChangedWindow();
    if (window && Player::IsInTutorial()) window->SetDrawOrder(-1);
}

void SceneManager::SetTimeBoostUI() {
    // Raised with false as well, so that a display left over from an earlier boost can be taken
    // down.
    Raise<&BaseEvents::OnTimeBoostShown>(Session::Read<SceneState>().IsTimeBoostActive());
}

void SceneManager::CloseQueue() {
    if (!instance) return;
    // The queue is emptied before the first action runs. An action that queues another one thus
    // adds to the new list, not to the one being looped over, and the addition waits for the next
    // CloseQueue.
    for (const auto& action : std::exchange(instance->onCloseQueue, {})) action();
}
