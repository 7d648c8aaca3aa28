#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <vector>

/// Where units stand and walk on the base's grid, for the battle and for the walkers of the scene alike.
namespace GridRules {

/// The points from which attackers strike a footprint.
std::vector<Vector3> OuterCells(Vector3 corner, int size);
/// For a unit beside the grid, the point of the grid's edge that it walks to first.
std::optional<Vector3> EdgeOfGrid(Vector3 from);
/// Whether a troop goes round the walls, given the lengths of the two paths.
bool TakesWayAround(float aroundWalls, float throughWalls);

} // namespace GridRules
