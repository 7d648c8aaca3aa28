#include "core/boot/UIRouteController.h"

#include "api/LoginChallenge.h"
#include "api/PlayerMetrics.h"
#include "core/boot/LoadingScreen.h"
#include "core/boot/UIController.h"
#include "core/util/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Time.h"
#include "net/Version.h"

namespace {

constexpr float ErrorSeconds = 5;

std::string errorMessage;

void ShowLoadingScreen(const std::string& text, LoadingScreen::Offer offer = LoadingScreen::Offer::Wheel) {
    if (LoadingScreen::instance)
        LoadingScreen::instance->Show(text, offer);
    else
        DebugLogging::Error("UIController does not exist", DebugType::ObjectMissing);
}

} // namespace

void UIRouteController::GoTo_MainMenu() {
    if (!errorMessage.empty()) ShowAlert(std::exchange(errorMessage, {}), ErrorSeconds);
    PlayerMetrics::InitSession();
    PlayerMetrics::InitQuestion();
    ShowLoadingScreen("Checking for Updates...");
    Version::GetVersions(OnVersionAnswer);
    LoginChallenge::FetchLoginRewards();
}

void UIRouteController::OnVersionAnswer(bool ok) {
    if (!ok) {
        UIController::StartMusic();
        return ShowLoadingScreen("Can't reach the server! Check your internet connection and click retry!",
                                 LoadingScreen::Offer::Retry);
    }
    if (!Version::HasMinimumVersion()) {
        UIController::StartMusic();
        return ShowLoadingScreen(fmt::format("Please update the game to play. Your current version is {}.",
                                             Version::currentVersion.GetString()),
                                 LoadingScreen::Offer::Download);
    }
    UIController::SetLoadingText("Loading Main Menu..");
    if (auto* run = UIController::PlayRun()) {
        run->MainMenuLoadTime = Time::RealSinceStartup();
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

void UIRouteController::OpenAppStore() {
    Platform::OpenUrl(Version::data.playStoreLink);
}

void UIRouteController::SetErrorMessage(std::string error) {
    errorMessage = std::move(error);
}

void UIRouteController::ShowAlert(const std::string& alertText, float secs) {
    const auto self = getInstance();
    if (!self) return;
    self->alertWindow->destroyOnClose = false;
    self->alertWindow->SetActive(true);
    self->alertWindow->SetData(alertText, secs);
}
