#include "account/RegisterAccount.h"

#include "account/login/LoginModule.h"
#include "engine/runtime/Templates.h"

void RegisterAccount() {
    Templates::Register<LoginModule>("MainMenu", "account/login/MainMenu.qml");
}
