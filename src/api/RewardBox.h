#pragma once

#include "engine/runtime/Event.h"
#include "gamedata/Reward.h"
#include "records/RewardBoxData.h"

namespace Marrowbright::API {

/// The two chests that a battle or a streak offers, whose rewards the server draws in advance, and the weekly reward
/// that five correct answers earn. What grants them into the saved base, or reads its notes, is defined beside the
/// saved state (state/RewardGrants.cpp).
class RewardBox {
public:
    using RewardBoxData = ::RewardBoxData;

    static constexpr int weeklyRewardProgressNeeded = 5;

    /// Null unless the answer holds a reward.
    static RewardPtr ReadReward(int status, const std::string& text);
    static void GetNextRewardIfNeeded(bool force);
    static void GetNextReward();
    static RewardPtr GetTutorialRewards();
    /// Grants the reward that was drawn for a chest, and returns it. With none drawn, it returns a blank one.
    static RewardPtr GetAndSaveReward(bool member);

    static void GetWeeklyReward();
    /// Counts one correct answer.
    static void IncrementWeeklyReward();

    /// Null when the catalogue has no such box.
    static const RewardBoxData* GetRewardBoxById(int id);

    /// What was drawn for the signed-in player, and their count of answers towards the weekly reward.
    struct State {
        /// Each is null while there is none.
        RewardPtr currentStandardReward;
        RewardPtr currentMemberReward;
        RewardPtr currentWeeklyReward;
        int currentWeeklyRewardProgress = 0;
    };

    /// The signed-in player's, or nothing drawn while nobody is signed in.
    static const State& Read();

    /// The weekly reward has been granted and its window opened; the window is only to show it.
    static inline Event<const RewardPtr&> OnWeeklyRewardEarned;
};

} // namespace Marrowbright::API

using Marrowbright::API::RewardBox;
