#pragma once

// The raid that the battle benchmarks play on the largest practice base: 60 figments and 4 heroes placed round all
// four edges within 30 s, and each hero's spell four times over the battle.

#include "battle/GameSetup.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "gamedata/SceneData.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace raid {

constexpr int Heroes[] = {5, 9, 12, 15};

inline std::vector<TroopData> Army() {
    std::vector<TroopData> army;
    for (const auto [id, quantity] : {std::pair{1, 20}, {2, 15}, {3, 10}, {4, 5}, {5, 5}, {6, 5}})
        army.push_back({.quantity = quantity, .itemId = id, .spineSkin = "default", .level = 7});
    for (const int hero : Heroes) {
        TroopData card = TroopData::ForHero(Constants::baseHeroId, hero);
        card.quantity = 1;
        card.level = 30;
        army.push_back(card);
    }
    return army;
}

/// Where a unit may land within reach of the defence, as far from it as that allows, so that it has a while there
/// before the others near by find it too; for a defence deep in a town, where it may land nearest to it.
inline std::optional<Vector3> CellInReach(const battle::Battle& fight, const battle::Structure& defence) {
    const float reach = defence.item->defenseConfig.range - 0.5f;
    constexpr int Search = 12;
    std::optional<Vector3> within, nearest;
    float farthestWithin = 0, nearestDistance = 999;
    for (int x = int(defence.position.x) - Search; x <= int(defence.position.x) + Search; ++x)
        for (int z = int(defence.position.z) - Search; z <= int(defence.position.z) + Search; ++z) {
            const Vector3 cell{float(x) + 0.5f, 0, float(z) + 0.5f};
            const float distance = Distance(cell, defence.position);
            if (!fight.CanDeployAt(cell)) continue;
            if (distance <= reach && distance > farthestWithin) farthestWithin = distance, within = cell;
            if (distance < nearestDistance) nearestDistance = distance, nearest = cell;
        }
    return within ? within : nearest;
}

/// First a Ko within reach of each defence but the traps, or a Flit for one that only looks up, so that every
/// defence has a fight; then the other units round the four edges, all within the first 30 seconds; and each hero's
/// spell four times over the battle. `fight` is a battle on the base, asked only where units may land.
inline std::vector<TroopPlacement> Placements(const std::vector<TroopData>& army, const battle::Battle& fight) {
    constexpr int Ko = 1, Flit = 6;
    std::vector<std::pair<const TroopData*, std::optional<Vector3>>> units;
    for (const TroopData& card : army)
        if (!card.isHero())
            for (int unit = 0; unit < card.quantity; ++unit) units.emplace_back(&card, std::nullopt);
    for (const battle::Structure& defence : fight.Structures()) {
        if (!defence.IsDefence() || defence.IsTrap()) continue;
        const int scout = defence.item->defenseConfig.troopTypeTargeted == Common::TroopLocationType::Air ? Flit : Ko;
        const auto free =
            std::ranges::find_if(units, [&](const auto& unit) { return unit.first->itemId == scout && !unit.second; });
        if (free != units.end()) free->second = CellInReach(fight, defence);
    }
    // Those sent to a defence first, the others after them in their order, and the heroes last.
    std::vector<std::pair<const TroopData*, std::optional<Vector3>>> ordered;
    std::ranges::copy_if(units, std::back_inserter(ordered), [](const auto& unit) { return bool(unit.second); });
    std::ranges::copy_if(units, std::back_inserter(ordered), [](const auto& unit) { return !unit.second; });
    for (const TroopData& card : army)
        if (card.isHero()) ordered.emplace_back(&card, std::nullopt);
    units = std::move(ordered);

    std::vector<TroopPlacement> placements;
    for (int n = 0; n < int(units.size()); ++n) {
        const auto& [card, cell] = units[n];
        // In turn on the left, the near, the right and the far side.
        const float along = float((n * 7) % 44), seconds = 1 + float(n) * 0.45f;
        const int side = n % 4;
        constexpr float Near = -2, Far = 45;
        placements.push_back({.troopId = card->itemId,
                              .spineSkin = card->spineSkin,
                              .level = card->level,
                              .posX = cell        ? cell->x
                                      : side == 0 ? Near
                                      : side == 2 ? Far
                                                  : along,
                              .posZ = cell        ? cell->z
                                      : side == 1 ? Near
                                      : side == 3 ? Far
                                                  : along,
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

/// The practice base with the most on it.
inline std::optional<SceneData> LargestPracticeBase() {
    std::optional<SceneData> largest;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Application::SharedFolder() / "content/bases/practice")) {
        const auto text = entry.path().extension() == ".json" ? ReadFile(entry.path()) : std::nullopt;
        const auto base = text ? ReadFlat<SceneData>(*text) : std::nullopt;
        if (base && (!largest || base->buildings.size() > largest->buildings.size())) largest = base;
    }
    return largest;
}

/// Puts the base on screen in place of the own one, as the scene does for an enemy's: cleared, then built item by
/// item in battle. Home is the scene's way back, as after any battle.
inline void ShowAsEnemy(const SceneData& base) {
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = Common::GameMode::ATTACK;
    SceneManager::ClearScene();
    SceneManager::ChangeWorld(base.backgroundId, false);
    for (ItemData item : base.buildings) SceneItems::Live().AddItem(item, true, false);
    SceneItems::Live().UpdateWalls();
}

/// The defences of the battle that have begun a fight, apart from the traps that went off; counted from its events
/// step by step.
struct Firing {
    std::set<int> defences, traps;

    void Count(const battle::Battle& fight) {
        for (const battle::Event& event : fight.Events())
            if (event.kind == battle::Event::Kind::DefenceStrikes)
                (fight.Structures()[event.structure].IsTrap() ? traps : defences).insert(event.structure);
    }
};

/// The raid against the base on screen, which becomes the enemy's: the scene turns to battle, and the battle is made
/// from what stands there, with the placements scheduled.
inline battle::Setup AgainstTheBaseOnScreen() {
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = Common::GameMode::ATTACK;
    GroundManager::instance->UpdateAllNodes();
    battle::Setup setup = battle::ForBase(SceneData{}, Army(), 11);
    for (const auto& item : SceneItems::Live().itemInstances.Values()) setup.buildings.push_back(item->ToItemData());
    return setup;
}

} // namespace raid
