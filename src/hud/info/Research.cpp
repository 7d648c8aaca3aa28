/*
 * Works out what can be researched, at what price, and starts it. The next level, its price and
 * both level checks derive from CurrentLevel, so they move on together once that rises. Begin goes
 * through the checks first, then pays, then queues the work.
 */
#include "hud/info/Research.h"

#include "api/Scene.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"

std::vector<const Research::Troop*> Research::Troops() {
    std::vector<const Troop*> troops;
    // The pointers lead into the catalogue's own list and are valid only as long as it is.
    for (const Troop& troop : Items::AllTroops().list)
        if (troop.ShouldShowInShop()) troops.push_back(&troop);
    return troops;
}

int Research::CurrentLevel(const Troop& troop) {
    return Scene::GetTroopLevel(troop.id);
}

const TroopCollection::Configuration& Research::Next(const Troop& troop) {
    return troop.GetLevel(CurrentLevel(troop) + 1);
}

int Research::Price(const Troop& troop) {
    return TruncateToInt(double(Next(troop).researchCost));
}

bool Research::IsAtMax(const Troop& troop) {
    // With 5 configurations, level 4 can still rise and level 5 cannot.
    return std::ssize(troop.levelConfigs) <= CurrentLevel(troop);
}

bool Research::LabIsHighEnough(const Troop& troop) {
    return Session::Read<SceneState>().labLvl >= Next(troop).labLevelRequired;
}

bool Research::IsIdle() {
    return SceneState::CanResearchTroop();
}

Research::Start Research::Begin(const Troop& troop) {
    if (!IsIdle()) return Start::Busy;
    // Past the top level the next level is the last one again, which would be paid for and stored as one more.
    if (IsAtMax(troop)) {
        Log::Info("we are max level on: {}", troop.name);
        UIManager::ShowAlert(MaxLevelText, 3);
        return Start::AtMax;
    }
    if (!LabIsHighEnough(troop)) return Start::LabTooLow;
    const int price = Price(troop);
    // The stock is checked before anything is taken, and either failure leads to the same guide.
    // Queueing comes after this, so research that was not paid for never reaches the lab.
    if (!SceneManager::EnoughResources(price, Common::Resource::Elixir) ||
        !SceneManager::ConsumeResource(Common::Resource::Elixir, price,
                                       AnalyticsController::ResourceSourceTypes::Gameplay,
                                       AnalyticsController::ResourceItemID::UpgradeTroop)) {
        HelpfulErrorWindowScript::ShowNotEnoughResource(Common::Resource::Elixir, price);
        return Start::CannotPay;
    }
    SceneManager::AddToLabQueue(troop.id, Next(troop).researchTime);
    return Start::Started;
}
