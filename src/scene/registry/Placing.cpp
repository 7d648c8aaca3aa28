/*
 * Takes a building from the wish to place it to its place on the grid. AttemptAddItem clears the
 * old selection and preview, runs the checks and puts up a new preview; the AddItem here later
 * turns that preview's position into a record and hands it to the AddItem that registers the
 * building. The previewed item and the decoration reward with its index are shared state between
 * these steps. A reward skips the builder and cost checks, and its index must outlive the preview
 * so that the reward can be used up afterwards.
 */
#include "core/Session.h"
#include "scene/SceneItems.h"

#include "api/Player.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"

using Common::KeyBuildingType;

namespace {

/// In this step the tutorial has the player place a hut, on a spot that it frames.
constexpr int TutorialPlacingStep = 3;

bool IsWall(const ItemsCollection::ItemData& entry) {
    return entry.keyBuildingType == KeyBuildingType::Wall;
}

// The checks stop at the first that fails, and each raises its own message, so the player hears of
// one obstacle at a time.
bool MayBuild(const ItemsCollection::ItemData& entry) {
    const auto& firstLevel = entry.GetLevel(1);
    return SceneItems::Live().HasRequiredBuilders(entry.id) && SceneItems::Live().HasRoomForBuilding(entry) &&
           SceneItems::Live().HasCorrectTownHallLvl(firstLevel) &&
           SceneItems::Live().IsAllowedToBuildMore(entry, true) && SceneItems::Live().HasEnoughResources(firstLevel);
}

Vector3 NextWallPosition() {
    return GroundManager::instance->GetFreePositionForWall(SceneItems::Live().previousWallPos,
                                                           SceneItems::Live().wallBuildDirection);
}

Vector3 PreviewPosition(const ItemsCollection::ItemData& entry) {
    if (Player::GetTutorialStep() == TutorialPlacingStep) return {18, 0, 18};
    if (IsWall(entry)) return NextWallPosition();
    // A cell clear all round, so that the new building is not drawn into those beside it.
    return GroundManager::instance->GetFreePositionForItem(entry.gridSize, entry.gridSize, 1);
}

Vector3 GetCorrectFreePosition(const ItemsCollection::ItemData& entry) {
    // A preview decides the place, wherever the player has moved it.
    if (SceneItems::Live().previewedItem) return SceneItems::Live().previewedItem->GetPosition();
    // Without a preview, a wall's cell is also stored as the previous one, so that the next wall
    // carries on from it.
    return IsWall(entry) ? SceneItems::Live().previousWallPos = NextWallPosition() : Constants::centerOfGrid;
}

void ForgetDecorationReward() {
    SceneItems::Live().decorationReward = false;
    SceneItems::Live().decorationRewardIndex = -1;
}

} // namespace

bool SceneItems::AttemptAddItem(int itemId, bool isDecorationReward) {
    // The inventory may have named its reward already, and an earlier preview must not take that name with it.
    const int rewardIndex = decorationRewardIndex;
    DeselectSelected();
    DestroyPreviewedItemIfNeeded();
    // This has to be set after the old preview is gone, as destroying one forgets the reward, and
    // before MayBuild, whose builder and cost checks let a reward through.
    decorationReward = isDecorationReward;
    decorationRewardIndex = isDecorationReward ? rewardIndex : -1;

    const auto* entry = Items::GetItem(itemId);
    if (!entry || (!SceneManager::instance->isLevelBuilder && !MayBuild(*entry))) {
        ForgetDecorationReward();
        return false;
    }
    SelectBaseItem(PreviewItem(itemId), true);
    return true;
}

bool SceneItems::HasRequiredBuilders(int itemId) {
    const auto* entry = Items::GetItem(itemId);
    // An id that is not in the catalogue counts as needing a builder.
    if (decorationReward || (entry && !entry->requiresBuilder) || SceneManager::GetFreeBuilder()) return true;
    // A builder still tidying up a finished building is free, as the builders' counter says: it leaves at once.
    SceneManager::FreeBuilders();
    if (SceneManager::GetFreeBuilder()) return true;
    SceneManager::ShowCorrectBuilderBusyMessage();
    return false;
}

bool SceneItems::HasRoomForBuilding(const ItemsCollection::ItemData& fullItemData) {
    // Walls may go beyond the capacity. For the rest the count must be below it: at 50 of 50,
    // another building is refused.
    if (Session::Read<SceneState>().totalBuildingCount < Session::Read<SceneState>().buildingCapacity ||
        IsWall(fullItemData))
        return true;
    SceneManager::Raise<&BaseEvents::OnNeedViziduVuziLevel>(Constants::maxBuildingsMsg);
    return false;
}

bool SceneItems::HasCorrectTownHallLvl(const ItemsCollection::Configuration& itemData) {
    if (Session::Read<SceneState>().townHallLvl >= itemData.townHallRequired) return true;
    SceneManager::Raise<&BaseEvents::OnNeedViziduVuziLevel>(std::nullopt);
    return false;
}

// Without showAlert this is a silent question, and nothing is raised or shown when the limit is
// reached.
bool SceneItems::IsAllowedToBuildMore(const ItemsCollection::ItemData& fullItemData, bool showAlert) {
    const int id = fullItemData.id;
    if (Session::Read<SceneState>().GetCurrentBuildingAmount(id) <
        Session::Read<SceneState>().GetMaxBuildingAllowed(id))
        return true;
    if (!showAlert) return false;
    if (fullItemData.keyBuildingType == KeyBuildingType::Decoration)
        UIManager::ShowAlert(Constants::maxDecorationsMsg, 3);
    else
        SceneManager::Raise<&BaseEvents::OnNeedViziduVuziLevel>(Constants::maxKeyBuildingsMsg);
    return false;
}

bool SceneItems::HasEnoughResources(const ItemsCollection::Configuration& itemData) {
    if (decorationReward || SceneManager::EnoughResources(itemData.buildCost, itemData.costResource)) return true;
    SceneManager::Raise<&BaseEvents::OnNotEnoughResource>(itemData.costResource, itemData.buildCost);
    return false;
}

SceneItems::Item SceneItems::PreviewItem(int itemId) {
    const auto* entry = Items::GetItem(itemId);
    if (!entry) return {};
    const Vector3 place = PreviewPosition(*entry);
    // This overwrites the earlier preview without destroying it, so the caller must have done that
    // first. The preview is not entered in itemInstances.
    previewedItem = BaseItemScript::Create(SceneManager::instance->ItemsContainer);
    previewedItem->instanceId = GetUnusedInstanceId();
    previewedItem->SetItemData(itemId, int(place.x), int(place.z), 1, -1, true, "default", false);

    if (Player::IsInTutorial() && Session::Read<TutorialState>().CurrentStep == TutorialPlacingStep)
        CameraManager::ZoomOnPositionSmoothed(Constants::centerOfGrid, 6, 2, true);
    else
        CameraManager::ZoomOnPositionSmoothed(previewedItem->GetPosition(), 13, 1, true);
    return previewedItem;
}

SceneItems::Item SceneItems::AddItem(int itemId, bool immediate, bool ownedItem) {
    ItemData record{.instanceId = GetUnusedInstanceId(), .itemId = itemId};
    if (const auto* entry = Items::GetItem(itemId); entry && !immediate) {
        // A preview on a blocked cell stops the placing but stays up, so the player can still move
        // it.
        if (previewedItem && !previewedItem->IsInPlaceablePosition()) return {};
        // The position is read before the other AddItem runs, because that one destroys the
        // preview.
        const Vector3 place = GetCorrectFreePosition(*entry);
        record.SetData(int(place.x), int(place.z), 1, entry->GetLevel(1).buildPoints);
    }
    // An immediate item arrives here with only its ids set, and keeps the record's defaults for
    // the rest.
    return AddItem(record, immediate, ownedItem);
}

void SceneItems::DestroyPreviewedItemIfNeeded() {
    // The member is emptied before the item is destroyed, so nothing called from Destroy finds a
    // half-gone preview.
    const Item preview = std::exchange(previewedItem, {});
    // With no preview up, the decoration reward is left as it was.
    if (!preview) return;
    ForgetDecorationReward();
    preview->Destroy();
}

void SceneItems::RemoveDecorationRewardIfNeeded() {
    // The index is read before it is forgotten. It stays -1 when the item was no reward, and then
    // nothing is taken from the inventory.
    const int index = decorationReward ? decorationRewardIndex : -1;
    ForgetDecorationReward();
    if (index < 0) return;
    DataBaseManager::RemoveRewardAtIndex(Common::RewardCategory::Consumable, index);
    UIManager::ShowRewardsMenuWindow();
    SceneManager::Raise<&BaseEvents::OnConsumablesChanged>();
}

// Null means either that no builder is needed or that none is free, so a caller who must tell them
// apart has to check requiresBuilder.
SceneItems::Item SceneItems::GetBuilderIfRequired(const ItemsCollection::ItemData& fullItemData) {
    return fullItemData.requiresBuilder ? SceneManager::GetFreeBuilder() : nullptr;
}
