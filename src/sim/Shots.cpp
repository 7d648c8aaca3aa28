// Projectiles: a flight towards a fixed point above the target, then a single hit or a splash.

#include "sim/Stepper.h"

using Common::DamageType;

namespace battle {

namespace {

/// Shots whose kind the catalogue does not know fly this fast.
constexpr float DefaultSpeed = 10;
constexpr float Arrived = 0.1f;
// With HopSeconds this makes ten grid units a second.
constexpr float HopLength = 0.5f;
// Defences.cpp times the first hop with its own constant of this name, and Hop times the later
// ones with this one.
constexpr float HopSeconds = 0.05f;

// Stops at the goal instead of passing it, which also keeps a zero length out of the division when
// the two points coincide.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 way = to - from;
    const float length = way.Length();
    return length <= step ? to : from + way * (step / length);
}

} // namespace

// The id is the slot's index in both shots and shotMinds, so the two must grow together. Growth
// can move the records: take references to a slot after this call, as _ShootAtTarget does.
int Stepper::NewShot() {
    const int id = int(shots.size());
    shots.push_back({.id = id});
    shotMinds.emplace_back();
    return id;
}

// Loads a slot, new or reused, and launches it; whatever flight the slot still had is replaced.
// For a unit's shot, shooter indexes units and target indexes structures; for a defence's shot it
// is the other way round. The aim is taken once, here, and does not follow a target that moves.
// _ShootAtTarget sets its own aim for a plain bullet after this call.
void Stepper::SetTargetAndDamage(int index, Vector3 from, bool byUnit, int shooter, int target, float damage,
                                 DamageType type) {
    Shot& shot = shots[index];
    ShotMind& mind = shotMinds[index];
    shot.byUnit = mind.byUnit = byUnit;
    shot.shooter = shooter;
    shot.target = target;
    shot.position = from;
    shot.damage = damage;
    shot.damageType = type;
    shot.flying = true;
    shot.scale = 1;
    if (byUnit) {
        const Unit& unit = units[shooter];
        shot.projectile = unit.troop->ProjectilePrefab;
        mind.splashRange = unit.level->splashRange;
        const Structure& aimed = structures[target];
        shot.aim = aimed.Centre();
    } else {
        const Structure& defence = structures[shooter];
        shot.projectile = defence.item->defenseConfig.ProjectilePrefab;
        mind.splashRange = defence.item->defenseConfig.splashRange;
        const Unit& aimed = units[target];
        // Half the grid size moves the aim to the middle of the unit's cells: size 2 at (4, 0, 4)
        // gives (5, 0, 5).
        shot.aim = aimed.position + Vector3{0.5f, 0, 0.5f} * float(aimed.troop->gridSize);
    }
    // Set first on every launch, so that a reused slot does not keep the speed of its last
    // projectile when the catalogue has no positive one.
    mind.speed = DefaultSpeed;
    for (const auto& kind : setup.troops->projectiles)
        if (kind.name == shot.projectile && kind.bulletSpeed > 0) mind.speed = kind.bulletSpeed;
    mind.start = from;
    Emit({.kind = Event::Kind::ShotFired, .shot = index, .point = from});
}

void Stepper::StepShot(int index) {
    Shot& shot = shots[index];
    ShotMind& mind = shotMinds[index];
    // Plain bullets are moved by Hop's own timer; stepping them here as well would move them
    // twice.
    if (!shot.flying || mind.hops) return;
    // The height given at launch is replaced on each step; only x and z of that aim steer the
    // shot.
    shot.aim.y = mind.aimAboveTarget;
    // Measured along the ground, so that the change of height does not shift the halfway mark.
    const float ground = Distance(Vector2{shot.position.x, shot.position.z}, Vector2{shot.aim.x, shot.aim.z});
    // The first flight sets the halfway mark for every later one.
    if (mind.totalDistanceFromTarget < 0) mind.totalDistanceFromTarget = ground;
    Vector3 towards = shot.aim;
    // With a mark of 8, the shot steers for a point yChange off the aim until 4 remain, then for
    // the aim itself. A later flight of 3 from the same slot is in its second half from the start.
    if (ground > mind.totalDistanceFromTarget * 0.5f) {
        towards.y += mind.yChange;
        shot.scale += mind.scaleStep;
    } else {
        shot.scale -= mind.scaleStep;
    }
    shot.position = MoveTowards(shot.position, towards, mind.speed * StepSeconds);
    // Compared with the aim itself, not with the shifted point it may be steering for.
    if (Distance(shot.position, shot.aim) < Arrived) DoDamage(index);
}

void Stepper::Hop(int index) {
    Shot& shot = shots[index];
    if (!shot.flying) return;
    if (Distance(shot.position, shot.aim) >= 1) {
        shot.position = MoveTowards(shot.position, shot.aim, HopLength);
        return After(HopSeconds, [this, index] { Hop(index); });
    }
    // From here on _ShootAtTarget may pick this slot for the defence's next bullet.
    shot.flying = false;
    Emit({.kind = Event::Kind::ShotLanded, .shot = index, .point = shot.position});
    // The defence is passed on, not the shot, so the hit goes to whatever target the defence has
    // by then. A wait of 0 makes the splash come one attack cycle later, not at once.
    if (shot.damageType == DamageType::Splash) return _HitSurroundingTargets(shot.shooter, 0);
    _HitTarget(shot.shooter);
}

void Stepper::DoDamage(int index) {
    Shot& shot = shots[index];
    shot.flying = false;
    shot.scale = 1;
    Emit({.kind = Event::Kind::ShotLanded, .shot = index, .point = shot.position});
    if (shotMinds[index].byUnit)
        DoDamageAsTroop(index);
    else
        DoDamageAsBuilding(index);
}

// A single hit reaches the target wherever the shot came down; a splash depends on the landing
// point. Other damage types do nothing here.
void Stepper::DoDamageAsTroop(int index) {
    const Shot& shot = shots[index];
    if (shot.damageType == DamageType::SingleTarget) BuildingReceiveHit(shot.target, &units[shot.shooter], shot.damage);
    if (shot.damageType == DamageType::Splash) TroopHurtSurroundingTargets(index);
}

void Stepper::DoDamageAsBuilding(int index) {
    const Shot& shot = shots[index];
    if (shot.damageType == DamageType::SingleTarget)
        TroopReceiveHit(shot.target, structures[shot.shooter], shot.damage);
    if (shot.damageType == DamageType::Splash) BuildingHurtSurroundingTargets(index);
}

void Stepper::TroopHurtSurroundingTargets(int index) {
    const Shot& shot = shots[index];
    // Measured from where it lands, above the ground.
    for (int structure = 0; structure < int(structures.size()); ++structure)
        if (Distance(structures[structure].Centre(), shot.position) < shotMinds[index].splashRange)
            BuildingReceiveHit(structure, &units[shot.shooter], shot.damage);
}

// Measured to the unit's feet, so the height at which the shot lands uses up part of the range.
void Stepper::BuildingHurtSurroundingTargets(int index) {
    const Shot& shot = shots[index];
    for (int unit = 0; unit < int(units.size()); ++unit)
        if (Distance(units[unit].position, shot.position) < shotMinds[index].splashRange)
            TroopReceiveHit(unit, structures[shot.shooter], shot.damage);
}

} // namespace battle
