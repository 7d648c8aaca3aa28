/*
 * Counts frames and derives game time from the count, so it moves only through AdvanceFrame; the
 * virtual clocks are built on it.
 */
#include "engine/runtime/Time.h"

#include <atomic>

namespace {

using WallClock = std::chrono::system_clock;

std::atomic<std::int64_t> frame = 0;
std::atomic<bool> isVirtual = false;
std::atomic<WallClock::time_point> virtualStart;
const auto realStart = std::chrono::steady_clock::now();

WallClock::duration GameTime() {
    return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(Time::Now()));
}

} // namespace

std::int64_t Time::Frame() {
    return frame;
}

double Time::Now() {
    return double(frame) / FramesPerSecond;
}

float Time::RealSinceStartup() {
    return isVirtual ? float(Now())
                     : std::chrono::duration<float>(std::chrono::steady_clock::now() - realStart).count();
}

WallClock::time_point Time::Wall() {
    return isVirtual ? virtualStart.load() + GameTime() : WallClock::now();
}

void Time::SetVirtualWall(WallClock::time_point now) {
    // Game time already passed is taken off, since Wall() adds it back: at frame 120 the start is
    // `now` minus 2 s. The flag is set last, so a thread that sees it also sees a start.
    virtualStart = now - GameTime();
    isVirtual = true;
}

bool Time::IsVirtual() {
    return isVirtual;
}

void Time::AdvanceFrame() {
    ++frame;
}
