#pragma once

#include "records/Common.h"

#include <array>

/// One illustrated step of a help topic. Its picture is put together from the game's own art, so that what the child
/// sees here is what they will find on the base.
struct Step {
    const char* directions = "";
    /// The subject, of which there is one: a building or a figure by its catalogue id, an icon, or a likeness of a
    /// button, as StepCard.qml names them.
    int building = -1;
    int troop = -1;
    const char* icon = "";
    const char* button = "";
    /// An icon in a bubble beside the subject.
    const char* bubble = "";
    /// A hand taps the subject.
    bool tap = false;
};

struct StepSet {
    const char* title = "";
    std::array<Step, 3> steps;
};

/// Null for a topic that has no help.
const StepSet* FindStepSet(Common::StepSets set);
