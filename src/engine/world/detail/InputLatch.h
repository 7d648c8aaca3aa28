#pragma once

#include <deque>

#include "engine/world/Input.h"

/// Keeps what the pointer does between frames, and hands it to `Input` one change a frame.
class InputLatch {
public:
    struct State {
        Vector2 position;
        bool held = false, pressed = false, released = false;
        float wheel = 0;
        std::vector<Input::Touch> touches;
    };

    static InputLatch& Instance();

    void Move(Vector2 position);
    void SetButton(bool down, Vector2 position);
    void Scroll(float notches, Vector2 position);
    void SetTouches(std::vector<Input::Touch> touches);
    /// Lets go of everything, when the pointer is taken away in mid-gesture.
    void Cancel();

    void NextFrame();
    const State& Current() const { return current; }

private:
    const State& Latest() const { return pending.empty() ? current : pending.back(); }
    /// The state to write a change into; only mere movements share one.
    State& Next(bool isMovement);

    State current;
    std::deque<State> pending;
};
