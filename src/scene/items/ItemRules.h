#pragma once

#include "core/Common.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

/// The arithmetic of items, apart from any scene.
namespace ItemRules {

/// The angle runs clockwise on the screen from the grid's -z, in degrees, and is not wrapped.
Common::Direction DirectionOfAngle(float angle);
/// That angle for a line on the ground.
float AngleOf(Vector3 from, Vector3 to);
bool FacesLeft(Common::Direction direction);
bool FacesAway(Common::Direction direction);

/// The cells along a footprint's +x and +z edges, or with `back` its -x and -z edges, and last the corner between them.
/// Cells off the grid are left out.
std::vector<Vector3> FrontCells(Vector3 corner, int size, bool back);
/// The points from which attackers strike a footprint.
std::vector<Vector3> OuterCells(Vector3 corner, int size);
/// For a unit beside the grid, the point of the grid's edge that it walks to first.
std::optional<Vector3> EdgeOfGrid(Vector3 from);
/// Whether a troop goes round the walls, given the lengths of the two paths.
bool TakesWayAround(float aroundWalls, float throughWalls);

/// What a mine yields in one step of the game clock.
int Yield(float ratePerHour, int minutes);
/// The animation of a store that is so full, from 0 to 1.
const char* StorageFill(float fraction);

} // namespace ItemRules
