#pragma once

#include <vector>

#include "engine/math/Vector.h"

/// The raw pointer, as the world sees it in this frame. Presses, touches and the wheel arrive only where no UI takes
/// them. Input is latched: every press and every release gets a frame of its own, with the position it happened at.
/// Positions are window pixels from the lower left corner.
namespace Input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Known at all times, also over UI.
Vector2 PointerPosition();
/// The left mouse button, or the first finger down until the last is up. It is held in the frame of the press, and no
/// longer in that of the release.
bool Pressed();
bool Held();
bool Released();
/// In notches; positive away from the player.
float Wheel();
/// Oldest first. A finger that lifts is listed for one last frame.
const std::vector<Touch>& Touches();

} // namespace Input
