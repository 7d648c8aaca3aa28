#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

/// What an answer has earned, shown in the verdict's banner: game time, trophy points from the second correct answer in
/// a row, and the way to the next reward box.
class SummaryOverlayScript : public Element {
public:
    void ShowSummary(bool isCorrect, int streak, int minutesEarned);

private:
    void Awake() override;

    Child<Label> timeText{this, "TimeEarned"};
    Child<Label> trophyPointsText{this, "TrophyPoints"};
    Child<Slider> streakProgress{this, "StreakProgress"};
    Child<Label> correctAnswerText{this, "CorrectAnswers"};
    Child<Object> rewardProgress{this, "RewardProgress"};
    Child<Element> bubbleContainer{this, "Bubbles"};
    Child<Button> openButton{this, "OpenBox"};
};
