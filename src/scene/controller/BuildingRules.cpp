/*
 * Keeps SceneState's counts, levels and limits in step with the buildings of the player's own
 * base. A placed building goes through ModifySceneRules, a finished one through BuildingComplete,
 * and one that leaves through Uncount. Capacities are remembered on each building and changed by
 * difference, so they can be counted again after an upgrade, whereas the plain counts must go up
 * and down once each. The town hall's level sets the maximum for each kind, which
 * RemoveItemsOverMax then enforces.
 */
#include "scene/controller/BuildingRules.h"

#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "engine/world/Camera.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

#include <algorithm>

using Common::KeyBuildingType;

namespace {

/// What one building has added to the base's capacities. It stays with the building, to be taken back or topped up.
struct CountedCapacities : Component {
    int gold = 0;
    int elixir = 0;
    int troops = 0;

    // Stores the new figures and adds only the change to the totals. Going from 1000 gold to 1500
    // adds 500, repeating 1500 adds nothing, and Become(0, 0, 0) takes the 1500 back.
    void Become(int newGold, int newElixir, int newTroops) {
        const int goldChange = newGold - std::exchange(gold, newGold);
        const int elixirChange = newElixir - std::exchange(elixir, newElixir);
        const int troopChange = newTroops - std::exchange(troops, newTroops);
        if (auto* counters = Session::CurrentPart<SceneState>()) {
            counters->goldStorageCapacity += goldChange;
            counters->elixirStorageCapacity += elixirChange;
            counters->troopCapacity += troopChange;
        }
        SceneManager::SetResourcePercents();
    }
};

void CountKind(KeyBuildingType type, int change) {
    using enum KeyBuildingType;
    auto* counters = Session::CurrentPart<SceneState>();
    // Decorations, reward boxes and obstacles use up neither the building nor the wall limit.
    // Walls have a total of their own.
    if (!counters || type == Decoration || type == RewardBox || type == Obstacle) return;
    (type == Wall ? counters->totalWallCount : counters->totalBuildingCount) += change;
    if (type == Barracks) counters->barracksCount += change;
    if (type == Lab) counters->labCount += change;
}

/// What the levels of the key buildings unlock.
void ApplyLevel(const BaseItemScript& building) {
    const auto& level = building.fullItemData->GetLevel(building.level);
    // While points remain, the building already carries the level it is being built to. Level 4
    // with work left therefore counts as 3 finished.
    const int finished = level.level - (building.buildPointsRemaining > 0 ? 1 : 0);
    auto* counters = Session::CurrentPart<SceneState>();
    if (!counters) return;
    // The highest level wins, so a second, weaker barracks does not lock what the first has
    // unlocked.
    if (building.Is(KeyBuildingType::Barracks)) counters->barracksLvl = std::max(counters->barracksLvl, finished);
    if (building.Is(KeyBuildingType::Lab)) counters->labLvl = std::max(counters->labLvl, level.level);
    if (!building.Is(KeyBuildingType::TownHall)) return;
    counters->townHallLvl = level.level;
    // The gate gets the finished level, while townHallLvl above already holds the one under
    // construction. During an upgrade from 3 to 4 they are 3 and 4.
    counters->featureGateTownHallLvl = finished;
    counters->buildingCapacity = level.buildingCapacity;
    counters->wallCapacity = level.wallCapacity;
    // Must follow the change to townHallLvl, which it reads to choose the limits.
    SceneManager::SetBuildingMaxes();
}

/// The one that is least missed: of the lowest level, then the furthest from finished, then the newest. A hut's level
/// is only its number.
Ref<BaseItemScript> FindLowestLevelItem(int itemId) {
    const auto worth = [](const BaseItemScript& item) {
        // Pairs compare by level first and then by the negated points: (3, -50) is less than (3,
        // 0), so the unfinished one of two level 3 buildings goes first.
        return std::pair(item.Is(KeyBuildingType::BuildingHut) ? 0 : item.level, -item.buildPointsRemaining);
    };
    Ref<BaseItemScript> lowest;
    // With <= a later item replaces an equal one, so ties fall to the last in the collection's
    // order.
    for (const auto& item : SceneItems::Live().itemInstances.Values())
        if (item->fullItemData->id == itemId && (!lowest || worth(*item) <= worth(*lowest))) lowest = item;
    return lowest;
}

void AnnounceCompletion(const BaseItemScript& building) {
    const auto& entry = *building.fullItemData;
    SceneManager::instance->OnBuildingComplete.Raise(entry.id);
    AnalyticsDispatcher::SendEvent(fmt::format("Build:{}:{}", entry.name, building.level));
    // Walls are left out of the leaderboard message but still get the event, the analytics and the
    // sound.
    if (!building.Is(KeyBuildingType::Wall)) {
        const Vector2 pixel = Camera::Main()->WorldToScreen(building.GetPosition());
        SocketIOWrapper::SendLeaderboardEvent("UPGRADE_COMPLETED", building.level, "Building Upgraded",
                                              Vector3{pixel.x, pixel.y, 0});
    }
    // The sound is copied into the callback, so playing it later does not depend on the building
    // still being there.
    SceneManager::instance->After(
        2, [sound = entry.buildingSounds.Complete] { SoundManager::PlaySFX(sound, false, 0.1f); });
}

} // namespace

void BuildingRules::Uncount(const BaseItemScript& item) {
    auto* counters = Session::CurrentPart<SceneState>();
    if (item.isTroop) {
        // Only troops that the scene counts are taken off. One of 5 spaces lowers the troop count
        // by 5 and the quantity by 1.
        if (!counters || !SceneItems::Live().ShouldCountTroop(item.fullTroopData->id)) return;
        counters->totalTroopCount -= item.fullTroopData->housingSpace;
        --counters->totalTroopQuantity;
        return;
    }
    if (counters) --counters->buildingAmounts[item.fullItemData->id];
    CountKind(item.GetKeyBuildingType(), -1);
    // Comes after CountKind, because it needs the number of barracks that are left.
    if (counters && item.Is(KeyBuildingType::Barracks)) counters->hasBarracks = counters->barracksCount > 0;
    // A building that was never counted has no such component, and then there is nothing to give
    // back.
    if (const auto counted = item.GetObject().Get<CountedCapacities>()) counted->Become(0, 0, 0);
}

void SceneManager::ModifySceneRules(const BaseItemScript& building) {
    // Buildings of an enemy's base or a replay are added to the same scene, and must not change
    // the player's own totals.
    if (Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL) return;
    ApplyLevel(building);
    CountKind(building.GetKeyBuildingType(), +1);
    CountCapacities(building);
}

// May be called again for the same building: the component is reused and only the difference
// reaches the totals. Previews are not yet part of the base, and troops hold no capacity.
void SceneManager::CountCapacities(const BaseItemScript& building) {
    if (Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL || building.isPreview || building.isTroop)
        return;
    const auto& level = building.fullItemData->GetLevel(building.level);
    // A mine's capacity is what the mine itself holds.
    const bool stores = !building.Is(KeyBuildingType::Mine);
    building.GetObject().GetOrAdd<CountedCapacities>()->Become(stores ? level.goldCapacity : 0,
                                                               stores ? level.elixirCapacity : 0, level.troopCapacity);
}

void SceneManager::SetBuildingMaxes() {
    Log::Info("Set Building maxes");
    auto* counters = Session::CurrentPart<SceneState>();
    if (!counters) return;
    // Levels start at 1 and the list at 0, so town hall 4 reads entry 3; a list of three entries
    // is then too short and the limit falls back to 1. A level of 0 wraps to a huge index and
    // takes the same fallback.
    const size_t index = size_t(counters->townHallLvl - 1);
    for (const auto& entry : Items::AllItems().list) {
        const bool listed = index < entry.maxAmountPerTownhallLvl.size();
        if (!listed) Log::Info("ITEM NEEDS MaxAmountPerTownhallLvl: {}", entry.name);
        counters->buildingMaxes[entry.id] = listed ? entry.maxAmountPerTownhallLvl[index] : 1;
    }
}

void SceneManager::RemoveItemsOverMax() {
    if (instance->isLevelBuilder || TutorialRunning()) return;
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (!item) continue;
        const int id = item->fullItemData->id;
        // A kind without an entry is logged and left standing, not treated as if its limit were
        // zero.
        if (!Session::Read<SceneState>().buildingMaxes.contains(id)) {
            Log::Error("NO BUILDING KEY: {}", id);
            continue;
        }
        const int max = Session::Read<SceneState>().GetMaxBuildingAllowed(id);
        // With 5 buildings and a limit of 3 the loop runs for 5 and 4 and removes two. The weakest
        // is searched for anew each time, and leaves both the saved data and the scene.
        for (int amount = Session::Read<SceneState>().GetCurrentBuildingAmount(id); amount > max; --amount) {
            const auto surplus = FindLowestLevelItem(id);
            if (!surplus) break;
            Log::Info("Removing ItemId: {} amount: {} max: {}", id, amount, max);
            DataBaseManager::RemoveItem(surplus->instanceId);
            RemoveItem(surplus);
        }
    }
}

// Expects the build points to be used up already, otherwise ApplyLevel would still take the level
// below. The building's kind is not counted here, since ModifySceneRules does that.
void SceneManager::BuildingComplete(Ref<BaseItemScript> building) {
    CountCapacities(*building);
    ApplyLevel(*building);
    if (building->Is(KeyBuildingType::TownHall)) Raise<&BaseEvents::OnViziduVuziLevelled>();
    if (building->Is(KeyBuildingType::TownHall) || building->Is(KeyBuildingType::Storage))
        RefreshResourceUIs(Common::Resource::GoldAndElixir);
    if (building->Is(KeyBuildingType::Camp))
        DataBaseManager::AddNumOfComplete(Session::Read<SceneState>().troopCapacity -
                                          Session::Read<SceneState>().totalTroopCount);
    // A completed obstacle is one that has been cleared away. It is only put on the removal list,
    // as the calls below still use the building.
    if (building->Is(KeyBuildingType::Obstacle)) SceneItems::Live().removeInstances.push_back(building);
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
    AnnounceCompletion(*building);
}
