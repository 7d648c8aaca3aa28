#pragma once

#include "engine/runtime/Log.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

/// A cache of things that take a while to fetch. Whoever asks while a thing is on its way waits for that same fetch. A
/// failure gives everyone null and is not remembered. An answer that comes after the cache has gone is dropped.
template <class T>
class FetchOnce {
public:
    FetchOnce() = default;
    FetchOnce(const FetchOnce&) = delete;
    FetchOnce& operator=(const FetchOnce&) = delete;

    using Value = std::shared_ptr<const T>;
    using Callback = std::function<void(const Value&)>;

    /// Calls `fetch` unless the thing is here or on its way; `fetch` must call what it is given exactly once.
    void Get(const std::string& key, Callback callback, const std::function<void(Callback)>& fetch) {
        if (const auto value = Find(key)) return callback(value);
        auto& queue = waiting[key];
        queue.push_back(std::move(callback));
        if (queue.size() == 1)
            fetch([this, alive = std::weak_ptr(alive), key](const Value& value) {
                if (alive.lock()) Deliver(key, value);
            });
    }

    Value Find(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : found->second;
    }

    void Put(const std::string& key, Value value) { values[key] = std::move(value); }

private:
    void Deliver(const std::string& key, const Value& value) {
        if (value) Put(key, value);
        const auto queue = waiting.extract(key);
        for (const auto& callback : queue.mapped()) Guarded([&] { callback(value); });
    }

    std::unordered_map<std::string, Value> values;
    std::unordered_map<std::string, std::vector<Callback>> waiting;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>();
};
