/*
 * Runs routines from a shared list of records. Start resumes a routine at once, up to its first
 * wait; a Wait stores the paused frame and its condition in the record, and ResumeDue tests that
 * condition in later frames. Ending, stopping or losing the owner only makes IsRunning false;
 * Sweep or Clear frees the routine later.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/detail/Scheduler.h"

struct RunningRoutine {
    Routine outermost;
    std::shared_ptr<Lifetime> owner;
    std::coroutine_handle<> waiting;
    std::function<bool()> isOver;
    std::int64_t pausedInFrame = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner->IsAlive(); }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& Routines() {
    // Never deleted, so routines still listed at program exit are not destroyed along with other
    // statics.
    static auto* routines = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *routines;
}

} // namespace

void Wait::await_suspend(Routine::Frame frame) {
    // A nested routine shares its caller's record, so `waiting` becomes the innermost frame, which
    // is then resumed directly.
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.isOver = std::move(isOver);
    running.pausedInFrame = Time::Frame();
}

Wait NextFrame() {
    return {[] { return true; }};
}

Wait WaitSeconds(float seconds) {
    // The margin keeps a float such as 0.1f, which is a hair above six frames, from costing a seventh.
    return {[end = Time::Now() + seconds - 1e-4] { return Time::Now() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    const bool holds = condition();
    return {std::move(condition), holds};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    // A routine may stop itself, and a frame must not be destroyed while it executes, so this only
    // sets a flag.
    if (const auto routine = running.lock()) routine->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle Scheduler::Start(Routine routine, std::shared_ptr<Lifetime> owner) {
    if (!owner->IsAlive()) return {};
    // Read before the move below, which empties `routine`.
    const Routine::Frame frame = routine.frame;
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), std::move(owner), frame);
    frame.promise().running = running.get();
    running->pausedInFrame = Time::Frame();
    Routines().push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::Resume(RunningRoutine& running) {
    running.waiting.resume();
    if (!running.outermost.frame.done()) return;
    running.ended = true;
    Guarded([&] { running.outermost.await_resume(); });
}

void Scheduler::StopAllOf(const Lifetime& owner) {
    for (const auto& running : Routines())
        if (running->owner.get() == &owner) running->ended = true;
}

void Scheduler::ResumeDue() {
    // Resumed routines may start others, which grows the list: an index survives reallocation, and
    // the new entries are skipped because they paused in this frame or have ended.
    for (std::size_t index = 0; index < Routines().size(); ++index) {
        RunningRoutine& running = *Routines()[index];
        if (!running.IsRunning() || running.pausedInFrame == Time::Frame()) continue;
        bool due = false;
        if (!Guarded([&] { due = running.isOver(); })) running.ended = true;
        if (due) Resume(running);
    }
}

void Scheduler::Sweep() {
    // Freeing a routine runs its locals' destructors, which may start others: the list must be whole by then.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(Routines(), [&](const auto& running) {
        if (!running->IsRunning()) ended.push_back(running);
        return !running->IsRunning();
    });
}

void Scheduler::Clear() {
    // The list is emptied before its routines are destroyed, so a destructor that starts another
    // finds a valid list.
    std::exchange(Routines(), {});
}
