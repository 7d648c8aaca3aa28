#pragma once

#include "core/windows/WindowScript.h"

/// The window in which figments are trained.
// TODO(battle): the troop cards, which train through TrainingScript::Train, the queue, whose rows cancel through
// TrainingScript::Cancel, and the army.
class BarracksWindowScript : public WindowScript {
public:
    static inline Ref<BarracksWindowScript> instance;
    /// The figment whose skin is being chosen.
    static inline int SelectedTroopID = 0;

    void ShowArmyContainer() {}
};
