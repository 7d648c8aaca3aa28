// The heroes' spells: a drop that falls for a second, then lightning, rings of fire, a freeze or a rage.

#include "battle/sim/Spells.h"
#include "battle/sim/Stepper.h"

using Common::SpellType;

namespace battle {

namespace {

/// How far a building's edge is from the point: from its middle, less its half in whole cells.
float Reach(const Structure& structure, Vector3 point) {
    // The half is an integer division, so sizes 4 and 5 both take off 2. A point near the middle
    // gives a negative reach, which counts as inside any positive radius.
    return Distance(structure.Middle(), point) - float(structure.size / 2);
}

} // namespace

void Stepper::DropSpell(SpellType spell, Vector3 point, float power, int heroId, int id) {
    if (spell == SpellType::None) return;
    // The callbacks keep this index, not a reference, because further spells may be appended to
    // `drops` before this one lands.
    const int index = int(drops.size());
    drops.push_back({.id = id,
                     .spell = spell,
                     .point = point,
                     .power = power,
                     .heroId = heroId,
                     .landsAt = tick + SecondsToTick(Spells::FallSeconds)});
    Emit({.kind = Event::Kind::SpellDropped, .drop = id, .heroId = heroId, .point = point, .spell = spell});
    After(Spells::FallSeconds, [this, index] {
        Drop& drop = drops[index];
        drop.landed = true;
        Emit({.kind = Event::Kind::SpellLanded, .drop = drop.id, .point = drop.point, .spell = drop.spell});
        StartEffect(index);
    });
}

std::vector<int> Stepper::InCircle(Vector3 point, float radius) const {
    std::vector<int> inside;
    // The comparison is strict: a building whose edge lies exactly on the radius is left out.
    // Indices come back in ascending order.
    for (int index = 0; index < int(structures.size()); ++index)
        if (Reach(structures[index], point) < radius) inside.push_back(index);
    return inside;
}

void Stepper::Strike(int index, int structure, float damage) {
    const Drop& drop = drops[index];
    BuildingReceiveHit(structure, nullptr, damage);
    Emit({.kind = Event::Kind::SpellTouched,
          .structure = structure,
          .drop = drop.id,
          .point = structures[structure].Centre(),
          .spell = drop.spell});
}

void Stepper::StartEffect(int index) {
    const Drop& drop = drops[index];
    const float power = drop.power;
    // Marks the drop as finished once the given time has passed. Each spell passes a time that
    // lies beyond its last strike or covers its lasting effect.
    const auto finish = [this, index](float afterSeconds) {
        After(afterSeconds, [this, index] { drops[index].finished = true; });
    };
    switch (drop.spell) {
    case SpellType::Lightning: {
        // The targets are chosen once, on landing, and copied into the strike, so later strikes
        // hit the same buildings without measuring again.
        const std::vector<int> targets = InCircle(drop.point, Spells::GetEffectRange(power));
        const int strikes = Spells::GetLightningNumStrikes(power);
        const float most = Spells::GetLightningDamagePerStrike(power);
        // Each building gets a roll of its own on each strike, taken in the order of `targets`.
        // Reordering the targets or adding a roll would change which building gets which number.
        const auto strike = [this, index, targets, most] {
            for (const int structure : targets) Strike(index, structure, dice.Range(1, most));
        };
        strike();
        // The first strike has already fallen, so the others follow at whole multiples of the gap:
        // four strikes come at 0, 1, 2 and 3 gaps, and the drop finishes one second after the
        // last.
        for (int n = 1; n < strikes; ++n) After(Spells::LightningStrikeGap * float(n), strike);
        return finish(Spells::LightningStrikeGap * float(strikes - 1) + 1);
    }
    case SpellType::Fire: {
        const int rings = Spells::GetFireNumStrikes(power);
        const float base = Spells::GetFireDamagePerStrike(power);
        for (int ring = 0; ring < rings; ++ring) {
            const float outer = Spells::GetFireEffectRange(ring);
            std::vector<int> members;
            for (int structure = 0; structure < int(structures.size()); ++structure) {
                const float reach = Reach(structures[structure], drop.point);
                const float half = float(structures[structure].size / 2);
                // A ring is a band with both ends excluded, deeper for larger buildings. With
                // outer 5 and size 4, half is 2 and the reach must lie between 1 and 5, so the
                // middle is 3 to 7 away. Rings are tested separately, so one building may burn in
                // several.
                if (outer - (half + 2) < reach && reach < outer) members.push_back(structure);
            }
            const float n = float(ring + 1);
            // The damage falls with the ring and with each burn: a base of 60 gives 60, 30 and 20
            // in the first ring, and 30, 15 and 10 in the second.
            const float burns[] = {base / n, base * 0.5f / n, base / 3 / n};
            for (int burn = 0; burn < 3; ++burn) {
                const auto tickOfFire = [this, index, members, damage = burns[burn]] {
                    for (const int structure : members) Strike(index, structure, damage);
                };
                // Each ring takes three seconds, one for each burn, so ring 1 burns at 3, 4 and 5.
                // Only the very first burn is at 0, and it runs directly instead of being
                // scheduled. Two rings finish at 6, a second after their last burn.
                const float at = float(3 * ring + burn);
                if (at <= 0)
                    tickOfFire();
                else
                    After(at, tickOfFire);
            }
        }
        return finish(float(3 * rings));
    }
    case SpellType::Freeze:
        for (const int structure : InCircle(drop.point, Spells::GetEffectRange(power))) {
            // The hit comes before the two timed effects, so the changed TakeDamage multiplier
            // does not bear on the freeze's own damage.
            Strike(index, structure, Spells::GetFreezeDamagePerStrike(power));
            TimedEffect(false, structure, Multiplier::Speed, Spells::GetFreezeMultiplier(power));
            TimedEffect(false, structure, Multiplier::TakeDamage, Spells::GetFreezeDmgMultiplier(power));
        }
        return finish(Spells::EffectSeconds);
    case SpellType::Rage:
        for (int unit = 0; unit < int(units.size()); ++unit) {
            // A unit gets an allowance of 1 where a building gets half its size: with a range of
            // 5, a unit 5.9 away is enraged and one 6 away is not.
            if (Distance(units[unit].position, drop.point) - 1 >= Spells::GetEffectRange(power)) continue;
            TimedEffect(true, unit, Multiplier::Speed, Spells::GetRageMultiplier(power));
            TimedEffect(true, unit, Multiplier::Attack, Spells::GetRageMultiplier(power));
            Emit({.kind = Event::Kind::SpellTouched,
                  .unit = units[unit].id,
                  .drop = drop.id,
                  .point = units[unit].position,
                  .spell = drop.spell});
        }
        return finish(Spells::EffectSeconds);
    default: return;
    }
}

} // namespace battle
