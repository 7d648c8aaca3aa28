/*
 * Runs the clouds as two routines, Enter and Exit, which meet in cloudEntered: Exit waits for it,
 * so a request to leave can come at any time.
 */
#include "core/windows/SceneEnteringWindowScript.h"

namespace {

constexpr float RollSeconds = 0.4f;
constexpr float StaySeconds = 1;

} // namespace

void SceneEnteringWindowScript::Awake() {
    instance = this;
}

void SceneEnteringWindowScript::ShowCloud(std::function<void()> afterEntered) {
    StartRoutine(Enter(std::move(afterEntered)));
}

void SceneEnteringWindowScript::ExitCloud() {
    // The flag lets one Exit routine start; later calls do nothing.
    if (!std::exchange(exitingClouds, true)) StartRoutine(Exit());
}

Routine SceneEnteringWindowScript::Enter(std::function<void()> afterEntered) {
    if (afterEntered) {
        co_await Roll(0, 1, Ease::OutQuad);
        // Clouds told to leave from within this action still wait, because cloudEntered is set
        // after it.
        Guarded(afterEntered);
    }
    cloudEntered = true;
}

Routine SceneEnteringWindowScript::Exit() {
    co_await WaitUntil([this] { return cloudEntered; });
    co_await WaitSeconds(StaySeconds);
    co_await Roll(1, 0, Ease::InQuad);
    Close();
}

Routine SceneEnteringWindowScript::Roll(float from, float to, Ease ease) {
    return Tween(from, to, RollSeconds, ease, [this](float cover) { cloud->Set("cover", cover); });
}
