/*
 * Lets units stroll and finds places beside an item. WalkRandom remembers an optional camp and
 * starts a loop: walk to a random spot, pause, then walk again, until some other walk takes over.
 * The cell searches rely on ItemRules for the geometry.
 */
#include "core/util/Utilities.h"
#include "engine/runtime/Random.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ItemRules.h"
#include "scene/items/WalkerScript.h"

void BaseItemScript::WalkRandom(Ref<BaseItemScript> parentItem) {
    if (!isTroop) return;
    randomWalkParentItem = std::move(parentItem);
    WalkToRandomPosition();
}

void BaseItemScript::WalkToRandomPosition() {
    // Stopping the pending pause keeps a second stroll from running beside this one.
    walkPause.Stop();
    const Ref<BaseItemScript> camp = randomWalkParentItem;
    const Vector3 target =
        camp ? Utilities::GetRandomPos(camp->GetPositionX(), camp->GetPositionZ(), camp->GridSize(), camp->GridSize())
             : GroundManager::instance->GetRandomFreePosition();
    Walker->WalkToPosition(target, [this] {
        // The walk count is taken on arrival and compared after 6 to 20 seconds.
        walkPause = After(float(Random::Range(6, 20)), [this, walks = Walker->WalkCount()] {
            // Any other walk in the meantime has ended the stroll.
            if (Walker->WalkCount() == walks) WalkToRandomPosition();
        });
    });
}

Routine BaseItemScript::WalkAfterDelay(float secs) {
    co_await WaitSeconds(secs);
    WalkRandom();
}

Routine BaseItemScript::DanceThenWalk() {
    direction = Common::Direction::BOTTOM;
    SetState(Common::State::DANCING);
    co_await WaitSeconds(float(Random::Range(3, 5)));
}

// Tries the side asked for, then the opposite one, and falls back on the item's own position if
// neither has a cell on the grid. A 2x2 item with all its cells yields five, more than 2 * 2, so
// the last is dropped.
Vector3 BaseItemScript::GetRandomFrontCellPosition(bool back) const {
    for (const bool side : {back, !back}) {
        std::vector<Vector3> cells = ItemRules::FrontCells(GetPosition(), GridSize(), side);
        // The corner, which is on the grid only when all the others are, touches no side of the item.
        if (int(cells.size()) > 2 * GridSize()) cells.pop_back();
        if (!cells.empty()) return Random::Pick(cells);
    }
    return GetPosition();
}

std::vector<Vector3> BaseItemScript::GetOuterCells() const {
    return ItemRules::OuterCells(GetPosition(), GridSize());
}
