/*
 * Answers small geometric questions about footprints, the grid's edge and detours, from the
 * arguments alone.
 */
#include "sim/grid/GridRules.h"

#include "sim/grid/CellMap.h"

std::vector<Vector3> GridRules::OuterCells(Vector3 corner, int size) {
    std::vector<Vector3> cells;
    if (size <= 1) {
        for (const auto& [x, z] : {Cell{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}})
            cells.push_back({corner.x + float(x), 0, corner.z + float(z)});
        return cells;
    }
    // Walks the corner points of the cells, not the cells, so size 3 runs from 0 to 3 and yields
    // 12 border points.
    for (int x = 0; x <= size; ++x)
        for (int z = 0; z <= size; ++z)
            if (x == 0 || x == size || z == 0 || z == size) cells.push_back(corner + Vector3{float(x), 0, float(z)});
    return cells;
}

// Moves one axis per call: (-2, 20) gives (0, 20). A point already within 0 to 43 gives nothing.
std::optional<Vector3> GridRules::EdgeOfGrid(Vector3 from) {
    constexpr float Last = CellMap<int>::Side - 1;
    Vector3 edge{from.x, 0, from.z};
    if (from.x < 0)
        edge.x = 0;
    else if (from.z < 0)
        edge.z = 0;
    else if (from.x > Last)
        edge.x = Last;
    else if (from.z > Last)
        edge.z = Last;
    else
        return std::nullopt;
    return edge;
}

bool GridRules::TakesWayAround(float aroundWalls, float throughWalls) {
    constexpr float LongestDetour = 8;
    const float detour = aroundWalls - throughWalls;
    // Lengths of 20 and 14 make a detour of 6 and are accepted; 23 and 14 are not, nor are equal
    // lengths.
    return detour > 0 && detour <= LongestDetour;
}
