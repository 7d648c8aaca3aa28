#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"
#include "sim/grid/GridRules.h"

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
using GridRules::EdgeOfGrid;
using GridRules::OuterCells;
using GridRules::TakesWayAround;

/// What a mine yields in one step of the game clock.
int Yield(float ratePerHour, int minutes);
/// The animation of a store that is so full, from 0 to 1.
const char* StorageFill(float fraction);

} // namespace ItemRules
