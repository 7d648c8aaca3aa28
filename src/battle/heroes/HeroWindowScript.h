#pragma once

#include "battle/heroes/HeroGrid.h"
#include "battle/heroes/HeroStatsUI.h"
#include "core/windows/WindowScript.h"
#include "hud/WindowRoles.h"

/// The Hero Hub (HeroWindow.qml): every hero and pet in sections by type, the four battle slots, the hero XP and
/// VUviro that the player can spend, and the panel of the chosen one.
class HeroWindowScript : public WindowScript, public HeroPicker {
public:
    static constexpr auto WindowId = "HeroWindow";

    static inline Ref<HeroWindowScript> instance;
    /// Until a hero has been chosen since the window opened.
    bool noneSelected = true;
    /// The slot that the next equip fills, and the hero that waits to be equipped; -1 for none.
    int heroToSelect = -1;
    int heroIdToEquip = -1;

    void SelectHero(int id) override;
    static void TrySelectHero(int id);
    static void AllowForSelection(int aHeroToSelect, int heroId);
    static void SetCurrentData(bool forceGetNewHeroData);
    static void UpdateRArozCount();
    static void UpdateSeenForGridItem(int heroId);
    static void UpdateLevelForGridItem(int heroId, int lvl);
    static void UpdateLockForGridItem(int heroId);

    Child<HeroStatsUI> heroStats{this, "HeroStats"};
    Child<HeroGridController> heroGrid{this, "Content"};
    int selectedHeroId = -1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Child<SelectedHeroesGrid> slotStrip{this, "SelectedHeroes"};
    Child<Label> currentVuviroText{this, "CurrentVuviro"};
    Child<Label> currentXpText{this, "CurrentXp"};
};
