#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/Owner.h"

#include <vector>

/// Names one listener of one event, for removing it.
enum class ListenerId : std::uint64_t { None };

/// Calls its listeners at once and in order, over a snapshot: one removed during the dispatch still runs, one added
/// does not. Every listener has an owner and goes with it. A listener may take all of the arguments, or none.
template <class... Args>
class Event {
public:
    /// `listener` is a member function of the owner, or any callable.
    template <class T, class Callable>
    ListenerId Add(T* owner, Callable listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner->IsAlive(); });
        auto call = [owner, listener = std::move(listener)](const Args&... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Callable>) {
                (void)owner;
                if constexpr (std::invocable<Callable&, const Args&...>)
                    listener(args...);
                else
                    listener();
            } else if constexpr (std::invocable<Callable, T*, const Args&...>) {
                (owner->*listener)(args...);
            } else {
                (owner->*listener)();
            }
        };
        listeners.push_back(std::make_shared<Listener>(ListenerId(++lastId), owner->GetLifetime(), std::move(call)));
        return listeners.back()->id;
    }

    /// For static models, whose listeners last as long as the program.
    template <class Callable>
    ListenerId AddForever(Callable listener) {
        return Add(&Owner::Program(), std::move(listener));
    }

    void Remove(ListenerId id) {
        std::erase_if(listeners, [&](const auto& entry) { return entry->id == id; });
    }
    /// Removes every listener of this owner.
    void Remove(const Owner* owner) {
        std::erase_if(listeners, [&](const auto& entry) { return entry->owner == owner->GetLifetime(); });
    }
    void Clear() { listeners.clear(); }

    bool HasListeners() const {
        for (const auto& entry : listeners)
            if (entry->owner->IsAlive()) return true;
        return false;
    }

    void Raise(Args... args) const {
        for (const auto snapshot = listeners; const auto& entry : snapshot)
            if (entry->owner->IsAlive()) Guarded([&] { entry->call(args...); });
    }

private:
    struct Listener {
        ListenerId id;
        std::shared_ptr<Lifetime> owner;
        std::function<void(const Args&...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint64_t lastId = 0;
};
