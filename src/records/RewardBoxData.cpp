/*
 * Finds the first tier above 25 percent, not the likeliest: 20, 30, 40, 10 gives 2, and four times
 * 25 gives 0.
 */
#include "records/RewardBoxData.h"

int RewardBoxData::GetMajorityTier() const {
    const std::array chances{tiers.tier1, tiers.tier2, tiers.tier3, tiers.tier4};
    const auto found = std::ranges::find_if(chances, [](float chance) { return chance > 25; });
    return found == chances.end() ? 0 : static_cast<int>(found - chances.begin()) + 1;
}
