/*
 * Queues pointer changes as complete states and hands them out one per frame, so that a press and
 * a release between two frames are both seen. Incoming events edit the state that `Next` returns.
 * `NextFrame` then makes the oldest queued state current, and the `Input` functions read that one.
 */
#include "engine/world/Input.h"

#include "engine/world/detail/InputLatch.h"

namespace {

using Input::Touch;
using Input::TouchPhase;

bool BeginsOrEnds(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
}

/// The same state one frame later.
InputLatch::State Settled(InputLatch::State state) {
    // Presses, releases and wheel turns last one frame, while the position and `held` carry over.
    state.pressed = state.released = false;
    state.wheel = 0;
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    return state;
}

void Hold(InputLatch::State& state, bool down) {
    state.pressed = down && !state.held;
    state.released = !down && state.held;
    state.held = down;
}

} // namespace

InputLatch& InputLatch::Instance() {
    static auto* latch = new InputLatch;
    return *latch;
}

InputLatch::State& InputLatch::Next(bool isMovement) {
    const State& latest = Latest();
    // Movements merge into the newest queued state unless it holds a press, a release or a touch
    // that begins or ends, whose position must survive. Press, move, move, release thus takes
    // three frames.
    if (pending.empty() || !isMovement || latest.pressed || latest.released ||
        std::ranges::any_of(latest.touches, BeginsOrEnds))
        pending.push_back(Settled(latest));
    return pending.back();
}

void InputLatch::Move(Vector2 position) {
    if (position != Latest().position) Next(true).position = position;
}

void InputLatch::SetButton(bool down, Vector2 position) {
    if (down == Latest().held) return;
    State& state = Next(false);
    state.position = position;
    Hold(state, down);
}

void InputLatch::Scroll(float notches, Vector2 position) {
    State& state = Next(true);
    state.position = position;
    // Turns that merge into one state add up: two events of one notch read as 2.
    state.wheel += notches;
}

void InputLatch::SetTouches(std::vector<Touch> touches) {
    if (touches.empty()) return;
    State& state = Next(std::ranges::none_of(touches, BeginsOrEnds));
    for (const Touch& touch : touches) {
        // Fingers missing from this report stay in the list, so a lift has to be reported as
        // `Ended`.
        auto known = std::ranges::find(state.touches, touch.id, &Touch::id);
        if (known != state.touches.end())
            *known = touch;
        else
            state.touches.push_back(touch);
    }
    // The pointer follows the oldest finger, including in the frame in which it lifts.
    state.position = state.touches.front().position;
    // A second finger causes no new press, and lifting one of two no release, because `held` does
    // not change.
    Hold(state, std::ranges::any_of(state.touches, [](const Touch& t) { return t.phase != TouchPhase::Ended; }));
}

void InputLatch::Cancel() {
    // Otherwise the world gets an ordinary release at the last known position.
    if (!Latest().held) return;
    State& state = Next(false);
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Ended;
    Hold(state, false);
}

void InputLatch::NextFrame() {
    // With nothing queued, the current state is repeated without its one-frame events.
    current = pending.empty() ? Settled(std::move(current)) : std::move(pending.front());
    if (!pending.empty()) pending.pop_front();
}

Vector2 Input::PointerPosition() {
    return InputLatch::Instance().Current().position;
}

bool Input::Pressed() {
    return InputLatch::Instance().Current().pressed;
}

bool Input::Held() {
    return InputLatch::Instance().Current().held;
}

bool Input::Released() {
    return InputLatch::Instance().Current().released;
}

float Input::Wheel() {
    return InputLatch::Instance().Current().wheel;
}

const std::vector<Touch>& Input::Touches() {
    return InputLatch::Instance().Current().touches;
}
