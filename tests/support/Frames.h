#pragma once

#include "engine/runtime/Loop.h"
#include "engine/runtime/Time.h"

/// Frames with no window and no devices. Tests that need either step through a Driver.
inline void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Loop::Step();
}

inline void StepSeconds(float seconds) {
    StepFrames(int(std::lround(seconds * Time::FramesPerSecond)));
}
