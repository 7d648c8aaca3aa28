#include "battle/training/ResearchWindowScript.h"

#include "core/windows/UIManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsDispatcher.h"

void ResearchWindowScript::SelectTroop(int troopId) {
    const auto* troop = Items::GetTroop(troopId);
    if (!troop) return;
    SceneState::troopInfoScreen = troop;
    SceneState::upgradingTroop = true;
    AnalyticsDispatcher::TrackWindowEvent("ResearchWindow", "ClickBtn:SelectTroop:" + troop->name);
    UIManager::ShowInfoWindow();
}
