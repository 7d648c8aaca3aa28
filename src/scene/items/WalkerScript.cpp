/*
 * Moves a unit towards a target a stride per frame. WalkToPosition chooses between entering the
 * grid, a battle path and a straight line, and they all come down to MoveToPosition, which sets
 * the target for Update. On arrival MoveToNextNode turns to the next node or ends the walk through
 * FinishWalk. Callbacks may start a new walk, so the walker's own state is settled before they
 * run.
 */
#include "scene/items/WalkerScript.h"

#include "core/Constants.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ItemRules.h"
#include "state/SceneState.h"

namespace {

/// Takes a copy, because the action may start a walk that replaces it.
void Run(std::function<void()> action) {
    if (action) action();
}

} // namespace

void WalkerScript::OnAttach() {
    // Update uses baseItem, so it stays off until SetData has provided one.
    SetEnabled(false);
}

void WalkerScript::SetData(Ref<BaseItemScript> item) {
    baseItem = std::move(item);
    // The fraction is dropped: a movementSpeed of 18 gives 4 cells a second, not 4.5.
    const int wholeCells = baseItem->fullTroopData->movementSpeed / 4;
    speed = float(wholeCells);
    SetEnabled(true);
}

void WalkerScript::WalkToPosition(Vector3 position, std::function<void()> onFinish) {
    const TroopCollection::ItemData& troop = *baseItem->fullTroopData;
    // Past the limit the call returns before CancelWalk: a walk under way goes on, and onFinish is
    // dropped.
    if (walkToPositionLoops >= MaxWalks) {
        const Vector3 from = baseItem->GetPosition();
        return Log::Info("Reached Max {} {} ({}, {}, {}) from ({}, {}, {})", troop.name, walkToPositionLoops,
                         position.x, position.y, position.z, from.x, from.y, from.z);
    }
    ++walkToPositionLoops;
    // Clears the callbacks too, so it must come before the new one is stored.
    CancelWalk();
    OnFinishWalk = std::move(onFinish);

    const bool isBattle = Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL;
    // When this succeeds, the walk to the edge has begun and the requested position is not kept;
    // OnEnteredMap is the place to choose the next one.
    if (isBattle && MoveFromOutsideMap())
        Log::Debug("Moving From Outside of Map");
    else if (isBattle && troop.id != Constants::burrowerId && !troop.isFlying)
        WalkInBattle(position);
    else
        MoveToPosition(position);
}

void WalkerScript::WalkInBattle(Vector3 position) {
    const Vector3 from = baseItem->GetPosition();
    GroundManager::Path through = GroundManager::instance->GetPath(from, position, false);
    GroundManager::Path around = GroundManager::instance->GetPath(from, position, true);
    const bool goesAround = ItemRules::TakesWayAround(around.GetDistanceAlongPath(), through.GetDistanceAlongPath());
    WalkThePath(std::move(goesAround ? around : through));
}

void WalkerScript::WalkThePath(GroundManager::Path newPath) {
    // An empty path counts as arrival, so OnFinishWalk can run before WalkToPosition has returned.
    if (newPath.nodes.empty()) return FinishWalk();
    path = std::move(newPath);
    currentNodeIndex = 0;
    MoveToPosition(path.nodes.front());
}

void WalkerScript::MoveToPosition(Vector3 position, bool movingFromOutOfMap) {
    baseItem->SetState(Common::State::WALK);
    isWalking = true;
    isEnteringMap = movingFromOutOfMap;
    targetPosition = position;
    if (position != baseItem->GetPosition()) baseItem->LookAt(position);
}

void WalkerScript::CancelWalk() {
    isWalking = isEnteringMap = false;
    // Marks the old path as used up, or a straight walk that follows would carry on along its
    // nodes. The nodes themselves stay, and GetNearestWallOnPath can still read them.
    currentNodeIndex = path.nodes.size();
    OnFinishWalk = OnBetweenWalk = nullptr;
}

void WalkerScript::FinishWalk() {
    baseItem->SetState(Common::State::IDLE);
    isWalking = false;
    OnBetweenWalk = nullptr;
    // Taken out before OnFinishWalk runs, because that may start another walk and set the flag
    // anew.
    const bool hasEntered = std::exchange(isEnteringMap, false);
    Run(OnFinishWalk);
    if (hasEntered) Run(OnEnteredMap);
}

bool WalkerScript::MoveFromOutsideMap() {
    const std::optional<Vector3> edge = ItemRules::EdgeOfGrid(baseItem->GetPosition());
    if (edge) MoveToPosition(*edge, true);
    return edge.has_value();
}

Ref<BaseItemScript> WalkerScript::GetNearestWallOnPath() const {
    // Goes by the order of the path and not by distance, and includes nodes already passed. The
    // result is empty when no wall stands on it.
    for (const Vector3 node : path.nodes) {
        const Ref<BaseItemScript> item = GroundManager::instance->GetItemInPosition(node);
        if (item && item->Is(Common::KeyBuildingType::Wall) && !item->isDestroyed) return item;
    }
    return {};
}

void WalkerScript::Update() {
    if (!isWalking) return;
    const Vector3 way = targetPosition - baseItem->GetPosition();
    const float stride = speed * Time::Delta;
    // At 4 cells a second and a frame of 0.02 s the stride is 0.08. A target further off is
    // approached by that much; one 0.05 away is taken exactly, so the unit never overshoots.
    if (way.Length() > stride) return baseItem->SetPosition(baseItem->GetPosition() + way * (stride / way.Length()));
    baseItem->SetPosition(targetPosition);
    MoveToNextNode();
}

void WalkerScript::MoveToNextNode() {
    // Adding 1 on the left keeps this right for an empty path, where size() - 1 would wrap around.
    // With three nodes, index 2 ends the walk.
    if (currentNodeIndex + 1 >= path.nodes.size()) return FinishWalk();
    MoveToPosition(path.nodes[++currentNodeIndex]);
    // Runs after the new target is set, so the callback can cancel or replace this leg.
    Run(OnBetweenWalk);
}
