#include "battle/RegisterBattle.h"

#include "battle/cards/TroopTemplateScript.h"
#include "battle/heroes/HeroWindowScript.h"
#include "battle/training/BarracksWindowScript.h"
#include "battle/training/ResearchWindowScript.h"
#include "engine/runtime/Templates.h"

void RegisterBattle() {
    using Templates::Register;
    Register<TroopTemplateScript>("TroopCard", "battle/cards/TroopCard.qml");
    Register<TroopTemplateScript>("HeroCard", "battle/cards/HeroCard.qml");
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
