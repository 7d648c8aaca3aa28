/*
 * Builds the Setup that a battle is simulated from, for a live attack or for watching a stored one
 * again. ForRecord wraps the record's buildings in a bare SceneData, goes through ForBase, and
 * then adds the loot and units that only a record holds.
 */
#include "battle/GameSetup.h"

#include "core/Constants.h"
#include "core/Session.h"
#include "gamedata/SceneData.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

#include <algorithm>

namespace battle {

Setup ForBase(const SceneData& defender, std::vector<TroopData> army, std::uint64_t seed) {
    const Rules& rules = Session::CurrentRules();
    Setup setup{.buildings = defender.buildings,
                .army = std::move(army),
                .seed = seed,
                .oneStarPercent = rules.percentDamageOneStar,
                .twoStarsPercent = rules.percentDamageTwoStars,
                .items = &Items::AllItems(),
                .troops = &Items::AllTroops()};
    setup.heroRecords = [](int heroId, int level) -> std::optional<TroopCollection::ItemData> {
        const auto& roster = HeroManager::AllHeroes();
        const auto stats = std::ranges::find(roster, heroId, &HeroStats::id);
        if (stats == roster.end()) return std::nullopt;
        // A level outside the hero's range is pulled into it: with a maxLvl of 10, level 0 becomes
        // 1 and 14 becomes 10. The inner max keeps the bounds in order, which std::clamp requires,
        // when maxLvl is 0.
        return HeroManager::GetTrooDataForHero(heroId, std::clamp(level, 1, std::max(1, stats->maxLvl)), *stats);
    };
    return setup;
}

Setup ForRecord(const AttackRecord& record) {
    SceneData base;
    base.buildings = record.buildings;
    // The cast keeps 32 bits, so a seed of -1 arrives as 4294967295 and is not sign-extended to 64
    // bits.
    Setup setup = ForBase(base, record.troopsExpended, std::uint32_t(record.seed));
    setup.goldAvailable = record.goldAvailable;
    setup.elixirAvailable = record.elixirAvailable;
    setup.unitsAvailable = record.troopsAvailable;
    return setup;
}

} // namespace battle
