#pragma once

#include "tutorial/TutorialSettings.h"

struct TutorialStepFiveFields {};

/// The whole HUD opens. The child buys a GRUMBOL, a HATCH and a FIGMENT POOL in the shop, places them, and reads
/// until each is built; each finished building completes its goal. The step ends once all three stand with their
/// goals complete, in whatever order they were built.
class TutorialStepFiveAction final : public AuthoredStep<TutorialStepFiveAction, TutorialStepFiveFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
    void OnResume() override;

    /// Placed, and finished: no build points left and idle.
    static bool IsBuilt(int buildingId);
    /// Whether the child has completed the tutorial's goal of that building.
    static bool IsAchievementCompleted(int buildingId);
    std::vector<int> GetRemainingAchievements() const;

private:
    void OnBuildBuilding(int building);
    void OnBuildingCompleted(int buildingId);
    bool IsRequired(int buildingId) const;
    /// A child who comes back while one of the three is going up finds the arrow on reading again: the HUD is new at
    /// each sign-in and remembers none. The shop keeps its button without the arrow, as on every return.
    void PointTheWayOn() const;
    /// In the shop, arrows lead to the next of the three that is not yet placed.
    static void PointAtWhatIsMissing();

    /// The goals shown on the HUD's strip during the step: the HATCH, the GRUMBOL, the FIGMENT POOL.
    const std::vector<int> _requiredAchievementsIds{1004, 1003, 1005};
    /// The step waits for these in this order: GRUMBOL, HATCH, FIGMENT POOL.
    const std::vector<int> _requiredBuildingsIds{1712, 8833, 2728};
};
