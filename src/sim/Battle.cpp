/*
 * Puts a narrow face on the `Stepper`, which holds the battle's state and does the fighting, and
 * runs recorded attacks through it. Orders are handed over with the step they are meant for, and
 * `Step` carries them out when the clock gets there. `Rerun` builds a battle, has `Replay` feed
 * and step it, and reads the outcome.
 */
#include "sim/Battle.h"

#include "sim/Spells.h"
#include "sim/Stepper.h"

#include <algorithm>
#include <cmath>

namespace battle {

// Rounds to the nearest step, so 1.5 seconds give 90 and the small error of a float from
// `TickToSeconds` disappears. The clamp keeps the product within 60 million, which fits an int;
// NaN and infinity give 0.
int SecondsToTick(float seconds) {
    // Far beyond any battle, and safe from what a broken record may hold.
    constexpr double Longest = 1e6;
    if (!std::isfinite(seconds)) return 0;
    return int(std::lround(std::clamp(double(seconds), -Longest, Longest) * StepsPerSecond));
}

float TickToSeconds(int tick) {
    return float(double(tick) / StepsPerSecond);
}

int EndTickOf(const AttackRecord& record) {
    return SecondsToTick(record.attackStartSeconds + record.secondsAttacked);
}

struct Battle::State : Stepper {
    using Stepper::Stepper;
};

Battle::Battle(Setup setup) : state(std::make_unique<State>(std::move(setup))) {}

// Defined here because `unique_ptr` needs the complete `State` to delete it, and the header only
// declares it.
Battle::~Battle() = default;

int Battle::Tick() const {
    return state->tick;
}

int Battle::Deploy(const TroopPlacement& placement, int tick) {
    return state->Order(placement, tick);
}

int Battle::CastSpell(int heroId, Vector3 point, int tick) {
    const TroopData* card = state->FindHeroCard(heroId);
    if (!card) return -1;
    TroopPlacement placement{.troopId = card->itemId,
                             .spineSkin = card->spineSkin,
                             .level = card->level,
                             .posX = point.x,
                             .posZ = point.z,
                             .isSpell = true};
    return state->Order(placement, tick);
}

bool Battle::CanDeployAt(Vector3 point) const {
    return state->CanDeployAt(point);
}

bool Battle::ShootAt(int structure, int unitId, int tick) {
    return state->OrderShot(structure, unitId, tick);
}

void Battle::Step() {
    state->Step();
}

const std::vector<Event>& Battle::Events() const {
    return state->events;
}

void Battle::End() {
    state->over = true;
}

bool Battle::IsOver() const {
    return state->over;
}

const Score& Battle::GetScore() const {
    return state->score;
}

bool Battle::IsEverythingDestroyed() const {
    return battle::IsEverythingDestroyed(state->structures);
}

bool Battle::AreAllUnitsLost() const {
    // Without the first test, an army of no units would count as lost at once, as 0 equals 0.
    return state->unitsAvailable > 0 && state->score.troopsKilled == state->unitsAvailable;
}

int Battle::UnitsAvailable() const {
    return state->unitsAvailable;
}

Outcome Battle::GetOutcome() const {
    const Score& score = state->score;
    return {.stars = score.numberOfStars,
            .percent = score.percentDamage,
            .goldGained = score.goldGained,
            .elixirGained = score.elixirGained,
            .destroyed = state->fallen,
            .troopsKilled = score.troopsKilled,
            .endTick = state->tick};
}

const std::vector<Structure>& Battle::Structures() const {
    return state->structures;
}

const std::vector<Unit>& Battle::Units() const {
    return state->units;
}

const std::vector<Shot>& Battle::Shots() const {
    return state->shots;
}

const std::vector<Drop>& Battle::Drops() const {
    return state->drops;
}

void Replay(Battle& battle, const std::vector<TroopPlacement>& placements, int endTick) {
    // Orders go in before the first step, because a step that has passed is refused. Times below 0
    // become step 0, and a time that is no finite number drops its placement.
    for (const TroopPlacement& placement : placements)
        if (std::isfinite(placement.secondsWhenPlaced))
            battle.Deploy(placement, std::max(0, SecondsToTick(placement.secondsWhenPlaced)));
    while (battle.Tick() < endTick && !battle.ShouldEnd()) battle.Step();
    battle.End();
}

Outcome Rerun(Setup setup, const std::vector<TroopPlacement>& placements, int endTick) {
    Battle battle(std::move(setup));
    Replay(battle, placements, endTick);
    return battle.GetOutcome();
}

} // namespace battle
