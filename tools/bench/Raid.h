#pragma once

// The raid that the battle benchmarks play: 60 figments and 4 heroes placed round the edges within 30 s, and each
// hero's spell four times over the battle.

#include "battle/sim/Battle.h"
#include "core/Constants.h"
#include "scene/SceneItems.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"
#include "state/records/SceneData.h"

#include <algorithm>

namespace raid {

constexpr int Heroes[] = {5, 9, 12, 15};

inline std::vector<TroopData> Army() {
    std::vector<TroopData> army;
    for (const auto [id, quantity] : {std::pair{1, 20}, {2, 15}, {3, 10}, {4, 5}, {5, 5}, {6, 5}})
        army.push_back({.quantity = quantity, .itemId = id, .spineSkin = "default", .level = 4});
    for (const int hero : Heroes) {
        TroopData card = TroopData::ForHero(Constants::baseHeroId, hero);
        card.quantity = 1;
        card.level = 30;
        army.push_back(card);
    }
    return army;
}

/// Every unit within the first 30 seconds round the edges, and each hero's spell four times over the battle.
inline std::vector<TroopPlacement> Placements(const std::vector<TroopData>& army) {
    std::vector<TroopPlacement> placements;
    int n = 0;
    for (const TroopData& card : army)
        for (int unit = 0; unit < card.quantity; ++unit, ++n) {
            const float along = float((n * 7) % 44), seconds = 1 + float(n) * 0.45f;
            const bool side = n % 2 == 0;
            placements.push_back({.troopId = card.itemId,
                                  .spineSkin = card.spineSkin,
                                  .level = card.level,
                                  .posX = side ? -2 : along,
                                  .posZ = side ? along : -2,
                                  .secondsWhenPlaced = seconds});
        }
    for (int round = 0; round < 4; ++round)
        for (int hero = 0; hero < 4; ++hero) {
            const TroopData& card = army[army.size() - 4 + hero];
            placements.push_back({.troopId = card.itemId,
                                  .spineSkin = card.spineSkin,
                                  .level = card.level,
                                  .posX = 12 + float(hero * 6),
                                  .posZ = 14 + float(round * 5),
                                  .isSpell = true,
                                  .secondsWhenPlaced = 35 + float(round * 35 + hero * 3)});
        }
    std::ranges::sort(placements, {}, &TroopPlacement::secondsWhenPlaced);
    return placements;
}

inline void Schedule(battle::Battle& fight, const std::vector<TroopPlacement>& placements) {
    for (const TroopPlacement& placement : placements)
        fight.Deploy(placement, battle::SecondsToTick(placement.secondsWhenPlaced));
}

/// The raid against the base on screen, which becomes the enemy's: the scene turns to battle, and the battle is made
/// from what stands there, with the placements scheduled.
inline battle::Setup AgainstTheBaseOnScreen() {
    SceneState::gameMode = Common::GameMode::ATTACK;
    GroundManager::instance->UpdateAllNodes();
    battle::Setup setup = battle::Setup::ForBase(SceneData{}, Army(), 11);
    for (const auto& item : SceneItems::itemInstances.Values()) setup.buildings.push_back(item->ToItemData());
    return setup;
}

} // namespace raid
