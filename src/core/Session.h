#pragma once

#include "core/GameEvents.h"
#include "core/Rules.h"

/// The signed-in game. The sign-in makes one and the sign-out drops it, and with it every listener of its events. It
/// plays by the rules it is made with: those that the version documents had set at sign-in. A document that comes
/// later is for the next sign-in.
///
/// There is one at a time, and Current() finds it for the game's static models, which have nothing to hold it in.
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

    GameEvents events;
    const Rules rules;
};
