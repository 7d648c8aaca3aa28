/*
 * Applies one step of game minutes to the attacks, the buildings, the lab queue and the training
 * queue, in that order, then tells the listeners and the database. Each stage gets the full step;
 * only inside the training queue are the minutes shared, each entry taking what the earlier ones
 * left.
 */
#include "scene/SceneTimeManager.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/controller/TrainingScript.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

/// Spends minutes on one entry of the queue, and returns how many of its units joined the army.
int Train(TroopData& entry, const TroopCollection::ItemData& troop, int& minutes) {
    // With 12 minutes, a train time of 5 and three units queued, two finish and the third keeps 3
    // in buildPointsRemaining, where the next step picks up.
    int joined = 0;
    while (minutes > 0 && entry.quantity > entry.numComplete) {
        const int needed = entry.buildPointsRemaining > 0 ? entry.buildPointsRemaining : troop.GetTrainTime();
        entry.buildPointsRemaining = std::max(0, needed - minutes);
        minutes = std::max(0, minutes - needed);
        if (entry.buildPointsRemaining > 0) break;

        if (SceneManager::instance) SceneManager::instance->weightIncrease += troop.housingSpace;
        // Without room the unit stays in `quantity` and is counted in numComplete as well, so the
        // loop ends once the two are equal.
        if (Session::Read<SceneState>().totalTroopCount < Session::Read<SceneState>().troopCapacity &&
            Session::Read<SceneState>().HasRoomForTroops(troop.housingSpace)) {
            --entry.quantity;
            ++joined;
            TrainingScript::TrainTroop(entry.itemId, entry.spineSkin);
        } else {
            ++entry.numComplete;
        }
    }
    return joined;
}

} // namespace

// Reading also resets the sum, so a second call in a row gives 0.
int SceneTimeManager::TakeWeightIncrease() {
    return SceneManager::instance ? std::exchange(SceneManager::instance->weightIncrease, 0) : 0;
}

void SceneTimeManager::AdvanceGameClock(int timePassed) {
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->mostRecentTimePassed = timePassed;
    // Runs with the new step length already stored but gameClock still at its old value.
    QHEventManger::AdvanceGameClcok();
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameClock += timePassed;

    AdvanceAttacks(timePassed);
    const bool anyBuildingWork = AdvanceBuildings(timePassed);
    RemoveBuildings();
    AdvanceLabQueue(timePassed);
    AdvanceTroops(timePassed);

    SceneManager::Raise<&BaseEvents::OnGameClockChanged>();
    DataBaseManager::UpdateGameClock(Session::Read<SceneState>().gameClock);
    // Only now, so that the server never holds half a step: a cleared obstacle that still stands, say.
    if (anyBuildingWork) DataBaseManager::SendUpdate();
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
    SceneState::ShowCorrectIndicators();
    QHEventManger::TimeAdvanceFinished();
}

void SceneTimeManager::AdvanceAttacks(int timePassed) {
    DataBaseManager::UpdateAttackData(timePassed);
    SceneManager::Raise<&BaseEvents::OnChallengesChanged>();
}

bool SceneTimeManager::AdvanceBuildings(int timePassed) {
    bool anyWork = false;
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (!item) continue;
        item->DecreaseBuildPoints(timePassed, [&](bool didUpdate) { anyWork |= didUpdate; });
        if (item->Is(Common::KeyBuildingType::Mine)) item->Production->UpdateProduction(timePassed);
    }
    return anyWork;
}

void SceneTimeManager::RemoveBuildings() {
    // Emptying the list before the loop means that an item added meanwhile waits for the next
    // step.
    for (const auto& item : std::exchange(SceneItems::Live().removeInstances, {})) {
        if (!item) continue;
        // Builders are found by the building they work on, so they are sent home before it is
        // removed.
        for (const auto& unit : SceneItems::Live().troopInstances.Values())
            if (unit->buildingItem == item) unit->ReturnBuilder();
        // SceneManager::RemoveItem() leaves the saved base alone, so the record is deleted here.
        DataBaseManager::RemoveItem(item->instanceId);
        SceneManager::RemoveItem(item);
    }
}

void SceneTimeManager::AdvanceLabQueue(int timePassed) {
    DataBaseManager::UpdateLabQueue(timePassed);
}

void SceneTimeManager::AdvanceTroops(int timePassed) {
    // A reference to the live queue: progress is written straight into it.
    std::vector<TroopData>& queue = DataBaseManager::GetTroopQueue();
    TroopCounts trained;
    for (TroopData& entry : queue) {
        // A troop that this catalogue lacks keeps its place for one that has it.
        const auto* troop = Items::GetTroop(entry.itemId);
        if (const int joined = troop ? Train(entry, *troop, timePassed) : 0) trained[entry.GetTroopKey(true)] += joined;
    }
    // Entries whose trained units still wait for room have a quantity above 0 and stay.
    std::erase_if(queue, [](const TroopData& entry) { return entry.quantity <= 0; });
    DataBaseManager::AddNewTroops(trained);
    TrainingScript::QueueChanged();
}
