/*
 * Applies damage to structures and units and keeps the score in step with it. A hit is scaled,
 * taken from health and announced as an event, and may lead on to `DestroyStructure` or
 * `KillUnit`. Structure damage also feeds the hit point and loot totals, while stars and
 * percentage change only when something falls. The `destroyed` flags keep a fall from being
 * counted twice.
 */
#include "sim/Spells.h"
#include "sim/Stepper.h"

#include "records/HeroStats.h"

#include <algorithm>

using Common::KeyBuildingType;
using Common::Resource;

namespace battle {

namespace {

bool HoldsLoot(KeyBuildingType key) {
    return key == KeyBuildingType::TownHall || key == KeyBuildingType::Mine || key == KeyBuildingType::Storage;
}

} // namespace

void Stepper::OnReceiveHit(int structure, const Unit& enemy) {
    // Tallied before the hit, which may destroy the structure. The figure is the pet's plain
    // damage without multipliers, cut to a whole number at each hit: 12.7 adds 12.
    if (HeroStats::IsPetId(enemy.heroId) && !structures[structure].destroyed)
        score.petDamageDone[enemy.heroId] += int(enemy.DamagePerAttack());
    BuildingReceiveHit(structure, &enemy, enemy.DamagePerAttack());
}

void Stepper::OnReceiveHit(int unit, const Structure& enemy) {
    TroopReceiveHit(unit, enemy, enemy.level->damagePerAttack * enemy.attackMultiplier);
}

// `enemy` may be null for damage that comes from no unit; then no preference applies and the event
// carries -1.
void Stepper::BuildingReceiveHit(int index, const Unit* enemy, float damage) {
    Structure& structure = structures[index];
    if (over || structure.destroyed) return;
    float dealt = damage * structure.takeDamageMultiplier;
    if (enemy) {
        const TroopCollection::PreferredTarget& preferred = enemy->troop->preferredTarget;
        // A match by key is tried first, so a structure that fits both preferences is multiplied
        // only once.
        if (preferred.keyBuildingType != KeyBuildingType::None && preferred.keyBuildingType == structure.Key())
            dealt *= preferred.damageMultiplier;
        else if (preferred.buildingType != Common::BuildingType::None &&
                 preferred.buildingType == structure.item->buildingType && preferred.damageMultiplier > 0)
            dealt *= preferred.damageMultiplier;
    }
    // Capped after the multipliers, so the totals never count more than was there: 20 doubled to
    // 40 against 30 health deals 30.
    dealt = std::min(dealt, structure.health);

    if (CountsInTotal(structure.Key())) {
        ReduceHitPoints(dealt);
        if (HoldsLoot(structure.Key())) ReduceResHitPoints(dealt, structure.item->resource);
    }
    if (enemy && enemy->heroId >= 0) TrackHeroDamage(enemy->heroId, dealt);

    structure.health -= dealt;
    Emit({.kind = Event::Kind::StructureHit,
          .unit = enemy ? enemy->id : -1,
          .structure = index,
          .heroId = enemy ? enemy->heroId : -1,
          .amount = dealt});
    // Comes after the event, so listeners see the hit before the fall it causes.
    if (structure.health <= 0) DestroyStructure(index);
}

void Stepper::ReduceHitPoints(float damage) {
    score.currentHitPoints -= damage;
}

void Stepper::ReduceResHitPoints(float damage, Resource resource) {
    if (resource == Resource::Gold || resource == Resource::GoldAndElixir) score.destroyedGoldHP += damage;
    if (resource == Resource::Elixir || resource == Resource::GoldAndElixir) score.destroyedElixirHP += damage;
    // Worked out anew from the damage totals and not added up hit by hit, so rounding does not
    // pile up over many small hits.
    score.goldGained = Loot(score.destroyedGoldHP, score.totalGoldHP, score.goldAvailable);
    score.elixirGained = Loot(score.destroyedElixirHP, score.totalElixirHP, score.elixirAvailable);
}

void Stepper::TrackHeroDamage(int heroId, float damage) {
    score.heroDamages[heroId] += damage;
}

void Stepper::TroopReceiveHit(int index, const Structure& enemy, float damage) {
    Unit& unit = units[index];
    if (over || unit.destroyed) return;
    float dealt = std::min(damage, unit.health);
    const auto& preferred = enemy.item->preferredTarget;
    if (preferred.troopType != Common::TroopType::None && preferred.troopType == unit.troop->troopType &&
        preferred.damageMultiplier > 0)
        dealt *= preferred.damageMultiplier;
    unit.health -= dealt;
    // Finds the index from the address, so `enemy` must be an element of `structures` itself and
    // never a copy.
    const int from = int(&enemy - structures.data());
    Emit({.kind = Event::Kind::UnitHit, .unit = unit.id, .structure = from, .amount = dealt});
    if (unit.health <= 0) KillUnit(index);
}

void Stepper::DestroyStructure(int index) {
    Structure& structure = structures[index];
    if (structure.destroyed) return;
    structure.health = 0;
    structure.destroyed = true;
    structure.target = -1;
    // `position` is the low corner: size 3 at (10, 4) covers x 10 to 12 and z 4 to 6. A cell is
    // freed only if it lies on the map and still belongs to this structure, so a neighbour's cells
    // stay taken.
    for (int x = int(structure.position.x); x < int(structure.position.x) + structure.size; ++x)
        for (int z = int(structure.position.z); z < int(structure.position.z) + structure.size; ++z) {
            if (!CellMap<int>::Contains({x, z}) || cells[{x, z}] != index) continue;
            cells[{x, z}] = -1;
            openWithWalls[{x, z}] = true;
        }
    // Follows the loop that opens the cells, so paths searched after the wipe already find the
    // gap.
    if (structure.IsWall()) paths.WipeCache(false);
    fallen.push_back(structure.instanceId);
    if (CountsInTotal(structure.Key())) {
        if (structure.Key() == KeyBuildingType::TownHall) DestroyTownHall();
        // Adds the full health at the fall, so a building that is merely damaged does not raise
        // the percentage. The town hall's flag is set before `Stars` reads it below.
        score.destroyedHitPoints += structure.fullHealth;
        score.percentDamage = Percent(score.destroyedHitPoints, score.totalHitPoints);
    }
    score.numberOfStars =
        Stars(score.percentDamage, score.townHallDestroyed, setup.oneStarPercent, setup.twoStarsPercent);
    Emit({.kind = Event::Kind::StructureDestroyed, .structure = index, .point = structure.Centre()});
}

void Stepper::DestroyTownHall() {
    score.townHallDestroyed = true;
}

void Stepper::KillUnit(int index) {
    Unit& unit = units[index];
    // Death can be asked for twice, as when a defence kills a kamikaze unit before its own timer
    // does. `AreAllUnitsLost` compares `troopsKilled` for equality, so each unit must count once.
    if (unit.destroyed) return;
    unit.health = 0;
    unit.destroyed = true;
    unit.state = Common::State::DESTROYED;
    CancelWalk(index);
    ++score.troopsKilled;
    Emit({.kind = Event::Kind::UnitDied, .unit = unit.id, .heroId = unit.heroId, .point = unit.position});
}

void Stepper::TimedEffect(bool onUnit, int index, Multiplier which, float value) {
    // Looks the field up again at each call by index, because the timer runs it much later, when a
    // reference into the vector might no longer hold.
    const auto multiplier = [this, onUnit, index, which]() -> float& {
        if (onUnit) return which == Multiplier::Speed ? units[index].speedMultiplier : units[index].attackMultiplier;
        Structure& structure = structures[index];
        return which == Multiplier::Speed        ? structure.speedMultiplier
               : which == Multiplier::TakeDamage ? structure.takeDamageMultiplier
                                                 : structure.attackMultiplier;
    };
    multiplier() = value;
    // Effects do not stack: the first one's end puts the value back even when a later one still lasts.
    EffectTimer(Spells::EffectSeconds, [multiplier] { multiplier() = 1; });
}

} // namespace battle
