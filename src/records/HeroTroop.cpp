/*
 * Builds a catalogue-style troop for a hero or pet, so that it can be used like any other troop.
 * Identity and the single level come first, then the roster's ratings, and last the looks and
 * sounds of the reference, which overwrite none of the ratings.
 */
#include "records/HeroTroop.h"

TroopCollection::ItemData HeroTroop(int heroId, int level, const HeroStats& stats,
                                    const TroopCollection::ItemData* reference) {
    const bool isPet = HeroStats::IsPetId(heroId);
    // A pet goes by its troop id here: 10012 becomes 12. As the table holds one entry, GetLevel
    // clamps every request to it, whatever the level.
    TroopCollection::ItemData troop{.id = isPet ? heroId - HeroStats::petIdAddition : heroId,
                                    .gridSize = 1,
                                    .levelConfigs = {HeroTroopLevel(stats, level)},
                                    .isFlying = stats.isFlying,
                                    .isHeroId = true};
    troop.SetStatsFromHeroStats(stats);
    // A null reference is allowed; sounds, projectile and skeleton placement then keep their
    // defaults.
    if (!reference) return troop;
    // Only a pet's reference is its own troop; the one that heroes share says nothing about a
    // single hero's stories or evolutions.
    if (isPet) {
        troop.stories = reference->stories;
        troop.lvlsPerEvo = reference->lvlsPerEvo;
        troop.numberOfEvolutions = reference->numberOfEvolutions;
    }
    troop.troopSounds = reference->troopSounds;
    troop.ProjectilePrefab = reference->ProjectilePrefab;
    troop.skeletonScale = reference->skeletonScale;
    troop.skeletonPos = reference->skeletonPos;
    troop.damageType = reference->damageType;
    troop.bulletSpawnPos = reference->bulletSpawnPos;
    return troop;
}

TroopCollection::Configuration HeroTroopLevel(const HeroStats& stats, int level) {
    return {.level = level,
            .damagePerAttack = stats.GetDamagePerAttack(level),
            .hitPoints = stats.GetHP(level),
            .spellPower = stats.GetSpellPower(level)};
}
