#include "server/auth/Throttle.h"

namespace server {

bool Throttle::Allows(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    std::erase_if(failures, [now](const auto& entry) { return std::chrono::abs(now - entry.second.last) >= Memory; });
    const auto found = failures.find(key);
    return found == failures.end() || found->second.count < freeFailures || now - found->second.last >= Pause;
}

void Throttle::CountFailure(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    Failures& entry = failures[key];
    entry = {entry.count + 1, now};
}

void Throttle::Forget(const std::string& key) {
    const std::scoped_lock lock(mutex);
    failures.erase(key);
}

} // namespace server
