#pragma once

#include "core/util/Timer.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Element.h"

namespace Brimwold::Education {

/// Measures how long a question takes, how much of that went to its passage, and how often the screen is touched.
class QuestionTimeTracker : public Element {
public:
    /// There are no lessons, but the service expects a time.
    static constexpr float TimeSpentInLesson = 0.1f;

    void TrackPassageTime(bool active) { passageTimer.Pause(active); }
    void TrackQuestionTime(bool active) { questionTimer.Pause(active); }
    float TimeSpentInPassage() const { return passageTimer.CurrentTime(); }
    float TimeSpentInQuestion() const { return questionTimer.CurrentTime(); }
    int Clicks() const { return clicks; }

private:
    void Awake() override {
        passageTimer.Start(0, false);
        questionTimer.Start(0, false);
        Listen("touched", [this] { ++clicks; });
    }
    void Update() override {
        passageTimer.Update(Time::Delta);
        questionTimer.Update(Time::Delta);
    }

    Timer passageTimer;
    Timer questionTimer;
    int clicks = 0;
};

} // namespace Brimwold::Education
