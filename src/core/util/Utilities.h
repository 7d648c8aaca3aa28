#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <string>

class Element;

/// Small helpers that the scene and the windows share.
namespace Utilities {

Ref<Object> CreateInstance(const std::string& templateName, Ref<Object> parent, bool isActive);

/// The angle at B from A round to C, clockwise, in degrees from 0 to 360. 0 when A or C lies on B.
float ClockwiseAngleOf3Points(Vector2 A, Vector2 B, Vector2 C);
/// In pixels, through the camera of the base; the origin while there is none.
Vector2 GetScreenPosition(Vector3 position);
/// A point on the ground within a rectangle of cells.
Vector3 GetRandomPos(int posX, int posZ, int sizeX, int sizeZ);

/// For a field that is being typed into: the text if it could be the start of a decimal number, else "0".
std::string CleanStringForFloat(const std::string& input);
/// The text if it is empty or holds a digit, else "0".
std::string CleanStringForInt(const std::string& input);

/// The description of this device that the dashboard's sign-in takes.
nlohmann::ordered_json GetSystemInfoObject();

} // namespace Utilities

namespace SceneObjectExtensions {

/// Direct children only; theirs keep their own flags.
void SetChildrenActive(Object& object, bool state);

} // namespace SceneObjectExtensions

namespace Brimwold::Utils {

/// Elements that only touch do not overlap.
bool IsOverlapping(const Element& a, const Element& b);

/// The letter of an answer: 0 is "A". "0" for a number that names no character.
std::string ConvertIntToChar(int num);

template <class List>
bool IsArrayContentsTheSame(const List& a, const List& b) {
    return std::ranges::equal(a, b);
}

} // namespace Brimwold::Utils
