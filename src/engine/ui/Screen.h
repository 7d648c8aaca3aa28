#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"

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

/// Whether a press on this pixel would go to a window and not to the world.
bool IsOverUi(Vector2 pixel);

} // namespace Screen
