#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"

class BaseItemScript;
struct AttackRecord;
struct SceneData;
struct TroopData;

/// The battle fought on the base on screen. The scene builds the base to fight on and hands it over, puts down what the
/// child deploys, and takes the battle away as it clears the base. The battle's manager implements it, and the main
/// scene hands it to the scene manager.
class BaseBattle {
public:
    /// The enemy base has been built on the scene: the attack on it is set up.
    virtual void BeginAttack(const SceneData& enemy) = 0;
    /// The base of a recorded attack has been built: its replay is set up.
    virtual void BeginReplay(const AttackRecord& recorded) = 0;
    /// Takes one unit of the chosen card. True when the scene is to put it down.
    virtual bool PlaceTroop(const TroopData& troop, Vector3 position) = 0;
    /// Sends a unit that the scene has put down against its nearest target.
    virtual void SendIntoBattle(Ref<BaseItemScript> unit) = 0;
    /// Drops the battle and what shows it, as the scene is cleared.
    virtual void ClearBattle() = 0;

protected:
    ~BaseBattle() = default;
};
