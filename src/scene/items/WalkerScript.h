#pragma once

#include "engine/runtime/Component.h"
#include "scene/grid/GroundManager.h"

#include <functional>

class BaseItemScript;

/// Walks a unit at a constant speed. On the own base every walk is a straight line. In a battle a ground troop follows
/// a path, around the walls when that is not much further and otherwise through them.
class WalkerScript : public Component {
public:
    /// A walker takes this many walks in its life and ignores the rest.
    static constexpr int MaxWalks = 601;

    std::function<void()> OnFinishWalk;
    /// Runs each time the walker turns to a further node of its path.
    std::function<void()> OnBetweenWalk;
    /// Runs after `OnFinishWalk` when a unit that stood outside the grid reaches its edge. Attackers set it, to look
    /// for a target again.
    std::function<void()> OnEnteredMap;

    void SetData(Ref<BaseItemScript> item);
    /// In cells a second.
    void OverrideSpeed(float newSpeed) { speed = newSpeed; }
    bool IsWalking() const { return isWalking; }
    int WalkCount() const { return walkToPositionLoops; }

    /// Replaces the walk under way.
    void WalkToPosition(Vector3 position, std::function<void()> onFinish = {});
    void MoveToPosition(Vector3 position, bool movingFromOutOfMap = false);
    void WalkThePath(GroundManager::Path newPath);
    /// Stops where it is, and runs nothing.
    void CancelWalk();
    void FinishWalk();
    /// False when the unit is in the grid already.
    bool MoveFromOutsideMap();
    Ref<BaseItemScript> GetNearestWallOnPath() const;

private:
    void OnAttach() override;
    void Update() override;
    void WalkInBattle(Vector3 position);
    void MoveToNextNode();

    Ref<BaseItemScript> baseItem;
    float speed = 5;
    Vector3 targetPosition;
    bool isWalking = false;
    bool isEnteringMap = false;
    int walkToPositionLoops = 0;
    GroundManager::Path path;
    size_t currentNodeIndex = 0;
};
