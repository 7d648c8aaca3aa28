#pragma once

#include <string>
#include <vector>

/// The gate that keeps challenges closed until a Hatch, a Figment Pool and a Grumbol stand on the base. A building
/// stands once it is finished, and also while it is upgraded; a new one that is still going up does not.
class ChallengeBuildings {
public:
    /// Whether challenges are open; otherwise `missingBuildings` lists what is missing, and the game hears of it, so
    /// that a running tutorial leads the player to build it. `forceRestartGuidance` starts that lead again.
    static bool IsAbleToChallenge(std::vector<int>& missingBuildings, bool forceRestartGuidance);
    /// What to tell a player who is refused, naming the missing buildings or the one that reading will finish.
    static std::string GetBuildChallengesBuildingsHelpString(const std::vector<int>& missingBuildings);
};
