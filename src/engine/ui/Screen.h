#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"

#include <cstdint>

/// The game's window. Windows are laid out on a canvas that is scaled to fill it and is never smaller than 1920 x 1080.
/// Pixels and canvas units both count from the lower left corner.
namespace Screen {

constexpr Vector2 MinCanvasSize{1920, 1080};

/// In pixels.
Vector2 Size();
/// Pixels to a canvas unit.
float CanvasScale();
Vector2 CanvasSize();
Event<>& OnResized();
/// The pictures that the window has put on the screen so far. A window without a screen, as in tests, counts one at
/// every step, as if each step were shown.
std::int64_t PicturesShown();

/// Whether a press on this pixel would go to a window and not to the world.
bool IsOverUi(Vector2 pixel);

} // namespace Screen
