/*
 * Finds walking paths on the grid and keeps them for later requests. A search first tries the
 * direct line and, when a blocked cell stops it, goes depth-first by the cheapest-looking
 * neighbour, so its path need not be the shortest. Both ways record parents in one node map, from
 * which the path is read backwards. The cache key holds the two ends but not the map, so after a
 * change to the map old paths are served until WipeCache drops them.
 */
#include "sim/grid/PathFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace {

enum class NodeState { Untested, Open, Closed };

struct Node {
    std::optional<Cell> parent;
    /// The cost from the start, along the parents.
    float G = 0;
    NodeState state = NodeState::Untested;
};

constexpr Cell Neighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

Vector2 Location(Cell cell) {
    return {float(cell.x), float(cell.z)};
}

float GetTraversalCost(Cell from, Cell to) {
    return Distance(Location(from), Location(to));
}

int StepToward(int from, int to) {
    return from + (to > from) - (to < from);
}

// Serves one run. It keeps a reference to the request, which must outlive it, and both ends must
// lie on the grid, since the direct line does not check bounds.
class Search {
public:
    explicit Search(const SearchParameters& request)
        : request(request),
          start{int(request.startLocation.x), int(request.startLocation.y)},
          end{int(request.endLocation.x), int(request.endLocation.y)} {}

    /// Every cell that the search has opened or closed, after `Run`.
    std::vector<Pathfinding::Node> Looked(const std::vector<Cell>& path) const {
        std::vector<Pathfinding::Node> looked;
        for (int x = 0; x < CellMap<Node>::Side; ++x) {
            for (int z = 0; z < CellMap<Node>::Side; ++z) {
                const Cell cell{x, z};
                if (nodes[cell].state == NodeState::Untested && !nodes[cell].parent) continue;
                Pathfinding::Node& node = looked.emplace_back(cell, request.map[cell]);
                // Costs are reported in tenths: a straight step is 10, a diagonal one 14.
                node.gCost = int(std::lround(nodes[cell].G * 10));
                node.hCost = int(std::lround(Distance(Location(cell), request.endLocation) * 10));
                node.Parent = nodes[cell].parent;
                // The start is tested by itself because the path leaves it out.
                node.onPath = cell == start || std::ranges::find(path, cell) != path.end();
            }
        }
        return looked;
    }

    std::vector<Cell> Run() {
        std::vector<Cell> path;
        if (start == end || !(WalkDirectLine() || SearchDepthFirst())) return path;
        // The start is closed from the first move and so never gets a parent, which ends this
        // walk.
        for (Cell cell = end; nodes[cell].parent; cell = *nodes[cell].parent) path.push_back(cell);
        std::ranges::reverse(path);
        return path;
    }

private:
    void SetParent(Cell cell, Cell parent) {
        nodes[cell].parent = parent;
        nodes[cell].G = nodes[parent].G + GetTraversalCost(cell, parent);
    }

    /// When it fails, the cells that it passed stay closed to the search.
    bool WalkDirectLine() {
        // Goes diagonally until one axis matches, then straight: from (2, 3) to (5, 4) by way of
        // (3, 4) and (4, 4).
        for (Cell current = start; current != end;) {
            nodes[current].state = NodeState::Closed;
            const Cell next{StepToward(current.x, end.x), StepToward(current.z, end.z)};
            // Set before the test, so the blocked cell has a parent too and shows up in `Looked`
            // although it is still untested.
            SetParent(next, current);
            if (!request.map[next]) return false;
            current = next;
        }
        return true;
    }

    /// The cells still to try are kept in a list of our own, because the search can go as deep as the grid has cells.
    bool SearchDepthFirst() {
        for (std::vector<Cell> pending{start}; !pending.empty();) {
            const Cell current = pending.back();
            pending.pop_back();
            if (current == end) return true;
            nodes[current].state = NodeState::Closed;
            std::vector<Cell> candidates = GetAdjacentWalkableNodes(current);
            SortByCost(candidates);
            // Added in reverse, so that the cheapest candidate is at the back and is tried next,
            // ahead of older pending cells.
            pending.insert(pending.end(), candidates.rbegin(), candidates.rend());
        }
        return false;
    }

    std::vector<Cell> GetAdjacentWalkableNodes(Cell from) {
        std::vector<Cell> candidates;
        for (const Cell step : Neighbours) {
            const Cell cell{from.x + step.x, from.z + step.z};
            if (!nodes.Contains(cell) || !request.map[cell]) continue;
            Node& node = nodes[cell];
            const bool isCheaper = nodes[from].G + GetTraversalCost(cell, from) < node.G;
            // A closed cell keeps its parent, which prevents loops in the chain that `Run`
            // follows. An open cell reached more cheaply is listed again.
            if (node.state == NodeState::Closed || (node.state == NodeState::Open && !isCheaper)) continue;
            SetParent(cell, from);
            node.state = NodeState::Open;
            candidates.push_back(cell);
        }
        return candidates;
    }

    /// Equals keep their order, except among exactly three, where the swaps may reverse them.
    void SortByCost(std::vector<Cell>& cells) const {
        const auto F = [this](Cell cell) { return nodes[cell].G + Distance(Location(cell), request.endLocation); };
        if (cells.size() == 3) {
            // With costs 7, 7 and 5, the second comparison swaps the first 7 with the 5 and so
            // puts it behind the other 7.
            for (const auto& [left, right] : {std::pair{0, 1}, {0, 2}, {1, 2}})
                if (F(cells[left]) > F(cells[right])) std::swap(cells[left], cells[right]);
            return;
        }
        // An insertion sort; upper_bound places each cell after its equals.
        for (auto next = cells.begin(); next != cells.end(); ++next)
            std::rotate(std::ranges::upper_bound(cells.begin(), next, F(*next), {}, F), next, next + 1);
    }

    const SearchParameters& request;
    const Cell start;
    const Cell end;
    CellMap<Node> nodes;
};

} // namespace

const std::vector<Cell>& PathFinder::FindPath(const SearchParameters& request) {
    Cache& cache = request.withWalls ? cachedPathsWithWalls : cachedPathsWithoutWalls;
    const Vector2 start = request.startLocation, end = request.endLocation;
    const auto [entry, isNew] = cache.try_emplace({start.x, start.y, end.x, end.y});
    // An empty result is stored as well, so an end that cannot be reached is not searched for
    // again.
    if (isNew) entry->second = Search(request).Run();
    return entry->second;
}

std::vector<Pathfinding::Node> PathFinder::Trace(const SearchParameters& request) {
    Search search(request);
    // The argument is evaluated first, so the run is complete before `Looked` reads its nodes. The
    // cache is neither read nor filled.
    return search.Looked(search.Run());
}

void PathFinder::WipeCache(bool both) {
    cachedPathsWithWalls.clear();
    if (both) cachedPathsWithoutWalls.clear();
}
