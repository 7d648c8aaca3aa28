#pragma once

#include "engine/runtime/Component.h"

/// A pointer in the world that bobs by half a cell, or spins about its upright axis.
class BounceArrow : public Component {
public:
    bool bounce = false;
    /// Of the spin, in degrees a second.
    float speed = 140;

private:
    void Start() override;
    void Update() override;

    float startY = 0;
    float width = 1;
    float degrees = 0;
};
