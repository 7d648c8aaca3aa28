/*
 * Counts failures and uses per key in memory, under a mutex in each object; stale entries are
 * dropped on lookup, so no timer is needed.
 */
#include "server/auth/Throttle.h"

namespace server {

// The caller must hold the mutex. Taking abs also drops entries dated far ahead, as after the
// clock is set back.
const Throttle::Record* Throttle::Find(const std::string& key, Instant now) {
    std::erase_if(failures, [now](const auto& entry) { return std::chrono::abs(now - entry.second.last) >= Memory; });
    const auto found = failures.find(key);
    return found == failures.end() ? nullptr : &found->second;
}

bool Throttle::Allows(const std::string& key, Instant now, int freeFailures) {
    const std::scoped_lock lock(mutex);
    const Record* found = Find(key, now);
    // With 5 free failures, a count of 4 passes; at 5 the last failure must be at least a minute
    // old.
    return !found || found->count < freeFailures || now - found->last >= Pause;
}

int Throttle::Failures(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    const Record* found = Find(key, now);
    return found ? found->count : 0;
}

void Throttle::CountFailure(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    Record& entry = failures[key];
    entry = {entry.count + 1, now};
}

void Throttle::Forget(const std::string& key) {
    const std::scoped_lock lock(mutex);
    failures.erase(key);
}

// A period runs from the key's first lookup, not from the full hour. The caller must hold the
// mutex while it uses the reference.
Quota::Share& Quota::ShareOf(const std::string& key, Instant now) {
    std::erase_if(shares, [&](const auto& entry) { return std::chrono::abs(now - entry.second.start) >= period; });
    return shares.try_emplace(key, Share{now}).first->second;
}

bool Quota::Allows(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    return ShareOf(key, now).used < limit;
}

void Quota::Count(const std::string& key, Instant now) {
    const std::scoped_lock lock(mutex);
    ++ShareOf(key, now).used;
}

} // namespace server
