#pragma once

#include "engine/runtime/Component.h"

/// The lists behind the per-frame hooks of components, and of what waits to be freed at the frame's end.
class Lifecycle {
public:
    static void QueueStart(Component& component);
    static void FreeLater(std::unique_ptr<Owner> destroyed);

    static void StartNewComponents();
    static void Update();
    static void LateUpdate();
    static void FreeDestroyed();
};
