#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The list of achievements, and the player's progress on them.
class AchievementAPI {
public:
    static void GetAchievmentProgress(TextCallback callback);
    static void GetAllAchievements(TextCallback callback);
    static void UpdateAchievmentProgress(int achievementId, int progress, TextCallback callback);
    static void CompleteAchievement(int achievementId, int progress, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::AchievementAPI;
