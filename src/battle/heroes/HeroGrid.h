#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "state/heroes/HeroManager.h"

#include <map>

class FeatureGateButton;
class HeroStatsUI;

/// Which pieces of an incomplete hero the player owns, with a tooltip that says so.
class HeroProgressIndicator : public Button {
public:
    void SetProgress(bool hasHead, bool hasBody);

private:
    Child<Object> head{this, "Head"};
    Child<Object> body{this, "Body"};
};

/// One hero or pet (HeroTile.qml), in the grid, in a battle slot, or in the chooser of a slot. A hero without a roster
/// entry is drawn as the default look.
class HeroGridItem : public Element {
public:
    void SetInfo(const HeroStats& hero, HeroLevelPtr heroLvl);
    void SetInfoOfPet(const HeroStats& heroStats, HeroLevelPtr heroLvl);
    /// A negative id is an empty slot.
    void SetInfoById(int heroId);
    void UpdateLevel(int lvl);
    void Lock(int townHallRequired);
    void ShowBadge(bool shown);
    void OnClick();
    void SendClickEvent();
    void SendSlotClickEvent();

    bool isSelectedHeroGrid = false;
    bool isChooseSlot = false;
    int heroSelectedNum = -1;
    std::string isLockedText = "Unlock at Vizidu Vuzi Level ";

    int HeroId = -1;
    bool isPet = false;
    bool isUnlocked = false;
    bool isLocked = false;
    HeroLevelPtr currentLvl;
    std::optional<HeroStats> currentStats;
    Ref<HeroStatsUI> heroStatsUI;

protected:
    void OnAttach() override;

private:
    void Clear();

    Child<Button> tileButton{this, ""};
    Child<AssetThumbnail> AssetThumb{this, "AssetThumb"};
    Child<Image> TierGem{this, "TierGem"};
    Child<Image> HeroType{this, "HeroType"};
    Child<Image> SpellType{this, "SpellType"};
    Child<Label> LvlText{this, "LvlText"};
    Child<Object> Cover{this, "Cover"};
    Child<Object> LockCover{this, "LockCover"};
    Child<HeroProgressIndicator> progressIndicator{this, "Progress"};
    Child<Label> notif{this, "Notif"};
    Ref<FeatureGateButton> featureGate;
};

/// The sections of the Hero Hub: "EQUIPPED" with the heroes in the battle slots, then one per hero type, each in
/// tiers. It is built once when the window opens and then kept up to date tile by tile.
class HeroGridController : public Component {
public:
    void InstantiateEquipped(const PlayerHeroData& account);
    void InstatiateHeroes(const std::vector<HeroStats>& roster);
    void InstantiateGridSection(const std::string& title, const std::string& sprite,
                                const std::vector<HeroStats>& heroesToRender);
    Ref<HeroGridItem> InstantiateGridItem(const HeroStats& hero, HeroLevelPtr prog, Ref<Object> parent,
                                          bool isSelected);
    void RefreshSelectedHeroes(const PlayerHeroData& playerHeroData);
    void UpdateSelectedGridItems();
    void UpdateLevelForGridItem(int heroId, int lvl);
    void UpdateLockForGridItem(int heroId);
    void UpdateSeenForGridItem(int heroId);
    void FixLayout();

    const std::map<int, Ref<HeroGridItem>>& GridItems() const { return gridItems; }

protected:
    void Start() override;

private:
    Ref<Object> AddSection(const std::string& title, const std::string& sprite);
    void AddSelectedHero(const HeroManager::HeroResponse& hero);

    Ref<Object> SelectedHeroGrid;
    Ref<Object> equippedTitle;
    std::map<int, Ref<HeroGridItem>> gridItems;
    std::map<int, Ref<HeroGridItem>> selectedGridItems;
    /// Answers for an earlier drawing of the "EQUIPPED" section are dropped.
    int equippedDrawing = 0;
    RoutineHandle layout;
};
