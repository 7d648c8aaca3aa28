/*
 * Queues announcements and shows them one by one on the banner, while their points fly to the
 * HUD's counter and are then added. An entry stays at the front of the queue until its turn is
 * over. Its flying mark says that its points are already on their way, which lets Close add the
 * others without counting any twice.
 */
#include "progression/banner/AchievementNotificationScript.h"

#include "api/Player.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/Screen.h"
#include "hud/overlay/GameOverlayWindowScript.h"

namespace {

using Hud = GameOverlayWindowScript;

std::string Gain(int points) {
    return fmt::format("+{}", points);
}

/// Empty while there is no HUD.
Ref<Button> Counter() {
    return Hud::instance ? Ref<Button>(Hud::instance->leaderboardPointsText) : nullptr;
}

} // namespace

void AchievementNotificationScript::Awake() {
    auto* shown = Session::CurrentPart<PointsBannerShown>();
    // The session keeps one banner, so a later one destroys itself and leaves the first
    // registered.
    if (shown && shown->banner) return Destroy();
    if (shown) shown->banner = this;
}

void AchievementNotificationScript::DisplayNotification(const std::string& title, int points,
                                                        std::optional<Vector3> textPosition) {
    achievementQueue.push_back({title, points, textPosition});
    // A running routine reaches the new entry by itself; a second one would work on the same front
    // entry.
    if (!displaying.IsRunning()) displaying = StartRoutine(DisplayQueue());
}

Routine AchievementNotificationScript::DisplayQueue() {
    for (; !achievementQueue.empty(); achievementQueue.pop_front()) {
        // These are copies that stay valid across the waits, so the flying mark has to be written
        // through front() instead.
        const auto [name, points, start, flying] = achievementQueue.front();
        achievementName->SetText(name);
        achievementPoints->SetText(Gain(points));
        banner->Set("open", true);
        // With a given position the points fly at once, otherwise 2.2 seconds later from the
        // banner's own label.
        if (start) {
            achievementQueue.front().flying = true;
            StartRoutine(FlyPoints(points, {start->x, start->y}));
        }
        co_await WaitSeconds(2.2f);
        if (!start) {
            achievementQueue.front().flying = true;
            StartRoutine(FlyPoints(points, achievementPoints->CanvasRect().Center()));
        }
        co_await WaitSeconds(4);
        banner->Set("open", false);
        co_await WaitSeconds(1);
    }
}

void AchievementNotificationScript::Close() {
    // Stopped before the queue is cleared, because the routine would go on to use its front entry.
    displaying.Stop();
    banner->Set("open", false);
    for (const auto& announcement : achievementQueue)
        if (!announcement.flying) StartRoutine(AddLeaderboardPoints(announcement.points));
    achievementQueue.clear();
}

Routine AchievementNotificationScript::FlyPoints(int points, Vector2 start) {
    // Beside the windows, not in the banner, so that the points fly over an open question.
    const Ref<Label> text = Templates::Create<Label>("FlyingPoints", GetObject().Parent());
    text->SetText(Gain(points));
    const auto moveTo = [text](Vector2 point) { text->CenterOn(point); };
    // Limits the rise to the room left on the canvas: with a height of 1000, a label of 40 and a
    // start at 850, it is 110 instead of 250.
    const float headroom = Screen::CanvasSize().y - text->Size().y - start.y;
    const Vector2 top{start.x, start.y + std::clamp(headroom, 0.f, 250.f)};
    // Without a counter the label shrinks where it is.
    const Vector2 target = Counter() ? Counter()->CanvasRect().Center() : top;

    text->StartRoutine(text->ScaleTo(1.5f, 0.5f, Ease::OutBounce));
    co_await Tween(start, top, 1.5f, Ease::OutCubic, moveTo);
    const RoutineHandle shrinking = text->StartRoutine(text->ScaleTo(0, 1, Ease::Linear));
    // The cube makes a slow start: halfway through, the label has covered an eighth of the
    // distance.
    co_await Tween(0.75f, Ease::Linear, [=](float t) { moveTo(LerpUnclamped(top, target, t * t * t)); });
    co_await shrinking;
    text->Destroy();
    co_await AddLeaderboardPoints(points);
}

Routine AchievementNotificationScript::AddLeaderboardPoints(int points) {
    co_await Tween(1, Ease::Linear, [points](float t) {
        if (!Counter() || !Player::Read().playerResponse) return;
        // Counts up from the stored total: 100 with 5 points shows 102 at half time, since the
        // fraction is cut off.
        Counter()->SetText(std::to_string(Player::Read().playerResponse->leaderboardPoints + int(float(points) * t)));
        Counter()->SetScale(1 + 0.6f * t * (1 - t));
    });
    // Runs even if there was no counter to animate, because the return above leaves just that step
    // of the tween.
    Hud::AddLeaderboardPoints(points);
}
