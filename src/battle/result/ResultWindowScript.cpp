/*
 * Opens and fills the window at the end of a battle, then leads the player home. ShowResultWindow
 * opens it and calls SetData, which also stores the flags that Start and the button's handler read
 * later. SetData must therefore have run before Start, which rewords the window for single player.
 */
#include "battle/result/ResultWindowScript.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/text/Numbers.h"

#include "api/Player.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"

namespace {

constexpr auto CollectText = "Return Home & Collect Reward";

} // namespace

void ShowResultWindow(int stars, const std::vector<TroopData>& troopList, int gold, int elixir, int shards, int damage,
                      int xp, bool levelwon) {
    UIManager::ShowOverlay();
    const auto window = UIManager::Open<ResultWindowScript>("ResultWindow");
    if (!window) return;
    window->SetData(stars, troopList, gold, elixir, shards, damage, xp, levelwon);
    SoundManager::PlaySFX(stars > 0 ? SoundCollection::SuccessSound : SoundCollection::DefeatSound, false, 0.5f);
}

void ResultWindowScript::Awake() {
    instance = this;
    homeButton->OnClick.Add(this, &ResultWindowScript::OnClickReturnHomeButton);
}

void ResultWindowScript::OnDestroy() {
    if (instance == this) instance = {};
}

void ResultWindowScript::SetData(int starCount, const std::vector<TroopData>& troopList, int gold, int elixir,
                                 int shards, int damage, int xp, bool levelwon) {
    singlePlayer = Session::Read<SceneState>().isSinglePlayer;
    resultText->SetRichText(starCount > 0 ? "<color=#FFF800FF>Victory</color>" : "<color=#FF0000FF>Defeat</color>");
    view->Set("victory", starCount > 0);
    troopsExpendedList->RenderTroops(troopList, true);
    collectReward = starCount > 0;
    if (collectReward) homeButton->SetText(CollectText);
    // With two stars, icons 0 and 1 are filled and icon 2 is empty.
    for (int star = 0; star < int(stars.size()); ++star) stars[star]->SetIcon(starCount > star ? "star" : "star-empty");
    goldAmount->SetText(FormatN0(gold));
    elixirAmount->SetText(FormatN0(elixir));
    xpAmount->SetText(FormatN0(xp));
    // The format keeps the sign on gains as well: 12 reads "+12" and -5 reads "-5".
    if (!singlePlayer) shardsAmount->SetText(fmt::format("{:+}", shards));
    totalDamage->SetText(fmt::format("Total Damage:   {}%", damage));
    alreadyWon = levelwon;
}

void ResultWindowScript::Start() {
    if (!singlePlayer) return;
    removeInSinglePlayer->SetActive(false);
    // This replaces the text that SetData chose: a victory on a level that was already won offers
    // the way back to the map, not a reward.
    homeButton->SetText(collectReward && !alreadyWon ? CollectText : "Return to Map");
}

void ResultWindowScript::OnClickReturnHomeButton() {
    if (Player::IsInTutorial()) QHEventManger::Raise<&GameEvents::OnPlayerCompleteTutorialBattle>();
    // The exchange clears the flag as it reads it, so a second click cannot queue the reward
    // again. In single player the flag is cleared too, but no reward menu is queued.
    const bool queueReward = std::exchange(collectReward, false) && !singlePlayer;
    SceneManager::EnterNormalMode();
    if (!queueReward) return;
    homeButton->SetText("Return Home");
    UIManager::QueueRewardMenu();
}
