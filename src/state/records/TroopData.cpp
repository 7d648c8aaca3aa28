/*
 * Turns troop cards into text keys and back: "7-gold" is troop 7 in the skin gold, and a third
 * part names a hero. Decoding a hero's key also looks up the level.
 */
#include "state/records/TroopData.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "state/heroes/HeroManager.h"

TroopData TroopData::ForHero(int baseHeroId, int heroId) {
    TroopData troop{.itemId = baseHeroId, .spineSkin = std::to_string(heroId), .heroId = heroId};
    troop.GetHeroLvl();
    return troop;
}

TroopData TroopData::DecodeTroopKey(std::string_view key) {
    const auto parts = Split(key, '-');
    const auto itemId = ParseInt(parts[0]);
    if (!itemId) throw std::invalid_argument(fmt::format("\"{}\" is no troop key", key));
    if (const auto heroId = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt) return ForHero(*itemId, *heroId);
    // A bare "7" gets the default skin. A third part that is no number lands here too and is
    // ignored.
    return {.itemId = *itemId, .spineSkin = parts.size() > 1 ? parts[1] : "default"};
}

std::string TroopData::GetTroopKey(int troopId, std::string_view spineSkin, int heroId) {
    // A negative hero id means no hero, which is how the other overload leaves it out.
    return heroId >= 0 ? fmt::format("{}-{}-{}", troopId, spineSkin, heroId) : fmt::format("{}-{}", troopId, spineSkin);
}

std::string TroopData::GetTroopKey(bool withHero) const {
    return GetTroopKey(itemId, spineSkin, withHero ? heroId : -1);
}

int TroopData::GetHeroLvl() {
    // Looked up once and then kept in this card, so a later level-up does not show in it.
    if (level <= 0) level = HeroManager::FindHeroLevel(heroId)->lvl;
    return level;
}
