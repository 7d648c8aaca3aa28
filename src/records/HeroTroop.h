#pragma once

#include "records/HeroStats.h"

/// What a hero or a pet fights as at a level. Its numbers come from the roster's ratings; its looks, sounds and shots
/// from `reference`, the catalogue's troop that it stands for (the pet's own troop, or the one troop of all heroes),
/// when the catalogue has it.
TroopCollection::ItemData HeroTroop(int heroId, int level, const HeroStats& stats,
                                    const TroopCollection::ItemData* reference);
/// The one level of that troop.
TroopCollection::Configuration HeroTroopLevel(const HeroStats& stats, int level);
