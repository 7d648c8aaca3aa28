#include "core/boot/FadeScreen.h"

#include "engine/runtime/Scenes.h"

namespace {

// Short, because a child sees it at every start.
constexpr float FadeSeconds = 0.15f;
constexpr float DisplaySeconds = 0.4f;

} // namespace

void FadeScreen::Awake() {
    group->SetAlpha(0);
}

void FadeScreen::Start() {
    StartRoutine(Play());
}

Routine FadeScreen::Play() {
    co_await group->FadeTo(1, FadeSeconds);
    co_await WaitSeconds(DisplaySeconds);
    co_await group->FadeTo(0, FadeSeconds);
    Scenes::Load("UIController");
}
