#pragma once

#include "core/Session.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Label.h"
#include "net/SocketIOWrapper.h"

#include <deque>

/// The banner at the top of the HUD that announces leaderboard points, one announcement after another. The points fly
/// into the HUD's counter, which then counts up. Positions are points of the canvas.
class AchievementNotificationScript : public WindowScript, public PointsBanner {
public:
    /// The signed-in game's banner; empty while there is none.
    static Ref<AchievementNotificationScript> GetInstance() {
        return Session::Read<PointsBannerShown>().banner.As<AchievementNotificationScript>();
    }

    /// Without a position the points start from the banner.
    void DisplayNotification(const std::string& title, int points, std::optional<Vector3> textPosition) override;
    void Close() override;
    void PlayPointsAnimationNoBar(int points, Vector2 start) { StartRoutine(FlyPoints(points, start)); }

private:
    struct AchievementData {
        std::string name;
        int points = 0;
        std::optional<Vector3> pointTextPosition;
        /// Its points have set off for the counter.
        bool flying = false;
    };

    void Awake() override;
    Routine DisplayQueue();
    Routine FlyPoints(int points, Vector2 start);
    Routine AddLeaderboardPoints(int points);

    std::deque<AchievementData> achievementQueue;
    RoutineHandle displaying;

    Child<Element> banner{this, "Banner"};
    Child<Label> achievementName{this, "AchievementName"};
    Child<Label> achievementPoints{this, "AchievementPoints"};
};
