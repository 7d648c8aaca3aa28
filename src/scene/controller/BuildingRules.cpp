#include "scene/controller/BuildingRules.h"

#include "core/media/SoundManager.h"
#include "engine/world/Camera.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "tutorial/TutorialView.h"

#include <algorithm>

using Common::KeyBuildingType;

namespace {

/// What one building has added to the base's capacities. It stays with the building, to be taken back or topped up.
struct CountedCapacities : Component {
    int gold = 0;
    int elixir = 0;
    int troops = 0;

    void Become(int newGold, int newElixir, int newTroops) {
        SceneState::goldStorageCapacity += newGold - std::exchange(gold, newGold);
        SceneState::elixirStorageCapacity += newElixir - std::exchange(elixir, newElixir);
        SceneState::troopCapacity += newTroops - std::exchange(troops, newTroops);
        SceneManager::SetResourcePercents();
    }
};

void CountKind(KeyBuildingType type, int change) {
    using enum KeyBuildingType;
    if (type == Decoration || type == RewardBox || type == Obstacle) return;
    (type == Wall ? SceneState::totalWallCount : SceneState::totalBuildingCount) += change;
    if (type == Barracks) SceneState::barracksCount += change;
    if (type == Lab) SceneState::labCount += change;
}

/// What the levels of the key buildings unlock.
void ApplyLevel(const BaseItemScript& building) {
    const auto& level = building.fullItemData->GetLevel(building.level);
    const int finished = level.level - (building.buildPointsRemaining > 0 ? 1 : 0);
    if (building.Is(KeyBuildingType::Barracks)) SceneState::barracksLvl = std::max(SceneState::barracksLvl, finished);
    if (building.Is(KeyBuildingType::Lab)) SceneState::labLvl = std::max(SceneState::labLvl, level.level);
    if (!building.Is(KeyBuildingType::TownHall)) return;
    SceneState::townHallLvl = level.level;
    SceneState::featureGateTownHallLvl = finished;
    SceneState::buildingCapacity = level.buildingCapacity;
    SceneState::wallCapacity = level.wallCapacity;
    SceneManager::SetBuildingMaxes();
}

/// The one that is least missed: of the lowest level, then the furthest from finished, then the newest. A hut's level
/// is only its number.
Ref<BaseItemScript> FindLowestLevelItem(int itemId) {
    const auto worth = [](const BaseItemScript& item) {
        return std::pair(item.Is(KeyBuildingType::BuildingHut) ? 0 : item.level, -item.buildPointsRemaining);
    };
    Ref<BaseItemScript> lowest;
    for (const auto& item : SceneItems::itemInstances.Values())
        if (item->fullItemData->id == itemId && (!lowest || worth(*item) <= worth(*lowest))) lowest = item;
    return lowest;
}

void AnnounceCompletion(const BaseItemScript& building) {
    const auto& entry = *building.fullItemData;
    SceneManager::OnBuildingComplete.Raise(entry.id);
    AnalyticsDispatcher::SendEvent(fmt::format("Build:{}:{}", entry.name, building.level));
    if (!building.Is(KeyBuildingType::Wall)) {
        const Vector2 pixel = Camera::Main()->WorldToScreen(building.GetPosition());
        SocketIOWrapper::SendLeaderboardEvent("UPGRADE_COMPLETED", building.level, "Building Upgraded",
                                              Vector3{pixel.x, pixel.y, 0});
    }
    SceneManager::instance->After(
        2, [sound = entry.buildingSounds.Complete] { SoundManager::PlaySFX(sound, false, 0.1f); });
}

} // namespace

void BuildingRules::Uncount(const BaseItemScript& item) {
    if (item.isTroop) {
        if (!SceneItems::ShouldCountTroop(item.fullTroopData->id)) return;
        SceneState::totalTroopCount -= item.fullTroopData->housingSpace;
        --SceneState::totalTroopQuantity;
        return;
    }
    --SceneState::buildingAmounts[item.fullItemData->id];
    CountKind(item.GetKeyBuildingType(), -1);
    if (item.Is(KeyBuildingType::Barracks)) SceneState::hasBarracks = SceneState::barracksCount > 0;
    if (const auto counted = item.GetObject().Get<CountedCapacities>()) counted->Become(0, 0, 0);
}

void SceneManager::ModifySceneRules(const BaseItemScript& building) {
    if (SceneState::gameMode != Common::GameMode::NORMAL) return;
    ApplyLevel(building);
    CountKind(building.GetKeyBuildingType(), +1);
    CountCapacities(building);
}

void SceneManager::CountCapacities(const BaseItemScript& building) {
    if (SceneState::gameMode != Common::GameMode::NORMAL || building.isPreview || building.isTroop) return;
    const auto& level = building.fullItemData->GetLevel(building.level);
    // A mine's capacity is what the mine itself holds.
    const bool stores = !building.Is(KeyBuildingType::Mine);
    building.GetObject().GetOrAdd<CountedCapacities>()->Become(stores ? level.goldCapacity : 0,
                                                               stores ? level.elixirCapacity : 0, level.troopCapacity);
}

void SceneManager::SetBuildingMaxes() {
    Log::Info("Set Building maxes");
    const size_t index = size_t(SceneState::townHallLvl - 1);
    for (const auto& entry : Items::itemsCollection.list) {
        const bool listed = index < entry.maxAmountPerTownhallLvl.size();
        if (!listed) Log::Info("ITEM NEEDS MaxAmountPerTownhallLvl: {}", entry.name);
        SceneState::buildingMaxes[entry.id] = listed ? entry.maxAmountPerTownhallLvl[index] : 1;
    }
}

void SceneManager::RemoveItemsOverMax() {
    if (isLevelBuilder || TutorialView::Instance) return;
    for (const auto& item : SceneItems::itemInstances.Values()) {
        if (!item) continue;
        const int id = item->fullItemData->id;
        if (!SceneState::buildingMaxes.contains(id)) {
            Log::Error("NO BUILDING KEY: {}", id);
            continue;
        }
        const int max = SceneState::GetMaxBuildingAllowed(id);
        for (int amount = SceneState::GetCurrentBuildingAmount(id); amount > max; --amount) {
            const auto surplus = FindLowestLevelItem(id);
            if (!surplus) break;
            Log::Info("Removing ItemId: {} amount: {} max: {}", id, amount, max);
            DataBaseManager::RemoveItem(surplus->instanceId);
            RemoveItem(surplus);
        }
    }
}

void SceneManager::BuildingComplete(Ref<BaseItemScript> building) {
    CountCapacities(*building);
    ApplyLevel(*building);
    if (building->Is(KeyBuildingType::TownHall)) GameOverlayWindowScript::UpdateFeatureGateButtons();
    if (building->Is(KeyBuildingType::TownHall) || building->Is(KeyBuildingType::Storage))
        RefreshResourceUIs(Common::Resource::GoldAndElixir);
    if (building->Is(KeyBuildingType::Camp))
        DataBaseManager::AddNumOfComplete(SceneState::troopCapacity - SceneState::totalTroopCount);
    if (building->Is(KeyBuildingType::Obstacle)) SceneItems::removeInstances.push_back(building);
    ResourceOverlay::UpdateResources();
    AnnounceCompletion(*building);
}
