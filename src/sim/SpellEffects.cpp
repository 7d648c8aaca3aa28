// The heroes' spells: a drop that falls for a second, then lightning, rings of fire, a freeze or a rage.

#include "sim/Spells.h"
#include "sim/Stepper.h"

using Common::SpellType;

namespace battle {

namespace {

/// How far a building's edge is from the point: from its middle, less its half in whole cells.
float Reach(const Structure& structure, Vector3 point) {
    // Negative when the point is well inside the building: at the middle of one of size 4 it is
    // -2. Size 1 has a half of 0 and is measured from its corner.
    return Distance(structure.Middle(), point) - float(structure.size / 2);
}

} // namespace

// Records the drop and books its landing. The id is the caller's name for it, used in events,
// while index is its slot in drops; the timers keep the index, so a drop must stay in its slot.
void Stepper::DropSpell(SpellType spell, Vector3 point, float power, int heroId, int id) {
    if (spell == SpellType::None) return;
    const int index = int(drops.size());
    drops.push_back({.id = id,
                     .spell = spell,
                     .point = point,
                     .power = power,
                     .heroId = heroId,
                     .landsAt = tick + SecondsToTick(Spells::FallSeconds)});
    Emit({.kind = Event::Kind::SpellDropped, .drop = id, .heroId = heroId, .point = point, .spell = spell});
    After(Spells::FallSeconds, [this, index] {
        // Looked up again on landing, because drops may have grown during the fall and moved its
        // records.
        Drop& drop = drops[index];
        drop.landed = true;
        Emit({.kind = Event::Kind::SpellLanded, .drop = drop.id, .point = drop.point, .spell = drop.spell});
        StartEffect(index);
    });
}

// Tests the edge, not the middle: a building of size 4 whose middle is 5 away has a reach of 3 and
// is inside a radius of 4. Walls, traps and fallen structures are not filtered out.
std::vector<int> Stepper::InCircle(Vector3 point, float radius) const {
    std::vector<int> inside;
    for (int index = 0; index < int(structures.size()); ++index)
        if (Reach(structures[index], point) < radius) inside.push_back(index);
    return inside;
}

void Stepper::Strike(int index, int structure, float damage) {
    const Drop& drop = drops[index];
    // The null says that no unit dealt this damage.
    BuildingReceiveHit(structure, nullptr, damage);
    Emit({.kind = Event::Kind::SpellTouched,
          .structure = structure,
          .drop = drop.id,
          .point = structures[structure].Centre(),
          .spell = drop.spell});
}

void Stepper::StartEffect(int index) {
    switch (drops[index].spell) {
    case SpellType::Lightning: return StartLightningEffect(index);
    case SpellType::Fire: return StartFireEffect(index);
    case SpellType::Freeze: return StartFreezeEffect(index);
    case SpellType::Rage: return StartRageEffect(index);
    default: return;
    }
}

// Only marks the drop as finished; it neither stops strikes already booked nor takes back
// multipliers.
void Stepper::Finish(int index, float afterSeconds) {
    After(afterSeconds, [this, index] { drops[index].finished = true; });
}

void Stepper::StartLightningEffect(int index) {
    const float power = drops[index].power;
    LightningEffectBuildings(index, InCircle(drops[index].point, Spells::GetLightningEffectRange(power)),
                             Spells::GetLightningDamagePerStrike(power), Spells::GetLightningNumStrikes(power));
}

// The first strike falls in the step of the landing and the others one gap apart, on the buildings
// found at that moment. Each timer holds its own copy of the list, since the caller's is gone by
// the time it fires.
void Stepper::LightningEffectBuildings(int index, const std::vector<int>& buildings, float damage, int strikes) {
    LightningStrike(index, buildings, damage);
    for (int n = 1; n < strikes; ++n)
        After(Spells::LightningStrikeGap * float(n),
              [this, index, buildings, damage] { LightningStrike(index, buildings, damage); });
    // Four strikes end three gaps after the landing, and the drop finishes one second after that.
    Finish(index, Spells::LightningStrikeGap * float(strikes - 1) + 1);
}

void Stepper::LightningStrike(int index, const std::vector<int>& buildings, float damage) {
    // Each building gets its own roll in each strike. The rolls are drawn in list order, and
    // changing that order would change which building gets which damage.
    for (const int structure : buildings) Strike(index, structure, dice.Range(1, damage));
}

void Stepper::StartFireEffect(int index) {
    FireEffectBuildings(index, drops[index].point, drops[index].power);
}

// Burns outward ring by ring. Each ring burns three times, a second apart, and the next ring
// starts a second after the last burn of the one before.
void Stepper::FireEffectBuildings(int index, Vector3 point, float power) {
    const int rings = Spells::GetFireNumStrikes(power);
    const float base = Spells::GetFireDamagePerStrike(power);
    for (int ring = 0; ring < rings; ++ring) {
        // Which ring a building is in is settled when the drop lands; a large one may be in two.
        const float outer = Spells::GetFireEffectRange(ring);
        std::vector<int> members;
        for (int structure = 0; structure < int(structures.size()); ++structure) {
            const float reach = Reach(structures[structure], point);
            const float half = float(structures[structure].size / 2);
            // The band is as deep as the building's half plus 2. For size 4 and an outer edge of
            // 6, a reach between 2 and 6 is in, both ends excluded.
            if (outer - (half + 2) < reach && reach < outer) members.push_back(structure);
        }
        const float n = float(ring + 1);
        // Weaker with each burn and with each ring further out: a base of 60 gives 60, 30 and 20
        // in the first ring, and 30, 15 and 10 in the second.
        const float burns[] = {base / n, base * 0.5f / n, base / 3 / n};
        for (int burn = 0; burn < 3; ++burn) {
            // Members and damage are copied, because the burn runs after this loop has ended.
            const auto burnRing = [this, index, members, damage = burns[burn]] {
                for (const int structure : members) Strike(index, structure, damage);
            };
            const float at = float(3 * ring + burn);
            // The very first burn belongs to the landing itself, so it runs at once instead of
            // through the queue.
            if (at <= 0)
                burnRing();
            else
                After(at, burnRing);
        }
    }
    // Three rings burn for the last time at 8 seconds and finish at 9.
    Finish(index, float(3 * rings));
}

void Stepper::StartFreezeEffect(int index) {
    const float power = drops[index].power;
    FreezeEffectBuildings(index, InCircle(drops[index].point, Spells::GetFreezeEffectRange(power)),
                          Spells::GetFreezeDamagePerStrike(power), Spells::GetFreezeMultiplier(power),
                          Spells::GetFreezeDmgMultiplier(power));
}

void Stepper::FreezeEffectBuildings(int index, const std::vector<int>& buildings, float damage, float freezeMultiplier,
                                    float takeDamageMultiplier) {
    for (const int structure : buildings) {
        // Struck before the damage multiplier is applied, so that the spell does not strengthen
        // its own blow.
        Strike(index, structure, damage);
        // The flag tells SpeedEffect what the index means: false for a structure, true for a unit.
        SpeedEffect(false, structure, freezeMultiplier);
        TakeDamageEffect(structure, takeDamageMultiplier);
    }
    Finish(index, Spells::EffectSeconds);
}

// Settles who is raged once, on landing: a unit that walks in later gets nothing, and one that
// walks out stays on the list.
void Stepper::StartRageEffect(int index) {
    const Drop& drop = drops[index];
    std::vector<int> inside;
    // The 1 taken off stretches the circle: a range of 5 takes in units less than 6 away.
    for (int unit = 0; unit < int(units.size()); ++unit)
        if (Distance(units[unit].position, drop.point) - 1 < Spells::GetRageEffectRange(drop.power))
            inside.push_back(unit);
    RageEffectTroops(index, inside, Spells::GetRageSpeedMult(drop.power), Spells::GetRageDamageMultiplier(drop.power));
}

void Stepper::RageEffectTroops(int index, const std::vector<int>& raged, float speedMultiplier,
                               float damageMultiplier) {
    for (const int unit : raged) {
        SpeedEffect(true, unit, speedMultiplier);
        AttackPowerEffect(unit, damageMultiplier);
        Emit({.kind = Event::Kind::SpellTouched,
              .unit = units[unit].id,
              .drop = drops[index].id,
              .point = units[unit].position,
              .spell = drops[index].spell});
    }
    Finish(index, Spells::EffectSeconds);
}

} // namespace battle
