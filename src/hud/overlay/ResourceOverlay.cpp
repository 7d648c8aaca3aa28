/*
 * Draws the base's stores, builders and challenges from figures that SceneState and SceneManager
 * hold. Awake publishes the bar in `instance` and subscribes to the VUviro balance, and Start
 * fills in the rest. After that nothing is polled: whoever changes a figure calls the matching
 * static function. UpdateResources sets everything at once, while SetResource counts a single bar
 * to its new value.
 */
#include "hud/overlay/ResourceOverlay.h"

#include "api/PlayerVUviro.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"

void ResourceOverlay::Awake() {
    if (!SceneManager::instance) return;
    instance = this;
    TimeTillAttack->showsValue = false;
    AttackInfo->SetActive(UIManager::HasWindow("MatchmakingWindow"));
    numVUviro->OnClick.Add(this, &ResourceOverlay::ClickRaroz);
    vevada->OnClick.Add(this, HelpfulErrorWindowScript::ShowVevadaHelp);
    QHEventManger::Listen<&GameEvents::OnVUviroBalance>(this, &ResourceOverlay::ShowVUviro);
    // Shows the balance known now, so that the text need not wait for the first event.
    ShowVUviro(PlayerVUviro::GetNumOfVUviro());
}

void ResourceOverlay::Start() {
    UpdateResources();
    // The flag outlives the level until the map opens again on the way home, and the bar of that home base keeps
    // its builders and challenges.
    const auto& counters = Session::Read<SceneState>();
    if (!counters.isSinglePlayer || counters.gameMode != Common::GameMode::ATTACK) return;
    BuildersInfo->SetActive(false);
    AttackInfo->SetActive(false);
}

void ResourceOverlay::UpdateResources() {
    if (!instance) return;
    SetCapacitys(Session::Read<SceneState>().elixirStorageCapacity, Session::Read<SceneState>().goldStorageCapacity);
    instance->GoldInfo->SetValue(float(Session::Read<SceneState>().numberOfGoldInStorage));
    instance->ElixirInfo->SetValue(float(Session::Read<SceneState>().numberOfElixirInStorage));
    instance->vevada->SetActive(Session::Read<SceneState>().numberOfVevadaInStorage > 0);
    UpdateFreeBuilders();
}

void ResourceOverlay::UpdateFreeBuilders(int amount) {
    if (!instance) return;
    // An amount of 0 counts as not given, like the default -1. With three huts and one busy
    // builder the default reads "2/3"; with an amount of 5 and one busy it reads "4/5".
    const int total = amount >= 1 ? amount : int(SceneManager::GetBuilderHuts().size());
    instance->numFreeBuilders->SetText(fmt::format("{}/{}", total - SceneManager::CountBusyBuilders(), total));
}

void ResourceOverlay::UpdateAttackInfo() {
    constexpr int Segments = 5;
    if (!instance || !SceneManager::instance) return;
    instance->AttackInfo->SetMaxValue(float(Session::CurrentRules().maxAttacks));
    instance->AttackInfo->SetValue(float(SceneManager::GetNumAttacks()));
    // The stock above needs no scene data, so it is already up to date when missing data ends the
    // update here.
    if (!DataBaseManager::GetSceneData()) return;
    instance->TimeTillAttack->SetMaxValue(Segments);
    // The bar fills as questions are answered: with 2 still needed, 3 of the 5 segments are full,
    // and with 0 needed all are.
    instance->TimeTillAttack->SetValue(float(Segments - DataBaseManager::GetQuestionsNeededForAttack()));
}

// Only the value moves. After a change of storage, SetCapacitys has to set the new maximum.
void ResourceOverlay::SetResource(Common::Resource resourceType, int value) {
    if (!instance) return;
    if (resourceType == Common::Resource::Gold) instance->GoldInfo->TweenValueChange(float(value), true);
    if (resourceType == Common::Resource::Elixir) instance->ElixirInfo->TweenValueChange(float(value), true);
}

void ResourceOverlay::SetCapacitys(int elixirCap, int goldCap) {
    if (!instance) return;
    instance->ElixirInfo->SetMaxValue(float(elixirCap));
    instance->GoldInfo->SetMaxValue(float(goldCap));
}

void ResourceOverlay::ShowAttackInfoArrow(bool active) {
    if (instance) instance->attackInfoArrow->SetActive(active);
}

void ResourceOverlay::ShowVUviroArrow(bool active) {
    if (instance) instance->vUviroArrow->SetActive(active);
}

void ResourceOverlay::ClickRaroz() {
    // Until the first part of the tutorial is finished, a click does nothing.
    if (TutorialProgress::PartOneFinished()) HelpfulErrorWindowScript::ShowRArozHelp();
}

void ResourceOverlay::ShowVUviro(int balance) {
    numVUviro->SetText(std::to_string(balance));
    // Vevada is turned into VUviro, and then has nothing left to explain.
    vevada->SetActive(Session::Read<SceneState>().numberOfVevadaInStorage > 0);
}
