#pragma once

#include "engine/json/Fields.h"
#include "gamedata/Reward.h"

namespace Marrowbright::API {

/// The reward for signing in on one day after another, in a cycle of seven. The server says when a new day has begun.
class LoginChallenge {
public:
    struct DayReward {
        RewardPtr reward;
        int day = 0;
        JSON_FIELDS(DayReward, reward, day)
    };

    /// Fetches the table unless it is here. It is the same for every player.
    static void FetchLoginRewards();
    static const std::vector<DayReward>& GetLoginRewards();
    /// Null when the table has no such day.
    static RewardPtr GetDayReward(int day);
    /// On the day's first sign-in, once: grants the reward, and renews the time boost and the attack that can be
    /// bought. It changes the saved base, beside which it is defined (state/RewardGrants.cpp).
    static void EarnTodaysReward(bool showWindow);

    /// What the signed-in game keeps of it.
    struct State {
        /// Today's reward has been granted in this sign-in.
        bool loginRewardEarned = false;
    };
};

} // namespace Marrowbright::API

using Marrowbright::API::LoginChallenge;
