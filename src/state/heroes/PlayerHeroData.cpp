/*
 * Answers questions about the battle slots, counting an id of 0 or below as empty; Slot points
 * into the object itself, so writing through it changes the selection.
 */
#include "state/heroes/PlayerHeroData.h"

#include "records/HeroStats.h"

int* PlayerHeroData::Slot(int heroNum) {
    const std::array slots{&selectedHero1, &selectedHero2, &selectedHero3, &selectedHero4};
    return heroNum >= 1 && heroNum <= std::ssize(slots) ? slots[heroNum - 1] : nullptr;
}

bool PlayerHeroData::AreAnyEquipped() const {
    return std::ranges::any_of(Slots(), [](int id) { return id > 0; });
}

int PlayerHeroData::GetFirstSelectedHero() const {
    for (const int id : Slots()) {
        if (id > 0 && !HeroStats::IsPetId(id)) return id;
    }
    return 0;
}
