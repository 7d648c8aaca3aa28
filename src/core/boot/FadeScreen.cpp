#include "core/boot/FadeScreen.h"

#include "core/boot/UIRouteController.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Screen.h"

namespace {

// A child sees this at every start, and the sign-in form waits behind it, so it only says hello: the greeting comes up
// over six pictures, stands for three more and goes as it came. That is long enough to be seen as a soft coming and
// going rather than a flicker; the words need not be read then. The landscape and the name, the greeting that stays,
// are shown by the loading screen and the form too.
constexpr float FadeSeconds = 0.1f;
constexpr float DisplaySeconds = 0.05f;
constexpr float ShownAlpha = 1;
constexpr float HiddenAlpha = 0;

// The first picture of the splash paints its landscape, and the game then catches up on the time that took, in steps
// that show nothing. A fade on game time would be half over before the child saw it, so it moves on by a frame only
// when a picture has been shown, or when nothing will be: a hidden window shows none, and waits this many steps.
constexpr int MostStepsUnseen = 6;

/// What the boot scene and the sign-in view make first is compiled while the greeting stands still, so that once it
/// has gone they only have to be made.
void CompileWhatComesNext() {
    for (const std::string name : {"UIController", UIRouteController::ui_MainMenu}) {
        if (!Templates::Exists(name)) continue;
        try {
            Templates::Prepare(name);
        } catch (const std::exception& error) {
            // The load reports it; the splash still gives way.
            Log::Exception(error);
        }
    }
}

} // namespace

void FadeScreen::Awake() {
    group->SetAlpha(HiddenAlpha);
}

void FadeScreen::Start() {
    StartRoutine(Play());
}

Routine FadeScreen::Play() {
    co_await Fade(HiddenAlpha, ShownAlpha);
    Log::Info("Finish {}", elapsed);
    const double shown = Time::Now();
    // After the picture at full strength, which the compiling would otherwise hold up.
    co_await NextFrame();
    CompileWhatComesNext();
    co_await WaitSeconds(DisplaySeconds - float(Time::Now() - shown));
    co_await Fade(ShownAlpha, HiddenAlpha);
    Scenes::Load("UIController");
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
