/*
 * Steps the angle by frame time, so the turn takes 36 seconds at any frame rate.
 */
#pragma once

#include "engine/runtime/Time.h"
#include "engine/ui/Element.h"

/// Turns a glow slowly clockwise.
class RotateGlowScript : public Element {
    static constexpr float DegreesPerSecond = -10;

    void Update() override {
        // The remainder keeps its sign, so the angle stays above -360 and at most 0.
        degrees = std::fmod(degrees + DegreesPerSecond * Time::Delta, 360.f);
        SetRotation(degrees);
    }

    float degrees = 0;
};
