#include "hud/RegisterHud.h"

#include "engine/runtime/Templates.h"
#include "hud/boost/TimeBoostWindow.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/info/InfoWindowScript.h"
#include "hud/options/ChooseSkinWindowController.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "state/QueuesController.h"

void RegisterHud() {
    using Templates::Register;
    Register<GameOverlayWindowScript>("GameOverlayWindow", "hud/overlay/GameOverlayWindow.qml");
    Register<ResourceOverlay>("ResourceOverlayWindow", "hud/overlay/ResourceOverlayWindow.qml");
    Register<ItemOptionsWindowScript>("ItemOptionsWindow", "hud/options/ItemOptionsWindow.qml");
    Register<ChooseSkinWindowController>("ChooseSkinWindow", "hud/options/ChooseSkinWindow.qml");
    Register<HelpfulErrorWindowScript>("HelpfulAlertWindow", "hud/help/HelpfulAlertWindow.qml");
    Register<TimeBoostWindow>("TimeBoostWindow", "hud/boost/TimeBoostWindow.qml");
    Register<InfoWindowScript>("InfoWindow", "hud/info/InfoWindow.qml");
    Register("StatsPanelItem", "hud/info/StatsPanelItem.qml");
    Register("InfoItem", "hud/info/InfoItem.qml");

    QueuesController::Events().OnHelpDue.AddForever(HelpfulErrorWindowScript::ShowHelp);
}
