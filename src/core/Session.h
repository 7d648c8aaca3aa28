#pragma once

#include "core/GameEvents.h"
#include "core/Rules.h"
#include "engine/runtime/Parts.h"

/// The signed-in game. The sign-in makes one and the sign-out drops it, and with it every listener of its events. It
/// plays by the rules it is made with: those that the version documents had set at sign-in. A document that comes
/// later is for the next sign-in.
///
/// There is one at a time, and Current() finds it for the game's static models, which have nothing to hold it in. What
/// a model keeps for the signed-in game is a part of it: made when it is first asked for, and dropped with the rest.
class Session {
public:
    explicit Session(const Rules& rules = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Empty while nobody is signed in.
    static Session* Current();
    /// The rules of the signed-in game; while there is none, NextRules().
    static const Rules& CurrentRules();
    /// What the next sign-in plays by: the built-in rules, as the version documents so far have changed them.
    static const Rules& NextRules();
    static void SetNextRules(const Rules& rules);

    /// The part of type T, made the first time it is asked for.
    template <class T>
    T& Part() {
        return parts.Get<T>();
    }

    /// The part of type T of the signed-in game; empty while nobody is signed in.
    template <class T>
    static T* CurrentPart() {
        Session* session = Current();
        return session ? &session->Part<T>() : nullptr;
    }

    /// The part of type T of the signed-in game, or what a new game starts with while nobody is signed in.
    template <class T>
    static const T& Read() {
        static const T fresh{};
        const T* part = CurrentPart<T>();
        return part ? *part : fresh;
    }

    GameEvents events;
    const Rules rules;

private:
    /// Last, so that the parts go before the events that they may listen to.
    Parts parts;
};
