/*
 * Keeps the map of which item stands on which cell, and answers placement and path questions from
 * it. UpdateAllNodes rebuilds the maps from the live items, and UpdateBaseItemNodes keeps them
 * current for a single item. The placement checks read instanceNodes, while paths are searched on
 * a separate map in which only walls block. In attack mode a third map marks the cells around
 * buildings where troops may not land. An item must be taken off the map before it moves and put
 * back afterwards, because its cells are worked out from its present position.
 */
#include "scene/grid/GroundManager.h"

#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/text/Numbers.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"

using Common::KeyBuildingType;

namespace {

constexpr int Side = GroundManager::nodeWidth;
constexpr int Middle = Side / 2;
/// Strolls keep this far from the edge.
constexpr int Margin = 5;

// Cuts toward zero, so 4.9 gives 4 and -0.4 gives 0.
Cell Truncated(Vector3 position) {
    return {int(position.x), int(position.z)};
}

Cell Rounded(Vector3 position) {
    return {RoundToInt(position.x), RoundToInt(position.z)};
}

Vector3 PositionOf(Cell cell) {
    return {float(cell.x), 0, float(cell.z)};
}

// A footprint without size fits everywhere. Otherwise the far side counts too: a 3-cell item may
// start no further than Side - 3.
bool Fits(Cell corner, int sizeX, int sizeZ) {
    return sizeX <= 0 || sizeZ <= 0 ||
           (corner.x >= 0 && corner.z >= 0 && corner.x <= Side - sizeX && corner.z <= Side - sizeZ);
}

/// The cells of a footprint that lie in the grid, x before z.
std::vector<Cell> Footprint(Cell corner, int sizeX, int sizeZ) {
    // A 3-cell footprint at x = -1 yields only x = 0 and 1. Because of this clipping, callers that
    // must refuse an overhang have to ask Fits as well.
    std::vector<Cell> cells;
    for (int x = std::max(corner.x, 0); x < Side && x - sizeX < corner.x; ++x)
        for (int z = std::max(corner.z, 0); z < Side && z - sizeZ < corner.z; ++z) cells.push_back({x, z});
    return cells;
}

/// The buildings beside the map cannot be moved, and neither can obstacles, but those stand on the grid.
bool TakesCells(const BaseItemScript& item) {
    return !item.isTroop && (!item.nonMoveable || item.Is(KeyBuildingType::Obstacle));
}

bool IsInDeploymentBand(int coordinate) {
    return (coordinate >= -3 && coordinate <= -1) || (coordinate >= Side + 1 && coordinate <= Side + 3);
}

} // namespace

float GroundManager::Path::GetDistanceAlongPath() const {
    float distance = 0;
    // Starts at the second node, so an empty path or a single node has length 0.
    for (size_t i = 1; i < nodes.size(); ++i) distance += Distance(nodes[i - 1], nodes[i]);
    return distance;
}

void GroundManager::OnAttach() {
    instance = this;
}

void GroundManager::OnDestroy() {
    paths.WipeCache(true);
}

// All footprints are entered before any item is moved, as the search for a free place must see
// every neighbour. The forbidden cells come last, once the items have their final places.
void GroundManager::UpdateAllNodes() {
    auto items = SceneItems::Live().itemInstances.Values();
    std::erase_if(items, [](const auto& item) { return !item || !TakesCells(*item) || item->IsOffGrid(); });

    instanceNodes = CellMap<int>(Free);
    pathNodesWithWall = CellMap<bool>(true);
    nonplaceableNodes = CellMap<bool>(false);
    paths.WipeCache(false);
    for (const auto& item : items) UpdateBaseItemNodes(item, Action::ADD);
    for (const auto& item : items) BringIntoGrid(*item);

    if (Session::Read<SceneState>().gameMode != Common::GameMode::ATTACK) return;
    UpdateNonplaceableNodes();
    // Needed before the next call, which does nothing while tiles exist.
    RemoveNonPlaceableTiles();
    PlaceNonPlaceableTiles();
}

void GroundManager::BringIntoGrid(BaseItemScript& item) {
    const int size = item.GridSize();
    if (IsInGrid(item.GetPosition(), size, size)) return;
    const Vector3 place = GetFreePositionForItem(size, size);
    // The search returns a corner cell even when nothing is free, so its answer is checked, and an
    // item without a place stays where it is.
    if (!IsPositionplaceable(place, size, size)) return;
    // Must precede SetPosition, or the old cells would stay occupied by this item.
    UpdateBaseItemNodes(&item, Action::REMOVE);
    item.SetPosition(place);
    UpdateBaseItemNodes(&item, Action::ADD);
    item.UpdateConnectedItems();
    item.Save();
}

void GroundManager::UpdateBaseItemNodes(Ref<BaseItemScript> item, Action action) {
    if (!TakesCells(*item)) return;
    const bool isWall = item->Is(KeyBuildingType::Wall);
    for (const Cell cell : Footprint(Truncated(item->GetPosition()), item->GridSize(), item->GridSize())) {
        if (action == Action::ADD) {
            instanceNodes[cell] = item->instanceId;
            // Only walls close a cell to paths; other buildings occupy it but leave it open.
            if (isWall) pathNodesWithWall[cell] = false;
        } else if (instanceNodes[cell] == item->instanceId) {
            // Only cells that still carry this item's id are freed, so where two items overlap,
            // the one entered later keeps its cells.
            instanceNodes[cell] = Free;
            pathNodesWithWall[cell] = true;
        }
    }
    // Paths found earlier may lead around a wall that is now gone.
    if (isWall && action == Action::REMOVE) paths.WipeCache(false);
}

void GroundManager::UpdateNonplaceableNodes() {
    for (const Cell cell : Footprint({}, Side, Side)) {
        if (instanceNodes[cell] == Free || SceneItems::Live().IsPlaceableNode(instanceNodes[cell])) continue;
        // The block of 3 by 3 around an occupied cell: a lone item on (5, 5) marks its eight free
        // neighbours. Occupied cells are left out, as the placement check refuses them anyway.
        for (const Cell beside : Footprint({cell.x - 1, cell.z - 1}, 3, 3))
            if (instanceNodes[beside] == Free) nonplaceableNodes[beside] = true;
    }
}

void GroundManager::PlaceNonPlaceableTiles() {
    if (nonPlaceableTiles) return;
    std::vector<Vector3> places;
    // Moved half a cell to the middle: cell (5, 7) gets its tile at (5.5, 0, 7.5).
    for (const Cell cell : Footprint({}, Side, Side))
        if (nonplaceableNodes[cell]) places.push_back(PositionOf(cell) + Vector3{0.5f, 0, 0.5f});
    nonPlaceableTiles = Object::Create("NonPlaceableTiles", &GetObject());
    const auto tiles = nonPlaceableTiles->Add<SpriteRenderer>(Art::Picture("markers/tile-red"), WorldLayer::Marks);
    tiles->SetTiles(std::move(places));
}

void GroundManager::RemoveNonPlaceableTiles() {
    if (nonPlaceableTiles) nonPlaceableTiles->Destroy();
}

Ref<BaseItemScript> GroundManager::GetItemInPosition(Vector3 position) const {
    // Takes the nearest cell, so 4.6 asks for cell 5. A point off the grid or on a free cell gives
    // an empty Ref.
    const Cell cell = Rounded(position);
    if (!instanceNodes.Contains(cell) || instanceNodes[cell] == Free) return {};
    return SceneItems::Live().itemInstances.Get(instanceNodes[cell]);
}

// Cells held by instanceId count as free, so an item can be shifted by less than its own size.
// Fits has to come first, since Footprint silently drops the cells outside the grid.
bool GroundManager::IsPositionplaceable(Vector3 position, int sizeX, int sizeZ, int instanceId) const {
    const Cell corner = Truncated(position);
    return Fits(corner, sizeX, sizeZ) && std::ranges::all_of(Footprint(corner, sizeX, sizeZ), [&](Cell cell) {
               return instanceNodes[cell] == Free || instanceNodes[cell] == instanceId;
           });
}

bool GroundManager::IsInGrid(Vector3 position, int sizeX, int sizeZ) {
    return Fits(Rounded(position), sizeX, sizeZ);
}

bool GroundManager::IsTroopPlaceable(Vector3 position, int sizeX, int sizeZ) const {
    Log::Debug("Is Placeable:({}, {}, {})", position.x, position.y, position.z);
    const Cell corner = Truncated(position);
    // Asked before the grid, which would refuse these cells for lying outside it. One coordinate
    // in the band is enough.
    if (IsInDeploymentBand(corner.x) || IsInDeploymentBand(corner.z)) return true;
    return IsPositionplaceable(position, sizeX, sizeZ) &&
           std::ranges::none_of(Footprint(corner, sizeX, sizeZ), [&](Cell cell) { return nonplaceableNodes[cell]; });
}

Vector3 GroundManager::GetRandomFreePosition() const {
    std::vector<Cell> cells = Footprint({Margin, Margin}, Side - 2 * Margin, Side - 2 * Margin);
    std::erase_if(cells, [&](Cell cell) { return instanceNodes[cell] != Free; });
    // With no free cell left the middle is returned, even though it is occupied.
    return PositionOf(cells.empty() ? Cell{Middle, Middle} : Random::Pick(cells));
}

Vector3 GroundManager::GetRandomFreePositionForItem(int sizeX, int sizeZ) const {
    const Vector3 tried = PositionOf({Random::Range(0, Side), Random::Range(0, Side)});
    return IsPositionplaceable(tried, sizeX, sizeZ) ? tried : GetFreePositionForItem(sizeX, sizeZ);
}

// Searches outward from the middle in square rings, so the result is the nearest ring with room.
// With a margin the tested area grows on all sides: size 3 and margin 1 test 5 by 5 cells from one
// cell before the candidate. If that fails, the search is repeated without margin, and then the
// last cell is returned unchecked.
Vector3 GroundManager::GetFreePositionForItem(int sizeX, int sizeZ, int margin) const {
    const Vector3 around{float(margin), 0, float(margin)};
    for (int ring = 0; ring < Middle; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                // Skips the inside of the square, which earlier rings have covered.
                if (std::abs(i) != ring && std::abs(j) != ring) continue;
                const Vector3 candidate = PositionOf({Middle + i, Middle + j});
                if (IsPositionplaceable(candidate - around, sizeX + 2 * margin, sizeZ + 2 * margin)) return candidate;
            }
    return margin > 0 ? GetFreePositionForItem(sizeX, sizeZ) : PositionOf({Side - 1, Side - 1});
}

Vector3 GroundManager::GetFreePositionForWall(Vector3 previousWallPos, Vector3 wallBuildDirection) const {
    // A zero vector stands for no previous wall, and the search starts from the middle.
    if (previousWallPos == Vector3{}) return GetFreePositionForItem(1, 1);
    if (wallBuildDirection != Vector3{}) {
        const Vector3 next = previousWallPos + wallBuildDirection;
        if (IsPositionplaceable(next, 1, 1)) return next;
        Log::Debug("Cannot be placed: ({}, {}, {})", next.x, next.y, next.z);
    }
    // When the line cannot go on, the wall turns to a cell beside the last one.
    return GetPositionAroundWall(previousWallPos);
}

Vector3 GroundManager::GetPositionAroundWall(Vector3 previousWallPos) const {
    // The order decides between several free sides: x is tried before z, and forward before back.
    for (const Vector3 step : {Vector3{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}})
        if (IsPositionplaceable(previousWallPos + step, 1, 1)) return previousWallPos + step;
    return GetFreePositionForItem(1, 1);
}

std::optional<SearchParameters> GroundManager::Request(Vector3 startPoint, Vector3 endPoint, bool considerWalls) const {
    // Shared by all searches that ignore walls; every cell in it is open.
    static const CellMap<bool> pathNodesWithoutWall{true};
    const Cell start = Truncated(startPoint);
    // The end is tested for negatives before truncation, which would turn -0.4 into cell 0 and let
    // it pass.
    if (endPoint.x < 0 || endPoint.z < 0 || !Fits(Truncated(endPoint), 1, 1) || !Fits(start, 1, 1)) return {};
    // The start is snapped to its cell, while the end keeps its fraction.
    return SearchParameters{{float(start.x), float(start.z)},
                            {endPoint.x, endPoint.z},
                            considerWalls ? pathNodesWithWall : pathNodesWithoutWall,
                            considerWalls};
}

// Points that Request refuses give an empty path, whose length is 0.
GroundManager::Path GroundManager::GetPath(Vector3 startPoint, Vector3 endPoint, bool considerWalls) const {
    Path path;
    if (const auto request = Request(startPoint, endPoint, considerWalls))
        for (const Cell cell : paths.FindPath(*request)) path.nodes.push_back(PositionOf(cell));
    return path;
}

std::vector<Pathfinding::Node> GroundManager::TracePath(Vector3 startPoint, Vector3 endPoint,
                                                        bool considerWalls) const {
    const auto request = Request(startPoint, endPoint, considerWalls);
    // Goes past paths and its cache and returns the nodes of the search itself.
    return request ? PathFinder::Trace(*request) : std::vector<Pathfinding::Node>{};
}
