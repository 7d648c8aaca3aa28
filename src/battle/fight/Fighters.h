#pragma once

#include "engine/runtime/Component.h"
#include "sim/Records.h"

class BaseItemScript;

/// The fighting side of a deployed unit on screen. The battle decides; this shows it: where the unit is, which way it
/// looks, its walk and its blows, its health.
class AttackerScript : public Component {
public:
    AttackerScript(Ref<BaseItemScript> item, int unitId) : baseItem(std::move(item)), unitId(unitId) {}

    int UnitId() const { return unitId; }
    void Draw(const battle::Unit& unit);
    /// The pose of one blow; the kamikaze's is slower.
    void SetCorrectAttackAnimation(float timeScale);
    void ShowHit(const battle::Unit& unit, float damage);

private:
    void _PlayHitSound() const;

    Ref<BaseItemScript> baseItem;
    int unitId;
};

/// The fighting side of a defence or trap on screen.
class DefenderScript : public Component {
public:
    DefenderScript(Ref<BaseItemScript> item, int structure) : baseItem(std::move(item)), structure(structure) {}

    void Draw(const battle::Structure& defence);
    /// The pose of one cycle against the unit at `target`; a defence that also fights close by has two.
    void Attack(const battle::Structure& defence, Vector3 target, bool closeAttack);

private:
    Ref<BaseItemScript> baseItem;
    int structure;
};
