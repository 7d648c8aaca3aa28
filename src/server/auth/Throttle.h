#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/Calendar.h"

namespace server {

/// Slows password guessing. A key gets some free failures; after those it gets one try a minute, until it has been
/// quiet for a quarter of an hour.
class Throttle {
public:
    static constexpr std::chrono::minutes Pause{1};
    static constexpr std::chrono::minutes Memory{15};

    bool Allows(const std::string& key, Instant now, int freeFailures);
    /// Those of the last quarter of an hour, or since the last `Forget`.
    int Failures(const std::string& key, Instant now);
    void CountFailure(const std::string& key, Instant now);
    void Forget(const std::string& key);

private:
    struct Record {
        int count = 0;
        Instant last;
    };

    /// Drops what has been quiet long enough.
    const Record* Find(const std::string& key, Instant now);

    std::mutex mutex;
    std::map<std::string, Record> failures;
};

/// So many of something per key in each period, such as registrations from one address in an hour.
class Quota {
public:
    Quota(int limit, std::chrono::seconds period) : limit(limit), period(period) {}

    /// Whether the key has some of this period's share left.
    bool Allows(const std::string& key, Instant now);
    void Count(const std::string& key, Instant now);

private:
    struct Share {
        Instant start;
        int used = 0;
    };

    Share& ShareOf(const std::string& key, Instant now);

    int limit;
    std::chrono::seconds period;
    std::mutex mutex;
    std::map<std::string, Share> shares;
};

} // namespace server
