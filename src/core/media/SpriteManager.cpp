/*
 * Builds icon and effect names from the lower-case names of enum values, so renaming a value
 * changes the icon it asks for. Values out of range give an empty name, or white for a colour.
 */
#include "core/media/SpriteManager.h"

#include "core/Constants.h"
#include "engine/text/EnumNames.h"

std::string SpriteManager::GetHeroType(Common::HeroType heroType) {
    // Relies on Balanced being the first hero type and Pet the last; one added after Pet would get
    // no icon. Mage gives `hero-mage`.
    const bool known = heroType >= Common::HeroType::Balanced && heroType <= Common::HeroType::Pet;
    return known ? "hero-" + ToLower(EnumName(heroType)) : "";
}

std::string SpriteManager::GetSpellType(Common::SpellType spellType) {
    // None is the exclusive end, so a spell must stand before it to have an icon.
    const bool known = spellType >= Common::SpellType::Lightning && spellType < Common::SpellType::None;
    return known ? "spell-" + ToLower(EnumName(spellType)) : "";
}

std::string SpriteManager::GetTierGem(int tier) {
    // Tiers count from 0, and the number of tier colours sets the limit.
    return tier >= 0 && tier < std::ssize(Constants::tierColors) ? fmt::format("tier-{}", tier) : "";
}

Color ColorManager::GetHeroTypeColor(Common::HeroType heroType) {
    switch (heroType) {
    case Common::HeroType::Balanced: return Color::Rgb(0xffc53d);
    case Common::HeroType::Guardian: return Color::Rgb(0x3f88d8);
    case Common::HeroType::Mage: return Color::Rgb(0xa463f2);
    case Common::HeroType::Sweeper: return Color::Rgb(0xe8574f);
    case Common::HeroType::Pet: return Color::Rgb(0x2f9e55);
    }
    return Colors::White;
}

std::string PrefabManager::GetSpellEffect(Common::SpellType spellType) {
    const std::string icon = SpriteManager::GetSpellType(spellType);
    return icon.empty() ? icon : "effects/" + icon;
}
