#pragma once

#include "api/endpoints/Callbacks.h"

struct Reward;

namespace Marrowbright::API {

/// Draws from reward boxes, the shops, and the full records of rewards.
class RewardBoxAPI {
public:
    static void GetNextReward(bool member, TextCallback callback);
    static void GetRewardByBoxId(const std::string& id, TextCallback callback);
    static void GetShopRewards(bool isHero, TextCallback callback);
    static void GetFullReward(const Reward& reward, TextCallback callback);
    /// In these two an empty text is left out of the query.
    static void GetFullReward(int category, int type, const std::string& spineSkin, const std::string& id,
                              TextCallback callback);
    static void GetFullRewards(const std::string& category, const std::string& type, const std::string& spineSkin,
                               const std::string& id, TextCallback callback);
    static void GetWeeklyReward(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::RewardBoxAPI;
