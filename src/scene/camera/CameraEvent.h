#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"

class BaseItemScript;

/// What the pointer did on the base: where on the ground, and to which item.
struct CameraEvent {
    Vector3 point{};
    Ref<BaseItemScript> baseItem{};
};
