#pragma once

#include "pack/design/Design.h"

/// Whether the prices and times of the catalogues make a game that can be finished, and at what pace.
namespace pack {

/// Refuses a building level or a research that costs more than can be stored at the hall level that offers it.
void CheckNoDeadEnd(const Design& design);

struct Pacing {
    /// Correct answers by the time each hall level was finished. Levels that were never reached are missing.
    std::map<int, int> answersToHallLevel;
    /// By hall level, the most answers that it took there until something was finished.
    std::map<int, int> longestWait;
};

/// Plays `base` as a thorough child does who wins no rewards: collect after each answer, always start the cheapest job,
/// and upgrade the hall only when everything else but walls has been started.
Pacing SimulateChild(const Design& design, const Json& base, int mostAnswers);

} // namespace pack
