#pragma once

#include "engine/runtime/Owner.h"

/// What the HUD asks of reading, which lies above it. The game hands one to the HUD's template as it registers it.
class ReadingDesk : public Owner {
public:
    /// Opens the next question, or the tutorial's while the first part of the tutorial runs.
    virtual void AskForQuestion() const = 0;
    /// In a debug build: a game minute passes, with what a correct answer hands out.
    virtual void AdvanceByDebugClock() const = 0;
};
