/*
 * Keeps the saved training queue and puts finished units on the base. Each edit of the queue ends
 * in QueueChanged, which recounts the housing, stores the queue and tells the listeners.
 * TrainTroop handles a unit's arrival and leaves the queue entries themselves untouched.
 */
#include "battle/training/TrainingScript.h"

#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

// Holds the unit back while the time movement window is open. The references are taken by value
// because the routine outlives the call that started it, and there may be no camp to walk to.
Routine WalkToCamp(Ref<BaseItemScript> unit, Ref<BaseItemScript> camp) {
    co_await WaitWhile([] { return bool(UIManager::Find("TimeMovement")); });
    if (camp) unit->WalkRandom(camp);
}

} // namespace

void TrainingScript::AddToTrainingQueue(int troopId, const std::string& skin) {
    QHEventManger::QueueTroop(troopId);
    std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    Log::Info("adding to troopquque: {}", queue.size());
    // Skin counts as well as kind. With A, B queued, another B makes the last entry 2, while
    // another A starts a third entry.
    if (queue.empty() || queue.back().itemId != troopId || queue.back().spineSkin != skin)
        return AddNewTroopToQueue(troopId, skin);
    ++queue.back().quantity;
    QueueChanged();
}

void TrainingScript::AddNewTroopToQueue(int troopId, const std::string& skin) {
    DataBaseManager::GetTroopQueue().push_back({.quantity = 1, .itemId = troopId, .spineSkin = skin});
    QueueChanged();
}

// Drops the whole entry whatever its quantity, and pays nothing back. An index outside the queue
// changes nothing.
void TrainingScript::RemoveFromTrainingQueue(int index) {
    std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    if (index < 0 || index >= std::ssize(queue)) return;
    queue.erase(queue.begin() + index);
    QueueChanged();
}

void TrainingScript::QueueChanged() {
    // Counted first, so that listeners find the new total.
    CountQueuedHousing();
    DataBaseManager::UpdateTroopQueue();
    OnQueueChanged.Raise();
}

// Summed anew from zero rather than adjusted: 3 units of housing 2 and 1 of 5 give 11. Entries
// unknown to the catalogue add nothing.
void TrainingScript::CountQueuedHousing() {
    SceneState::totalTroopQueued = 0;
    for (const TroopData& entry : DataBaseManager::GetTroopQueue())
        if (const auto* troop = Items::GetTroop(entry.itemId))
            SceneState::totalTroopQueued += entry.quantity * troop->housingSpace;
}

// The count is refreshed from the queue as it stands, so the finished unit should have been taken
// off before this call.
void TrainingScript::TrainTroop(int troopId, const std::string& skin) {
    QHEventManger::TrainTroop(troopId);
    CountQueuedHousing();
    OnQueueChanged.Raise();
    // Without a selected barracks, the unit appears in front of a camp. With neither, nothing is
    // shown, but the recount and the event have already happened.
    const auto door = SceneItems::lastBarracksSelected
                          ? SceneItems::lastBarracksSelected
                          : SceneItems::FindOneItemByKeyType(Common::KeyBuildingType::Camp);
    if (!door) return;
    const Vector3 cell = door->GetRandomFrontCellPosition();
    if (const auto unit = SceneItems::AddTroop(troopId, skin, int(cell.x), int(cell.z)))
        unit->StartRoutine(WalkToCamp(unit, SceneManager::GetNearestArmyCamp(unit->GetPosition())));
}
