/*
 * Takes orders for troops, keeps their queue and brings finished units onto the base. The queue
 * itself belongs to DataBaseManager and is changed here in place; the housing it needs is kept in
 * SceneState as totalTroopQueued. Train pays and then queues, Cancel removes and then pays back.
 * Changes to the queue end in QueueChanged, which recounts, saves and raises the event, in that
 * order.
 */
#include "scene/controller/TrainingScript.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"

namespace {

/// The price of one unit, and what it is paid in.
std::pair<int, Common::Resource> PriceOf(const TroopCollection::ItemData& troop) {
    // Train and Cancel both ask here, so they charge and pay back by the same rule. The cast drops
    // fractions: 12.9 costs 12.
    return {int(troop.GetCorrectLevel(0).trainingCost), troop.ResourceCost};
}

// Takes both items by value, so that the routine holds its own references while it waits. Without
// a camp the unit stays where it appeared.
Routine WalkToCamp(Ref<BaseItemScript> unit, Ref<BaseItemScript> camp) {
    co_await WaitWhile([] { return bool(UIManager::Find("TimeMovement")); });
    if (camp) unit->WalkRandom(camp);
}

} // namespace

bool TrainingScript::Train(int troopId, const std::string& skin) {
    const auto* troop = Items::GetTroop(troopId);
    if (!troop) return false;
    // Comes before the payment, so that a full queue costs the player nothing.
    if (!Session::Read<SceneState>().CanAddTroopsToQueue()) {
        UIManager::ShowAlert(QueueFullAlert, 3);
        return false;
    }
    const auto [price, resource] = PriceOf(*troop);
    // This both checks and pays; on false nothing has been queued.
    if (!SceneManager::ConsumeResource(resource, price, AnalyticsController::ResourceSourceTypes::Gameplay,
                                       AnalyticsController::ResourceItemID::TrainTroop)) {
        UIManager::ShowAlert(CannotPayAlert, 3);
        return false;
    }
    AddToTrainingQueue(troopId, skin);
    return true;
}

void TrainingScript::Cancel(int index) {
    const std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    if (index < 0 || index >= std::ssize(queue)) return;
    // Copied, because the erase in RemoveFromTrainingQueue would leave a reference pointing at
    // another entry or past the end.
    const TroopData entry = queue[size_t(index)];
    RemoveFromTrainingQueue(index);
    // An entry whose troop is no longer in the catalogue has no price, so it goes without being
    // paid back. Otherwise 5 units at 40 give back 200.
    if (const auto* troop = Items::GetTroop(entry.itemId)) {
        const auto [price, resource] = PriceOf(*troop);
        SceneManager::CollectResource(resource, entry.quantity * price);
    }
}

void TrainingScript::AddToTrainingQueue(int troopId, const std::string& skin) {
    QHEventManger::QueueTroop(troopId);
    std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    Log::Info("adding to troopquque: {}", queue.size());
    // With 2 of A and then 1 of B queued, another B makes the last entry 2, while another A starts
    // a third entry. The same troop in a different skin starts a new entry as well.
    if (queue.empty() || queue.back().itemId != troopId || queue.back().spineSkin != skin)
        return AddNewTroopToQueue(troopId, skin);
    ++queue.back().quantity;
    QueueChanged();
}

void TrainingScript::AddNewTroopToQueue(int troopId, const std::string& skin) {
    DataBaseManager::GetTroopQueue().push_back({.quantity = 1, .itemId = troopId, .spineSkin = skin});
    QueueChanged();
}

void TrainingScript::RemoveFromTrainingQueue(int index) {
    std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    // An index outside the queue is ignored, and nothing is saved or raised for it.
    if (index < 0 || index >= std::ssize(queue)) return;
    queue.erase(queue.begin() + index);
    QueueChanged();
}

void TrainingScript::QueueChanged() {
    // Counted first, so that listeners of the event already read the new total.
    CountQueuedHousing();
    DataBaseManager::UpdateTroopQueue();
    QHEventManger::Raise<&GameEvents::OnQueueChanged>();
}

void TrainingScript::CountQueuedHousing() {
    auto* counters = Session::CurrentPart<SceneState>();
    if (!counters) return;
    // Summed up from zero each time, so no error can build up: 3 units of housing 5 add 15. Troops
    // missing from the catalogue add nothing.
    counters->totalTroopQueued = 0;
    for (const TroopData& entry : DataBaseManager::GetTroopQueue())
        if (const auto* troop = Items::GetTroop(entry.itemId))
            counters->totalTroopQueued += entry.quantity * troop->housingSpace;
}

void TrainingScript::TrainTroop(int troopId, const std::string& skin) {
    QHEventManger::TrainTroop(troopId);
    CountQueuedHousing();
    QHEventManger::Raise<&GameEvents::OnQueueChanged>();
    // Without a selected barracks the unit comes out in front of a camp. If there is none either,
    // it is not shown, though the events above have been raised.
    const auto door = SceneItems::Live().lastBarracksSelected
                          ? SceneItems::Live().lastBarracksSelected
                          : SceneItems::Live().FindOneItemByKeyType(Common::KeyBuildingType::Camp);
    if (!door) return;
    const Vector3 cell = door->GetRandomFrontCellPosition();
    // The camp is chosen now, from where the unit appears, and not when the wait in WalkToCamp is
    // over.
    if (const auto unit = SceneItems::Live().AddTroop(troopId, skin, int(cell.x), int(cell.z)))
        unit->StartRoutine(WalkToCamp(unit, SceneManager::GetNearestArmyCamp(unit->GetPosition())));
}
