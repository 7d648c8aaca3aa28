#include "account/RegisterAccount.h"

#include "account/login/LoginModule.h"
#include "account/settings/ParentalGate.h"
#include "account/settings/SettingsWindowView.h"
#include "engine/runtime/Templates.h"

void RegisterAccount() {
    Templates::Register<LoginModule>("MainMenu", "account/login/MainMenu.qml");
    Templates::Register<SettingsWindowView>("SettingsWindow", "account/settings/SettingsWindow.qml");
    Templates::Register<ParentGate>("ParentGate", "account/settings/ParentGate.qml");
}
