/*
 * Runs a single card through its life: a Set...Data method fills it and fixes its use, OnClick
 * then acts on that use, and in battle UpdateButton refreshes it after each placement. Selection
 * is shared through SceneItems::Live(), where SelectTroop writes the unit to place and whether a
 * spell is due instead. FullItemData is a plain pointer to the item passed to the fill, so that
 * item has to outlive the card. Hero details arrive later by callback, so a hero card is first
 * shown without its level or spell.
 */
#include "battle/cards/TroopTemplateScript.h"

#include "api/Player.h"
#include "battle/training/BarracksWindowScript.h"
#include "battle/training/ResearchWindowScript.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/media/SpriteManager.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "hud/gates/FeatureGateButton.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/prices/Currency.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "state/BarracksState.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

/// The troop that stands for the player's own avatar, whose picture has two skeletons.
constexpr int AvatarTroopId = 7;
constexpr Color Used{1, 1, 1, 0.4f};
constexpr Color Whole{1, 1, 1, 1};

// Gives null when the layout has no part of that name, which is how troop cards do without hero
// icons; whoever uses the result has to test it.
template <class T>
Ref<T> Optional(const Object& card, std::string_view name) {
    const Ref<Object> part = card.Find(name);
    return part ? part->GetOrAdd<T>() : nullptr;
}

} // namespace

void TroopTemplateScript::OnAttach() {
    Element::OnAttach();
    HeroContent = GetObject().Find("HeroContent");
    HeroSpellContent = GetObject().Find("HeroSpellContent");
    heroTypeImg = Optional<Image>(GetObject(), "HeroType");
    spellIconImg = Optional<Image>(GetObject(), "SpellIcon");
    spellIconImg2 = Optional<Image>(GetObject(), "SpellIcon2");
    featureGate = GetObject().GetOrAdd<FeatureGateButton>();
    featureGate->showsToolTip = true;
    OnClickButton->OnClick.Add(this, &TroopTemplateScript::OnClick);
    // Taps on a disabled button take their own path, so a locked card can still explain what it
    // needs.
    OnClickButton->OnDisabledClick.Add(this, &TroopTemplateScript::ClickShade);
    infoBtn->OnClick.Add(this, &TroopTemplateScript::ShowTroopInfo);
    ChangeSkinButton->OnClick.Add(this, &TroopTemplateScript::OpenSkinWindow);
    // These four start hidden, and a fill or a later call brings back just the ones that apply.
    infoBtn->SetActive(false);
    ChangeSkinButton->SetActive(false);
    Arrow->SetActive(false);
    Shade->SetActive(false);
}

void TroopTemplateScript::SetTrainTroopData(const TroopCollection::ItemData& troop, int cost, bool isUnlocked,
                                            int barracksLevelRequired) {
    use = Use::Train;
    Arrow->SetActive(false);
    FullItemData = &troop;
    TroopId = troop.id;
    analytics_id = fmt::format("troop_{}", troop.id);
    Cost = cost;
    SetAmount(FormatN0(cost));
    Amount->Set("icon", CurrencyIcon(troop.ResourceCost));
    Amount->Set("affordable", SceneManager::EnoughResources(cost, troop.ResourceCost));
    Name->SetText(troop.name);
    TroopThumb->SetTroopSkin(troop, "default", -1, troop.GetCorrectLevelInt());
    TroopThumb->SetLvlIfExists(troop.GetCorrectLevelInt(), "Lvl ");
    lvl->SetText(fmt::format("Lvl {}", troop.GetCorrectLevelInt()));
    infoBtn->SetActive(isUnlocked);
    // Skins are offered only for an unlocked figment, and not during the tutorial.
    ChangeSkinButton->SetActive(isUnlocked && !Player::IsInTutorial());
    if (isUnlocked) return;
    featureGate->nameToUse = troop.name;
    featureGate->LockForHatchLvl(barracksLevelRequired);
    Shade->Set("text", fmt::format("Hatch Lvl {}", barracksLevelRequired));
    // Also blanks the level and hides the cost bar filled in above, so a locked card shows, for
    // example, "Hatch Lvl 4" in place of its price.
    DisableButton();
}

void TroopTemplateScript::SetTroopData(const TroopData& entry, const TroopCollection::ItemData& troop) {
    use = Use::Unit;
    FullItemData = &troop;
    if (entry.isHero() && !troop.isPet) return SetHeroData(entry, troop);
    // Pets are handled apart from other heroes because their entry may lack a hero id, without
    // which SetHeroData could not find their stats; it is then looked up from the troop id on a
    // copy of the entry.
    if (troop.isPet) {
        TroopData pet = entry;
        if (!pet.isHero()) pet.heroId = HeroManager::GetPetId(troop.id);
        return SetHeroData(pet, troop);
    }
    Arrow->SetActive(false);
    TroopId = entry.itemId;
    skinName = entry.spineSkin.empty() ? "default" : entry.spineSkin;
    quantity = entry.quantity;
    unlocked = true;
    Name->SetText(troop.name);
    // A level stored with the unit wins over the current one: an entry of level 3 shows "Lvl 3"
    // even if the figment has since reached 5. An entry of level 0 shows the current level.
    const int level = entry.level > 0 ? entry.level : troop.GetCorrectLevelInt();
    lvl->SetText(fmt::format("Lvl {}", level));
    TroopThumb->SetTroopSkin(troop, skinName, quantity, level);
    SetAmount(fmt::format("x{}", quantity));
    Amount->Set("icon", "");
}

void TroopTemplateScript::SetHeroData(const TroopData& entry, const TroopCollection::ItemData& troop) {
    use = Use::Unit;
    FullItemData = &troop;
    isHero = true;
    unlocked = true;
    quantity = 1;
    // Stays 0 until the stats arrive and show that the hero has a spell.
    spellQuant = 0;
    lvl->SetText("");
    heroTroopData = entry;
    TroopId = entry.itemId;
    skinName = entry.spineSkin.empty() ? "default" : entry.spineSkin;
    const int heroId = entry.heroId;
    const HeroStats stats = HeroManager::FindHeroStat(heroId);
    Name->SetText(stats.name.empty() ? troop.name : stats.name);
    TroopThumb->SetQuantityIfExists(1);
    TroopThumb->SetHero(heroId);
    SetAmount("x1");
    Amount->Set("icon", "");
    if (HeroContent) HeroContent->SetActive(true);
    if (HeroSpellContent) HeroSpellContent->SetActive(false);
    // A layout without a spell icon ends here: no progress is requested, the level stays blank and
    // spellQuant stays 0.
    if (!spellIconImg) return;
    // Hides the icons until the answer is in, so that a refilled card does not show the spell of
    // its previous hero.
    ShowSpellIcon(Common::SpellType::None);
    // Copied because the callback may run after this method has returned, when the entry passed by
    // reference may no longer exist.
    const int recordedLevel = entry.level;
    HeroManager::GetHeroProgressAndStats(
        heroId, WhileAlive([this, recordedLevel](const HeroManager::HeroResponse& hero) {
            spellType = hero.stats.spellType;
            spellQuant = spellType == Common::SpellType::None ? 0 : 1;
            ShowSpellIcon(spellType);
            if (heroTypeImg) heroTypeImg->SetIcon(SpriteManager::GetHeroType(hero.stats.heroType));
            // A replay shows the level the hero had in the attack: recorded at 4 and now at 9, it
            // reads "Lvl 4" there and "Lvl 9" elsewhere. A recorded level of 0 falls back on the
            // present one.
            const int level = Session::Read<SceneState>().gameMode == Common::GameMode::REPLAY && recordedLevel > 0
                                  ? recordedLevel
                                  : hero.progress->lvl;
            lvl->SetText(fmt::format("Lvl {}", level));
        }));
}

void TroopTemplateScript::ShowSpellIcon(Common::SpellType spell) {
    const bool shown = spell != Common::SpellType::None;
    for (const auto& icon : {spellIconImg, spellIconImg2}) {
        if (!icon) continue;
        icon->SetActive(shown);
        if (shown) icon->SetIcon(SpriteManager::GetSpellType(spell));
    }
}

void TroopTemplateScript::SetResearchData(const TroopCollection::ItemData& troop) {
    use = Use::Research;
    FullItemData = &troop;
    TroopId = troop.id;
    const auto& now = troop.GetCorrectLevel(0);
    // For a figment at its top level this asks for one level beyond the last; the price taken from
    // it is overwritten by "MAX LVL" below.
    const auto& next = troop.GetLevel(now.level + 1);
    Name->SetText(troop.name);
    lvl->SetText(fmt::format("Lvl {}", now.level));
    TroopThumb->SetTroopSkin(troop, "default", -1, now.level);
    TroopThumb->SetLvlIfExists(now.level, "Lvl ");
    Cost = TruncateToInt(double(next.researchCost));
    Amount->Set("icon", "ridiravurev");
    SetAmount(FormatN0(Cost));
    // With five level configs, a figment at level 5 is finished, while one at level 4 still has a
    // step to go. This is tested before the lab level, since a finished figment needs no better
    // lab.
    if (std::ssize(troop.levelConfigs) <= now.level) {
        Log::Info("we are max level on: {}", troop.name);
        DisableButton();
        Amount->Set("icon", "");
        return SetAmount("MAX LVL", Color{1, 235 / 255.0f, 4 / 255.0f, 1});
    }
    if (Session::Read<SceneState>().labLvl < next.labLevelRequired) {
        Amount->Set("icon", "");
        SetAmount(fmt::format("Lvl {}", next.labLevelRequired));
        return DisableButton();
    }
    // A price that cannot be paid only turns red; the card stays enabled and a tap still leads to
    // the research window.
    if (!SceneManager::EnoughResources(Cost, Common::Resource::Elixir)) SetAmount(FormatN0(Cost), Color{1, 0, 0, 1});
}

void TroopTemplateScript::SetAmount(const std::string& text, std::optional<Color> color) {
    Amount->SetText(text);
    // Without a colour the text goes back to white, so a red or yellow from an earlier fill does
    // not linger.
    Amount->Set("color", color.value_or(Whole));
}

void TroopTemplateScript::OnClick() {
    switch (use) {
    case Use::Train:
        if (!unlocked) return UIManager::ShowAlert(message, 3);
        AnalyticsController::AddToTroopQueue(analytics_id, Name->Text());
        if (BarracksWindowScript::instance) BarracksWindowScript::instance->AddToTrainingQueue(TroopId, Cost, skinName);
        // The guide's arrow leaves this card only if it is the troop being pointed out and enough
        // have been trained: with 5 required, a count of 4 keeps it.
        if (Session::Read<GuidanceState>().trainTroopToHighlight == TroopId &&
            Session::Read<GuidanceState>().currentTroopCount >= Session::Read<GuidanceState>().requiredAmountOfTroops)
            HighlightTroop(false);
        return;
    case Use::Research: return ResearchTroop();
    case Use::Deploy: return SelectTroop(true);
    case Use::Unit: return ShowTroopInfo();
    }
}

void TroopTemplateScript::SelectTroop(bool /*showWarnings*/) {
    Log::Info("Selecting Troop: {} skin: {}", TroopId, skinName);
    QHEventManger::SelectPlaceTroop();
    // Cleared first and set again at the end only for a card whose units are gone but whose spell
    // is left, so a spell chosen on another card does not carry over.
    SceneItems::Live().selectedSpell = false;
    HighlightTroop(false);
    // The cards of a row are children of one parent, so walking the siblings leaves this one as
    // the only selected card. A card without a parent skips this.
    if (const Ref<Object> list = GetObject().Parent())
        for (const Ref<Object>& sibling : list->Children())
            if (const auto card = sibling->Get<TroopTemplateScript>(); card && card != this) card->DeselectTroop();
    OnClickButton->SetSelected(true);
    selected = true;
    // A hero goes in with its whole entry, including hero id and level; any other unit is put
    // together from the card's id and current skin, one at a time.
    SceneItems::Live().selectedUnit =
        isHero && heroTroopData ? *heroTroopData : TroopData{.quantity = 1, .itemId = TroopId, .spineSkin = skinName};
    LoopAnimation("attack");
    if (quantity <= 0 && spellQuant > 0) SceneItems::Live().selectedSpell = true;
}

// Changes only the card's look and flag. The unit held in SceneItems stays until another card is
// selected.
void TroopTemplateScript::DeselectTroop() {
    selected = false;
    OnClickButton->SetSelected(false);
    LoopAnimation("idle");
}

// The avatar has two skeletons to keep in step, and its attack is called "attack 1", while "idle"
// keeps its name.
void TroopTemplateScript::LoopAnimation(const std::string& animation) {
    if (TroopId == AvatarTroopId)
        return TroopThumb->AvatarThumbnail->SetAnimationForBothSkeletons(animation +
                                                                         (animation == "attack" ? " 1" : ""));
    TroopThumb->SetAnimation(animation, true);
}

void TroopTemplateScript::HighlightTroop(bool on) {
    Arrow->SetActive(on);
}

void TroopTemplateScript::UpdateButton() {
    TroopThumb->SetQuantityIfExists(quantity);
    // A count below zero is shown as "x0".
    SetAmount(fmt::format("x{}", std::max(quantity, 0)));
    if (quantity > 0) {
        if (!selected) SelectTroop(true);
        return;
    }
    // The hero is on the field but its spell is not used yet: the card changes to its spell side,
    // is not dimmed, and the next tap on the ground is meant for the spell.
    if (isHero && spellQuant > 0) {
        if (HeroContent) HeroContent->SetActive(false);
        if (HeroSpellContent) HeroSpellContent->SetActive(true);
        SceneItems::Live().selectedSpell = true;
        return;
    }
    if (isHero) {
        if (HeroContent) HeroContent->SetActive(true);
    } else {
        // A spent troop card moves to the end of the row, bringing those still usable forward,
        // while a hero's card keeps its place. Only the display order changes, not the order that
        // TroopList::Cards() returns.
        GetObject().SetAsLastSibling();
    }
    SetTint(Used);
    DeselectTroop();
}

void TroopTemplateScript::DisableButton() {
    OnClickButton->SetInteractable(false);
    // Without a shade the button is merely switched off, which leaves the level and the text of
    // Amount readable.
    if (!hasShade) return;
    Shade->SetActive(true);
    lvl->SetText("");
    CostBar->SetActive(false);
}

void TroopTemplateScript::ClickShade() {
    // Only cards of the Hatch answer a tap while disabled; those of the lab, an army or a battle
    // ignore it, as do all cards during the tutorial.
    if (use != Use::Train || Player::IsInTutorial() || !FullItemData) return;
    HelpfulErrorWindowScript::ShowNeedUpgradeHatch(FullItemData->barracksLevelReq);
}

void TroopTemplateScript::ResearchTroop() {
    if (ResearchWindowScript::instance) ResearchWindowScript::instance->SelectTroop(TroopId);
}

void TroopTemplateScript::ShowTroopInfo() {
    // The window is told through the session what to show, so this has to be set before it opens.
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->troopInfoScreen = FullItemData;
        counters->upgradingTroop = false;
    }
    UIManager::ShowInfoWindow();
}

void TroopTemplateScript::OpenSkinWindow() {
    // Stored before the window opens, as the call that opens it does not say which troop the skin
    // is for.
    if (BarracksState* barracks = Session::CurrentPart<BarracksState>()) barracks->SelectedTroopID = TroopId;
    UIManager::ShowChooseSkinWindow(Common::GameWindow::TroopSkin);
}

void TroopTemplateScript::ChangeSkin(const std::string& skin) {
    // Kept as well as drawn, because OnClick passes this name to the training queue and
    // SelectTroop gives it to an ordinary unit.
    skinName = skin;
    TroopThumb->SetTroopSkeleton(skin, TroopId);
}
