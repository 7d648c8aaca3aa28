#include "core/boot/FadeScreen.h"

#include "core/boot/LoadingScreen.h"
#include "core/boot/UIController.h"
#include "core/boot/UIRouteController.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Screen.h"

namespace {

// A child sees this at every start, so it only says hello: the greeting comes up over four pictures, stands for three
// more and goes as it came. That is long enough to be seen as a soft coming and going rather than a flicker; the words
// need not be read then. The landscape and the name, the greeting that stays, are shown by the loading screen and the
// form too.
constexpr float FadeSeconds = 4.f / 60;
constexpr float DisplaySeconds = 0.05f;
// The boot scene comes in beneath the splash as it starts, and asks for the version and makes the sign-in view while
// the greeting shows, so that the form is there as soon as the greeting has gone. The greeting stands until then, but
// no longer than this: a slow answer is left to the loading screen, which says what the game is waiting for.
constexpr float MostDisplaySeconds = 0.6f;
constexpr float ShownAlpha = 1;
constexpr float HiddenAlpha = 0;

// The first picture of the splash paints its landscape, and the game then catches up on the time that took, in steps
// that show nothing. A fade on game time would be half over before the child saw it, so it moves on by a frame only
// when a picture has been shown, or when nothing will be: a hidden window shows none, and waits this many steps.
constexpr int MostStepsUnseen = 6;

/// The boot has come to what the child is to see: the sign-in form, or the loading screen's word on why there is none.
bool BootIsSettled() {
    const auto& loading = LoadingScreen::instance;
    return UIController::FormIsIn() || (loading && loading->OffersAWayOn());
}

} // namespace

void FadeScreen::Awake() {
    instance = this;
    group->SetAlpha(HiddenAlpha);
}

void FadeScreen::Start() {
    // Beneath the splash, which is drawn over it.
    Scenes::LoadAdditive("UIController");
    StartRoutine(Play());
}

Routine FadeScreen::Play() {
    co_await Fade(HiddenAlpha, ShownAlpha);
    Log::Info("Finish {}", elapsed);
    const double shown = Time::Now();
    // What is still being made beneath holds up the pictures of a greeting that stands still, where nobody sees it.
    co_await NextFrame();
    co_await WaitUntil([shown] { return BootIsSettled() || Time::Now() - shown >= MostDisplaySeconds; });
    // What has just been made beneath settles in a picture of its own.
    co_await NextFrame();
    co_await WaitSeconds(DisplaySeconds - float(Time::Now() - shown));
    co_await Fade(ShownAlpha, HiddenAlpha);
    Scenes::Unload("Splash");
}

void FadeScreen::OnDestroy() {
    // The loading screen goes with the splash, in the same picture, when the form is there to be seen.
    if (UIController::FormIsIn()) UIController::doneLoading();
}

Routine FadeScreen::Fade(float from, float to) {
    elapsed = 0;
    for (std::int64_t seen = Screen::PicturesShown(), unseen = 0; elapsed < FadeSeconds;) {
        const float alpha = from + std::clamp(elapsed / FadeSeconds, 0.0f, 1.0f) * (to - from);
        // An alpha that stays as it was asks for no picture.
        const bool changed = alpha != group->Alpha();
        group->SetAlpha(alpha);
        co_await NextFrame();
        const std::int64_t shown = Screen::PicturesShown();
        if (!changed || shown != seen || ++unseen >= MostStepsUnseen) {
            seen = shown;
            unseen = 0;
            elapsed += Time::Delta;
        }
    }
    group->SetAlpha(to);
}
