/*
 * Starts routines on an owner's behalf, and turns delayed and repeated callbacks into routines
 * too. All of them reach Scheduler::Start with the owner's shared Lifetime, by which
 * StopAllRoutines later picks them out.
 */
#include "engine/runtime/Owner.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/detail/Scheduler.h"

#include <boost/core/demangle.hpp>

namespace {

// The callable is a parameter, so it lives in this coroutine's frame and its captures outlast
// every wait of the routine it returns.
Routine RunKept(std::function<Routine()> body) {
    co_await body();
}

Routine RunAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

Routine RunRepeatedly(float delay, float interval, std::function<void()> action) {
    // With delay 2 and interval 5 the action runs after about 2, 7 and 12 seconds. Guarded keeps
    // one that throws a std::exception from ending the repetition.
    for (co_await WaitSeconds(delay);; co_await WaitSeconds(interval)) Guarded(action);
}

} // namespace

void ThrowEmptyRef(bool wasSet, const std::type_info& handle) {
    throw std::logic_error(fmt::format("{} was used {}", boost::core::demangle(handle.name()),
                                       wasSet ? "after its target was destroyed" : "while empty"));
}

Owner& Owner::Program() {
    static auto* program = new Owner;
    return *program;
}

RoutineHandle Owner::StartRoutine(Routine routine) const {
    return Scheduler::Start(std::move(routine), lifetime);
}

RoutineHandle Owner::StartRoutine(std::function<Routine()> body) const {
    return StartRoutine(RunKept(std::move(body)));
}

void Owner::StopAllRoutines() const {
    Scheduler::StopAllOf(*lifetime);
}

RoutineHandle Owner::After(float seconds, std::function<void()> action) const {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

RoutineHandle Owner::Repeat(float delay, float interval, std::function<void()> action) const {
    return StartRoutine(RunRepeatedly(delay, interval, std::move(action)));
}
