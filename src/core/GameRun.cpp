/*
 * Tracks the one live GameRun through a pointer that its constructor sets and its destructor
 * clears.
 */
#include "core/GameRun.h"

#include <stdexcept>

namespace {

GameRun* current = nullptr;

} // namespace

GameRun::GameRun() {
    // Throws before `current` is touched, so the run that already exists stays the current one.
    if (current) throw std::logic_error("the game is running already");
    current = this;
}

GameRun::~GameRun() {
    current = nullptr;
}

GameRun* GameRun::Current() {
    return current;
}
