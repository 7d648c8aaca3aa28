/*
 * Converts between a pet's level and its evolution stage, in either direction.
 */
#include "records/PetProgress.h"

namespace {

constexpr int LevelsPerStage = 20;
constexpr int LastStage = 5;

} // namespace

void PetProgress::CalculateProgress() {
    // Level 19 is stage 1, level 20 is stage 2, and from level 80 on it stays at 5.
    const int stage = std::clamp(currentLevel / LevelsPerStage + 1, 1, LastStage);
    // Must compare before the stage is stored; a second call at the same level clears the flag.
    queueEvolveAnimation = stage != currentEvolution && stage > 1;
    currentEvolution = stage;
}

void PetProgress::SetNewHeroLeveling() {
    // Stage 3 starts at level 40; stage 1 would give 0 and is raised to 1.
    currentLevel = std::max(1, (std::clamp(currentEvolution, 1, LastStage) - 1) * LevelsPerStage);
    totalXp = std::exchange(currentXp, 0);
}
