#pragma once

#include "engine/math/Color.h"
#include "gamedata/AssetConfig.h"
#include "records/Common.h"
#include "records/SerializableDate.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Reward;
struct RewardBoxData;
struct RewardData;

/// Rewards are shared between the inventory and the windows that draw them, and are told apart by address.
using RewardPtr = std::shared_ptr<Reward>;

/// Only here so that Reward stays an aggregate: `MakeReward({.type = ..., .id = 3})`.
struct SharedReward : std::enable_shared_from_this<Reward> {
    SharedReward() {}
};

/// Anything a player can win or own apart from buildings and the army: avatar pieces, skins, worlds, pets and
/// consumables. A reward often arrives sparse, with just enough to identify it; GetFullRewardData fetches the rest.
/// To grant one: `DataBaseManager::AddRewards(reward->GetSceneRewardData(), true)`.
struct Reward : SharedReward {
    Common::RewardType type = Common::RewardType::Alt;
    int id = -1;
    std::string name;
    int replaceId = 0;
    /// The skin's name, or the text of a Message.
    std::string spineSkin = "default";
    Common::RewardCategory category = Common::RewardCategory::Avatar;
    int quantity = -1;
    int tier = 0;
    /// Null while the reward is sparse.
    AssetConfigPtr assetConfig;
    int pricePurchased = -1;
    bool boughtWithVUviro = false;
    bool isHeroReward = false;
    bool isTradable = true;
    int weeklyRewardWeek = -1;
    int weeklyRewardYear = -1;
    std::optional<SerializableDate> endDate;
    bool isDashboardReward = false;
    int waterfallId = -1;
    int price = -1;
    bool isPremium = false;

    static RewardPtr GetDecorationConsumable(int id, std::string name);
    static RewardPtr GetRewardBox(int tier, std::string name);

    std::string GetUniqueRewardId() const;
    int GetRewardId() const;
    /// Empty for avatar and world rewards, which have no skin.
    std::string GetSkinId() const;
    std::string GetLeveledAssetId() const;
    std::string GetAvatarItemId() const;
    std::string GetAvatarTextureId() const;
    int GetWaterfallId() const { return waterfallId; }
    bool IsAvatarAnimation() const;

    std::string GetName() const;
    std::string GetDescription() const;
    /// 0 for a tier that does not exist.
    static int KnownTier(int tier);
    static std::string GetTierText(int tier);
    Color GetColor() const;
    int GetTradeInValue() const;
    float GetScale() const;
    /// The icon's name for the consumables that are drawn by one; otherwise empty.
    std::string GetThumb() const;
    std::string GetAnalyticsId() const;
    std::string GetAnalyticsType() const;

    bool isInPlayersRewards() const;
    bool isInPlayersRewardsAndBoughtWithVUviro() const;

    /// Completes this reward in place; it must be held by a RewardPtr. Calls back once, even if it stays sparse.
    void GetFullRewardData(std::function<void()> callback = {});
    void UpdateInfoFromFullReward(const Reward& full);

    /// The bundle shares this very reward when a RewardPtr holds it, and otherwise holds a copy.
    RewardData GetSceneRewardData();
    static RewardData RewardListToRewardData(const std::vector<RewardPtr>& rewards);

    /// Applies a consumable. Returns a message for the player, which for all but season amulets means a refusal. What
    /// the features do with a box, amulets or a troop skin they hear through RewardUses (state/RewardUses.h).
    std::optional<std::string> UseReward(bool force = false) const;
    bool CanEquipFromRewardsMenu() const;
    void Equip() const;
};

inline RewardPtr MakeReward(Reward reward = {}) {
    return std::make_shared<Reward>(std::move(reward));
}

/// Rewards sorted by category: the player's inventory, or a bundle to add to it or take from it.
struct RewardData {
    std::vector<RewardPtr> avatar;
    std::vector<RewardPtr> building;
    std::vector<RewardPtr> troop;
    std::vector<RewardPtr> consumable;
    std::vector<RewardPtr> world;
    std::vector<RewardPtr> pet;

    /// Null for the categories that are never stored.
    std::vector<RewardPtr>* ListOf(Common::RewardCategory category);
    const std::vector<RewardPtr>* ListOf(Common::RewardCategory category) const;

    /// Stamps each reward with the category of the list that holds it.
    void SetCategories() const;
    /// All six lists in one, with their categories stamped.
    std::vector<RewardPtr> GetList() const;
    bool HasReward(const Reward& reward, bool withVUviro) const;
    bool HasAvatarReward(int id, bool isHead) const;
    void GetFullRewards() const;
};

/// Lists of rewards are read forgivingly and never hold a null, so one odd entry cannot keep a base from loading.
void ReadJson(const nlohmann::ordered_json& json, std::vector<RewardPtr>& rewards);

BOOST_DESCRIBE_STRUCT(Reward, (),
                      (type, id, name, replaceId, spineSkin, category, quantity, tier, assetConfig, pricePurchased,
                       boughtWithVUviro, isHeroReward, isTradable, weeklyRewardWeek, weeklyRewardYear, endDate,
                       isDashboardReward, waterfallId, price, isPremium))
BOOST_DESCRIBE_STRUCT(RewardData, (), (avatar, building, troop, consumable, world, pet))
