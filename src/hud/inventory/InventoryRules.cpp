/*
 * Tells which rewards are surplus, which may be discarded and which the avatar wears. Nothing here
 * changes or removes a reward; callers act on the answers.
 */
#include "hud/inventory/InventoryRules.h"

#include "engine/text/Strings.h"
#include "records/AvatarData.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

namespace InventoryRules {

std::vector<RewardPtr> FindDuplicates(const RewardData& owned) {
    std::set<std::tuple<Category, Type, int, std::string>> kept;
    std::vector<RewardPtr> duplicates;
    for (const RewardPtr& reward : owned.GetList()) {
        const Category category = reward->category;
        if (category != Category::Avatar && category != Category::Building && category != Category::Troop) continue;
        // The first copy in list order is the one kept. A copy with a tier is kept too, but still
        // enters the set, so a later one without a tier counts as a duplicate of it.
        const bool isFirst = kept.emplace(category, reward->type, reward->GetRewardId(), reward->GetSkinId()).second;
        const bool isRetired = category == Category::Avatar && reward->type == Type::Alt;
        if (isRetired || (!isFirst && reward->tier <= 0)) duplicates.push_back(reward);
    }
    return duplicates;
}

bool CanDiscard(const Reward& reward) {
    return reward.isTradable && reward.category == Category::Consumable && reward.type != Type::DecorationConsumable;
}

bool IsWorn(const Reward& reward, const AvatarData& avatar) {
    const std::string item = reward.GetAvatarItemId();
    switch (reward.type) {
    // The avatar stores its head and body with another prefix than the item ids: "head 12" has to
    // become "avatartext-12" before the two can match.
    case Type::Head: return item == ReplaceAll(avatar.head, "head ", "avatartext-");
    case Type::Costume: return item == ReplaceAll(avatar.body, "body ", "avatartext-");
    case Type::Dance: return item == avatar.dance;
    case Type::Message: return item == avatar.message;
    case Type::Power: return item == avatar.power;
    default: return false;
    }
}

} // namespace InventoryRules
