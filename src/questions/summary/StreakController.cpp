#include "questions/summary/StreakController.h"

#include "questions/QuestionManager.h"
#include "state/DataBaseManager.h"

void StreakController::SetStreak(int streak) {
    const bool counts = !QuestionManager::instance->isSingle;
    streakObject->SetActive(counts && streak > 0);
    streakObject->Set("streak", streak);
    highscoreText->SetText(counts ? fmt::format("Highscore: {}", DataBaseManager::GetQStreakHigh()) : "");
}
