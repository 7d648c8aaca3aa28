#include "battle/training/BarracksWindowScript.h"

#include "battle/training/TrainingScript.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsDispatcher.h"

void BarracksWindowScript::AddToTrainingQueue(int troopId, int /*cost*/, const std::string& skin) {
    if (const auto* troop = Items::GetTroop(troopId))
        AnalyticsDispatcher::TrackWindowEvent("TroopsTrainingWindow", "ClickBtn:Train:" + troop->name);
    TrainingScript::Train(troopId, skin);
}
