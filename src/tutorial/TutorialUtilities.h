#pragma once

#include <string>
#include <vector>

/// What the rest of the game asks of the tutorial.
// TODO(tutorial): the gates on buttons and shop items, and the buildings that the steps remember.
class TutorialUtilities {
public:
    /// A player who began another version starts again.
    static int GetTutorialVersion() { return 2; }
    static void OnLogout() {}
    /// Only the tutorial holds challenges back, until the buildings that they need stand.
    static bool IsAbleToChallenge(std::vector<int>& missingBuildings, bool /*forceRestartGuidance*/) {
        missingBuildings.clear();
        return true;
    }
    static std::string GetBuildChallengesBuildingsHelpString(const std::vector<int>& /*missingBuildings*/) {
        return {};
    }
};
