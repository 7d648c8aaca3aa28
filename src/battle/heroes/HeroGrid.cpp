/*
 * Draws heroes and pets as tiles and groups them into titled sections. The controller first asks
 * for the player's record and draws the equipped heroes from it, then asks for the roster and adds
 * a section per hero type. A tile filled by SetInfo remembers the hero and its progress, and its
 * click handler reads that state and the tile's role flags to decide what the click means. Two
 * maps from hero id to tile let a later level-up, purchase or viewing change single tiles without
 * building the grid again.
 */
#include "battle/heroes/HeroGrid.h"

#include "battle/heroes/HeroStatsUI.h"
#include "battle/heroes/HeroWindowScript.h"
#include "core/media/SpriteManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/EnumNames.h"
#include "hud/gates/FeatureGateButton.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

// Tiers run from 0 to 4; a hero with a tier outside that range gets no tile from
// InstantiateGridSection.
constexpr int Tiers = 5;

std::string Piece(bool owned) {
    return owned ? "Unlocked" : "Locked";
}

} // namespace

void HeroProgressIndicator::SetProgress(bool hasHead, bool hasBody) {
    SetActive(hasHead || hasBody);
    SetToolTip(fmt::format("HEAD - {}\nBODY - {}", Piece(hasHead), Piece(hasBody)));
    head->SetActive(hasHead);
    body->SetActive(hasBody);
}

void HeroGridItem::OnAttach() {
    Element::OnAttach();
    featureGate = GetObject().GetOrAdd<FeatureGateButton>();
    tileButton->OnClick.Add(this, &HeroGridItem::OnClick);
    // A disabled tile still answers clicks, so that OnClick can explain a lock.
    tileButton->OnDisabledClick.Add(this, &HeroGridItem::OnClick);
    Clear();
}

// Hides the optional parts, so that SetInfo has to switch on just those that apply.
void HeroGridItem::Clear() {
    LockCover->SetActive(false);
    progressIndicator->SetActive(false);
    SpellType->SetActive(false);
    HeroType->SetActive(false);
    notif->SetActive(false);
    LvlText->SetText("");
}

void HeroGridItem::SetInfo(const HeroStats& hero, HeroLevelPtr heroLvl) {
    Clear();
    currentLvl = heroLvl;
    currentStats = hero;
    // The progress record's id wins because a hero missing from the roster comes with default
    // stats: with progress id 57 and stats id 0 the tile keeps 57 and, unless 57 is an avatar id,
    // the mismatch below selects avatartext-0.
    HeroId = heroLvl ? heroLvl->heroId : hero.id;
    TierGem->SetIcon(SpriteManager::GetTierGem(hero.tier));
    Set("tier", hero.tier);
    if (HeroManager::isPetId(HeroId)) return SetInfoOfPet(hero, heroLvl);
    auto& avatar = *AssetThumb->AvatarThumbnail;
    if (heroLvl->isComplete()) {
        isUnlocked = true;
        ShowBadge(!heroLvl->hasSeen);
        progressIndicator->SetActive(false);
        LvlText->SetText(std::to_string(heroLvl->lvl));
    }
    if (isSelectedHeroGrid) {
        HeroType->SetActive(true);
        HeroType->SetIcon(SpriteManager::GetHeroType(hero.heroType));
    } else if (!isUnlocked) {
        progressIndicator->SetProgress(heroLvl->head, heroLvl->body);
    }
    if (hero.spellType != Common::SpellType::None) {
        SpellType->SetActive(true);
        SpellType->SetIcon(SpriteManager::GetSpellType(hero.spellType));
    }
    AssetThumb->SetAvatarCurrentSkin();
    // A hero that the roster lacks comes back as the default entry, whose id is 0: it wears the default look.
    if (!HeroManager::isAvatarId(HeroId)) {
        const auto look = fmt::format("avatartext-{}", hero.id == HeroId ? HeroId : 0);
        avatar.ChangeAvatar(look, look);
    }
    if (!isUnlocked) avatar.GrayOut(!heroLvl->body, !heroLvl->head);
    Cover->SetActive(false);
}

// Relies on SetInfo having cleared the tile and set HeroId. The skin follows the evolution at the
// current level, so a level-up that evolves the pet needs the tile filled again.
void HeroGridItem::SetInfoOfPet(const HeroStats& heroStats, HeroLevelPtr heroLvl) {
    isPet = true;
    currentLvl = heroLvl;
    AssetThumb->dontSetAnim = true;
    const bool complete = heroLvl->isComplete();
    AssetThumb->SetPetSkinById(heroStats.GetTroopId(), heroStats.GetEvolution(heroLvl->lvl), !complete);
    HeroType->SetActive(isSelectedHeroGrid);
    if (isSelectedHeroGrid) HeroType->SetIcon(SpriteManager::petIcon);
    if (complete) {
        isUnlocked = true;
        ShowBadge(!heroLvl->hasSeen);
        LvlText->SetText(std::to_string(heroLvl->lvl));
    }
    Cover->SetActive(false);
}

void HeroGridItem::ShowBadge(bool shown) {
    notif->SetText("1");
    notif->SetActive(shown && !isSelectedHeroGrid && !isChooseSlot);
}

// Fills the tile from an id by asking HeroManager for the stats and progress. A failed answer
// changes nothing more on the tile.
void HeroGridItem::SetInfoById(int heroId) {
    if (heroId < 0) {
        HeroId = -1;
        Clear();
        AssetThumb->SetActive(false);
        return Cover->SetActive(true);
    }
    // An empty slot hid the thumbnail, so a tile being reused has to show it again.
    AssetThumb->SetActive(true);
    HeroManager::GetHeroStatsAndLvl(heroId, WhileAlive([this](const auto& hero, int status) {
                                        if (status == 200 && hero) SetInfo(hero->stats, hero->progress);
                                    }));
}

void HeroGridItem::UpdateLevel(int lvl) {
    LvlText->SetText(std::to_string(lvl));
}

void HeroGridItem::Lock(int townHallRequired) {
    isLocked = true;
    Cover->SetActive(true);
    featureGate->shouldFade = true;
    featureGate->viziduVuziRequired = townHallRequired;
    featureGate->SetCorrectLock();
    tileButton->SetToolTip(fmt::format("Unlock this Hero Slot at Vizidu Vuzi Level {}!", townHallRequired));
    isLockedText = fmt::format("Unlock this Hero Slot at Vizidu Vuzi Level {}!", townHallRequired);
}

// One handler serves the tile's different roles, and the order of the tests matters: a lock beats
// the rest, then a chooser tile equips into its slot, then a battle slot opens the hero window if
// needed and offers itself for selection, and a plain grid tile selects its hero.
void HeroGridItem::OnClick() {
    if (UIManager::Find("MatchmakingWindow"))
        AnalyticsDispatcher::TrackWindowEvent("MatchmakingWindow", "ClickBtn:HeroBtn");
    if (const auto window = HeroWindowScript::instance) {
        AnalyticsDispatcher::TrackWindowEvent(HeroWindowScript::WindowId, "ClickBtn:HeroBtn");
        window->heroGrid->FixLayout();
    }
    if (isSelectedHeroGrid) SendSlotClickEvent();
    if (isLocked) return UIManager::ShowAlert(isLockedText, 4);
    if (isChooseSlot) {
        // Has to be set before ConfirmEquip, which reads the slot from the window.
        if (const auto window = HeroWindowScript::instance) window->heroToSelect = heroSelectedNum;
        if (heroStatsUI) heroStatsUI->ConfirmEquip();
        return;
    }
    if (isSelectedHeroGrid) {
        if (!HeroWindowScript::instance) UIManager::ShowHeroWindow();
        return HeroWindowScript::AllowForSelection(heroSelectedNum, HeroId);
    }
    SendClickEvent();
    HeroWindowScript::TrySelectHero(HeroId);
}

void HeroGridItem::SendClickEvent() {
    if (!currentStats || !currentLvl) return;
    AnalyticsController::ClickHero(EnumName(currentStats->heroType), currentLvl->lvl, HeroId, currentStats->name,
                                   EnumName(currentStats->spellType), currentLvl->head || currentLvl->body, isUnlocked,
                                   currentStats->tier);
}

void HeroGridItem::SendSlotClickEvent() {
    AnalyticsController::ClickSelectedHeroSlot(heroSelectedNum, HeroId > 0, isLocked);
}

// The requests are nested so that the equipped section is created before the type sections and
// therefore stands first. The layout is corrected once the last of them exists.
void HeroGridController::Start() {
    HeroManager::GetPlayerHeroData(WhileAlive([this](const PlayerHeroData& account) {
        InstantiateEquipped(account);
        if (const auto window = HeroWindowScript::instance; window && window->noneSelected)
            window->SelectHero(account.GetFirstSelectedHero());
        HeroManager::GetAllHeroes(WhileAlive([this](const std::vector<HeroStats>& roster) {
            InstatiateHeroes(roster);
            FixLayout();
        }));
    }));
}

// Adds a heading and a grid as two siblings and returns just the grid. RefreshSelectedHeroes
// depends on the pair being the last two children.
Ref<Object> HeroGridController::AddSection(const std::string& title, const std::string& sprite) {
    const auto heading = Templates::Create<Element>("HeroGridTitle", &GetObject());
    heading->GetObject().Require("Title").GetOrAdd<Label>()->SetText(title);
    heading->GetObject().Require("Icon").GetOrAdd<Image>()->SetIcon(sprite);
    heading->Rename("Section" + title);
    return Templates::Create("HeroGridSection", &GetObject());
}

void HeroGridController::InstantiateEquipped(const PlayerHeroData& account) {
    if (!account.AreAnyEquipped()) return;
    RefreshSelectedHeroes(account);
}

void HeroGridController::InstatiateHeroes(const std::vector<HeroStats>& roster) {
    using enum Common::HeroType;
    // The order here is the order on screen. A hero of a type not listed gets no tile.
    const std::pair<Common::HeroType, const char*> sections[] = {
        {Pet, "PETS"}, {Balanced, "BALANCED"}, {Sweeper, "SWEEPERS"}, {Guardian, "GUARDIANS"}, {Mage, "MAGES"}};
    for (const auto& [type, title] : sections) {
        std::vector<HeroStats> heroes;
        std::ranges::copy_if(roster, std::back_inserter(heroes),
                             [type](const HeroStats& hero) { return hero.heroType == type; });
        InstantiateGridSection(title, SpriteManager::GetHeroType(type), heroes);
    }
}

void HeroGridController::InstantiateGridSection(const std::string& title, const std::string& sprite,
                                                const std::vector<HeroStats>& heroesToRender) {
    Log::Info("Rendering: {} {}", heroesToRender.size(), title);
    const Ref<Object> grid = AddSection(title, sprite);
    // Scanning the list once per tier sorts by tier and keeps the roster order within one: tiers
    // 2, 0, 2 come out as 0, 2, 2.
    for (int tier = 0; tier < Tiers; ++tier)
        for (const HeroStats& hero : heroesToRender)
            if (hero.tier == tier) InstantiateGridItem(hero, HeroManager::FindHeroLevel(hero.id), grid, false);
}

// isSelected decides just the map and the name. The tile's own isSelectedHeroGrid stays false, so
// a tile in the equipped section still selects its hero when clicked and can wear the badge.
Ref<HeroGridItem> HeroGridController::InstantiateGridItem(const HeroStats& hero, HeroLevelPtr prog, Ref<Object> parent,
                                                          bool isSelected) {
    const auto tile = Templates::Create<HeroGridItem>("HeroTile", parent);
    (isSelected ? selectedGridItems : gridItems)[hero.id] = tile;
    tile->Rename(fmt::format("{}Hero{}", isSelected ? "Equipped" : "", hero.id));
    tile->SetInfo(hero, std::move(prog));
    return tile;
}

void HeroGridController::RefreshSelectedHeroes(const PlayerHeroData& playerHeroData) {
    // With every slot empty when the window opened there is no section yet, and the first equip makes it.
    if (!SelectedHeroGrid) {
        SelectedHeroGrid = AddSection("EQUIPPED", SpriteManager::heroIcon);
        const auto children = GetObject().Children();
        // The new heading and grid were appended last and move to the front. With ten children
        // there before, indices 10 and 11 go to 0 and 1; the list was copied first, so the first
        // move does not shift the second.
        for (int index = 0; index < 2; ++index) children[children.size() - 2 + size_t(index)]->SetSiblingIndex(index);
    }
    SelectedHeroGrid->DestroyChildren();
    selectedGridItems.clear();
    // Two refreshes in quick succession would otherwise mix their tiles: the second raises the
    // number from 1 to 2, and late answers carrying 1 are ignored.
    const int drawing = ++equippedDrawing;
    for (const int heroId : playerHeroData.Slots()) {
        if (heroId < 0) continue;
        HeroManager::GetHeroStatsAndLvl(heroId, WhileAlive([this, drawing](const auto& hero, int status) {
                                            if (status == 200 && hero && drawing == equippedDrawing)
                                                AddSelectedHero(*hero);
                                        }));
    }
    FixLayout();
}

void HeroGridController::AddSelectedHero(const HeroManager::HeroResponse& hero) {
    if (!SelectedHeroGrid) return;
    // The server's copy may have left before the player looked at the hero here.
    if (HeroManager::FindHeroLevel(hero.stats.id)->hasSeen) hero.progress->hasSeen = true;
    // SetInfo picks the badge from hasSeen while the tile is made, so the mark has to be right by
    // now.
    InstantiateGridItem(hero.stats, hero.progress, SelectedHeroGrid, true);
}

void HeroGridController::UpdateSelectedGridItems() {
    if (const auto* account = HeroManager::GetCurrentHeroData()) RefreshSelectedHeroes(*account);
    FixLayout();
}

void HeroGridController::UpdateLevelForGridItem(int heroId, int lvl) {
    if (const auto found = gridItems.find(heroId); found != gridItems.end() && found->second)
        found->second->UpdateLevel(lvl);
    if (const auto found = selectedGridItems.find(heroId);
        HeroManager::isHeroEquipped(heroId) && found != selectedGridItems.end() && found->second)
        found->second->UpdateLevel(lvl);
}

// Asks for the hero afresh and refills its tile, for changes that touch more than the level, such
// as a completed hero or an evolved pet.
void HeroGridController::UpdateLockForGridItem(int heroId) {
    if (const auto found = gridItems.find(heroId); found != gridItems.end() && found->second)
        found->second->SetInfoById(heroId);
}

void HeroGridController::UpdateSeenForGridItem(int heroId) {
    // An unequipped hero has no tile in the "EQUIPPED" section.
    for (const auto* tiles : {&gridItems, &selectedGridItems})
        if (const auto found = tiles->find(heroId); found != tiles->end() && found->second)
            found->second->ShowBadge(false);
}

// Calls close together end in one layout pass: with calls at 0 and 1 seconds, the first wait is
// stopped and the pass runs at 2.25.
void HeroGridController::FixLayout() {
    layout.Stop();
    layout = StartRoutine([this]() -> Routine {
        co_await WaitSeconds(1.25f);
        if (const auto content = GetObject().Get<Element>()) content->ForceLayout();
    });
}
