/*
 * Fills a row with cards and keeps two views of them: a map by key for lookups and a list in the
 * order of creation for walking. One RenderTroops takes units of an army or battle, the other
 * takes catalogue figments for the Hatch or the lab. Both create cards through
 * InstantiateTroopItem, fill them, and only then name and key them. The highlight, disable and
 * skin methods go through Cards(), so they follow the order of creation and not that of the keys.
 */
#include "battle/cards/TroopList.h"

#include "core/Session.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

namespace {

/// "CardKo", or for a hero "CardSirBramble", so that a card can be found by name.
std::string CardName(const TroopCollection::ItemData& troop, const TroopData& entry) {
    std::string name = entry.isHero() ? HeroManager::FindHeroStat(entry.heroId).name : troop.name;
    // A hero record without a name falls back on the troop's own, so that the card is not called
    // just "Card".
    if (name.empty()) name = troop.name;
    std::erase(name, ' ');
    return "Card" + name;
}

} // namespace

void TroopList::RenderTroops(const std::vector<TroopData>& troops, bool clear) {
    if (clear) ClearAll();
    for (const TroopData& entry : troops) {
        if (entry.itemId == 0) continue;
        const TroopCollection::ItemData* troop = Items::GetTroop(entry.itemId);
        if (!troop) continue;
        // A pet or avatar counts as a hero even when its entry carries no hero id. If heroTemplate
        // is empty the card still gets the hero's data, only on the troop layout.
        const bool hero = troop->isPet || troop->isAvatar || troop->isHeroId || entry.isHero();
        const auto card = InstantiateTroopItem(hero && !heroTemplate.empty());
        card->SetTroopData(entry, *troop);
        // Has to follow SetTroopData, which sets the use to Unit; the other way round, a tap in
        // battle would open the info window instead of selecting the unit.
        if (deploys) card->use = TroopTemplateScript::Use::Deploy;
        card->Rename(CardName(*troop, entry));
        cards[entry.GetTroopKey(false)] = card;
    }
}

void TroopList::RenderTroops(const std::vector<TroopCollection::ItemData>& items, bool clear) {
    if (clear) ClearAll();
    for (const TroopCollection::ItemData& troop : items) {
        if (!troop.ShouldShowInShop()) continue;
        const auto& now = troop.GetCorrectLevel(0);
        const int cost = TruncateToInt(double(now.trainingCost));
        const auto card = InstantiateTroopItem(false);
        // Reaching the required level is enough: a figment that needs level 3 is open at Hatch
        // level 3.
        const bool reached = Session::Read<SceneState>().barracksLvl >= troop.barracksLevelReq;
        if (isBarracks) {
            card->SetTrainTroopData(troop, cost, reached, troop.barracksLevelReq);
        } else {
            // Cleared before the fill, because SetResearchData may itself disable the card, and
            // DisableButton covers the price of any card that still has its shade.
            card->hasShade = false;
            if (isLab) card->SetResearchData(troop);
            // Comes after SetResearchData so that the missing Hatch level replaces the price or
            // lab level written there.
            if (!reached) {
                card->SetAmount(fmt::format("Lvl {}", troop.barracksLevelReq));
                card->Amount->Set("icon", "egg");
                card->DisableButton();
            }
        }
        card->Rename(CardName(troop, {}));
        // In a Hatch or lab list the fill has set TroopId by now, so troop 12 is kept under "12",
        // with no skin in the key.
        cards[std::to_string(card->TroopId)] = card;
    }
}

void TroopList::ClearAll() {
    // The objects, the map and the list go together; clearing only the children would leave the
    // lookups pointing at cards that are no longer in the row.
    GetObject().DestroyChildren();
    cards.clear();
    order.clear();
}

Ref<TroopTemplateScript> TroopList::InstantiateTroopItem(bool isHero) {
    const auto card = Templates::Create<TroopTemplateScript>(isHero ? heroTemplate : troopTemplate, &GetObject());
    // Listed as soon as it is created, so a card whose key is later taken by another can still be
    // reached through Cards().
    order.push_back(card);
    return card;
}

Ref<TroopTemplateScript> TroopList::GetTroopButton(int troopId, const std::string& spineSkin) const {
    return cards.at(TroopData::GetTroopKey(troopId, spineSkin, -1));
}

std::vector<Ref<TroopTemplateScript>> TroopList::Cards() const {
    std::vector<Ref<TroopTemplateScript>> alive;
    // References that have gone empty are dropped here, which lets the loops below use each card
    // without testing it.
    std::ranges::copy_if(order, std::back_inserter(alive), [](const auto& card) { return bool(card); });
    return alive;
}

// Stops at the first match: if the same troop has two cards with different skins, only the one
// added first gets the arrow. An id without a card changes nothing.
void TroopList::HighlightTroopById(int id) {
    for (const auto& card : Cards())
        if (card->TroopId == id) return card->HighlightTroop(true);
}

// Points at the first card with units left, so cards that are used up are passed over; with none
// left, no arrow appears.
void TroopList::HighlightPlacableTroop() {
    for (const auto& card : Cards())
        if (card->quantity > 0) return card->HighlightTroop(true);
}

void TroopList::DisableAll() {
    for (const auto& card : Cards()) card->DisableButton();
}

void TroopList::UpdateButtonSkin(int selectedTroopID, const std::string& skinId) {
    for (const auto& card : Cards())
        if (card->TroopId == selectedTroopID) return card->ChangeSkin(skinId);
}

std::string ToolTipHelper::GetSpellType(Common::SpellType spellType) {
    switch (spellType) {
    case Common::SpellType::Lightning:
        return "The LIGHTNING SPELL strikes multiple tiles to do damage to buildings! Closer to center gets most "
               "damage!";
    case Common::SpellType::Fire:
        return "The FIRE SPELL starts a fire the spreads outwards to buildings to do damage! The further it spreads "
               "the less damage it does!";
    case Common::SpellType::Freeze:
        return "The FREEZE SPELL freezes defense buildings! It will slow their attack speed and make them take more "
               "damage!";
    case Common::SpellType::Rage:
        return "The RAGE SPELL enrages your figments! Drop it on your figments to make them faster and stronger!";
    default: return {};
    }
}

std::string ToolTipHelper::GetHeroType(Common::HeroType heroType) {
    switch (heroType) {
    case Common::HeroType::Balanced: return "The BALANCED heroes have MEDIUM attack power and health!";
    case Common::HeroType::Guardian: return "The GUARDIAN heroes have HIGH health, and LOW attack power!";
    case Common::HeroType::Mage:
        return "The MAGE heroes have spells! Tap the ground after placing the hero to drop the spell.";
    case Common::HeroType::Sweeper: return "The SWEEPER heroes have HIGH attack power, and LOW health!";
    case Common::HeroType::Pet: return "PETS can evolve and reach higher levels than heroes!";
    default: return {};
    }
}
