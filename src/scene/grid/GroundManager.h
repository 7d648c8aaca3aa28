#pragma once

#include "engine/runtime/Component.h"
#include "sim/grid/CellMap.h"
#include "sim/grid/PathFinder.h"

#include <vector>

class BaseItemScript;

/// The 44 x 44 grid of the base on screen: which item stands on each cell, where walls block the way, and where troops
/// may not be dropped in a battle. A cell is one world unit, and an item's position is its minimum corner.
class GroundManager : public Component {
public:
    enum class Action { ADD, REMOVE };

    struct Path {
        /// In walking order, without the cell that the walker starts on.
        std::vector<Vector3> nodes;

        float GetDistanceAlongPath() const;
    };

    static constexpr int nodeWidth = CellMap<int>::Side;
    static constexpr int nodeHeight = CellMap<int>::Side;
    /// The instance id of a free cell.
    static constexpr int Free = -1;

    static inline Ref<GroundManager> instance;

    /// Rebuilds the grid from the placed items, and finds a place for any that was stored outside it. In a battle it
    /// also shows the red tiles.
    void UpdateAllNodes();
    void UpdateBaseItemNodes(Ref<BaseItemScript> item, Action action);
    void PlaceNonPlaceableTiles();
    void RemoveNonPlaceableTiles();

    Ref<BaseItemScript> GetItemInPosition(Vector3 position) const;
    /// Whether every cell of the footprint is in the grid, and free or held by `instanceId`.
    bool IsPositionplaceable(Vector3 position, int sizeX, int sizeZ, int instanceId = Free) const;
    static bool IsInGrid(Vector3 position, int sizeX, int sizeZ);
    bool IsTroopPlaceable(Vector3 position, int sizeX, int sizeZ) const;

    /// A free cell away from the edge; the middle of the grid when there is none.
    Vector3 GetRandomFreePosition() const;
    Vector3 GetRandomFreePositionForItem(int sizeX, int sizeZ) const;
    /// The free place nearest to the middle. On a full base it gives the far corner, where the item may not fit.
    /// The free place nearest the middle; with a `margin`, only one with so many free cells all round it.
    Vector3 GetFreePositionForItem(int sizeX, int sizeZ, int margin = 0) const;
    Vector3 GetFreePositionForWall(Vector3 previousWallPos, Vector3 wallBuildDirection) const;
    Vector3 GetPositionAroundWall(Vector3 previousWallPos) const;

    /// Empty when either point lies outside the grid.
    Path GetPath(Vector3 startPoint, Vector3 endPoint, bool considerWalls) const;
    /// What the search for that path looks at, for the developers' overlay; empty where `GetPath` would be.
    std::vector<Pathfinding::Node> TracePath(Vector3 startPoint, Vector3 endPoint, bool considerWalls) const;
    /// Forgets every path found so far.
    void WipePaths() { paths.WipeCache(true); }

private:
    void OnAttach() override;
    void OnDestroy() override;
    /// The search between the two points; none when either lies outside the grid.
    std::optional<SearchParameters> Request(Vector3 startPoint, Vector3 endPoint, bool considerWalls) const;
    void UpdateNonplaceableNodes();
    void BringIntoGrid(BaseItemScript& item);

    CellMap<int> instanceNodes{Free};
    CellMap<bool> pathNodesWithWall{true};
    CellMap<bool> nonplaceableNodes{false};
    Ref<Object> nonPlaceableTiles;
    mutable PathFinder paths;
};
