#pragma once

#include "core/windows/WindowScript.h"
#include "state/catalogue/TroopCollection.h"

/// The window in which pets are chosen and raised.
// TODO(progression): the pets, their stories and their stats.
class PetsWindow : public WindowScript {
public:
    static inline Ref<PetsWindow> instance;

    void RenderStats(const TroopCollection::ItemData& /*pet*/) {}
};
