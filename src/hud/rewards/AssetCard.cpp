/*
 * Fills a card from a reward, with its thumbnail and a count whose form depends on the reward's
 * type.
 */
#include "hud/rewards/AssetCard.h"

#include <fmt/format.h>

namespace {

std::string CountText(const Reward& reward) {
    // An empty text stands for one or fewer; 5 becomes "5%", "+5", "x5" or "5".
    if (reward.quantity <= 1) return {};
    switch (reward.type) {
    case Common::RewardType::ResourcePercent: return fmt::format("{}%", reward.quantity);
    case Common::RewardType::PetXP: return fmt::format("+{}", reward.quantity);
    case Common::RewardType::NumTroops: return fmt::format("x{}", reward.quantity);
    default: return std::to_string(reward.quantity);
    }
}

} // namespace

void AssetCard::Init(const RewardPtr& reward) {
    thumbnail->SetInfoFromReward(reward);
    quantity->SetText(CountText(*reward));
}
