#pragma once

#include "engine/runtime/Parts.h"

/// What the game keeps from the start of the program to its end, beside the signed-in game's Session: what the
/// transports and the server models hold for the run, the catalogues, the art that has been downloaded, the saves that
/// were left behind at a sign-out, and the events that the features above hear for the whole run. The game makes one
/// before it registers anything, and drops it last.
///
/// There is one at a time, and Current() finds it for the static models. What a file keeps for the run is a part of
/// it, made when it is first asked for, and the parts go last-made-first while Current() still finds the run. While
/// there is none, nothing is kept: a lookup finds nothing, and an event has nobody to hear it.
class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Empty before the game has made one, and after it has gone.
    static GameRun* Current();

    /// The part of type T, made the first time it is asked for.
    template <class T>
    T& Part() {
        return parts.Get<T>();
    }

    /// The part of type T of the present run; empty while there is none.
    template <class T>
    static T* CurrentPart() {
        GameRun* run = Current();
        return run ? &run->Part<T>() : nullptr;
    }

private:
    Parts parts;
};
