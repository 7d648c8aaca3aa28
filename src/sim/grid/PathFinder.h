#pragma once

#include "engine/math/Vector.h"
#include "sim/grid/CellMap.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

/// One request for a path. The y of a location is the grid's z; both locations must lie in the grid.
struct SearchParameters {
    Vector2 startLocation;
    Vector2 endLocation;
    /// True where a cell can be walked on.
    const CellMap<bool>& map;
    /// Which of the two caches the result belongs to.
    bool withWalls = false;
};

namespace Pathfinding {

/// A cell that a search looked at, and what the search knew of it when it ended. Costs are in tenths of a cell.
class Node {
public:
    /// From the start, along the parents.
    int gCost = 0;
    /// The straight distance that is left to the end.
    int hCost = 0;

    Node(Cell cell, bool walkable)
        : _worldPosition{float(cell.x), 0, float(cell.z)}, _cellPosition(cell), _isWalkable(walkable) {}

    int fCost() const { return gCost + hCost; }
    Vector3 WorldPosition() const { return _worldPosition; }
    Cell CellPosition() const { return _cellPosition; }
    bool IsWalkable() const { return _isWalkable; }
    /// The cell it was reached from; none for the start.
    std::optional<Cell> Parent;
    /// On the way that the search answered.
    bool onPath = false;

private:
    Vector3 _worldPosition;
    Cell _cellPosition;
    bool _isWalkable;
};

} // namespace Pathfinding

/// Finds a way across the grid. It tries the direct line, and when that is blocked searches depth first, always taking
/// the most promising neighbour. The first way found is the answer, though it need not be the shortest: replays depend
/// on troops choosing exactly these ways. Every answer is remembered until the cache is wiped, or the finder dropped;
/// each battle has a finder of its own.
class PathFinder {
public:
    /// The cells after the start, up to and including the end; empty when there is no way. Valid until the next wipe.
    const std::vector<Cell>& FindPath(const SearchParameters& request);
    /// Searches afresh, as `FindPath` would, and tells every cell that the search looked at, in the order of the grid.
    /// Nothing is remembered, so the answers of `FindPath` stay as they were.
    static std::vector<Pathfinding::Node> Trace(const SearchParameters& request);
    /// Forgets the paths around walls, and with `both` those through them too.
    void WipeCache(bool both);

private:
    using Cache = std::map<std::array<float, 4>, std::vector<Cell>>;

    Cache cachedPathsWithWalls;
    Cache cachedPathsWithoutWalls;
};
