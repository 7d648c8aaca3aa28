#pragma once

/// What the rest of the game asks of the tutorial.
// TODO(tutorial): the gates on buttons and shop items, and the buildings that the steps remember.
class TutorialUtilities {
public:
    /// A player who began another version starts again.
    static int GetTutorialVersion() { return 2; }
    static void OnLogout() {}
};
