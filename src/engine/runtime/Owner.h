#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

#include <functional>

/// Something that listeners, routines and late callbacks belong to, and end with. Objects and components are owners; a
/// plain class becomes one by deriving from this, and a static model by holding one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { lifetime->stage = Lifetime::Stage::Freed; }

    /// The owner of what lasts as long as the program.
    static Owner& Program();

    bool IsAlive() const { return lifetime->IsAlive(); }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime; }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = lifetime, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::invocable<Callback&, Args...>
        {
            if (life->IsAlive()) callback(std::forward<Args>(args)...);
        };
    }

    /// Runs the routine up to its first wait. It goes on while this owner lives, shown or hidden.
    RoutineHandle StartRoutine(Routine routine) const;
    /// For a lambda, passed uncalled: its captures are kept for as long as the routine runs.
    RoutineHandle StartRoutine(std::function<Routine()> body) const;
    void StopAllRoutines() const;

    /// Calls once, after some game time; with 0, in the next frame.
    RoutineHandle After(float seconds, std::function<void()> action) const;
    /// Calls after `delay` and then at every `interval`, until stopped.
    RoutineHandle Repeat(float delay, float interval, std::function<void()> action) const;

protected:
    void MarkDestroyed() { lifetime->stage = Lifetime::Stage::Destroyed; }

private:
    std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();
};
