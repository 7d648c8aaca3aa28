#pragma once

#include "gamedata/Reward.h"

struct AvatarData;

namespace InventoryRules {

/// What the inventory throws out when it opens: avatar rewards of the retired Alt type, and every further copy of an
/// avatar item or skin of no tier. Rewards that only share a name are not copies.
std::vector<RewardPtr> FindDuplicates(const RewardData& owned);
bool CanDiscard(const Reward& reward);
bool IsWorn(const Reward& reward, const AvatarData& avatar);

} // namespace InventoryRules
