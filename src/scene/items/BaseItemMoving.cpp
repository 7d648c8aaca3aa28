/*
 * Moves items about the grid, one at a time or as a selected row of walls. A drag start takes the
 * items off the grid and marks them lifted, each drag shifts them by whole cells, and a stop on
 * free cells settles them: back on the grid and saved. A stop on a blocked place leaves them
 * lifted, to be dragged on or returned by SnapBack. A preview follows the finger but is never
 * entered or saved here.
 */
#include "core/media/SoundCollection.h"
#include "core/media/SoundManager.h"
#include "scene/SceneItems.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/BaseItemSelectionUIScript.h"
#include "scene/overlays/UIScript.h"

namespace {

void ShowGrid(const BaseItemScript& item, bool isTrue) {
    if (item.UI->selectionUIInstance) item.UI->selectionUIInstance->ShowGrid(isTrue);
}

} // namespace

bool BaseItemScript::IsInPlaceablePosition() const {
    // The item's own id is passed so that the cells it still holds do not count as blocked.
    return GroundManager::instance->IsPositionplaceable(GetPosition(), GridSize(), GridSize(), instanceId);
}

bool BaseItemScript::AreAllWallsPlaceable(const std::vector<Ref<BaseItemScript>>& walls) {
    return std::ranges::all_of(walls, [](const auto& wall) { return !wall || wall->IsInPlaceablePosition(); });
}

bool BaseItemScript::IsInSelectedRow() const {
    const auto& row = SceneItems::Live().selectedWalls;
    // A single selected wall is no row; it moves and is judged like any other item.
    return row.size() >= 2 && std::ranges::any_of(row, [this](const auto& wall) { return wall == this; });
}

std::vector<Ref<BaseItemScript>> BaseItemScript::MovingTogether() {
    if (!IsInSelectedRow()) return {this};
    // A copy, so the caller's list holds even when selectedWalls is cleared, as SnapBack does.
    auto row = SceneItems::Live().selectedWalls;
    std::erase(row, nullptr);
    return row;
}

bool BaseItemScript::IsMisplaced() const {
    if (!isSelected || nonMoveable) return false;
    return IsInSelectedRow() ? !AreAllWallsPlaceable(SceneItems::Live().selectedWalls) : !IsInPlaceablePosition();
}

bool BaseItemScript::IsOffGrid() const {
    return isLifted || IsMisplaced();
}

void BaseItemScript::StoreOldPosition() {
    for (const auto& item : MovingTogether()) item->oldPosition = item->GetPosition();
}

void BaseItemScript::OnItemDragStart(std::optional<Vector3> point) {
    // An item at x 10 grasped at 10.3 gets an offset of 0.2. A finger at 10.7 still gives
    // floor(10.9) = 10, while 10.9 gives 11 and 9.7 gives 9: half a cell of travel either way.
    if (nonMoveable || !isSelected) return;
    // Held by the middle of its cell, so that it takes as far to move one way as the other.
    if (point) deltaDistance = GetPosition() - *point + Vector3{0.5f, 0, 0.5f};
    ShowGrid(*this, true);
    if (isPreview) return;
    // An item picked up again from a blocked place keeps its earlier oldPosition, or SnapBack
    // would return it to the blocked cells.
    if (!IsMisplaced()) StoreOldPosition();
    // The whole row leaves the grid before anything moves, so its walls do not block one another
    // when they shift onto cells the row held.
    for (const auto& item : MovingTogether()) {
        GroundManager::instance->UpdateBaseItemNodes(item, GroundManager::Action::REMOVE);
        item->isLifted = true;
    }
    if (Is(Common::KeyBuildingType::Wall)) SceneItems::Live().UpdateWalls();
}

void BaseItemScript::OnItemDrag(Vector3 point) {
    if (nonMoveable || !isSelected) return;
    if (!UI->selectionUIInstance) SceneItems::Live().SelectBaseItem(this, true);
    ShowGrid(*this, true);

    const Vector3 target{std::floor(point.x + deltaDistance.x), 0, std::floor(point.z + deltaDistance.z)};
    // The shift is worked out for the held item and applied to the entire row, which keeps its
    // shape.
    const Vector3 move = target - GetPosition();
    const auto items = MovingTogether();
    const auto staysInGrid = [&](const auto& item) {
        return GroundManager::IsInGrid(item->GetPosition() + move, item->GridSize(), item->GridSize());
    };
    // Without a change of cell there is nothing to redraw or sound. If one wall of a row would
    // leave the grid, none of them moves.
    if (move == Vector3{} || !std::ranges::all_of(items, staysInGrid)) return;

    for (const auto& item : items) {
        item->SetPosition(item->GetPosition() + move);
        item->UpdateConnectedItems();
    }
    ShowPlaceValidity();
    if (isPreview) SceneItems::Live().OnPreviewMoved.Raise(IsInPlaceablePosition());
    SoundManager::PlaySFX(SoundCollection::Tap1, false, 0.1f);
}

void BaseItemScript::ShowPlaceValidity() {
    const bool isValid = !IsMisplaced();
    for (const auto& item : MovingTogether())
        if (item->UI->selectionUIInstance) item->UI->selectionUIInstance->SetGridValid(isValid);
}

void BaseItemScript::OnItemDragStop() {
    // Returning here keeps isLifted set and the footprint showing, so the item is still off the
    // grid.
    if (nonMoveable || !isSelected || IsMisplaced()) return;
    if (!IsInSelectedRow()) ShowGrid(*this, false);
    SpineRenderer->Squash();
    if (isPreview) return;
    for (const auto& item : MovingTogether()) item->Settle();
    if (Is(Common::KeyBuildingType::Wall)) SceneItems::Live().UpdateWalls();
}

void BaseItemScript::Settle() {
    isLifted = false;
    oldPosition = GetPosition();
    GroundManager::instance->UpdateBaseItemNodes(this, GroundManager::Action::ADD);
    Save();
}

void BaseItemScript::SnapBack() {
    const bool isRow = IsInSelectedRow();
    const auto items = MovingTogether();
    // Tested on the cells themselves rather than through IsMisplaced, which answers false once the
    // item is no longer selected.
    const bool isBlocked = !nonMoveable && !AreAllWallsPlaceable(items);
    if (!isBlocked && !isLifted) return UpdateConnectedItems();

    GroundManager& ground = *GroundManager::instance;
    // Both isRow and items were taken before this, since afterwards IsInSelectedRow() is false for
    // these walls.
    if (isBlocked && isRow) SceneItems::Live().selectedWalls.clear();
    // All are removed before any is put back, so that one wall's old cell is not refused because
    // another of the row still holds it.
    for (const auto& item : items) ground.UpdateBaseItemNodes(item, GroundManager::Action::REMOVE);
    for (const auto& item : items) {
        if (isBlocked) item->SetPosition(item->oldPosition);
        // The cells were free while the item was away, and a box or an obstacle may have come to them.
        if (!item->IsInPlaceablePosition()) item->SetPosition(ground.GetFreePositionForItem(GridSize(), GridSize()));
        item->Settle();
        item->UpdateConnectedItems();
    }
    if (isBlocked && isRow)
        for (const auto& wall : items) wall->SetSelected(false);
    if (Is(Common::KeyBuildingType::Wall)) SceneItems::Live().UpdateWalls();
}
