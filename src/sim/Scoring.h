#pragma once

#include "records/Common.h"

#include <span>

struct AttackRecord;

/// The rules that turn damage into a result. They are free of any battle, so that the attack's controller, the
/// replay and the simulation count alike.
namespace battle {

struct Structure;

/// Whether an item counts in the base's hit points. Walls and traps do not: traps are never attacked.
bool CountsInTotal(Common::KeyBuildingType key);
/// The health of every item that counts.
float TotalHitPoints(std::span<const Structure> structures);
/// The town hall with the gold mines and storages; the elixir ones with `Common::Resource::Elixir`.
float ResourceHitPoints(std::span<const Structure> structures, Common::Resource resource);
/// Every structure that counts has fallen.
bool IsEverythingDestroyed(std::span<const Structure> structures);

/// Whole percent of the total destroyed, truncated; 0 when there is no total.
int Percent(float destroyedHitPoints, float totalHitPoints);
/// One star for each threshold reached and one for the fallen town hall.
int Stars(int percent, bool townHallDestroyed, int oneStarPercent = 50, int twoStarsPercent = 100);

struct Shards {
    int attacker = 0;
    int defender = 0;
};
/// With stars, the attacker wins a share of what was offered and the defender loses a share of the stake; with none,
/// the stake goes the other way.
Shards ShardsFor(int stars, int shardsAvailable, int shardsToLose);

/// The loot taken in proportion to the damage done to the buildings that hold it; 0 when they hold nothing.
int Loot(float destroyedHP, float totalHP, int available);
/// What of the loot fits into the attacker's free storage.
int LootToAdd(int capacity, int stock, int gained);
/// The experience for so many stars and so much destroyed.
int XP(int stars, float destroyedHitPoints);
/// The experience of razing the whole base.
int XPPossible(float totalHitPoints);

/// Copies what the battle counted into the attack record: hit points, loot, stars and percentage, the town hall,
/// and the units lost. The record's own fields (names, shards, placements) stay.
void FillRecord(AttackRecord& record, const struct Score& score);

} // namespace battle
