#pragma once

#include "progression/season/SeasonData.h"

#include <memory>

/// The season as the signed-in game has it, a part of its Session: the next player starts with no season.
struct SeasonState {
    /// Null until a fetch has succeeded.
    std::shared_ptr<SeasonData> currentSeason;
    /// The season's, while it has challenges.
    std::shared_ptr<Challenges::ChallengeData> currentChallengeData;
    /// Amulets won as a reward before the season arrived, for it to claim.
    int amuletsAwaitingSeason = 0;
};
