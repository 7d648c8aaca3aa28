// The defences and traps of the base: finding the nearest unit they may hit, and fighting it until it falls.

#include "sim/Stepper.h"

using Common::DamageType;
using Common::TroopLocationType;

namespace battle {

namespace {

constexpr float FarAway = 999999;
/// A defence that fights both ways lands its splash this long after each cycle starts.
constexpr float SplashDelay = 1.46f;
/// A trap is spent this long after it first goes off.
constexpr float TrapLife = 1.5f;
/// A defence's plain bullet hops this far at a time.
constexpr float HopSeconds = 0.05f;
/// Every shot of a defence deals this in the tutorial.
constexpr float TutorialShotDamage = 7;

} // namespace

bool Stepper::Stands(int index) const {
    return !structures[index].destroyed;
}

void Stepper::SearchForAttacker(int index) {
    DefenceMind& mind = defenceMinds[index];
    const int token = ++mind.searchToken;
    After(mind.waitTimeForSearch, [this, index, token] {
        if (defenceMinds[index].searchToken != token || !Stands(index)) return;
        Defend(index);
    });
}

bool Stepper::CanAttack(const Structure& defence, const Unit& unit) const {
    const TroopLocationType targeted = defence.item->defenseConfig.troopTypeTargeted;
    if (unit.IsFlying()) return targeted == TroopLocationType::Air || targeted == TroopLocationType::GroundAndAir;
    return targeted != TroopLocationType::Air;
}

int Stepper::_GetNearestTargetItem(int index) {
    const Structure& defence = structures[index];
    DefenceMind& mind = defenceMinds[index];
    int best = -1;
    float bestDistance = FarAway;
    for (int unit = 0; unit < int(units.size()); ++unit) {
        if (units[unit].health <= 0 || !CanAttack(defence, units[unit])) continue;
        const float distance = Distance(units[unit].position, defence.position);
        if (distance < bestDistance && distance <= defence.item->defenseConfig.range) {
            bestDistance = distance;
            best = unit;
            mind.closeAttack = mind.closeRange > 0 && distance <= mind.closeRange;
        }
    }
    return best;
}

void Stepper::Defend(int index) {
    DefenceMind& mind = defenceMinds[index];
    const int target = _GetNearestTargetItem(index);
    if (target < 0) {
        mind.waitTimeForSearch = 0.5f;
        return SearchForAttacker(index);
    }
    mind.waitTimeForSearch = 0.05f;
    structures[index].target = target;
    DefendLoop(index, target);
}

bool Stepper::OrderShot(int index, int unitId, int when) {
    if (over || when < tick || index < 0 || index >= int(structures.size())) return false;
    const Structure& defence = structures[index];
    if (!defence.IsDefence() || defence.IsTrap()) return false;
    jobs.emplace(when, [this, index, unitId] { ShootAt(index, unitId); });
    return true;
}

void Stepper::ShootAt(int index, int unitId) {
    const auto found = std::ranges::find(units, unitId, &Unit::id);
    if (found == units.end() || found->health <= 0 || !Stands(index) || !CanAttack(structures[index], *found)) return;
    DefenceMind& mind = defenceMinds[index];
    // No search that was waiting, nor the fight it was in, takes the defence away from this unit.
    ++mind.searchToken;
    ++mind.fight;
    mind.waitTimeForSearch = 0.05f;
    mind.closeAttack = mind.closeRange > 0 && Distance(found->position, structures[index].position) <= mind.closeRange;
    DefendLoop(index, int(found - units.begin()));
}

void Stepper::DefendLoop(int index, int target) {
    Structure& defence = structures[index];
    const auto& config = defence.item->defenseConfig;
    const int fight = defenceMinds[index].fight;
    if (units[target].health <= 0 || !Stands(index)) {
        return After(0.01f, [this, index, fight] {
            if (Stands(index) && defenceMinds[index].fight == fight) SearchForAttacker(index);
        });
    }
    defence.target = target;
    defence.facing = units[target].position;
    const bool close = defenceMinds[index].closeAttack;
    if (defence.IsTrap()) {
        Emit({.kind = Event::Kind::DefenceStrikes, .unit = units[target].id, .structure = index});
        _HitSurroundingTargets(index, 0);
        destroyOnAttack(index, TrapLife);
    } else if (config.damageType == DamageType::SingleAndSplash) {
        Emit({.kind = Event::Kind::DefenceStrikes, .unit = units[target].id, .structure = index, .closeAttack = close});
        _HitSurroundingTargets(index, SplashDelay);
        if (!close) _ShootAtTarget(index);
    } else {
        SingleTargetAttack(index);
    }
    // A locked target is fought until it falls, wherever it goes.
    After(config.attackSpeedSecs * defence.speedMultiplier, [this, index, target, fight] {
        if (defenceMinds[index].fight == fight) DefendLoop(index, target);
    });
}

void Stepper::SingleTargetAttack(int index) {
    Structure& defence = structures[index];
    Emit({.kind = Event::Kind::DefenceStrikes,
          .unit = defence.target >= 0 ? units[defence.target].id : -1,
          .structure = index,
          .amount = defence.item->defenseConfig.attackTimeScale});
    After(defence.item->defenseConfig.waitToSpawnProj, [this, index] { _ShootAtTarget(index); });
}

void Stepper::_ShootAtTarget(int index) {
    Structure& defence = structures[index];
    const int target = defence.target;
    if (target < 0) return;
    const auto& config = defence.item->defenseConfig;
    DefenceMind& mind = defenceMinds[index];
    const float damage =
        setup.tutorial ? TutorialShotDamage : defence.level->damagePerAttack * defence.attackMultiplier;

    if (config.ProjectilePrefab.empty()) {
        // A plain bullet, which hops towards where the target stood and then hits it wherever it is. One that has
        // landed is used again.
        const auto spent = std::ranges::find_if(shotMinds, [&](const ShotMind& flight) {
            const Shot& old = shots[&flight - shotMinds.data()];
            return flight.hops && !old.flying && old.shooter == index;
        });
        const int shot = spent != shotMinds.end() ? int(spent - shotMinds.begin()) : NewShot();
        ShotMind& flight = shotMinds[shot];
        const Vector3 from = defence.position + Vector3{0, float(defence.size), 0};
        const Vector3 aim = units[target].position + Vector3{0, float(units[target].troop->gridSize), 0};
        SetTargetAndDamage(shot, from, false, index, target, damage, config.damageType);
        shots[shot].aim = aim;
        flight.hops = true;
        return After(HopSeconds, [this, shot] { Hop(shot); });
    }
    // Two projectiles in turn: a third shot takes back the first, and what it had not yet hit is lost.
    int shot = mind.nextBullet;
    if (mind.bullet < 0 || mind.nextBullet < 0) shot = NewShot();
    mind.nextBullet = mind.bullet;
    mind.bullet = shot;
    SetTargetAndDamage(shot, defence.position + config.bulletSpawnPos, false, index, target, damage, config.damageType);
}

void Stepper::destroyOnAttack(int index, float delay) {
    After(delay, [this, index] {
        // Spent, not fallen: nothing scores it and the grid keeps it.
        Structure& trap = structures[index];
        if (trap.destroyed) return;
        trap.destroyed = trap.spent = true;
        trap.health = 0;
        Emit({.kind = Event::Kind::TrapSpent, .structure = index});
    });
}

void Stepper::_HitTarget(int index) {
    if (Stands(index) && structures[index].target >= 0) OnReceiveHit(structures[index].target, structures[index]);
}

void Stepper::_HitSurroundingTargets(int index, float waitTime) {
    const Structure& defence = structures[index];
    const auto& config = defence.item->defenseConfig;
    const float wait = waitTime > 0 ? waitTime : config.attackSpeedSecs * defence.speedMultiplier;
    After(wait, [this, index] {
        const Structure& defence = structures[index];
        if (defence.target < 0) return;
        const Vector3 around = units[defence.target].position;
        std::vector<int> hit;
        for (int unit = 0; unit < int(units.size()); ++unit)
            if (Distance(units[unit].position, around) < defence.item->defenseConfig.splashRange) hit.push_back(unit);
        for (const int unit : hit) {
            if (!Stands(index) || units[unit].destroyed) continue;
            if (!defence.item->SplashTile.empty())
                Emit({.kind = Event::Kind::Splashed,
                      .unit = units[unit].id,
                      .structure = index,
                      .point = units[unit].position});
            OnReceiveHit(unit, structures[index]);
        }
    });
}

} // namespace battle
