/*
 * Refreshes walls and selects or turns whole rows of them. A row is found by walking the grid from
 * the tapped wall, kept in selectedWalls, and turned about the selected item as if the player had
 * dragged it.
 */
#include "scene/SceneItems.h"

#include "core/Constants.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"

#include <algorithm>

namespace {

void ExtendRow(SceneItems::ItemList& row, Vector3 step) {
    // Each walk starts from the tapped wall, which stays at the front, and ends at the first cell
    // without a wall.
    for (Vector3 cell = row.front()->GetPosition() + step;; cell += step) {
        const auto item = GroundManager::instance->GetItemInPosition(cell);
        if (!item || !item->Is(Common::KeyBuildingType::Wall)) return;
        row.push_back(item);
    }
}

Vector3 QuarterTurn(Vector3 cell, Vector3 pivot) {
    const Vector3 offset = cell - pivot;
    // An offset of (1, 0, 0) becomes (0, 0, -1), and four turns lead back to the start.
    return pivot + Vector3{offset.z, 0, -offset.x};
}

} // namespace

void SceneItems::UpdateWalls() {
    for (const Item& wall : GetAllBuildingsOfType(Common::KeyBuildingType::Wall)) wall->UpdateWall();
}

void SceneItems::UpdateSelectedWalls() {
    for (const Item& wall : selectedWalls) wall->UpdateWall();
}

void SceneItems::UpdateWallSkins() {
    for (const Item& wall : GetAllBuildingsOfType(Common::KeyBuildingType::Wall)) wall->RefreshItem();
}

SceneItems::ItemList SceneItems::GetWallRow(const Item& tappedWall) {
    ItemList row{tappedWall};
    // A wall that hovers over a blocked cell is no part of what stands around it.
    if (!tappedWall->IsInPlaceablePosition()) return row;
    ExtendRow(row, Constants::cellToRight);
    ExtendRow(row, Constants::cellToLeft);
    // A wall at a crossing belongs to its left-right row; the other direction is tried only when
    // that row is the wall alone.
    if (row.size() > 1) return row;
    ExtendRow(row, Constants::cellToTop);
    ExtendRow(row, Constants::cellToBottom);
    return row;
}

void SceneItems::SelectRowOfWalls(const Item& tappedWall) {
    if (selectedWalls.size() > 1 || !tappedWall->IsInPlaceablePosition()) return;
    selectedWalls = GetWallRow(tappedWall);
    // The loop runs over a copy, so it stays valid if selecting a wall changes selectedWalls.
    for (const Item& wall : ItemList(selectedWalls)) wall->SetSelected(true, false);
    if (selectedItem) selectedItem->StoreOldPosition();
}

void SceneItems::RotateRowOfWalls(const ItemList& walls) {
    if (!selectedItem) return;
    const Vector3 pivot = selectedItem->GetPosition();
    const auto staysInGrid = [=](const Item& wall) {
        return GroundManager::IsInGrid(QuarterTurn(wall->GetPosition(), pivot), wall->GridSize(), wall->GridSize());
    };
    // The whole row is checked against the grid's edge before anything moves, so a refused turn
    // leaves every wall in place.
    if (!std::ranges::all_of(walls, staysInGrid)) return;

    // A turn is a drag in one step: the row is picked up, and put down only if all of it fits.
    selectedItem->OnItemDragStart(std::nullopt);
    for (const Item& wall : walls) wall->SetPosition(QuarterTurn(wall->GetPosition(), pivot));
    selectedItem->ShowPlaceValidity();
    selectedItem->OnItemDragStop();
    UpdateWalls();
}
