/*
 * Shows the player's hero XP and VUviro in the hero window and relays calls from elsewhere to its
 * stats panel and grid. The static methods go through `instance`, so they do nothing while no
 * window is open. Choosing a hero ends in `SelectHero`, which has the stats panel show it. Both
 * balances are set on opening and again whenever their events fire.
 */
#include "battle/heroes/HeroWindowScript.h"

#include "api/PlayerVUviro.h"
#include "core/QHEventManger.h"
#include "engine/text/Numbers.h"

void HeroWindowScript::Awake() {
    instance = this;
    QHEventManger::Listen<&GameEvents::OnXpAdjusted>(this, [] { SetCurrentData(true); });
    QHEventManger::Listen<&GameEvents::OnVUviroBalance>(this, [] { UpdateRArozCount(); });
    SetCurrentData(false);
    UpdateRArozCount();
}

void HeroWindowScript::OnDestroy() {
    // A newer window may already have taken `instance`, which must then stay.
    if (instance == this) instance = nullptr;
}

void HeroWindowScript::SelectHero(int id) {
    noneSelected = false;
    // Choosing the shown hero again doesn't redraw the panel, but still counts as a choice.
    if (id == selectedHeroId) return;
    selectedHeroId = id;
    heroStats->ShowHeroStats(id);
}

void HeroWindowScript::TrySelectHero(int id) {
    if (instance) instance->SelectHero(id);
}

void HeroWindowScript::AllowForSelection(int aHeroToSelect, int heroId) {
    if (!instance) return;
    Log::Info("Setting hero to select:{}", aHeroToSelect);
    instance->heroToSelect = aHeroToSelect;
    instance->SelectHero(heroId);
}

void HeroWindowScript::SetCurrentData(bool forceGetNewHeroData) {
    Log::Info("Setting Data");
    if (!instance) return;
    Log::Info("Setting Data not null");
    HeroManager::GetPlayerHeroData(
        [](const PlayerHeroData& account) {
            // The window may have closed before the data arrived, so `instance` is tested again.
            if (!instance) return;
            Log::Info("Got Player Hero Data");
            instance->currentXpText->SetText(FormatN0(account.currentXp));
        },
        forceGetNewHeroData);
}

void HeroWindowScript::UpdateRArozCount() {
    if (instance) instance->currentVuviroText->SetText(FormatN0(PlayerVUviro::GetNumOfVUviro()));
}

void HeroWindowScript::UpdateSeenForGridItem(int heroId) {
    if (instance) instance->heroGrid->UpdateSeenForGridItem(heroId);
}

void HeroWindowScript::UpdateLevelForGridItem(int heroId, int lvl) {
    if (instance) instance->heroGrid->UpdateLevelForGridItem(heroId, lvl);
}

void HeroWindowScript::UpdateLockForGridItem(int heroId) {
    if (instance) instance->heroGrid->UpdateLockForGridItem(heroId);
}
