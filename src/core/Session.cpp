/*
 * Tracks the one live session and, apart from it, the rules for the next, which outlast every
 * sign-out.
 */
#include "core/Session.h"

#include <stdexcept>

namespace {

Session* current = nullptr;
Rules next;

} // namespace

Session::Session(const Rules& rules) : rules(rules) {
    // After a throw here no destructor runs, so the running game stays current.
    if (current) throw std::logic_error("a game is signed in already");
    current = this;
}

Session::~Session() {
    current = nullptr;
}

Session* Session::Current() {
    return current;
}

const Rules& Session::CurrentRules() {
    return current ? current->rules : next;
}

const Rules& Session::NextRules() {
    return next;
}

void Session::SetNextRules(const Rules& rules) {
    next = rules;
}
