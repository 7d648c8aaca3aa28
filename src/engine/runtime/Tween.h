#pragma once

#include "engine/math/Interpolation.h"
#include "engine/runtime/Routine.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce, OutElastic };

/// Maps progress from 0 to 1 onto the curve, which begins at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

/// Hands `apply` the eased progress now and in every frame, ending on exactly 1; then calls `onComplete`.
/// Await it, or start it on the owner of what it changes.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply, std::function<void()> onComplete = {});

/// The same between two numbers, vectors or colours.
template <class T, class Apply>
Routine Tween(T from, T to, float seconds, Ease ease, Apply apply, std::function<void()> onComplete = {}) {
    const auto between = [=](float t) mutable { apply(t == 1 ? to : LerpUnclamped(from, to, t)); };
    return Tween(seconds, ease, between, std::move(onComplete));
}
