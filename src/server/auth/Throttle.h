#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/Calendar.h"

namespace server {

/// Slows password guessing. A name, or a client's address, gets some free failures; after those it gets one try a
/// minute, until it has been quiet for a quarter of an hour.
class Throttle {
public:
    static constexpr std::chrono::minutes Pause{1};
    static constexpr std::chrono::minutes Memory{15};

    explicit Throttle(int freeFailures) : freeFailures(freeFailures) {}

    bool Allows(const std::string& key, Instant now);
    void CountFailure(const std::string& key, Instant now);
    void Forget(const std::string& key);

private:
    struct Failures {
        int count = 0;
        Instant last;
    };

    int freeFailures;
    std::mutex mutex;
    std::map<std::string, Failures> failures;
};

} // namespace server
