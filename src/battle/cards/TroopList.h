#pragma once

#include "battle/cards/TroopTemplateScript.h"
#include "engine/runtime/Component.h"

#include <map>

/// A row of troop, hero and spell cards, on any Row, Flow or Grid of a layout: the deploy bar of a battle, the units of
/// a result, a replay or an attack, and the army, training and research lists. It makes one card per entry and keeps
/// them by key, so that a card can be found again to highlight, re-skin or disable it.
class TroopList : public Component {
public:
    /// Templates of the cards; without a hero template, heroes and pets get troop cards.
    std::string troopTemplate = "TroopCard";
    std::string heroTemplate = "HeroCard";
    /// The Hatch's list of figments to train, or the lab's of figments to research.
    bool isBarracks = false;
    bool isLab = false;
    /// The cards place units on the battlefield when tapped, rather than describing them.
    bool deploys = false;

    /// Cards for units; an entry of item id 0 has none. A later entry of the same key takes the key, and both stay.
    void RenderTroops(const std::vector<TroopData>& troops, bool clear);
    /// Cards for the catalogue's figments, in catalogue order, that the shop may show.
    void RenderTroops(const std::vector<TroopCollection::ItemData>& items, bool clear);
    void ClearAll();
    Ref<TroopTemplateScript> InstantiateTroopItem(bool isHero);
    /// Throws std::out_of_range when no card has that key.
    Ref<TroopTemplateScript> GetTroopButton(int troopId, const std::string& spineSkin) const;
    void HighlightTroopById(int id);
    void HighlightPlacableTroop();
    void DisableAll();
    void UpdateButtonSkin(int selectedTroopID, const std::string& skinId);

    const std::map<std::string, Ref<TroopTemplateScript>>& CardDict() const { return cards; }
    /// In the order in which they were added.
    std::vector<Ref<TroopTemplateScript>> Cards() const;

private:
    std::map<std::string, Ref<TroopTemplateScript>> cards;
    std::vector<Ref<TroopTemplateScript>> order;
};

/// The help texts of spells and hero types; empty for any other value.
namespace ToolTipHelper {

std::string GetSpellType(Common::SpellType spellType);
std::string GetHeroType(Common::HeroType heroType);

} // namespace ToolTipHelper
