#pragma once

#include "records/AttackRecord.h"
#include "sim/Records.h"
#include "sim/Scoring.h"

#include <functional>
#include <memory>
#include <optional>

namespace battle {

/// The steps of the battle's clock in one second; one `Step` is one frame of the game.
constexpr int StepsPerSecond = 60;
constexpr float StepSeconds = 1.f / StepsPerSecond;
/// A placement's seconds as the step it happens in, and back. The two are exact inverses for every step of a battle.
int SecondsToTick(float seconds);
float TickToSeconds(int tick);

/// What fights with a hero id at a level: the catalogue's hero troop with the hero's numbers. Empty for an unknown
/// hero. The game passes the hero service's roster; tests build their own.
using HeroRecords = std::function<std::optional<TroopCollection::ItemData>(int heroId, int level)>;

/// All that a battle is made of. A replay makes the same set-up from the stored record and gets the same fight.
struct Setup {
    /// The defender's base as it was saved. Items that the catalogue lacks, and obstacles, take no part.
    std::vector<ItemData> buildings;
    /// The attacker's army: one entry per card with its quantity, and its level (the hero's level for a hero).
    std::vector<TroopData> army;
    /// Only its low 32 bits count: the record's `seed` holds it.
    std::uint64_t seed = 0;
    /// The loot that can be taken, already cut to the share that a multiplayer attack may take.
    int goldAvailable = 0;
    int elixirAvailable = 0;
    /// Units of the tutorial battle are weaker, and so are the defences' shots.
    bool tutorial = false;
    /// The units the attacker brought, which ends the battle when all have died; -1 for the army's whole count. A
    /// replay's army holds only the units that were used, so it gives the record's number.
    int unitsAvailable = -1;
    /// The whole percentages of the first two stars.
    int oneStarPercent = 50;
    int twoStarsPercent = 100;
    /// The catalogues outlive the battle.
    const ItemsCollection* items = nullptr;
    const TroopCollection* troops = nullptr;
    HeroRecords heroRecords;
};

/// One battle on one base, stepped at 60 Hz with nothing drawn. The fighting components of the scene draw it and feed
/// it deployments; whoever runs the battle owns it, and dropping it drops its paths and its random source.
///
/// Deployments and spells are given for a step, the present one or a later one, and take effect when `Step` reaches
/// it. What happened in a step is in `Events()` until the next step. `End()` freezes the battle: nothing is damaged
/// after it.
class Battle {
public:
    explicit Battle(Setup setup);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    /// The step that the next `Step()` runs; 0 for a new battle.
    int Tick() const;
    /// Places one unit of a card of the army: the placement's troop id, skin ("default", the hero id for a hero, a
    /// pet's evolution) and position. A placement with `isSpell` casts the spell of the hero whose id is its skin, at
    /// the placement's level. Refused (with -1) when the card is unknown or used up, the place is not free for a unit,
    /// the step has passed or the battle is over. Otherwise gives the unit's id, or the spell drop's id; the two are
    /// counted apart, in the order of the calls.
    int Deploy(const TroopPlacement& placement, int tick);
    /// The spell of a hero that is in the army, by the hero's id, at the hero's level in the army.
    int CastSpell(int heroId, Vector3 point, int tick);
    /// Whether a unit may be dropped on the point: in the band around the grid, or on a free cell that is not next
    /// to a building. Spells may fall anywhere.
    bool CanDeployAt(Vector3 point) const;
    /// Turns a defence on a unit at a step, the present one or a later one, wherever the unit is: the defence drops
    /// what it was fighting, and fights this unit until it falls, as if it had found it itself. The developers'
    /// defence tester starts its duel with it. Refused (false) when the structure is no defence that shoots (a trap
    /// only goes off), the step has passed or the battle is over. When the step comes, a unit that is not there or
    /// has died, one the defence cannot hit (a flyer for a ground defence, a walker for an air one), or a fallen
    /// defence leaves everything as it was.
    bool ShootAt(int structure, int unitId, int tick);

    void Step();
    /// The events of the last step, in the order in which they happened.
    const std::vector<Event>& Events() const;
    /// Ends the battle; later calls do nothing.
    void End();
    bool IsOver() const;

    const Score& GetScore() const;
    /// Every item of the base but walls and traps has fallen.
    bool IsEverythingDestroyed() const;
    /// Every unit that the army brought has been deployed and has died.
    bool AreAllUnitsLost() const;
    /// One of the two ends that the battle reaches by itself.
    bool ShouldEnd() const { return IsEverythingDestroyed() || AreAllUnitsLost(); }
    /// Units the army brought, spells not counted.
    int UnitsAvailable() const;
    Outcome GetOutcome() const;

    /// For drawing: what stands, walks and flies now.
    const std::vector<Structure>& Structures() const;
    const std::vector<Unit>& Units() const;
    const std::vector<Shot>& Shots() const;
    const std::vector<Drop>& Drops() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The step in which a recorded attack ended.
int EndTickOf(const AttackRecord& record);
/// Runs a stored attack again: its base, its seed, its army and its placements at their times. Placements that the
/// battle refuses are skipped. Steps until `endTick`, or until the battle ends by itself.
Outcome Rerun(Setup setup, const std::vector<TroopPlacement>& placements, int endTick);
/// The same on a battle that is made and not yet stepped, which is left ended, with its score.
void Replay(Battle& battle, const std::vector<TroopPlacement>& placements, int endTick);

} // namespace battle
