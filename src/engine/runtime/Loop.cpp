/*
 * Drives a frame as a fixed sequence of steps, with the posted callbacks and frame events held in
 * one state that is never deleted.
 */
#include "engine/runtime/Loop.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/detail/Lifecycle.h"
#include "engine/runtime/detail/Scheduler.h"

#include <atomic>

namespace {

struct LoopState {
    std::vector<std::function<void()>> posted;
    Event<> beforeFrame;
    Event<> afterFrame;
};

LoopState& State() {
    static auto* state = new LoopState;
    return *state;
}

std::atomic<int> busyCount = 0;

void RunPosted() {
    // A chain of promises settles in one gap; the bound keeps a callback that posts itself from freezing the game.
    constexpr int MaxRounds = 64;
    // Each round takes the whole list out first, so a callback may post without disturbing the
    // iteration; what it posts runs in the next round, or in the next Step after 64 rounds.
    for (int round = 0; round < MaxRounds && !State().posted.empty(); ++round)
        for (const auto& callback : std::exchange(State().posted, {})) Guarded(callback);
}

} // namespace

void Loop::Step() {
    RunPosted();
    Time::AdvanceFrame();
    BeforeFrame().Raise();
    Lifecycle::StartNewComponents();
    Lifecycle::Update();
    Scheduler::ResumeDue();
    // Repeated so that components added during Update or by a routine start before LateUpdate.
    Lifecycle::StartNewComponents();
    Lifecycle::LateUpdate();
    AfterFrame().Raise();
    Scheduler::Sweep();
    // Last, since whatever was destroyed during the frame must stay usable until here.
    Lifecycle::FreeDestroyed();
}

void Loop::Post(std::function<void()> callback) {
    State().posted.push_back(std::move(callback));
}

Event<>& Loop::BeforeFrame() {
    return State().beforeFrame;
}

Event<>& Loop::AfterFrame() {
    return State().afterFrame;
}

Loop::Busy::Busy() {
    ++busyCount;
}

Loop::Busy::~Busy() {
    --busyCount;
}

int Loop::Busy::Count() {
    return busyCount;
}

void Loop::Shutdown() {
    Object::Root().DestroyChildren();
    Scheduler::Clear();
    std::exchange(State().posted, {});
    Lifecycle::FreeDestroyed();
}
