#pragma once

#include "core/Session.h"
#include "engine/runtime/Ref.h"

/// What the shop and the one-shot popups need to know of a running tutorial. With none, nothing is held back.
class TutorialProgress {
public:
    /// A part of the signed-in game: the tutorial that runs in it, which sets itself here as it wakes.
    struct Running {
        Ref<TutorialProgress> tutorial;
    };

    /// The signed-in game's running tutorial; empty while none runs.
    static TutorialProgress* Current() { return Session::Read<Running>().tutorial.Get(); }
    /// True while no tutorial runs.
    static bool PartOneFinished() {
        const TutorialProgress* tutorial = Current();
        return !tutorial || tutorial->FinishedPartOne();
    }

    virtual int CurrentStep() const = 0;
    virtual bool FinishedPartOne() const = 0;
    virtual bool IsTutorialBuilding(int itemId) const = 0;

protected:
    ~TutorialProgress() = default;
};
