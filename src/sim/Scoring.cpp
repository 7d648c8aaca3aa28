/*
 * Adds up the health that counts in a base and turns what was destroyed into a percentage, stars,
 * shards, loot and experience. The functions keep no state and work from their arguments alone.
 * Their results chain: the health totals are the divisors for Percent and Loot, the percentage
 * goes into Stars, and the star count into ShardsFor and XP. FillRecord copies the counted result
 * into the attack record.
 */
#include "sim/Scoring.h"

#include "records/AttackRecord.h"
#include "sim/Records.h"

#include <algorithm>
#include <cmath>

using Common::KeyBuildingType;
using Common::Resource;

namespace battle {

bool CountsInTotal(KeyBuildingType key) {
    return key != KeyBuildingType::Wall && key != KeyBuildingType::Trap;
}

float TotalHitPoints(std::span<const Structure> structures) {
    float total = 0;
    for (const Structure& structure : structures)
        if (CountsInTotal(structure.Key())) total += structure.fullHealth;
    return total;
}

namespace {

bool HoldsResource(const Structure& structure, Resource resource) {
    const KeyBuildingType key = structure.Key();
    // The town hall holds both resources, so its health is in the gold total and in the elixir
    // total.
    if (key == KeyBuildingType::TownHall) return true;
    if (key != KeyBuildingType::Mine && key != KeyBuildingType::Storage) return false;
    const Resource held = structure.item->resource;
    return held == resource || held == Resource::GoldAndElixir;
}

} // namespace

float ResourceHitPoints(std::span<const Structure> structures, Resource resource) {
    float total = 0;
    for (const Structure& structure : structures)
        if (HoldsResource(structure, resource)) total += structure.fullHealth;
    return total;
}

// With nothing that counts this is true, while Percent gives 0 for the same base.
bool IsEverythingDestroyed(std::span<const Structure> structures) {
    return std::ranges::all_of(
        structures, [](const Structure& structure) { return structure.destroyed || !CountsInTotal(structure.Key()); });
}

int Percent(float destroyedHitPoints, float totalHitPoints) {
    if (totalHitPoints <= 0) return 0;
    // The cut to a whole number keeps the last threshold strict: 1990 of 2000 is 99.5, which gives
    // 99 and not 100.
    const float percent = destroyedHitPoints / totalHitPoints * 100;
    return int(std::clamp(percent, 0.f, 100.f));
}

int Stars(int percent, bool townHallDestroyed, int oneStarPercent, int twoStarsPercent) {
    // The three stars are independent: 30 percent with the town hall fallen is one star, 60
    // percent with it is two.
    return int(percent >= oneStarPercent) + int(percent >= twoStarsPercent) + int(townHallDestroyed);
}

Shards ShardsFor(int stars, int shardsAvailable, int shardsToLose) {
    if (stars <= 0) return {-shardsToLose, shardsToLose};
    const float share = float(stars) / 3;
    // Each side is rounded on its own. One star with 10 offered and 20 at stake gives the attacker
    // 3 and the defender -7.
    return {int(std::lround(share * float(shardsAvailable))), -int(std::lround(share * float(shardsToLose)))};
}

int Loot(float destroyedHP, float totalHP, int available) {
    if (totalHP <= 0) return 0;
    // Multiplied before it is divided, in double precision, so that 39 % of 2500 is 975 and not 974.
    return int(double(std::min(destroyedHP, totalHP)) * available / totalHP);
}

int LootToAdd(int capacity, int stock, int gained) {
    return std::min(capacity - stock, gained);
}

int XP(int stars, float destroyedHitPoints) {
    // The half added to the stars leaves some experience for a lost attack: 2000 destroyed gives
    // 25 with no star and 175 with three.
    return int(double(destroyedHitPoints) * 0.1 * (stars + 0.5) * 0.25);
}

int XPPossible(float totalHitPoints) {
    // The 3.5 is XP's factor at three stars, so the two must change together.
    return int(double(totalHitPoints) * 0.1 * 3.5 * 0.25);
}

void FillRecord(AttackRecord& record, const Score& score) {
    record.totalHitPoints = score.totalHitPoints;
    record.currentHitPoints = score.currentHitPoints;
    record.destroyedHitPoints = score.destroyedHitPoints;
    record.totalGoldHP = score.totalGoldHP;
    record.destroyedGoldHP = score.destroyedGoldHP;
    record.totalElixirHP = score.totalElixirHP;
    record.destroyedElixirHP = score.destroyedElixirHP;
    record.townHallDestroyed = score.townHallDestroyed;
    record.percentDamage = score.percentDamage;
    record.numberOfStars = score.numberOfStars;
    record.attackerVictory = score.numberOfStars > 0;
    record.goldGained = score.goldGained;
    record.elixirGained = score.elixirGained;
    record.troopsKilled = score.troopsKilled;
}

} // namespace battle
