// What turns up on the base with a new day: the two boxes, and obstacles.

#include "scene/SceneItems.h"

#include "api/Player.h"
#include "core/Constants.h"
#include "engine/runtime/Random.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"

#include <algorithm>

namespace {

/// The room that is kept free for an obstacle, whatever its size.
constexpr int ObstacleRoom = 4;

// AddItem takes the record by reference and may give it a new id, so the record is saved only
// after the item is on the base, and not at all when AddItem returns nothing.
void AddAndSave(int itemId, Vector3 cell, std::string skin = "default") {
    ItemData record{.instanceId = SceneItems::Live().GetUnusedInstanceId(),
                    .itemId = itemId,
                    .spineSkin = std::move(skin),
                    .posX = int(cell.x),
                    .posZ = int(cell.z)};
    if (SceneItems::Live().AddItem(record, true, true)) DataBaseManager::UpdateItemData(record);
}

} // namespace

void SceneItems::PlaceDailyRewardBoxes() {
    if (!Player::IsFirstDailyLogin() || !BoxesNotPlaced()) return;
    // Both flags together take the old boxes away at once, without the queue that a single flag
    // goes through.
    RemoveRewardBoxes(true, true);
    for (const int box : {Constants::dayBoxId, Constants::nightBoxId})
        AddAndSave(box, GroundManager::instance->GetRandomFreePosition());
}

void SceneItems::RemoveRewardBoxes(bool night, bool day) {
    for (const Item& box : GetAllBuildingsOfType(Common::KeyBuildingType::RewardBox)) {
        const int id = box->fullItemData->id;
        if (!(day && id == Constants::dayBoxId) && !(night && id == Constants::nightBoxId)) continue;
        // The saved record goes first, so a box that still waits in the close queue is already
        // gone from the stored base.
        DataBaseManager::RemoveItem(box->instanceId);
        if (night && day)
            SceneManager::RemoveItem(box);
        else
            SceneManager::instance->onCloseQueue.push_back(box->WhileAlive([box] { box->RemoveBox(); }));
    }
}

void SceneItems::PlaceDailyObstacles() {
    auto count = std::ranges::count(itemInstances.Values(), Common::BuildingType::Obstacle,
                                    [](const Item& item) { return item->fullItemData->buildingType; });
    if (count >= Constants::maxObstacles || !Player::IsFirstDailyLogin())
        return Log::Info("{} obstacles already placed.", Constants::maxObstacles);

    // Counting on from what already stands only tops the base up: with 3 obstacles and a limit of
    // 5, two are added.
    for (; count < Constants::maxObstacles; ++count) {
        const bool isSmall = Random::Value() < 0.8f;
        const int look = 1 + Random::Range(0, isSmall ? 8 : 2);
        const Vector3 cell = GroundManager::instance->GetRandomFreePositionForItem(ObstacleRoom, ObstacleRoom);
        // The cell that was found is tested again, and the first one that does not hold 4 by 4
        // cells ends the run. Obstacles added before it stay.
        if (!GroundManager::instance->IsPositionplaceable(cell, ObstacleRoom, ObstacleRoom))
            return Log::Info("Cannot place anymore obstacles");
        AddAndSave(isSmall ? Constants::smallObstacleId : Constants::largeObstacleId, cell, std::to_string(look));
    }
}
