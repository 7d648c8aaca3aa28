#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"

#include <map>
#include <string>
#include <vector>

/// The plain records of a battle. Positions are in grid units: x and z along the ground, y up; a building's position
/// is its lowest corner and a unit's its feet.
namespace battle {

/// One item of the defender's base.
struct Structure {
    /// The instance id that the saved base gave it.
    int instanceId = 0;
    const ItemsCollection::ItemData* item = nullptr;
    /// The level it works with.
    const ItemsCollection::Configuration* level = nullptr;
    Vector3 position;
    int size = 1;
    float health = 0;
    float fullHealth = 0;
    bool destroyed = false;
    /// A trap that has gone off: it stays, harmless, and was never a target.
    bool spent = false;
    float speedMultiplier = 1;
    float takeDamageMultiplier = 1;
    float attackMultiplier = 1;
    /// The unit it is shooting at, or -1.
    int target = -1;
    /// The way it faces, towards its target.
    Vector3 facing;

    Common::KeyBuildingType Key() const { return item->keyBuildingType; }
    bool IsWall() const { return Key() == Common::KeyBuildingType::Wall; }
    bool IsTrap() const { return Key() == Common::KeyBuildingType::Trap; }
    bool IsDefence() const { return item->defenseConfig.range > 0; }
    Vector3 Centre() const { return position + Vector3{float(size), 0, float(size)} * 0.5f; }
    /// The lowest corner plus the size halved in whole cells.
    Vector3 Middle() const { return position + Vector3{float(size / 2), 0, float(size / 2)}; }
};

/// One deployed unit: a figment, a hero or a pet.
struct Unit {
    int id = 0;
    /// The catalogue's record, or the hero's own, which the battle keeps.
    const TroopCollection::ItemData* troop = nullptr;
    const TroopCollection::Configuration* level = nullptr;
    /// The card it came from, as the army names it.
    std::string troopKey;
    /// The hero or pet id, or -1 for a figment.
    int heroId = -1;
    /// The placement's skin: "default", a hero id, or a pet's evolution number.
    std::string skin;
    Vector3 position;
    float health = 0;
    float fullHealth = 0;
    bool destroyed = false;
    Common::State state = Common::State::IDLE;
    /// The point it looks at: where it walks, or what it strikes.
    Vector3 facing;
    float speedMultiplier = 1;
    float attackMultiplier = 1;
    /// The structure it strikes (the goal, or a wall on the way), or -1.
    int target = -1;
    /// The structure it set out for, or -1.
    int goal = -1;

    bool IsFlying() const { return troop->isFlying; }
    float DamagePerAttack() const { return level->damagePerAttack * attackMultiplier; }
};

/// A projectile in flight, of a unit or of a defence. A shooter reuses its shots, so an id is a slot, not a shot.
struct Shot {
    int id = 0;
    /// Of the shooter: a unit id, or the index of a structure.
    bool byUnit = true;
    int shooter = -1;
    /// The unit or structure aimed at.
    int target = -1;
    /// The projectile's name in the troop catalogue; empty for a defence's plain bullet.
    std::string projectile;
    Vector3 position;
    Vector3 aim;
    float damage = 0;
    Common::DamageType damageType = Common::DamageType::None;
    bool flying = false;
    /// Grows during the first half of the way and shrinks during the second, for drawing.
    float scale = 1;
};

/// A spell from its drop to the end of its effect.
struct Drop {
    int id = 0;
    Common::SpellType spell = Common::SpellType::None;
    Vector3 point;
    float power = 0;
    int heroId = -1;
    /// The step in which it lands.
    int landsAt = 0;
    bool landed = false;
    bool finished = false;
};

/// What the battle tells the scene, the scoring and the sounds.
struct Event {
    enum class Kind {
        /// `unit` has been placed.
        Deployed,
        /// `spell` from hero `heroId` starts to fall at `point`; `drop` is its id.
        SpellDropped,
        /// The drop has landed and its effect begins.
        SpellLanded,
        /// One strike of a spell on `structure`, or on `unit` for rage; the visual of that spell shows there.
        SpellTouched,
        /// `unit` begins a strike on `structure` (its attack pose); `amount` is the animation's time scale.
        UnitStrikes,
        /// `structure` (a defence) begins a cycle against `unit`; `closeAttack` tells which pose.
        DefenceStrikes,
        /// `shot` leaves its shooter.
        ShotFired,
        /// `shot` arrives at `point`.
        ShotLanded,
        /// `structure` lost `amount` health; `unit` dealt it, or -1 for a spell; `heroId` when a hero did.
        StructureHit,
        /// `unit` lost `amount` health from `structure`.
        UnitHit,
        /// `structure` has fallen. A wall's fall is not a structure's in the score.
        StructureDestroyed,
        /// `unit` has died.
        UnitDied,
        /// The splash of `structure` lands on `unit`, at `point`: its splash tile shows there.
        Splashed,
        /// `structure` (a trap) has gone off and is spent.
        TrapSpent,
    };

    Kind kind = Kind::Deployed;
    int unit = -1;
    int structure = -1;
    int shot = -1;
    int drop = -1;
    int heroId = -1;
    float amount = 0;
    Vector3 point;
    Common::SpellType spell = Common::SpellType::None;
    bool closeAttack = false;
};

/// The running score, as the attack record keeps it.
struct Score {
    /// Every item but walls and traps, at full health.
    float totalHitPoints = 0;
    float currentHitPoints = 0;
    /// The full health of each fallen structure.
    float destroyedHitPoints = 0;
    float totalGoldHP = 0;
    float destroyedGoldHP = 0;
    float totalElixirHP = 0;
    float destroyedElixirHP = 0;
    bool townHallDestroyed = false;
    int percentDamage = 0;
    int numberOfStars = 0;
    int goldAvailable = 0;
    int elixirAvailable = 0;
    int goldGained = 0;
    int elixirGained = 0;
    int troopsPlaced = 0;
    int troopsKilled = 0;
    /// Damage to buildings by hero id.
    std::map<int, float> heroDamages;
    /// What each pet's blows would have dealt, whole, by pet id.
    std::map<int, int> petDamageDone;
};

/// What two runs of one battle must agree on.
struct Outcome {
    int stars = 0;
    int percent = 0;
    int goldGained = 0;
    int elixirGained = 0;
    /// Instance ids of the fallen structures, walls included, in the order they fell.
    std::vector<int> destroyed;
    int troopsKilled = 0;
    int endTick = 0;

    bool operator==(const Outcome&) const = default;
};

} // namespace battle
