#pragma once

#include "engine/json/Fields.h"
#include "records/Common.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The season's daily, weekly and season-long challenges. Each counts a step whenever the streak of correct answers is
/// a multiple of its `quantity`, and pays amulets onto the season's track once it has counted enough of them.
class Challenges {
public:
    struct Challenge {
        int challengeId = 0;
        int seasonId = 0;
        std::string name;
        std::string description;
        Common::ChallengeType type = Common::ChallengeType::Streak;
        Common::ChallengeTimeRange timeRange = Common::ChallengeTimeRange::Daily;
        /// The steps that achieve it.
        int count = 0;
        int quantity = 0;
        int amulets = 0;

        JSON_FIELDS(Challenge, challengeId, seasonId, name, description, type, timeRange, count, quantity, amulets)
    };

    struct ChallengeProgress {
        int challengeId = 0;
        int seasonId = 0;
        std::string playerId;
        Common::ChallengeTimeRange timeRange = Common::ChallengeTimeRange::Daily;
        Common::ChallengeType type = Common::ChallengeType::Streak;
        int count = 0;
        /// Never set for a season-long challenge, which pays again at every further step.
        bool achieved = false;
        int amuletsEarned = 0;

        JSON_FIELDS(ChallengeProgress, challengeId, seasonId, playerId, timeRange, type, count, achieved, amuletsEarned)
    };

    using ProgressPtr = std::shared_ptr<ChallengeProgress>;
    using ProgressList = std::vector<ProgressPtr>;

    struct ChallengeData {
        std::vector<Challenge> challenges;
        ProgressList dailyProgress;
        ProgressList weeklyProgress;
        ProgressList seasonlyProgress;
        /// The records of the three lists, by challenge id.
        std::map<int, ProgressPtr> allProgress;

        JSON_FIELDS(ChallengeData, challenges, dailyProgress, weeklyProgress, seasonlyProgress)
    };

    static void GenerateAllProgress();
    /// Without a season this fetches one first, unless it is already the `retry`.
    static void IncrementStreakChallenges(int streak, bool retry = false);
    /// Null for a challenge that has not been started.
    static ProgressPtr FindChallengeProgress(int challengeId);
    static std::vector<Challenge> GetChallengesByTimeRange(Common::ChallengeTimeRange timeRange);
};
