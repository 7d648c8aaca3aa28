#pragma once

#include "engine/ui/Label.h"

/// The streak as a flame, with the player's best below it. A campaign passage has no streak, and shows neither.
class StreakController : public Component {
public:
    void SetStreak(int streak);

private:
    Child<Element> streakObject{this, "Flame"};
    Child<Label> highscoreText{this, "Highscore"};
};
