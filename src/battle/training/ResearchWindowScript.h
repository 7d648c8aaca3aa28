#pragma once

#include "core/windows/WindowScript.h"

/// The window in which figments are researched.
// TODO(battle): the troop cards and the research in progress.
class ResearchWindowScript : public WindowScript {
public:
    static inline Ref<ResearchWindowScript> instance;

    /// Describes the figment with its next level, from which the research is started.
    void SelectTroop(int troopId);
    void ConfirmUpgradeTroop() {}
};
