#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"

class BaseItemScript;
struct TroopData;

/// The controller of a battle, as far as the base scene calls on it.
// TODO(battle): the attack's record, its scoring and its end. Nothing sets `instance` yet.
class AttackManager {
public:
    static inline Ref<AttackManager> instance;
    /// What the price of looking for another opponent is multiplied by.
    static inline int nextMultiplier = 1;

    /// Takes one of the chosen card from the battle's bar. False when no unit is to appear, as for a spell.
    virtual bool PlaceTroop(const TroopData& troop, Vector3 position) = 0;
    /// Sends a deployed unit against its nearest target, and counts it when it falls.
    virtual void SendIntoBattle(Ref<BaseItemScript> unit) = 0;

protected:
    ~AttackManager() = default;
};
