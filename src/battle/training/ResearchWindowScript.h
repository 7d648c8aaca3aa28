#pragma once

#include "core/windows/WindowScript.h"

/// The window in which figments are researched.
// TODO(battle): the troop cards and the research in progress.
class ResearchWindowScript : public WindowScript {
public:
    static inline Ref<ResearchWindowScript> instance;

    void ConfirmUpgradeTroop() {}
};
