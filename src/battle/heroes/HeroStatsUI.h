#pragma once

#include "battle/heroes/HeroGrid.h"
#include "hud/info/InfoPanel.h"
#include "hud/info/StatsPanel.h"

/// The Hero Hub's panel of the chosen hero or pet: its name, level, type, spell and stats, and what can be done with
/// it: level it up with hero XP or VUviro, complete a half-owned hero, and equip or unequip it. Payments go through
/// HeroPurchase, so that they end well with the window closed; while one is under way its buttons stay disabled and a
/// second tap does nothing.
class HeroStatsUI : public Component {
public:
    void ShowHeroStats(int heroId);
    void RefreshHeroStatsAndLevelUp(int heroId);
    void RenderStats();
    void SetLvlInfo(bool justLvledUp);
    void SetStats();
    void SetUpgradeText(int lvl);
    void SetUpgradeButtonsEnabled(bool enabled);
    void SwapEquipButton(bool isEquipped);
    void ActivateEquipButtons(bool active);
    void SetSprites(Common::HeroType heroType, Common::SpellType spellType);
    void SetUnlockToolTip();
    void ConfirmLvlUp();
    void ConfirmEquip();
    void RejectCompleteHeroPurchase();
    void OnClickLvlUpXP();
    void OnClickLvlUpRAroz();
    void AttemptCompleteHero();
    void OnClickEquip();
    void OnCLickUnequip();
    void OnCloseConfirm();

    std::optional<HeroStats> currentStats;
    HeroLevelPtr currentLvl;
    int xpCost = 0;
    int rArozCost = 0;

protected:
    void OnAttach() override;

private:
    int Level() const { return currentLvl ? currentLvl->lvl : 1; }
    void LevelUp(bool withXp);

    /// A payment or an equip that has not been answered yet.
    bool levellingUp = false;
    bool equipping = false;
    bool completing = false;

    Child<InfoPanel> _InfoPanel{this, "HeroFacts"};
    Child<StatsPanel> _StatsPanel{this, "HeroBars"};
    Child<Label> HeroName{this, "HeroName"};
    Child<Label> LevelText{this, "LevelText"};
    Child<AssetThumbnail> RewardItem{this, "HeroThumb"};
    Child<Button> heroTypeSprite{this, "HeroTypeIcon"};
    Child<Button> spellTypeSprite{this, "SpellTypeIcon"};
    Child<Button> toolTip_unlock{this, "UnlockTip"};
    Child<Object> NewAlert{this, "NewAlert"};
    Child<Object> Cover{this, "StatsCover"};
    Child<Button> EquipButton{this, "EquipButton"};
    Child<Button> UnEquipButton{this, "UnEquipButton"};
    Child<Button> UpgradeWithXPBtn{this, "UpgradeWithXPBtn"};
    Child<Label> LvlUpXp{this, "LvlUpXp"};
    Child<Button> UpgradeWithRArozBtn{this, "UpgradeWithRArozBtn"};
    Child<Label> LvlUpRAroz{this, "LvlUpRAroz"};
    Child<Object> LvlUpButtons{this, "LvlUpButtons"};
    Child<Button> CompleteHeroButton{this, "CompleteHeroButton"};
    Child<Label> completePrice{this, "CompletePrice"};
    Child<Object> ConfirmSlotPopup{this, "ConfirmSlotPopup"};
    Child<Button> closeConfirm{this, "CloseConfirm"};
    Child<Object> LvlTransform{this, "LvlTransform"};
};

/// The strip of the four battle slots. Slots 3 and 4 open with the Vizidu Vuzi's levels; a locked slot, or one whose
/// hero the player does not own, is emptied on the server whenever the strip draws.
class SelectedHeroesGrid : public Component {
public:
    static inline Ref<SelectedHeroesGrid> instance;

    void SetSelectedHeroes();
    void UnequipUnowned(const PlayerHeroData& playerHeroData);
    void UnequipIfUnowned(int heroId, int slot);
    static void SelectHeroEvent();

protected:
    void OnAttach() override;
    void Start() override;

private:
    std::array<Ref<HeroGridItem>, 4> slotTiles;
};
