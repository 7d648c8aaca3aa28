#include "hud/RegisterHud.h"

#include "engine/runtime/Templates.h"
#include "hud/ReadingDesk.h"
#include "hud/boost/TimeBoostWindow.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/info/InfoWindowScript.h"
#include "hud/options/ChooseSkinWindowController.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "state/QueuesController.h"

void RegisterHud(ReadingDesk& reading, std::function<void(Object& hud)> addParts) {
    using Templates::Register;
    Register<GameOverlayWindowScript>("GameOverlayWindow", "hud/overlay/GameOverlayWindow.qml",
                                      [&reading, addParts = std::move(addParts)](GameOverlayWindowScript& hud) {
                                          hud.reading = &reading;
                                          addParts(hud.GetObject());
                                      });
    Register<ResourceOverlay>("ResourceOverlayWindow", "hud/overlay/ResourceOverlayWindow.qml");
    Register<ItemOptionsWindowScript>("ItemOptionsWindow", "hud/options/ItemOptionsWindow.qml");
    Register<ChooseSkinWindowController>("ChooseSkinWindow", "hud/options/ChooseSkinWindow.qml");
    Register<HelpfulErrorWindowScript>("HelpfulAlertWindow", "hud/help/HelpfulAlertWindow.qml");
    Register<TimeBoostWindow>("TimeBoostWindow", "hud/boost/TimeBoostWindow.qml");
    Register<InfoWindowScript>("InfoWindow", "hud/info/InfoWindow.qml");
    Register("StatsPanelItem", "hud/info/StatsPanelItem.qml");
    Register("InfoItem", "hud/info/InfoItem.qml");

    QueuesController::OnHelpDue.AddForever(HelpfulErrorWindowScript::ShowHelp);
}
