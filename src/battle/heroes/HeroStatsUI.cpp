/*
 * Shows one hero's details, runs the player's actions on it, and fills the four battle slots.
 * ShowHeroStats stores its answer in currentStats and currentLvl, which the drawing and click
 * methods then read. Levelling, completing and equipping wait on answers, with flags that block a
 * second start until they arrive. Those answers redraw the panel and pass the change on to the
 * hero window's grid. The battle slots are redrawn when the hero-selected event is raised, and a
 * slot that is locked or holds an incomplete hero is emptied through HeroManager.
 */
#include "battle/heroes/HeroStatsUI.h"

#include "api/PlayerVUviro.h"
#include "battle/cards/TroopList.h"
#include "battle/heroes/HeroPurchase.h"
#include "battle/heroes/HeroWindowScript.h"
#include "core/QHEventManger.h"
#include "core/media/SpriteManager.h"
#include "core/util/Utilities.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "state/FeatureGates.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr float BarMaximum = 11;
constexpr Color Red{1, 0, 0, 1};

void Track(const std::string& key) {
    AnalyticsDispatcher::TrackWindowEvent(HeroWindowScript::WindowId, key);
}

std::string OneDecimal(float value) {
    // Ties go to the even digit: 12.25 shows as 12.2 and 12.75 as 12.8.
    return FormatDouble(RoundHalfEven(value, 1));
}

int CompletionPrice(const HeroStats& stats) {
    // The cast drops the fraction: a price of 25 gives 37.5 and so 37. The label and the charge
    // both come from here, so they agree.
    return static_cast<int>(stats.price * 1.5);
}

} // namespace

void HeroStatsUI::OnAttach() {
    _StatsPanel->rowTemplate = "HeroStatItem";
    Cover->SetActive(true);
    ConfirmSlotPopup->SetActive(false);
    UpgradeWithXPBtn->OnClick.Add(this, &HeroStatsUI::OnClickLvlUpXP);
    UpgradeWithRArozBtn->OnClick.Add(this, &HeroStatsUI::OnClickLvlUpRAroz);
    CompleteHeroButton->OnClick.Add(this, &HeroStatsUI::AttemptCompleteHero);
    EquipButton->OnClick.Add(this, &HeroStatsUI::OnClickEquip);
    UnEquipButton->OnClick.Add(this, &HeroStatsUI::OnCLickUnequip);
    closeConfirm->OnClick.Add(this, &HeroStatsUI::OnCloseConfirm);
    // Slots count from 1. The chooser tiles get a pointer back to this panel, because a click on
    // one calls ConfirmEquip here.
    for (int slot = 1; slot <= 4; ++slot) {
        const auto tile = GetObject().Require(fmt::format("ChooseSlot{}", slot)).GetOrAdd<HeroGridItem>();
        tile->isChooseSlot = true;
        tile->heroSelectedNum = slot;
        tile->heroStatsUI = this;
    }
}

// Asks for the hero and fills the panel when the answer comes. RenderStats has to run after the
// two members are stored, since it reads them.
void HeroStatsUI::ShowHeroStats(int heroId) {
    // Shown again first, as a half-owned hero looked at before may have hidden them.
    LvlUpButtons->SetActive(true);
    HeroManager::GetHeroProgressAndStats(
        heroId, WhileAlive([this](const HeroManager::HeroResponse& hero) {
            currentStats = hero.stats;
            currentLvl = hero.progress;
            RenderStats();
            EquipButton->SetInteractable(currentLvl->isComplete() && !equipping);
            // Exactly one piece owned: such a hero offers its completion price in place of the
            // level-up buttons, while one with neither piece shows them disabled.
            const bool halfOwned = currentLvl->head != currentLvl->body && !currentLvl->isComplete();
            CompleteHeroButton->SetActive(halfOwned);
            if (halfOwned) {
                LvlUpButtons->SetActive(false);
                completePrice->SetText(FormatN0(CompletionPrice(*currentStats)));
            }
            SetUnlockToolTip();
            // A hero that the roster lacks has the default entry, whose id is 0, and wears the default look.
            RewardItem->SetHero(currentStats->id == currentLvl->heroId ? currentLvl->heroId : 0);
            if (!currentLvl->isComplete() && !HeroManager::isPetId(currentLvl->heroId))
                RewardItem->AvatarThumbnail->GrayOut(!currentLvl->body, !currentLvl->head);
            if (HeroManager::isPetId(currentLvl->heroId) && !currentLvl->isComplete()) RewardItem->GrayOutAsset();
        }));
}

// ConfirmLvlUp needs the raised level in currentLvl, which ShowHeroStats fetches, so that request
// goes out first.
void HeroStatsUI::RefreshHeroStatsAndLevelUp(int heroId) {
    ShowHeroStats(heroId);
    HeroManager::GetHeroProgressAndStats(heroId, WhileAlive([this](const auto&) { ConfirmLvlUp(); }));
}

void HeroStatsUI::RenderStats() {
    Cover->SetActive(false);
    SetUpgradeButtonsEnabled(false);
    SwapEquipButton(HeroManager::isHeroEquipped(currentLvl->heroId));
    SetLvlInfo(true);
    NewAlert->SetActive(false);
    HeroName->SetText(currentStats->name);
    // hasSeen is read before Seen is called, so the alert shows on this visit, while the badge on
    // the grid tile goes at once.
    if (currentLvl->isComplete() && !currentLvl->hasSeen) {
        NewAlert->SetActive(true);
        currentLvl->Seen();
        HeroWindowScript::UpdateSeenForGridItem(currentLvl->heroId);
    }
    SetSprites(currentStats->heroType, currentStats->spellType);
}

// Leaves the upgrade buttons off unless the hero is complete, below its maximum level and not
// being levelled. Prices and stats are shown for an incomplete hero too.
void HeroStatsUI::SetLvlInfo(bool justLvledUp) {
    SetUpgradeButtonsEnabled(false);
    SetStats();
    SetUpgradeText(Level());
    if (!currentLvl || !currentLvl->isComplete()) return;
    SetUpgradeButtonsEnabled(Level() < currentStats->maxLvl && !levellingUp);
    // A pet's look changes with its evolution, so the unit in the scene and the tile in the grid
    // are both redone when this level has just brought a new one.
    if (justLvledUp && currentStats->IsPet() && currentStats->JustEvolved(Level())) {
        SceneItems::Live().ReloadPetUnit(currentLvl->heroId);
        HeroWindowScript::UpdateLockForGridItem(currentLvl->heroId);
    }
    SetStats();
}

// The rows are added anew, so both panels are cleared first; otherwise a second call would show
// them twice. A hero without a spell gets a damage row, and one with a spell gets spell power in
// its place.
void HeroStatsUI::SetStats() {
    const HeroStats& hero = *currentStats;
    const int lvl = Level();
    LevelText->SetText(fmt::format("LEVEL {}", lvl));
    _InfoPanel->Clear();
    _StatsPanel->Clear();
    if (hero.spellType == Common::SpellType::None) {
        _StatsPanel->AddDamagePerAttack(hero.GetDamagePerAttack(lvl), BarMaximum, 0, float(hero.baseAttack));
        _InfoPanel->AddInfo("Damage per Attack:", OneDecimal(hero.GetDamagePerAttack(lvl)));
    } else {
        _StatsPanel->AddSpellPower(hero.GetSpellPower(lvl), BarMaximum, 0, float(hero.baseSpellPower));
        _InfoPanel->AddInfo("Spell Power:", OneDecimal(hero.GetSpellPower(lvl)));
    }
    _InfoPanel->AddInfo("Health Points:", OneDecimal(hero.GetHP(lvl)));
    _InfoPanel->AddInfo("Damage per Second:", OneDecimal(hero.GetDamagePerSecond(lvl)));
    _StatsPanel->AddHitPoints(hero.GetHP(lvl), BarMaximum, 0, float(hero.baseHp));
    _StatsPanel->AddRange(hero.baseRange, int(BarMaximum));
    _StatsPanel->AddMovementSpeed(hero.baseMovementSpeed, int(BarMaximum));
    _StatsPanel->AddAttackSpeed(hero.baseAttackSpeed, int(BarMaximum));
}

// Stores the costs that LevelUp later charges, so the player pays the price on the button. A price
// out of reach is just coloured red: the button stays as it is, and LevelUp explains the shortage.
void HeroStatsUI::SetUpgradeText(int lvl) {
    xpCost = HeroManager::GetXpCost(lvl);
    rArozCost = HeroManager::GetRArozCost(lvl);
    LvlUpXp->SetText(FormatN0(xpCost));
    LvlUpRAroz->SetText(FormatN0(rArozCost));
    LvlUpXp->Set("color", HeroManager::HasEnoughXp(xpCost) ? Color{} : Red);
    LvlUpRAroz->Set("color", PlayerVUviro::HasEnoughVUviro(rArozCost) ? Color{} : Red);
}

void HeroStatsUI::SetUpgradeButtonsEnabled(bool enabled) {
    UpgradeWithXPBtn->SetInteractable(enabled);
    UpgradeWithRArozBtn->SetInteractable(enabled);
}

// Shows one of the two buttons and hides the other. The text is put back because ConfirmEquip
// changes it while waiting.
void HeroStatsUI::SwapEquipButton(bool isEquipped) {
    EquipButton->SetActive(!isEquipped);
    UnEquipButton->SetActive(isEquipped);
    if (!isEquipped) EquipButton->SetText("EQUIP");
}

void HeroStatsUI::ActivateEquipButtons(bool active) {
    // Equipping needs a complete hero. Unequipping has no such test, so an incomplete hero can
    // still be taken out of a slot.
    EquipButton->SetInteractable(active && currentLvl && currentLvl->isComplete());
    UnEquipButton->SetInteractable(active);
}

void HeroStatsUI::SetSprites(Common::HeroType heroType, Common::SpellType spellType) {
    heroTypeSprite->SetIcon(SpriteManager::GetHeroType(heroType));
    heroTypeSprite->SetToolTip(ToolTipHelper::GetHeroType(heroType));
    spellTypeSprite->SetActive(spellType != Common::SpellType::None);
    spellTypeSprite->SetIcon(SpriteManager::GetSpellType(spellType));
    spellTypeSprite->SetToolTip(ToolTipHelper::GetSpellType(spellType));
}

void HeroStatsUI::SetUnlockToolTip() {
    const bool complete = currentLvl->isComplete();
    toolTip_unlock->SetActive(!complete);
    if (complete) return;
    if (currentStats->IsPet())
        return toolTip_unlock->SetToolTip(currentStats->isSeasonPet
                                              ? "Unlock this pet by progressing in the season!"
                                              : "Unlock this pet by purchasing it with VUviro in the Pets Menu!");
    toolTip_unlock->SetToolTip(
        "Unlock this hero by purchasing both the HEAD and BODY in the Hero Shop! The Hero pieces "
        " change every day so check each day to find both pieces for your next hero!");
}

void HeroStatsUI::OnClickLvlUpXP() {
    LevelUp(true);
}

void HeroStatsUI::OnClickLvlUpRAroz() {
    LevelUp(false);
}

// Checks the funds, then pays and raises the level through HeroPurchase. The hero's id and the
// price are copied at the start because the panel may show another hero before the answer comes.
void HeroStatsUI::LevelUp(bool withXp) {
    if (levellingUp || !currentLvl) return;
    const int heroId = currentLvl->heroId;
    const int price = withXp ? xpCost : rArozCost;
    SetUpgradeButtonsEnabled(false);
    Track((withXp ? "ClickBtn:LevelUpXP:" : "ClickBtn:LevelUpVUviro:") + currentStats->name);
    const bool short_ = withXp ? !HeroManager::HasEnoughXp(price) : !PlayerVUviro::HasEnoughVUviro(price);
    if (short_) {
        UIManager::ShowAlert(withXp ? "Not enough XP. Earn more by challenging other Havens!"
                                    : "Not enough VUviro. Earn more by challenging other Havens!",
                             3);
        return SetUpgradeButtonsEnabled(true);
    }
    levellingUp = true;
    auto done = WhileAlive([this, heroId, withXp](bool raised) {
        // Cleared before the redraw, because SetLvlInfo keeps the buttons off while it is set.
        levellingUp = false;
        if (withXp) HeroWindowScript::SetCurrentData(false);
        HeroWindowScript::UpdateRArozCount();
        if (raised) {
            RefreshHeroStatsAndLevelUp(heroId);
            HeroWindowScript::TrySelectHero(heroId);
        } else if (currentLvl && currentLvl->heroId == heroId) {
            SetLvlInfo(false);
        }
    });
    withXp ? HeroPurchase::LevelUpWithXp(heroId, price, done) : HeroPurchase::LevelUpWithVUviro(heroId, price, done);
}

void HeroStatsUI::ConfirmLvlUp() {
    SetLvlInfo(true);
    HeroWindowScript::UpdateLevelForGridItem(currentLvl->heroId, Level());
    Utilities::CreateInstance("Sparkle", LvlTransform, true);
}

// The funds are checked before the player is asked, and the payment can still be refused
// afterwards; both end in the same alert.
void HeroStatsUI::AttemptCompleteHero() {
    if (completing || !currentStats) return;
    Track("ClickBtn:UnlockHero:" + currentStats->name);
    const int price = CompletionPrice(*currentStats);
    if (!SceneManager::EnoughResources(price, Common::Resource::RAroz)) return RejectCompleteHeroPurchase();
    UIManager::ShowConfirm("Are you sure you want to complete this hero?", WhileAlive([this, price] {
                               // Tested again because a second dialog may be confirmed while the
                               // first purchase is running.
                               if (completing) return;
                               completing = true;
                               const int heroId = currentLvl->heroId;
                               HeroPurchase::CompleteHero(currentLvl, *currentStats, price,
                                                          WhileAlive([this, heroId](bool completed) {
                                                              completing = false;
                                                              if (!completed) return RejectCompleteHeroPurchase();
                                                              CompleteHeroButton->SetActive(false);
                                                              HeroWindowScript::UpdateRArozCount();
                                                              ShowHeroStats(heroId);
                                                              HeroWindowScript::UpdateLockForGridItem(heroId);
                                                          }));
                           }));
}

void HeroStatsUI::RejectCompleteHeroPurchase() {
    UIManager::ShowAlert("You don't have enough RAroz to complete this hero!", 6);
}

// Takes the hero on display as the one to equip. If the window already holds a chosen slot, the
// request goes straight out; otherwise the four chooser tiles are filled and the player picks one,
// whose click leads to ConfirmEquip.
void HeroStatsUI::OnClickEquip() {
    if (!currentLvl || equipping) return;
    Track("ClickBtn:Equip:" + currentStats->name);
    const auto window = HeroWindowScript::instance;
    if (!window) return;
    window->heroIdToEquip = currentLvl->heroId;
    if (window->heroToSelect < 0) {
        ConfirmSlotPopup->SetActive(true);
        for (int slot = 1; slot <= 4; ++slot) {
            const auto tile = GetObject().Require(fmt::format("ChooseSlot{}", slot)).Get<HeroGridItem>();
            const auto* account = HeroManager::GetCurrentHeroData();
            tile->SetInfoById(account ? account->Slots()[size_t(slot - 1)] : -1);
            const auto feature = slot == 3 ? FeatureGates::FEATURE::HERO3 : FeatureGates::FEATURE::HERO4;
            // Slots 1 and 2 have no gate, so the feature chosen above counts from slot 3 on. Slot
            // 3 names level 4 and slot 4 names level 7.
            if (slot > 2 && !FeatureGates::HasFeatureUnlocked(feature)) tile->Lock(slot == 3 ? 4 : 7);
        }
        return;
    }
    ConfirmEquip();
}

void HeroStatsUI::OnCloseConfirm() {
    ConfirmSlotPopup->SetActive(false);
    if (const auto window = HeroWindowScript::instance) window->heroIdToEquip = -1;
}

// Reached from OnClickEquip with a slot already chosen, or from a chooser tile that has just
// stored its slot in the window.
void HeroStatsUI::ConfirmEquip() {
    const auto window = HeroWindowScript::instance;
    if (equipping || !window) return;
    ConfirmSlotPopup->SetActive(false);
    EquipButton->SetText("Equipping..,");
    ActivateEquipButtons(false);
    equipping = true;
    HeroManager::SelectHero(window->heroToSelect, window->heroIdToEquip, WhileAlive([this](bool success) {
                                equipping = false;
                                // The choice is used up whether or not it worked, so the next
                                // equip asks for a slot again unless one is chosen first.
                                if (const auto window = HeroWindowScript::instance) window->heroToSelect = -1;
                                SwapEquipButton(success);
                                ActivateEquipButtons(true);
                                if (success && HeroWindowScript::instance)
                                    HeroWindowScript::instance->heroGrid->UpdateSelectedGridItems();
                            }));
}

void HeroStatsUI::OnCLickUnequip() {
    if (!currentLvl || equipping) return;
    Track("ClickBtn:Unequip:" + currentStats->name);
    ActivateEquipButtons(false);
    equipping = true;
    HeroManager::UnequipHero(currentLvl->heroId, WhileAlive([this](bool success) {
                                 equipping = false;
                                 SwapEquipButton(!success);
                                 if (HeroWindowScript::instance)
                                     HeroWindowScript::instance->heroGrid->UpdateSelectedGridItems();
                                 ActivateEquipButtons(true);
                             }));
}

void SelectedHeroesGrid::OnAttach() {
    for (int slot = 1; slot <= 4; ++slot) {
        slotTiles[size_t(slot - 1)] = GetObject().Require(fmt::format("Slot{}", slot)).GetOrAdd<HeroGridItem>();
        // Makes OnClick treat the tile as a battle slot and SetInfo show the type icon; both read
        // the flag later, so it is set before the first fill.
        slotTiles[size_t(slot - 1)]->isSelectedHeroGrid = true;
        slotTiles[size_t(slot - 1)]->heroSelectedNum = slot;
    }
}

void SelectedHeroesGrid::Start() {
    instance = this;
    QHEventManger::Listen<&GameEvents::OnHeroSelected>(this, &SelectedHeroesGrid::SetSelectedHeroes);
    SetSelectedHeroes();
}

void SelectedHeroesGrid::SelectHeroEvent() {
    QHEventManger::Raise<&GameEvents::OnHeroSelected>();
}

void SelectedHeroesGrid::SetSelectedHeroes() {
    HeroManager::GetPlayerHeroData(WhileAlive([this](const PlayerHeroData& account) {
        UnequipUnowned(account);
        for (int slot = 1; slot <= 4; ++slot) {
            const int heroId = account.Slots()[size_t(slot - 1)];
            const auto& tile = slotTiles[size_t(slot - 1)];
            if (slot <= 2) {
                tile->SetInfoById(heroId);
                continue;
            }
            const auto feature = slot == 3 ? FeatureGates::FEATURE::HERO3 : FeatureGates::FEATURE::HERO4;
            if (FeatureGates::HasFeatureUnlocked(feature)) {
                tile->SetInfoById(heroId);
                continue;
            }
            // Emptied first, so that the lock lies over a bare tile. For slot 4 holding hero 57,
            // the tile then names level 7 and SelectHero(4, -1) takes the hero out of the slot.
            tile->SetInfoById(-1);
            tile->Lock(slot == 3 ? 4 : 7);
            if (heroId >= 0)
                HeroManager::SelectHero(slot, -1, [slot](bool emptied) {
                    Log::Info("Force Unequipped Slot {}: {}", slot, emptied ? "True" : "False");
                });
        }
    }));
}

void SelectedHeroesGrid::UnequipUnowned(const PlayerHeroData& playerHeroData) {
    for (int slot = 1; slot <= 4; ++slot) UnequipIfUnowned(playerHeroData.Slots()[size_t(slot - 1)], slot);
}

void SelectedHeroesGrid::UnequipIfUnowned(int heroId, int slot) {
    if (heroId < 0) return;
    HeroManager::GetHeroStatsAndLvl(heroId, [slot](const auto& hero, int status) {
        // A hero goes out just on a good answer that shows it incomplete; a failed lookup leaves
        // the slot alone. The lambda holds nothing but the slot number, so it does not need the
        // grid to live on.
        if (status != 200 || !hero || hero->progress->isComplete()) return;
        HeroManager::SelectHero(
            slot, -1, [](bool emptied) { Log::Info("Force Unequipped Slot: {}", emptied ? "True" : "False"); });
    });
}
