// The attacking units: choosing a building, walking to it around or through the walls, and striking it.

#include "sim/Stepper.h"

#include "sim/grid/GridRules.h"

using Common::KeyBuildingType;
using Common::TroopType;

namespace battle {

namespace {

/// Walks never counted past this; a unit that has used them stands and strikes only what it reaches.
constexpr int MaxWalks = 601;
/// The troop that digs under walls.
constexpr int BurrowerId = 10;
constexpr float FarAway = 999999;

bool WallOrTrap(KeyBuildingType key) {
    return key == KeyBuildingType::Wall || key == KeyBuildingType::Trap;
}

// Such units walk in a straight line without a path, and no wall on the way becomes their target.
bool IgnoresWalls(const Unit& unit) {
    return unit.troop->id == BurrowerId || unit.IsFlying();
}

// An empty path measures 0, just like a path of one node, so the length alone does not tell a
// missing way from a very short one.
float PathLength(const std::vector<Vector3>& nodes) {
    float length = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) length += Distance(nodes[i - 1], nodes[i]);
    return length;
}

} // namespace

// Searches for what the troop prefers first, and for any standing building that is neither wall
// nor trap when that finds nothing. At equal distance the lower index wins, which keeps replays
// alike. Gives -1 when nothing is left.
int Stepper::_GetNearestTargetItem(const Unit& unit) const {
    const TroopCollection::PreferredTarget& preferred = unit.troop->preferredTarget;
    const auto nearest = [&](auto&& isCandidate) {
        int best = -1;
        float bestDistance = FarAway;
        for (int index = 0; index < int(structures.size()); ++index) {
            const Structure& structure = structures[index];
            if (!isCandidate(structure)) continue;
            const float distance = Distance(structure.position, unit.position);
            if (distance < bestDistance) bestDistance = distance, best = index;
        }
        return best;
    };
    const auto plain = [](const Structure& structure) { return !structure.destroyed && !WallOrTrap(structure.Key()); };
    if (preferred.buildingType == Common::BuildingType::None && preferred.keyBuildingType == KeyBuildingType::None)
        return nearest(plain);

    const int chosen = nearest([&](const Structure& structure) {
        if (structure.destroyed || structure.IsTrap()) return false;
        const Common::BuildingType type = structure.item->buildingType;
        if (preferred.keyBuildingType == KeyBuildingType::None)
            return !structure.IsWall() && type == preferred.buildingType;
        // A preference by key may leave its building type at None. Without this check, a structure
        // whose type is None would then match it by accident.
        if (structure.Key() == KeyBuildingType::None || type == Common::BuildingType::None) return false;
        return structure.Key() == preferred.keyBuildingType || (!structure.IsWall() && type == preferred.buildingType);
    });
    return chosen >= 0 ? chosen : nearest(plain);
}

// Timers and finished walks lead back here, so a unit may have died since the search was asked
// for; the search then simply stops.
void Stepper::AttackNearestTarget(int index) {
    Unit& unit = units[index];
    if (unit.destroyed) return;
    // A unit that stands on a wall breaks it first.
    const int under = StructureAt(unit.position);
    const int target = under >= 0 && structures[under].IsWall() ? under : _GetNearestTargetItem(unit);
    if (target >= 0) return Attack(index, target);
    WaitThenTryToAttackNearest(index);
}

void Stepper::WaitThenTryToAttackNearest(int index) {
    UnitMind& mind = unitMinds[index];
    // One wait at a time: a second search within the second would only look again at the same moment.
    if (mind.retryAt > tick) return;
    // Captures the index and not a reference, because a reference into a vector does not survive
    // its growth.
    After(1, [this, index] {
        unitMinds[index].retryAt = -1;
        AttackNearestTarget(index);
    });
    mind.retryAt = tick + StepsPerSecond;
}

// `goal` is the building the unit is after, and `target` is what it strikes now. They differ while
// a wall on the path stands in between: the unit fights the wall first, and `AttackLoop2` searches
// again once either has fallen.
void Stepper::Attack(int index, int target) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    // Cleared here as well as in `CancelWalk`, since `WalkToPosition` returns before that call
    // once the walks are used up.
    mind.finishStartsAttack = mind.checksRangeOnTheWay = false;
    unit.target = unit.goal = target;
    const Structure& goal = structures[target];

    Vector3 best{9999, 9999, 9999};
    float bestDistance = 9999;
    for (const Vector3 cell : GridRules::OuterCells(goal.position, goal.size)) {
        const float distance = Distance(cell, unit.position);
        if (distance < bestDistance) bestDistance = distance, best = cell;
    }
    mind.targetPoint = best;
    WalkToPosition(index, best, true);

    // The first standing wall along the path becomes the target. A unit still outside the grid has
    // an empty path here, so it meets its walls only in the search after it has entered.
    if (!IgnoresWalls(unit))
        for (const Vector3 node : mind.path) {
            const int onNode = StructureAt(node);
            if (onNode >= 0 && structures[onNode].IsWall() && !structures[onNode].destroyed) {
                unit.target = onNode;
                break;
            }
        }

    if (unit.troop->attackRange <= 0) return;
    // Must follow `WalkToPosition`, whose `CancelWalk` clears the flag. The check right after it
    // lets a unit that is already in range strike without taking a step; a troop with no range
    // walks to the end of its path.
    mind.checksRangeOnTheWay = true;
    CheckTargetBeyondRange(index);
}

// Replaces any walk under way. A unit outside the grid first goes to its edge and a unit that
// ignores walls goes straight; for both, `path` stays empty, so `StepWalk` finishes on arrival at
// the one point. Others compare the way through walls with the way around.
void Stepper::WalkToPosition(int index, Vector3 position, bool startsAttack) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    if (mind.walks >= MaxWalks) return;
    ++mind.walks;
    CancelWalk(index);
    // Set after `CancelWalk`, which would clear it again.
    mind.finishStartsAttack = startsAttack;
    mind.path.clear();
    const Vector3 from = unit.position;

    if (const std::optional<Vector3> edge = GridRules::EdgeOfGrid(from)) return MoveToPosition(index, *edge, true);
    if (IgnoresWalls(unit)) return MoveToPosition(index, position, false);

    std::vector<Vector3> through = Path(from, position, false);
    std::vector<Vector3> around = Path(from, position, true);
    mind.path =
        GridRules::TakesWayAround(PathLength(around), PathLength(through)) ? std::move(around) : std::move(through);
    mind.node = 0;
    // With no node to walk to, the walk counts as finished at once, and the attack loop decides
    // from where the unit stands.
    if (mind.path.empty()) return FinishWalk(index);
    MoveToPosition(index, mind.path.front(), false);
}

void Stepper::MoveToPosition(int index, Vector3 position, bool fromOutside) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    unit.state = Common::State::WALK;
    mind.walking = true;
    mind.enteringMap = fromOutside;
    mind.walkTarget = position;
    if (position != unit.position) unit.facing = position;
}

// Moves `node` to the end of the path, so no further node is taken up, but leaves the path and the
// unit's state alone. `finishStartsAttack` is dropped too, so a caller that wants the attack must
// start it itself.
void Stepper::CancelWalk(int index) {
    UnitMind& mind = unitMinds[index];
    mind.walking = mind.enteringMap = false;
    mind.node = mind.path.size();
    mind.finishStartsAttack = mind.checksRangeOnTheWay = false;
}

void Stepper::FinishWalk(int index) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    if (!unit.destroyed) unit.state = Common::State::IDLE;
    mind.walking = false;
    mind.checksRangeOnTheWay = false;
    // Cleared before the new search, because that search may start another walk and set the flag
    // itself.
    const bool hasEntered = std::exchange(mind.enteringMap, false);
    if (mind.finishStartsAttack) StartAttackLoop(index);
    // A unit that came in from beside the grid looks around afresh.
    if (hasEntered) AttackNearestTarget(index);
}

void Stepper::StepWalk(int index) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    if (!mind.walking) return;
    const Vector3 way = mind.walkTarget - unit.position;
    // At speed 3 a step covers 3 / 60 = 0.05. Within that distance the unit lands exactly on the
    // point and the rest of the stride is lost. The comparison also keeps the division below from
    // meeting a length of 0.
    const float stride = mind.speed * StepSeconds;
    if (way.Length() > stride) {
        unit.position += way * (stride / way.Length());
        return;
    }
    unit.position = mind.walkTarget;
    // In a path of three nodes, arriving at nodes 0 and 1 goes on and arriving at node 2 finishes.
    // Range is tested at nodes only, so a shooter stops on a node and not between two.
    if (mind.node + 1 >= mind.path.size()) return FinishWalk(index);
    MoveToPosition(index, mind.path[++mind.node], false);
    if (mind.checksRangeOnTheWay) CheckTargetBeyondRange(index);
}

void Stepper::StartAttackLoop(int index) {
    unitMinds[index].isAttacking = true;
}

void Stepper::CheckTargetBeyondRange(int index) {
    if (!IsInRange(index)) return;
    CancelWalk(index);
    StartAttackLoop(index);
}

// Measures from the centre less half the target's size. For size 3, an attack range of 3 doubles
// to 6 and reaches a distance of 7.5. A range of 0.5 doubles to 1 and gets the extra 1 for close
// fighters, reaching 1.5 + 1 + 1 = 3.5.
bool Stepper::IsInRange(int index) const {
    const Unit& unit = units[index];
    if (unit.target < 0) return false;
    const Structure& target = structures[unit.target];
    const float range = unit.troop->attackRange * 2;
    float reach = float(target.size) * 0.5f;
    if (range <= 1) reach += 1;
    return Distance(target.Centre(), unit.position) - reach <= range;
}

// Strikes before it walks, so a unit that comes into range during `StepWalk` strikes in the next
// step at the earliest. The cooldown runs only while attacking, whereas a queued shot leaves even
// if the attack has ended.
void Stepper::StepUnit(int index) {
    UnitMind& mind = unitMinds[index];
    if (mind.isAttacking) {
        mind.canAttackNext -= StepSeconds;
        if (mind.canAttackNext <= 0) AttackLoop2(index);
    }
    if (mind.shotQueued) {
        mind.timeLeftToSpawnProj -= StepSeconds;
        if (mind.timeLeftToSpawnProj <= 0) {
            mind.shotQueued = false;
            SpawnProjectile(index);
        }
    }
    StepWalk(index);
}

void Stepper::LookAtTarget(int index) {
    Unit& unit = units[index];
    if (unit.target >= 0) unit.facing = structures[unit.target].Centre();
}

void Stepper::AttackLoop2(int index) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    if (unit.destroyed || mind.blasted) {
        mind.isAttacking = false;
        return;
    }
    const bool standing =
        unit.target >= 0 && structures[unit.target].health > 0 && unit.goal >= 0 && structures[unit.goal].health > 0;
    if (!standing || !IsInRange(index)) {
        // The state goes to IDLE before the search, since the search may set it to WALK.
        mind.isAttacking = false;
        unit.state = Common::State::IDLE;
        mind.finishStartsAttack = false;
        return AttackNearestTarget(index);
    }
    mind.canAttackNext = unit.troop->attackSpeedSecs;
    if (unit.troop->troopType == TroopType::Kamikaze) return KamikazeAttack(index);

    unit.state = Common::State::ATTACK;
    LookAtTarget(index);
    const float timeScale = unit.troop->alignAnimations ? unit.troop->attackTimeScale : 1;
    Emit({.kind = Event::Kind::UnitStrikes, .unit = unit.id, .structure = unit.target, .amount = timeScale});
    switch (unit.troop->troopType) {
    case TroopType::Range: return ShootProjectile(index);
    case TroopType::Splash:
        return _HitSurroundingTargets(
            index, FindSurroundingTargets(structures[unit.target].position, unit.level->splashRange));
    default: return HitTarget(index);
    }
}

void Stepper::HitTarget(int index) {
    OnReceiveHit(units[index].target, units[index]);
}

void Stepper::_HitSurroundingTargets(int index, const std::vector<int>& surroundingTargets) {
    for (const int structure : surroundingTargets) {
        if (units[index].destroyed) break;
        if (units[index].troop->troopType == TroopType::Kamikaze)
            waitForKamikaze(index, 0.5f, structure);
        else
            OnReceiveHit(structure, units[index]);
    }
}

void Stepper::waitForKamikaze(int index, float delay, int target) {
    // The hit reads the unit when it lands and does not ask whether it still lives, so a blast
    // once begun strikes even if the unit falls during the delay.
    After(delay, [this, index, target] { OnReceiveHit(target, units[index]); });
}

void Stepper::DestroyOnAttack(int index, float delay) {
    After(delay, [this, index] { KillUnit(index); });
}

// Distances run between the `position` corners, not the centres. Fallen structures are listed too;
// `BuildingReceiveHit` passes over them.
std::vector<int> Stepper::FindSurroundingTargets(Vector3 point, float range) const {
    std::vector<int> around;
    for (int index = 0; index < int(structures.size()); ++index)
        if (Distance(structures[index].position, point) < range) around.push_back(index);
    return around;
}

void Stepper::KamikazeAttack(int index) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    // The blast and the unit's end come together; it blasts once.
    mind.blasted = true;
    mind.isAttacking = false;
    unit.state = Common::State::ATTACK;
    LookAtTarget(index);
    Emit({.kind = Event::Kind::UnitStrikes, .unit = unit.id, .structure = unit.target, .amount = 0.4f});
    _HitSurroundingTargets(index, FindSurroundingTargets(structures[unit.target].position, unit.level->splashRange));
    DestroyOnAttack(index, unit.troop->attackSpeedSecs);
}

void Stepper::ShootProjectile(int index) {
    Unit& unit = units[index];
    if (unit.troop->ProjectilePrefab.empty()) return;
    UnitMind& mind = unitMinds[index];
    mind.shotQueued = true;
    mind.timeLeftToSpawnProj = unit.troop->waitToSpawnProj;
}

// Each unit keeps one shot and launches it anew. The target is read now and not at the strike, so
// a target changed during the wait receives the shot.
void Stepper::SpawnProjectile(int index) {
    Unit& unit = units[index];
    UnitMind& mind = unitMinds[index];
    if (unit.target < 0) return;
    if (mind.shot < 0) mind.shot = NewShot();
    SetTargetAndDamage(mind.shot, unit.position + unit.troop->bulletSpawnPos, true, index, unit.target,
                       unit.DamagePerAttack(), unit.troop->damageType);
}

} // namespace battle
