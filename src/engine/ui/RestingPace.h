#pragma once

#include <cstdint>
#include <functional>

#include "engine/runtime/Component.h"

/// While one of these is on an active object and `allowed` holds, the window shows what moves by itself at a third of
/// the game's rate once nobody has touched it for a second: a sway or a glow looks the same to a child at 20 pictures
/// a second, and the laptop draws a third as much. A press, a drag, a wheel, a key or a move of the camera shows in
/// the next frame, and the full rate holds until the window has been left alone for a second again.
class RestingPace : public Component {
public:
    explicit RestingPace(std::function<bool()> allowed = [] { return true; }) : allowed(std::move(allowed)) {}

    /// Whether a window is resting: some pace is enabled whose `allowed` holds.
    static bool AnyHolds();
    /// Whether what this step shows is seen: on a resting window the pictures of two steps in three are not drawn.
    /// What only shows something may leave its work to the next step that is seen.
    static bool Seen();

    std::function<bool()> allowed;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// When a picture asked for at a step of the game is shown.
class RestingGate {
public:
    static constexpr std::int64_t StepsAPicture = 3;
    /// After a stir, the full rate holds for this long.
    static constexpr std::int64_t StirredSteps = 60;

    /// Something was touched, or the camera moved, at this step.
    void Stir(std::int64_t step) { stirredAt = step; }
    /// Otherwise the picture waits for the next step that shows one.
    bool ShowsAt(std::int64_t step, bool resting) const { return !Rests(step, resting) || step % StepsAPicture == 0; }
    /// Whether the window shows pictures at the resting rate at this step.
    bool Rests(std::int64_t step, bool resting) const { return resting && step - stirredAt >= StirredSteps; }

private:
    std::int64_t stirredAt = 0;
};
