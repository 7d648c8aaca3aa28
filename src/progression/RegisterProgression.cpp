#include "progression/RegisterProgression.h"

#include "api/Player.h"
#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"
#include "progression/banner/AchievementNotificationScript.h"
#include "progression/season/Season.h"
#include "progression/shop/ShopWindowScript.h"
#include "questions/QuestionManager.h"
#include "state/DataBaseManager.h"
#include "tutorial/gates/FeatureGates.h"

namespace {

class CurrentSeasonCalendar final : public Owner, public SeasonCalendar {
    bool IsSeasonRunning() const override { return Season::IsRunning(); }
};

void CountStreak(int streak) {
    if (QuestionManager::instance && !QuestionManager::instance->isSingle &&
        FeatureGates::HasFeatureUnlocked(FeatureGates::FEATURE::SEASONMENU))
        Challenges::IncrementStreakChallenges(streak);
}

} // namespace

void RegisterProgression() {
    using Templates::Register;
    Register<ShopWindowScript>("ShopWindow", "progression/shop/ShopWindow.qml");
    Register("ShopCard", "progression/shop/ShopCard.qml");
    Register("ShopRewardCard", "progression/shop/ShopRewardCard.qml");
    Register<AchievementNotificationScript>("PointsBanner", "progression/banner/PointsBanner.qml");
    Register("FlyingPoints", "progression/banner/FlyingPoints.qml");

    static CurrentSeasonCalendar calendar;
    SeasonCalendar::instance = &calendar;
    Reward::OnSeasonAmuletsUsed.AddForever(Season::AddRewardAmulets);
    DataBaseManager::OnGameClockUpdated.AddForever(CountStreak);
    Player::OnLogout.AddForever(Season::Reset);
}
