#pragma once

#include "engine/runtime/Ref.h"

/// What the shop and the one-shot popups need to know of a running tutorial. With none, nothing is held back.
class TutorialProgress {
public:
    static inline Ref<TutorialProgress> instance;

    /// True while no tutorial runs.
    static bool PartOneFinished() { return !instance || instance->FinishedPartOne(); }

    virtual int CurrentStep() const = 0;
    virtual bool FinishedPartOne() const = 0;
    virtual bool IsTutorialBuilding(int itemId) const = 0;

protected:
    ~TutorialProgress() = default;
};
