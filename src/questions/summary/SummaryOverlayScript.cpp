#include "questions/summary/SummaryOverlayScript.h"

#include "core/Constants.h"
#include "progression/banner/AchievementNotificationScript.h"
#include "questions/QuestionSession.h"

void SummaryOverlayScript::Awake() {
    openButton->OnClick.Add(this, QuestionSession::CloseQuestionWindow);
}

void SummaryOverlayScript::ShowSummary(bool isCorrect, int streak, int minutesEarned) {
    constexpr int Needed = Constants::reward_q_streak;
    const bool earnsPoints = isCorrect && streak > 1;
    Set("correct", isCorrect);
    Set("streak", streak);

    const int hours = minutesEarned / 60;
    timeText->SetText(fmt::format("+{} {}", hours, hours == 1 ? "hour" : "hours"));
    trophyPointsText->SetText(earnsPoints ? "+50" : "");
    streakProgress->SetValue(float(streak) / 2);
    if (const auto banner = AchievementNotificationScript::GetInstance(); banner && earnsPoints) {
        ForceLayout();
        banner->PlayPointsAnimationNoBar(50, trophyPointsText->CanvasRect().Center());
    }

    correctAnswerText->SetText(
        fmt::format("Correct Answers: {}/{}", streak == Needed ? Needed : streak % Needed, Needed));
    bubbleContainer->Set("filled", streak % Needed);
    openButton->SetActive(QuestionSession::ShouldShowRewardBox());
    rewardProgress->SetActive(!QuestionSession::ShouldShowRewardBox());
}
