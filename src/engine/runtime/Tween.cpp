/*
 * Maps progress through Qt's easing curves and plays them frame by frame in a routine.
 */
#include "engine/runtime/Tween.h"

#include "engine/runtime/Time.h"

#include <QEasingCurve>

float Eased(Ease ease, float progress) {
    using enum QEasingCurve::Type;
    // Indexed by the value of Ease, so both must keep the same order.
    static const std::array<QEasingCurve, 10> curves{Linear,    InQuad, OutQuad, InOutQuad, OutCubic,
                                                     InOutSine, InBack, OutBack, OutBounce, OutElastic};
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    return float(curves.at(std::size_t(ease)).valueForProgress(progress));
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply, std::function<void()> onComplete) {
    // 0.25 s gives 15 frames; a length that rounds to zero or less skips the loop and applies 1 at
    // once.
    const long frames = std::lround(seconds * Time::FramesPerSecond);
    for (long frame = 0; frame < frames; ++frame) {
        apply(Eased(ease, float(frame) / float(frames)));
        co_await NextFrame();
    }
    apply(1);
    if (onComplete) onComplete();
}
