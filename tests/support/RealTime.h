#pragma once

#include "engine/runtime/Loop.h"
#include "engine/ui/HostWindow.h"

#include <chrono>
#include <functional>
#include <thread>

/// A headless window that is stepped on the machine's own time, for tests of the devices themselves: sockets, sound and
/// video do not follow a virtual clock.
class RealTime {
public:
    /// False when the condition still does not hold after a limit that only a broken test reaches.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        using namespace std::chrono;
        for (const auto limit = steady_clock::now() + 60s; !condition(); std::this_thread::sleep_for(1ms)) {
            if (steady_clock::now() > limit) return false;
            window.ProcessEvents();
            window.Step();
        }
        return true;
    }

    /// Until no device is waiting, and what they answered has been delivered.
    [[nodiscard]] bool Settle() {
        const bool settled = Until([] { return Loop::Busy::Count() == 0; });
        window.Step();
        return settled;
    }

private:
    HostWindow window{{.headless = true}};
};
