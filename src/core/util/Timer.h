#pragma once

#include <functional>

namespace Brimwold {

/// A stopwatch or a countdown that its owner advances by hand, once a frame.
class Timer {
public:
    explicit Timer(std::function<void()> onEnd = {}) : OnTimerEnd(std::move(onEnd)) {}

    /// Counts down from `timeToCount`, or up from 0.
    void Start(float timeToCount, bool countdown);
    /// Advances by `time` seconds and returns CurrentTime().
    float Update(float time);
    /// Mind the sense: false halts the timer where it is, true lets it run on.
    void Pause(bool active) { running = active; }
    void Reset();

    /// The seconds counted so far, or those left in a countdown.
    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float time) { currentTime = time; }

    /// Runs when a countdown reaches zero. The timer has stopped by then, so it may be started again from here.
    std::function<void()> OnTimerEnd;

private:
    float currentTime = 0;
    bool isCountdown = false;
    bool running = false;
};

} // namespace Brimwold
