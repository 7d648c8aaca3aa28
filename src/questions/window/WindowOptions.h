#pragma once

namespace Brimwold::Education {

/// What differs between the question windows of ordinary reading, the campaign and the tutorial.
struct WindowOptions {
    /// The window leaves for the game a few seconds after the answer, and offers no next question.
    bool closeAfterAnswer = false;
    bool ttsEnabled = true;
    /// Together with the count of correct answers and an assignment's progress.
    bool showsStreak = false;
    /// There is no close button, and a wrong answer is tried again.
    bool isTutorial = false;
};

} // namespace Brimwold::Education
