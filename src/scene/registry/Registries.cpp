/*
 * Creates items and troops, enters them in the registries and takes them out again. AddItem counts
 * the building, settles its id, fills in its data, marks its cells on the grid and then enlists it
 * by kind; the later steps read what the earlier ones set, so their order matters. Unregister
 * undoes the registry part of this. Items and troops are kept in two registries but share one
 * range of instance ids, and the counters of the scene state are touched only while such a state
 * exists.
 */
#include "core/Session.h"
#include "scene/SceneItems.h"

#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Random.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

#include <algorithm>

using Common::GameMode;
using Common::KeyBuildingType;

namespace {

constexpr int InstanceIdLimit = 99999;

bool IsObstacle(const ItemsCollection::ItemData& entry) {
    return entry.buildingType == Common::BuildingType::Obstacle;
}

/// A new hut's level is its number on the base, and each takes as long as that level says.
int GetCorrectBPRForAdd(const ItemsCollection::ItemData& entry, const ItemData& record, bool immediate) {
    // Only a hut with no points of its own gets them here. AddItem has counted it by now, so the
    // third hut on the base takes the build points of level 3.
    if (immediate || entry.keyBuildingType != KeyBuildingType::BuildingHut || record.buildPointsRemaining != 0)
        return record.buildPointsRemaining;
    return entry.GetLevel(Session::Read<SceneState>().GetCurrentBuildingAmount(entry.id)).buildPoints;
}

/// Joins a wall that is on the grid to the walls beside it.
void JoinWall(const BaseItemScript& wall) {
    // The zero step finds the wall itself through the grid, so its cells must be marked before
    // this runs. The other two steps reach the neighbours to the right and below.
    for (const Vector3 step : {Vector3{}, Constants::cellToRight, Constants::cellToBottom}) {
        const auto item = GroundManager::instance->GetItemInPosition(wall.GetPosition() + step);
        if (item && item->Is(KeyBuildingType::Wall)) item->UpdateWall();
    }
}

// Whatever is added to a list here must be taken out again in Unregister.
void EnlistByKind(const Ref<BaseItemScript>& item) {
    switch (item->GetKeyBuildingType()) {
    case KeyBuildingType::Mine: SceneItems::Live().productionInstances.push_back(item->Production); break;
    case KeyBuildingType::Trap: SceneItems::Live().trapInstances.insert(item->instanceId); break;
    case KeyBuildingType::Lab: item->SetCorrectResearchIndicator(); break;
    case KeyBuildingType::Wall:
        SceneItems::Live().wallInstances.insert(item->instanceId);
        JoinWall(*item);
        break;
    case KeyBuildingType::Barracks:
        if (auto* counters = Session::CurrentPart<SceneState>()) counters->hasBarracks = true;
        SceneItems::Live().lastBarracksSelected = item;
        item->SetCorrectTrainIndicator();
        break;
    default: break;
    }
}

} // namespace

// This only forgets the items; it does not remove them from the scene.
void SceneItems::Init() {
    itemInstances.Clear();
    troopInstances.Clear();
    petInstances.Clear();
    removeInstances.clear();
    productionInstances.clear();
    wallInstances.clear();
    trapInstances.clear();
    selectedWalls.clear();
    selectedItem = {};
    decorationReward = false;
}

int SceneItems::GetUnusedInstanceId() {
    // The saved base may hold items that are not on screen: not loaded yet, or unknown to this catalogue.
    const auto saved = DataBaseManager::GetSceneData();
    // Ids are drawn until one is free among the items, the troops and the saved base alike.
    for (;;) {
        const int id = Random::Range(1, InstanceIdLimit);
        if (!itemInstances.Contains(id) && !troopInstances.Contains(id) && !(saved && saved->GetItem(id))) return id;
    }
}

bool SceneItems::ShouldCountTroop(int itemId) {
    const auto* troop = Items::GetTroop(itemId);
    return troop && !troop->isPet && itemId != Constants::builderId && itemId != Constants::avatarId;
}

SceneItems::Item SceneItems::AddTroop(int itemId, const std::string& spineSkin, int posX, int posZ, int level) {
    const auto* troop = Items::GetTroop(itemId);
    if (!troop) return {};
    if (auto* counters = Session::CurrentPart<SceneState>(); counters && ShouldCountTroop(itemId)) {
        // The count is in housing space and the quantity in heads: a troop with a housing space of
        // 5 adds 5 to the first and 1 to the second.
        counters->totalTroopCount += troop->housingSpace;
        ++counters->totalTroopQuantity;
    }
    const Item unit = BaseItemScript::Create(SceneManager::instance->ItemsContainer);
    unit->instanceId = GetUnusedInstanceId();
    troopInstances.Set(unit->instanceId, unit);
    unit->nonMoveable = true;
    // Only a replay passes on the level it was given; elsewhere the troop gets 0.
    unit->SetTroopData(itemId, spineSkin, posX, posZ,
                       Session::Read<SceneState>().gameMode == GameMode::REPLAY ? level : 0);
    unit->SetState(Common::State::IDLE);
    return unit;
}

SceneItems::Item SceneItems::AddTutorialAvatar(int posX, int posZ) {
    return AddTroop(Constants::avatarId, "default", posX, posZ);
}

SceneItems::Item SceneItems::AddItem(ItemData& itemData, bool immediate, bool ownedItem, bool nonMoveable) {
    // This comes before the build points are worked out, because a hut's level is read from this
    // count.
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->CountBuilding(itemData.itemId);
    const auto* entry = Items::GetItem(itemData.itemId);
    // A battle has no obstacles, and neither has watching it again.
    if (!entry || (IsObstacle(*entry) && Session::Read<SceneState>().gameMode != GameMode::NORMAL)) return {};

    // The preview is destroyed directly and not through DestroyPreviewedItemIfNeeded, which would
    // also forget the decoration reward before RemoveDecorationRewardIfNeeded can use it up.
    if (previewedItem) std::exchange(previewedItem, {})->Destroy();
    if (!immediate) SoundManager::PlaySFX(entry->buildingSounds.ConstructionBegin, false, 0.1f);
    // A loaded item keeps its saved id unless that is taken or this is a replay. A new id is
    // written back into the caller's record, so a caller that saves the record must do so after
    // this call.
    if (!immediate || Session::Read<SceneState>().gameMode == GameMode::REPLAY ||
        itemInstances.Contains(itemData.instanceId))
        itemData.instanceId = GetUnusedInstanceId();

    const Item item = BaseItemScript::Create(SceneManager::instance->ItemsContainer);
    item->instanceId = itemData.instanceId;
    item->ownedItem = ownedItem;
    itemInstances.Set(item->instanceId, item);
    // The skin fields come first, because SetItemData is given the skin that they leave on the
    // item.
    item->SetCorrectSkinFields(itemData);
    item->SetItemData(entry->id, itemData.posX, itemData.posZ, itemData.level,
                      GetCorrectBPRForAdd(*entry, itemData, immediate), false, item->spineSkin,
                      nonMoveable || IsObstacle(*entry));
    if (Session::Read<SceneState>().gameMode == GameMode::NORMAL && itemData.resourcesToCollect > 0)
        item->SetResourcesToCollect(itemData.resourcesToCollect);

    // The grid must know the item before it is enlisted, as a new wall looks itself and its
    // neighbours up there.
    GroundManager::instance->UpdateBaseItemNodes(item, GroundManager::Action::ADD);
    EnlistByKind(item);
    SceneManager::ModifySceneRules(*item);
    // Items that are loaded or placed by the game get no builder here and raise no stock event.
    if (!immediate) {
        item->AddBuilderIfPossible();
        SceneManager::Raise<&BaseEvents::OnStockChanged>();
    }
    return item;
}

bool SceneItems::Unregister(const Item& item) {
    auto& registry = item->isTroop ? troopInstances : itemInstances;
    // The id may by now belong to another item, so the item itself is compared. False tells the
    // caller that it was not registered, and nothing is changed.
    if (registry.Get(item->instanceId) != item) return false;
    registry.Remove(item->instanceId);
    if (!item->isTroop) {
        std::erase(productionInstances, item->Production);
        wallInstances.erase(item->instanceId);
        trapInstances.erase(item->instanceId);
        std::erase(selectedWalls, item);
    }
    if (selectedItem == item) {
        selectedItem = {};
        UIManager::HideItemOptions();
    }
    return true;
}

bool SceneItems::IsPlaceableNode(int instanceId) {
    return wallInstances.contains(instanceId) || trapInstances.contains(instanceId);
}

// Each id in the list spares one item and is then used up: with the id listed once and two such
// items on the base, the first stays and the second goes. The list is taken by value because it
// shrinks on the way.
void SceneItems::DestroyAllItemsButIds(std::vector<int> idsToNotDestroy) {
    if (auto* counters = Session::CurrentPart<SceneState>())
        counters->barracksLvl = counters->townHallLvl = counters->featureGateTownHallLvl = 1;
    for (const Item& item : itemInstances.Values()) {
        item->ForceSetBuildingLevel(1);
        if (const auto spared = std::ranges::find(idsToNotDestroy, item->fullItemData->id);
            spared != idsToNotDestroy.end())
            idsToNotDestroy.erase(spared);
        else
            SceneManager::RemoveItem(item);
    }
}

void SceneItems::ClearTroops() {
    TroopCounts army;
    // Entries that share a key are added up, so quantities of 5 and 3 become 8.
    for (const TroopData& entry : DataBaseManager::GetTroops()) army[entry.GetTroopKey(false)] += entry.quantity;
    // Builders live in the same registry as the troops but are no part of the army, so they stay.
    for (const Item& unit : troopInstances.Values())
        if (unit && unit->fullTroopData->id != Constants::builderId) SceneManager::RemoveItem(unit);
    if (auto* counters = Session::CurrentPart<SceneState>())
        counters->totalTroopCount = counters->totalTroopQuantity = 0;
    DataBaseManager::RemoveTroops(army);
}

void SceneItems::CleanTroopQueue() {
    const auto isHero = [](const TroopData& entry) {
        const auto* troop = Items::GetTroop(entry.itemId);
        return troop && troop->IsHero();
    };
    // The queue is changed in place, and passed on only if a hero was in it. Entries unknown to
    // the catalogue stay.
    if (std::erase_if(DataBaseManager::GetTroopQueue(), isHero) > 0) DataBaseManager::UpdateTroopQueue();
}
