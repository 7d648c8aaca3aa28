#pragma once

#include "core/boot/BootServices.h"
#include "core/dialogs/AlertController.h"
#include "core/util/ClassSingleton.h"

#include <string>

namespace Marrowbright::UI::Controller {

/// The two routes of the game: to the sign-in view, by way of the version check, and on to the base.
class UIRouteController : public ClassSingleton<UIRouteController> {
public:
    static constexpr auto ui_MainMenu = "MainMenu";
    static constexpr auto ui_MainScene = "MainScene";

    /// Runs at start, on retry and at logout.
    static void GoTo_MainMenu();
    static void GoTo_MainScene();
    static void RetryVersion();
    static void OpenAppStore();

    /// A message that the next GoTo_MainMenu() shows; dropped while there is no boot scene.
    static void SetErrorMessage(std::string error);
    /// The boot scene's own alert, which shows above every view.
    static void ShowAlert(const std::string& alertText, float secs);

private:
    static void OnVersionAnswer(const BootServices::VersionCheck& check);

    Child<AlertController> alertWindow{this, "BootAlert"};
    std::string errorMessage;
};

} // namespace Marrowbright::UI::Controller

using Marrowbright::UI::Controller::UIRouteController;
