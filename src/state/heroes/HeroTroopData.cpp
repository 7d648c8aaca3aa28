// The cards of heroes, whose levels the hero service keeps.

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "records/TroopData.h"
#include "state/heroes/HeroManager.h"

// The level is looked up before the card is handed out, so that copies carry it. The hero id
// doubles as the skin: hero 5 gets the skin "5".
TroopData TroopData::ForHero(int baseHeroId, int heroId) {
    TroopData troop{.itemId = baseHeroId, .spineSkin = std::to_string(heroId), .heroId = heroId};
    troop.GetHeroLvl();
    return troop;
}

TroopData TroopData::DecodeTroopKey(std::string_view key) {
    const auto parts = Split(key, '-');
    const auto itemId = ParseInt(parts[0]);
    if (!itemId) throw std::invalid_argument(fmt::format("\"{}\" is no troop key", key));
    // With three parts the middle one is dropped, since ForHero takes the skin from the hero id.
    if (const auto heroId = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt) return ForHero(*itemId, *heroId);
    return {.itemId = *itemId, .spineSkin = parts.size() > 1 ? parts[1] : "default"};
}

int TroopData::GetHeroLvl() {
    if (level <= 0) level = HeroManager::FindHeroLevel(heroId)->lvl;
    return level;
}
