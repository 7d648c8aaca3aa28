/*
 * Takes the game from the version check to the sign-in view, and from there to the base.
 * GoTo_MainMenu covers the screen and asks for the version; the answer arrives in OnVersionAnswer,
 * which either stops with a reason on the loading screen or has UIController switch views. A retry
 * runs the same path from its beginning. Both routes put the loading screen up before the switch,
 * and leave it to others to take it down.
 */
#include "core/boot/UIRouteController.h"

#include "core/boot/LoadingScreen.h"
#include "core/boot/UIController.h"
#include "core/util/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Time.h"

namespace {

constexpr float ErrorSeconds = 5;

std::string StoreLink() {
    const auto* services = UIController::Services();
    return services ? services->StoreLink() : "";
}

void ShowLoadingScreen(const std::string& text, LoadingScreen::Offer offer = LoadingScreen::Offer::Wheel) {
    if (LoadingScreen::instance)
        LoadingScreen::instance->Show(text, offer);
    else
        DebugLogging::Error("UIController does not exist", DebugType::ObjectMissing);
}

} // namespace

void UIRouteController::GoTo_MainMenu() {
    // The exchange empties the stored message, so a retry does not show it a second time.
    if (const auto self = getInstance(); self && !self->errorMessage.empty())
        ShowAlert(std::exchange(self->errorMessage, {}), ErrorSeconds);
    ShowLoadingScreen("Checking for Updates...");
    if (const auto* services = UIController::Services()) services->RefreshForMenu(OnVersionAnswer);
}

void UIRouteController::OnVersionAnswer(const BootServices::VersionCheck& check) {
    using Outcome = BootServices::VersionCheck::Outcome;
    if (check.outcome == Outcome::Unreachable) {
        // No form will come up to start the music, so it starts here. Failing again after a retry
        // does no harm, as only the first call in a run counts.
        UIController::StartMusic();
        return ShowLoadingScreen("Can't reach the server! Check your internet connection and click retry!",
                                 LoadingScreen::Offer::Retry);
    }
    if (check.outcome == Outcome::TooOld) {
        UIController::StartMusic();
        // Without the store's address there is nowhere for the button to go.
        return ShowLoadingScreen(
            fmt::format("Please update the game to play. Your current version is {}.", check.current),
            StoreLink().empty() ? LoadingScreen::Offer::Nothing : LoadingScreen::Offer::Download);
    }
    UIController::SetLoadingText("Loading Main Menu..");
    if (auto* run = UIController::PlayRun()) {
        run->MainMenuLoadTime = Time::RealSinceStartup();
        // Time away is counted from this menu on, so what was gathered before it, such as during
        // the check, is dropped.
        run->totalGameTimeOutOfFocus = 0;
    }
    UIController::switchView(ui_MainMenu);
}

void UIRouteController::GoTo_MainScene() {
    ShowLoadingScreen("Getting Ready...");
    UIController::switchView(ui_MainScene);
}

void UIRouteController::RetryVersion() {
    Log::Info("Retrying");
    GoTo_MainMenu();
}

// The button that leads here is offered only if the link was not empty when the version answer
// came.
void UIRouteController::OpenAppStore() {
    Platform::OpenUrl(StoreLink());
}

void UIRouteController::SetErrorMessage(std::string error) {
    if (const auto self = getInstance()) self->errorMessage = std::move(error);
}

void UIRouteController::ShowAlert(const std::string& alertText, float secs) {
    const auto self = getInstance();
    if (!self) return;
    // This one alert serves the whole run, so closing it must hide it rather than destroy it.
    self->alertWindow->destroyOnClose = false;
    self->alertWindow->SetActive(true);
    self->alertWindow->SetData(alertText, secs);
}
