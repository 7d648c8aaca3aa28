#include "battle/RegisterBattle.h"

#include "battle/cards/TroopTemplateScript.h"
#include "engine/runtime/Templates.h"

void RegisterBattle() {
    using Templates::Register;
    Register<TroopTemplateScript>("TroopCard", "battle/cards/TroopCard.qml");
    Register<TroopTemplateScript>("HeroCard", "battle/cards/HeroCard.qml");
}
