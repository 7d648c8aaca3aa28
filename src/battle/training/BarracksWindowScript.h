#pragma once

#include "core/windows/WindowScript.h"

/// The window in which figments are trained.
// TODO(battle): the troop cards, the queue, whose rows cancel through TrainingScript::Cancel, and the army.
class BarracksWindowScript : public WindowScript {
public:
    static inline Ref<BarracksWindowScript> instance;
    /// The figment whose skin is being chosen.
    static inline int SelectedTroopID = 0;

    void ShowArmyContainer() {}
    /// Pays for one unit and queues it; the price is the card's.
    void AddToTrainingQueue(int troopId, int cost, const std::string& skin);
};
