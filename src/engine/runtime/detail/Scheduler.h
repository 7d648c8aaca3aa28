#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

/// Holds every started routine and resumes those whose wait is over, in the order in which they were started.
class Scheduler {
public:
    static RoutineHandle Start(Routine routine, std::shared_ptr<Lifetime> owner);
    static void StopAllOf(const Lifetime& owner);
    static void ResumeDue();
    /// Frees the routines that have ended, were stopped, or have lost their owner.
    static void Sweep();
    static void Clear();

private:
    static void Resume(RunningRoutine& running);
};
