/*
 * Pairs the statistics record with the client that fetches it, as a promise or through callbacks.
 */
#pragma once

#include "api/platform/PlatformClient.h"

namespace Brimwold::User {

// JSON_FIELDS uses the members' names, so renaming one changes the key it is matched with.
struct LearnerStats {
    int streak = 0;
    int questionAttemptsCount = 0;
    int correctQuestionAttemptsCount = 0;
    int incorrectQuestionAttemptsCount = 0;
    JSON_FIELDS(LearnerStats, streak, questionAttemptsCount, correctQuestionAttemptsCount,
                incorrectQuestionAttemptsCount)
};

/// Fetches a learner's question statistics from the education service.
class UserAPI : public PlatformClient<UserAPI> {
public:
    Promise<LearnerStats> GetLearnerStats(const std::string& educationUserId) const;
    void GetLearnerStatsAsync(const std::string& educationUserId, ResultCallback<LearnerStats> resultCallback,
                              ErrorCallback errorCallback) const;
};

} // namespace Brimwold::User
