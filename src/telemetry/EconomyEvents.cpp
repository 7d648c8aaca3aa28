#include "core/Session.h"
#include "engine/json/Json.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "gamedata/Reward.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsController.h"

// The events of the shop, of rewards, of the base and of seasons.

using Brimwold::Analytics::FlowType;

namespace {

void SendVUviroFlow(const std::string& eventKey, FlowType flow, int amount,
                    AnalyticsController::ResourceSourceTypes sourceType, AnalyticsController::ResourceItemID itemID) {
    AnalyticsDispatcher::SendResourceEvent(eventKey, flow, EnumName(AnalyticsController::CurrencyType::RAroz),
                                           static_cast<float>(amount), EnumName(sourceType), EnumName(itemID));
}

} // namespace

void AnalyticsController::EarnVUviro(int amount, ResourceSourceTypes sourceType, ResourceItemID itemID) {
    SendVUviroFlow("Earn_VUviro", FlowType::Source, amount, sourceType, itemID);
}

void AnalyticsController::SpendVUviro(int amount, ResourceSourceTypes sourceType, ResourceItemID itemID) {
    SendVUviroFlow("Spend_VUviro", FlowType::Sink, amount, sourceType, itemID);
}

void AnalyticsController::ClickRewardBox(const Reward* rewardEarned, bool success, Text eventType) {
    const std::string none = "No reward data";
    EventTrack("RewardBox", {{"rewardType", rewardEarned ? rewardEarned->GetAnalyticsType() : none},
                             {"reward", rewardEarned ? rewardEarned->name : none},
                             {"wasSuccessful", success},
                             {"eventType", eventType}});
}

void AnalyticsController::OpenStore() {
    EventTrack("Store_Open");
}

void AnalyticsController::StoreChosen(Text storeType) {
    EventTrack("Store_Choose", {{"storeType", storeType}});
}

void AnalyticsController::ReportShopTabVisit(Common::ShopCategory category) {
    EventTrack("nav_shop_tab_open", {{"category", EnumName(category)}});
}

void AnalyticsController::ClickStoreItem(Text itemId, Text /*itemType*/, bool wasBought, int cost, Text currency,
                                         Text storeType) {
    EventTrack("Store_Item", {{"itemId", itemId},
                              {"storeType", storeType},
                              {"wasBought", wasBought},
                              {"cost", cost},
                              {"currency", currency}});
}

void AnalyticsController::ClickStoreReward(const Reward& reward, int price, bool canAfford) {
    EventTrack("Store_Item_Click_Reward",
               {{"itemName", reward.name},
                {"rewardId", reward.GetUniqueRewardId()},
                {"category", EnumName(reward.category)},
                {"canAfford", canAfford},
                {"tier", reward.tier},
                {"skin", reward.GetSkinId()},
                {"type", EnumName(reward.type)},
                {"price", price},
                {"itemId", reward.assetConfig ? Json(reward.assetConfig->assetId) : Json()}});
}

void AnalyticsController::AcquireBuilding(Text name, Text itemId, Text itemType) {
    EventTrack("Acquire_Building", {{"itemName", name}, {"itemId", itemId}, {"itemType", itemType}});
}

void AnalyticsController::InventoryOpened() {
    EventTrack("Inventory_Opened");
}

void AnalyticsController::UseReward(const Reward& reward) {
    EventTrack("Use Reward", {{"tier", reward.tier}, {"type", reward.GetAnalyticsType()}, {"name", reward.name}});
}

void AnalyticsController::EquipItem(Text itemId, Text type, bool appliedToAll) {
    EventTrack("Item_Equipped", {{"itemId", itemId}, {"itemType", type}, {"appliedToAll", appliedToAll}});
}

void AnalyticsController::TradeReward(const Reward& reward) {
    EventTrack("Trade Reward", {{"tier", reward.tier},
                                {"type", reward.GetAnalyticsType()},
                                {"name", reward.name},
                                {"vevadaEarned", reward.GetTradeInValue()}});
}

void AnalyticsController::AcquireReward(const Reward& reward, bool isSinglePlayer, bool purchased) {
    EventTrack("Reward Earned", {{"tier", reward.tier},
                                 {"type", reward.GetAnalyticsType()},
                                 {"name", reward.name},
                                 {"isSinglePlayer", isSinglePlayer},
                                 {"purchased", purchased},
                                 {"isHeroReward", reward.isHeroReward},
                                 {"category", EnumName(reward.category)}});
}

void AnalyticsController::ConvertedVUviro(int vevadaCoins, int vUviro, int newvUviro) {
    EventTrack("Economy_Swap", {{"vevadaCoins", vevadaCoins}, {"vUviro", vUviro}, {"newVUviro", newvUviro}});
}

void AnalyticsController::ReportPetPurchaseSucceedEvent(int id, Text name, int price, Text resource) {
    EventTrack("pet_purchase_succeed", {{"id", id}, {"name", name}, {"price", price}, {"resource", resource}});
}

void AnalyticsController::ReportPetPurchaseFailedEvent(int id, Text name, int price, Text resource, Text failReason) {
    EventTrack("pet_purchase_failed",
               {{"id", id}, {"name", name}, {"price", price}, {"resource", resource}, {"failure_reason", failReason}});
}

void AnalyticsController::TurkeyPopupOpen(Text popupType) {
    EventTrack("BlackFridayPopupOpen", {{"popupType", popupType}});
}

void AnalyticsController::TurkeyPopupInteraction(Text popupType, Text interactionType) {
    EventTrack("BlackFridayPopupInteraction", {{"popupType", popupType}, {"interactionType", interactionType}});
}

void AnalyticsController::UpgradeBuilding(Text currency, Text upgradeCost, int lvl, Text type) {
    EventTrack("Upgrade_Building",
               {{"currency", currency}, {"upgradeCost", upgradeCost}, {"newLevel", lvl}, {"buildingType", type}});
}

void AnalyticsController::ViewTimeBoost() {
    EventTrack("View_Time_Boost", {{"alreadyUsed", Session::Read<SceneState>().UsedTimeBoostToday()}});
}

void AnalyticsController::UseTimeBoost(bool isStandard) {
    EventTrack("Timeboost_Started", {{"isStandard", isStandard}});
}

void AnalyticsController::ShardsUpdated(int numShards) {
    EventTrack("Shards_Updated", {{"numberOfShards", numShards}});
}

void AnalyticsController::ViewSeasonTiers(float seasonId, bool isSeasonActive) {
    EventTrack("Season_Progress_View", {{"SeasonID", TruncateToInt(seasonId)}, {"isSeasonActive", isSeasonActive}});
}

void AnalyticsController::SeasonStarted(float seasonId) {
    EventTrack("Season_Started", {{"SeasonID", JsonFloat(seasonId)}});
}

void AnalyticsController::SeasonEnded(float seasonId) {
    EventTrack("Season_Ended", {{"SeasonID", JsonFloat(seasonId)}});
}

void AnalyticsController::ClaimSeasonRewards(float seasonId, bool bonusRewardsWaiting, bool standardRewardsWaiting) {
    EventTrack("Season_Claim_Rewards", {{"SeasonID", TruncateToInt(seasonId)},
                                        {"wasSuccessful", bonusRewardsWaiting || standardRewardsWaiting}});
}

void AnalyticsController::AchieveSeasonTier(float seasonId, int currentTierId) {
    EventTrack("Season_Tier_Achieved", {{"SeasonID", TruncateToInt(seasonId)}, {"SeasonTier", currentTierId}});
}

void AnalyticsController::CompleteAchievement(int id) {
    EventTrack("Achievement", {{"AchievementID", std::to_string(id)}});
}

void AnalyticsController::SelectAchievement(int id, Text name, bool isTutorial, int action, bool isMenu, bool isInfo) {
    EventTrack("Select Achievement", {{"id", id},
                                      {"name", name},
                                      {"isTutorail", isTutorial},
                                      {"action", action},
                                      {"isMenu", isMenu},
                                      {"isInfo", isInfo}});
}
