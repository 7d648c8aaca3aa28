/*
 * Advances a time value in either direction while running; only a countdown ends by itself.
 */
#include "core/util/Timer.h"

namespace Brimwold {

void Timer::Start(float timeToCount, bool countdown) {
    currentTime = countdown ? timeToCount : 0;
    isCountdown = countdown;
    running = true;
}

float Timer::Update(float time) {
    if (!running) return currentTime;
    currentTime += isCountdown ? -time : time;
    if (isCountdown && currentTime <= 0) {
        // Resetting comes before the callback, since afterwards it would wipe out a Start() made
        // there.
        Reset();
        if (OnTimerEnd) OnTimerEnd();
    }
    return currentTime;
}

void Timer::Reset() {
    currentTime = 0;
    isCountdown = false;
    running = false;
}

} // namespace Brimwold
