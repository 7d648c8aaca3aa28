#pragma once

#include "hud/rewards/RewardItemScript.h"
#include "progression/shop/SubCategoryItemScript.h"
#include "records/RewardBoxData.h"

/// Offers a reward for VUviro, or a reward box, on a reward tile (ShopRewardCard.qml).
class RewardCard : public SubCategoryItemScript {
public:
    void SetSubCategory(RewardPtr reward);
    void SetSubCategory(const RewardBoxData& box);
    void SetPriceIconColor() override;

private:
    /// Null on the card of a box.
    RewardPtr rewardData;
    int price = 0;

    Child<RewardItemScript> tile{this, ""};
};
