#pragma once

#include "engine/runtime/Event.h"

/// One frame of the game, and the gap between two frames in which answers arrive. Everything runs on one thread.
///
/// A frame is: posted callbacks; BeforeFrame; Start of new components; Update; routines; LateUpdate; AfterFrame; and
/// the freeing of what was destroyed.
namespace Loop {

void Step();

/// Runs the callback before the next frame, never inside this call. This is how devices hand their answers over.
void Post(std::function<void()> callback);

Event<>& BeforeFrame();
Event<>& AfterFrame();

/// Held by a device while it waits for something that takes real time, such as a request. On virtual time the next
/// frame waits for these, so that a slow machine plays the same game as a fast one.
class Busy {
public:
    Busy();
    Busy(const Busy&) : Busy() {}
    Busy& operator=(const Busy&) = default;
    ~Busy();

    static int Count();
};

/// Destroys every object and drops every routine and posted callback, at the program's end.
void Shutdown();

} // namespace Loop
