#pragma once

#include "core/windows/WindowScript.h"

/// The window in which heroes are levelled and chosen.
// TODO(battle): the heroes, their slots and their stats.
class HeroWindowScript : public WindowScript {
public:
    static inline Ref<HeroWindowScript> instance;

    void SelectHero(int /*heroId*/) {}
};
