#pragma once

#include "engine/math/Vector.h"
#include "scene/grid/CellMap.h"

#include <array>
#include <map>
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

/// Finds a way across the grid. It tries the direct line, and when that is blocked searches depth first, always taking
/// the most promising neighbour. The first way found is the answer, though it need not be the shortest: replays depend
/// on troops choosing exactly these ways. Every answer is remembered until the cache is wiped, or the finder dropped;
/// each battle has a finder of its own.
class PathFinder {
public:
    /// The cells after the start, up to and including the end; empty when there is no way. Valid until the next wipe.
    const std::vector<Cell>& FindPath(const SearchParameters& request);
    /// Forgets the paths around walls, and with `both` those through them too.
    void WipeCache(bool both);

private:
    using Cache = std::map<std::array<float, 4>, std::vector<Cell>>;

    Cache cachedPathsWithWalls;
    Cache cachedPathsWithoutWalls;
};
