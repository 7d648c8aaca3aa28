/*
 * Sells single rewards and reward boxes through one kind of tile. SetSubCategory fills the tile
 * and gives it a tap handler. A reward is confirmed, paid through Checkout and then granted here,
 * while a box is passed on to the reward window. The handlers hold their own reward or box and not
 * the card, so a payment can finish after the card is gone.
 */
#include "progression/shop/RewardCard.h"

#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/rewards/RewardWindowScript.h"
#include "progression/shop/Checkout.h"
#include "progression/shop/ShopWindowScript.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

constexpr auto Currency = Common::Resource::RAroz;

void Report(const Reward& reward, bool bought) {
    ShopWindowScript::ReportItem(reward.GetName(), "Avatar Item", bought, reward.price, Currency);
}

void PurchaseReward(const Reward& offer) {
    // A copy, because the offer is cached and can be bought again once it is used up.
    const RewardPtr bought = MakeReward(offer);
    bought->pricePurchased = offer.price;
    bought->boughtWithVUviro = true;
    Checkout::Pay(offer.price, PlayerVUviro::Source::Shop, PlayerVUviro::Item::Reward, [bought](bool paid) {
        // Checkout has already told the player about the failure.
        if (!paid) return;
        Report(*bought, true);
        DataBaseManager::AddRewards(bought->GetSceneRewardData(), true);
        ShopWindowScript::ShowPurchase();
    });
}

void ClickReward(const RewardPtr& offer) {
    // Checked before the confirmation, so a player who is short is not asked. Being short and
    // declining are both reported as not bought; a purchase is reported in PurchaseReward, once it
    // is paid.
    const bool canAfford = PlayerVUviro::HasEnoughVUviro(offer->price);
    AnalyticsController::ClickStoreReward(*offer, offer->price, canAfford);
    if (!canAfford) {
        UIManager::ShowAlert("Not enough VUviro!", 4);
        return Report(*offer, false);
    }
    UIManager::ShowConfirm(
        fmt::format("Are you sure you want to purchase this reward for {} {}?", offer->price, EnumName(Currency)),
        [offer] { PurchaseReward(*offer); }, [offer] { Report(*offer, false); });
}

void ClickRewardBox(const RewardBoxData& box) {
    const bool canAfford = SceneManager::EnoughResources(box.cost, box.costResource);
    ShopWindowScript::ReportItem(box.id, "Reward Box", canAfford, box.cost, box.costResource);
    if (!canAfford) return HelpfulErrorWindowScript::ShowNotEnoughVevada();
    if (const auto window = UIManager::Open<RewardWindowScript>("RewardWindow")) window->PurchaseRewardBox(box, false);
}

} // namespace

void RewardCard::SetSubCategory(RewardPtr reward) {
    rewardData = reward;
    price = reward->price;
    tile->Rename(reward->name);
    tile->subCategoryItem = &GetObject();
    tile->SetItemInfo(reward);
    tile->Onclick = [reward] { ClickReward(reward); };
    SetPriceIconColor();
}

void RewardCard::SetSubCategory(const RewardBoxData& box) {
    price = box.cost;
    tile->Rename(box.name);
    tile->SetItemInfo(box);
    // The box is copied into the handler, because the reference is only good for this call.
    tile->Onclick = [box] { ClickRewardBox(box); };
    SetPriceIconColor();
}

void RewardCard::SetPriceIconColor() {
    // A box leaves rewardData empty, so its tile is not shown as owned and can be bought
    // repeatedly.
    const bool isOwned = rewardData && rewardData->isInPlayersRewards();
    tile->SetPrice(price, isOwned, PlayerVUviro::HasEnoughVUviro(price), Currency);
}
