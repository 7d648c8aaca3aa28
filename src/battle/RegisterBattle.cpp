/*
 * Ties the battle's windows, cards and listeners into the game in two separate steps.
 * RegisterBattle files layouts under template names, most with the script that drives them, and
 * hooks quitting; ConnectBattleToBase adds listeners to the events of the one scene manager that
 * it is given. The names are lookup keys: TroopList creates its cards by "TroopCard" and
 * "HeroCard", so a name changed here has to change wherever it is asked for.
 */
#include "battle/RegisterBattle.h"

#include "api/Player.h"
#include "battle/AttackManager.h"
#include "battle/cards/TroopTemplateScript.h"
#include "battle/devtools/DeveloperTools.h"
#include "battle/devtools/PathfindingDebugger.h"
#include "battle/fight/Shots.h"
#include "battle/heroes/HeroWindowScript.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "battle/intro/BattleIntroWindowScript.h"
#include "battle/log/AttackLogWindowScript.h"
#include "battle/log/DefensePopupWindowScript.h"
#include "battle/matchmaking/MatchmakingState.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "battle/replay/ReplayOverlayScript.h"
#include "battle/result/ResultWindowScript.h"
#include "battle/training/BarracksWindowScript.h"
#include "battle/training/ResearchWindowScript.h"
#include "core/Session.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Templates.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"

void RegisterBattle() {
    // Added before any base is loaded, so that an attack ended by quitting is in the save that quitting makes.
    Application::OnQuitting().AddForever([] {
        // Quitting can happen with no attack manager alive, and then there is nothing to end.
        if (AttackManager::instance) AttackManager::instance->EndOnQuit();
    });
    using Templates::Register;
    Register<TroopTemplateScript>("TroopCard", "battle/cards/TroopCard.qml");
    // The same script as the troop card's. It looks up the hero parts by name when it is attached
    // and leaves them null where the layout lacks them, so one class serves both layouts.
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
    // This title, the section and the stat item are registered without a script type, as layouts
    // alone.
    Register("HeroGridTitle", "battle/heroes/HeroGridTitle.qml");
    Register("HeroGridSection", "battle/heroes/HeroGridSection.qml");
    Register("HeroStatItem", "battle/heroes/HeroStatItem.qml");
    Register<DeveloperTools>("DeveloperTools", "battle/devtools/DeveloperTools.qml");
    Register<Pathfinding::NodeDebugInfo>("NodeDebugInfo", "battle/devtools/NodeDebugInfo.qml");
}

void ConnectBattleToBase(SceneManager& base) {
    // Shots in flight and falling spells of a battle go with it, and land on nothing else.
    base.events.OnCleared.Add(&base, [] {
        if (SpellManager::instance) SpellManager::instance->Clear();
    });
    base.events.OnDefensesFetched.Add(&base, [] {
        // The mode is read when the defences arrive, not when the listener is added. An answer
        // that comes while the player is in another mode, or still in the tutorial, therefore
        // opens no window.
        const bool atHome = Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL;
        if (atHome && !Player::IsInTutorial()) ShowDefensePopupWindow();
    });
    base.events.OnReturningHome.Add(&base, [] {
        // The match state may be absent, in which case there is no multiplier to put back to 1.
        if (MatchmakingState* match = Session::CurrentPart<MatchmakingState>()) match->nextMultiplier = 1;
    });
}
