#include "battle/RegisterBattle.h"

#include "battle/AttackManager.h"
#include "battle/cards/TroopTemplateScript.h"
#include "battle/heroes/HeroWindowScript.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "battle/intro/BattleIntroWindowScript.h"
#include "battle/log/AttackLogWindowScript.h"
#include "battle/log/DefensePopupWindowScript.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "battle/replay/ReplayOverlayScript.h"
#include "battle/result/ResultWindowScript.h"
#include "battle/training/BarracksWindowScript.h"
#include "battle/training/ResearchWindowScript.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Templates.h"

void RegisterBattle() {
    // Added before any base is loaded, so that an attack ended by quitting is in the save that quitting makes.
    Application::OnQuitting().AddForever([] {
        if (AttackManager::instance) AttackManager::instance->EndOnQuit();
    });
    using Templates::Register;
    Register<TroopTemplateScript>("TroopCard", "battle/cards/TroopCard.qml");
    Register<TroopTemplateScript>("HeroCard", "battle/cards/HeroCard.qml");
    Register<MatchmakingWindowScript>("MatchmakingWindow", "battle/matchmaking/MatchmakingWindow.qml");
    Register<LevelButton>("LevelButton", "battle/matchmaking/LevelButton.qml");
    Register<AttackOverlayWindowScript>("AttackOverlayWindow", "battle/hud/AttackOverlayWindow.qml");
    Register<BattleIntroWindowScript>("BattleIntroWindow", "battle/intro/BattleIntroWindow.qml");
    Register<ResultWindowScript>("ResultWindow", "battle/result/ResultWindow.qml");
    Register<AttackLogWindowScript>("AttackLogWindow", "battle/log/AttackLogWindow.qml");
    Register<ReplayOverlayScript>("ReplayOverlayWindow", "battle/replay/ReplayOverlayWindow.qml");
    Register<AttackLogItemCtrl>("AttackLogItem", "battle/log/AttackLogItem.qml");
    Register<DefensePopupWindowScript>("DefensePopupWindow", "battle/log/DefensePopupWindow.qml");
    Register<BarracksWindowScript>("TrainTroopsWindow", "battle/training/BarracksWindow.qml");
    Register<TrainingQueueTroopItemCtrl>("TrainingQueueItem", "battle/training/TrainingQueueItem.qml");
    Register<FigmentUpgradeListItem>("FigmentRow", "battle/training/FigmentRow.qml");
    Register<ResearchWindowScript>("ResearchWindow", "battle/training/ResearchWindow.qml");
    Register<HeroWindowScript>("HeroWindow", "battle/heroes/HeroWindow.qml");
    Register<HeroGridItem>("HeroTile", "battle/heroes/HeroTile.qml");
    Register("HeroGridTitle", "battle/heroes/HeroGridTitle.qml");
    Register("HeroGridSection", "battle/heroes/HeroGridSection.qml");
    Register("HeroStatItem", "battle/heroes/HeroStatItem.qml");
}
