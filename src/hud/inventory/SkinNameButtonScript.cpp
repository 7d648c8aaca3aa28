/*
 * Fills one row of the reward list with a reward's thumbnail, name, tier and lock.
 */
#include "hud/inventory/SkinNameButtonScript.h"

void SkinNameButtonScript::SetInfo(RewardPtr reward, bool owned) {
    rewardInfo = std::move(reward);
    Set("locked", !owned);
    ShowName();
    thumbnail->dontSetAnim = true;
    thumbnail->SetInfoFromReward(rewardInfo);
    // The name is shown at once from what is known, then again when the full data arrives.
    if (rewardInfo->category != Common::RewardCategory::Consumable)
        rewardInfo->GetFullRewardData(WhileAlive([this] { ShowName(); }));
}

void SkinNameButtonScript::ShowName() {
    SetText(rewardInfo->type == Common::RewardType::Message ? rewardInfo->spineSkin : rewardInfo->name);
    Set("tier", Reward::KnownTier(rewardInfo->tier));
}
