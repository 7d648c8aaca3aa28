#pragma once

#include "records/SerializableDate.h"

#include <boost/describe/class.hpp>

#include <optional>

/// How far one owned pet has come. A pet evolves every twenty levels, through five stages.
struct PetProgress {
    /// The pet's troop id.
    int id = 0;
    int currentXp = 0;
    int totalXp = 0;
    int currentLevel = 1;
    int currentEvolution = 1;
    int battlesWon = 0;
    int battlesLost = 0;
    int damageDone = 0;
    /// The end of a trial. Absent or unset for a pet that stays.
    std::optional<SerializableDate> endDate;
    bool queueEvolveAnimation = false;

    /// Sets the evolution from the level.
    void CalculateProgress();
    /// Sets the level from the evolution.
    void SetNewHeroLeveling();
};

BOOST_DESCRIBE_STRUCT(PetProgress, (),
                      (id, currentXp, totalXp, currentLevel, currentEvolution, battlesWon, battlesLost, damageDone,
                       endDate, queueEvolveAnimation))
