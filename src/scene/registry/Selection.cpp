#include "scene/SceneItems.h"

#include "core/Session.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"

using Common::KeyBuildingType;

void SceneItems::SelectBaseItem(Item tappedItem, bool setSelected) {
    if (!tappedItem || !Session::Read<GuidanceState>().baseClickEnabled) return;
    // Every rig can squash, but the avatar and creatures answer a tap with a move of their own.
    if (tappedItem->isAvatar)
        tappedItem->TrySetAnimation(SceneState::GetAvatarData().power);
    else if (tappedItem->isTroop)
        tappedItem->TrySetAnimation("attack");
    else
        tappedItem->TrySetAnimation("tap");
    if (tappedItem->isTroop && !tappedItem->isPet && !tappedItem->isAvatar) return;

    if (tappedItem->Is(KeyBuildingType::Barracks) || tappedItem->Is(KeyBuildingType::Camp))
        lastBarracksSelected = tappedItem;
    if (tappedItem->Is(KeyBuildingType::Wall)) previousWallPos = tappedItem->GetPosition();
    if (tappedItem->Production->readyForCollection) CollectAllResources(tappedItem->fullItemData->resource);

    // Deselecting a preview would end it.
    if (selectedItem != tappedItem || !tappedItem->isPreview) DeselectSelected();
    selectedItem = tappedItem;
    tappedItem->SetSelected(setSelected, true);
}

void SceneItems::DeselectSelected() {
    // The row is still selected while its pivot lets go, because the pivot puts a misplaced row back.
    if (const Item item = std::exchange(selectedItem, {})) item->SetSelected(false, true);
    for (const Item& wall : std::exchange(selectedWalls, {}))
        if (wall) wall->SetSelected(false, true);
}

void SceneItems::SelectViziduVuzi() {
    SelectBaseItem(GetViziduVuzi(), true);
}
