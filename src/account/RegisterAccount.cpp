/*
 * Binds template names to the controller classes and QML files of the account screens, so that
 * other code can create a screen by its name alone. The one choice is "MainMenu", which stands for
 * Login or LoginModule, so code that asks for the main menu need not know which is in use. A
 * setting other than "classic" selects LoginModule.
 */
#include "account/RegisterAccount.h"

#include "account/classic/Login.h"
#include "account/login/LoginModule.h"
#include "account/menu/PlayerMenu.h"
#include "account/settings/ParentalGate.h"
#include "account/settings/SettingsWindowView.h"
#include "core/Config.h"
#include "engine/runtime/Templates.h"

void RegisterAccount() {
    // Two front ends; the configuration chooses.
    if (Config::Get("sign_in") == "classic")
        Templates::Register<Login>("MainMenu", "account/classic/ClassicMainMenu.qml");
    else
        Templates::Register<LoginModule>("MainMenu", "account/login/MainMenu.qml");
    // Registered with either front end, although its click handler works through Login::instance
    // and does nothing while there is none. Login::showClassPopup creates its entries under this
    // same name, so the two have to change together.
    Templates::Register<ClassCodeButtonScript>("ClassCodeButton", "account/classic/ClassCodeButton.qml");
    Templates::Register<SettingsWindowView>("SettingsWindow", "account/settings/SettingsWindow.qml");
    Templates::Register<ParentGate>("ParentGate", "account/settings/ParentGate.qml");
    Templates::Register<PlayerMenuController>("PlayerMenu", "account/menu/PlayerMenu.qml");
    Templates::Register<HomeScreenController>("PlayerMenuHome", "account/menu/HomeScreen.qml");
    Templates::Register<ChallengeScreenController>("PlayerMenuChallenges", "account/menu/ChallengeScreen.qml");
    Templates::Register<LoginChallengeScreenController>("PlayerMenuLoginReward",
                                                        "account/menu/LoginChallengeScreen.qml");
    Templates::Register<ChallengeController>("ChallengeEntry", "account/menu/ChallengeEntry.qml");
    Templates::Register<AccountWindowScript>("AccountWindow", "account/menu/AccountWindow.qml");
    Templates::Register<SelectGradeController>("SelectGradeWindow", "account/menu/SelectGradeWindow.qml");
    Templates::Register<UsernameFixWindow>("UsernameFixWindow", "account/menu/UsernameFixWindow.qml");
}
