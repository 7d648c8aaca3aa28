/*
 * Derives ids, texts, icons and values from a reward's type, category and tier, and sorts rewards
 * into one list per category. The table `Lists` ties a category to its RewardData member; ListOf,
 * SetCategories and GetList all walk it, so a list missing there is passed over by them.
 * GetRewardId and GetSkinId together tell what a reward stands for, and HasReward compares both.
 * Bundles pass on the same pointers, so a change to a reward shows wherever it is held.
 */
#include "gamedata/Reward.h"

#include "core/Constants.h"
#include "core/media/SpriteManager.h"
#include "engine/json/Records.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

namespace {

struct TypeNames {
    const char* description;
    const char* analytics;
};

TypeNames NamesOf(const Reward& reward) {
    using namespace Constants;
    static const std::map<Type, TypeNames> names{
        {Type::Message, {itemtype_avatar_msg_description, itemtype_avatar_msg}},
        {Type::Dance, {itemtype_avatar_dance_description, itemtype_avatar_dance}},
        {Type::Head, {itemtype_avatar_head_description, itemtype_avatar_head}},
        {Type::Costume, {itemtype_avatar_costume_description, itemtype_avatar_costume}},
        {Type::NumAttack, {itemtype_attack_description, itemtype_attack}},
        {Type::NumTroops, {itemtype_troop_bundle_description, itemtype_troop_bundle}},
        {Type::ResourcePercent, {itemtype_resource_percent_description, itemtype_resource_percent}},
        {Type::NumVevada, {itemtype_vevada_description, itemtype_vevada}},
        {Type::World, {itemtype_world_description, itemtype_world}},
        {Type::Power, {itemtype_avatar_power_description, itemtype_avatar_power}},
        {Type::LootBox, {itemtype_lootbox_description, itemtype_lootbox}},
        {Type::DecorationConsumable, {itemtype_decoration_description, itemtype_decoration}},
    };
    // These two types take their names from the category, so they are settled before the map is
    // asked. Every category but Building gets the troop names.
    if (reward.type == Type::Alt || reward.type == Type::SpineSkin) {
        return reward.category == Category::Building
                   ? TypeNames{itemtype_building_skin_description, itemtype_building_skin}
                   : TypeNames{itemtype_troop_skin_description, itemtype_troop_skin};
    }
    const auto found = names.find(reward.type);
    return found != names.end() ? found->second : TypeNames{"Reward", "unknown"};
}

bool IsKnownTier(int tier) {
    // The arrays in GetTierText and GetTradeInValue have five entries, one for each tier from 0 to
    // 4. A wider range here needs longer arrays there.
    return tier >= 0 && tier <= 4;
}

/// In the order of a flattened inventory.
constexpr std::pair<Category, std::vector<RewardPtr> RewardData::*> Lists[] = {
    {Category::Avatar, &RewardData::avatar}, {Category::Building, &RewardData::building},
    {Category::Troop, &RewardData::troop},   {Category::Consumable, &RewardData::consumable},
    {Category::World, &RewardData::world},   {Category::Pet, &RewardData::pet},
};

} // namespace

RewardPtr Reward::GetDecorationConsumable(int id, std::string name) {
    return MakeReward(
        {.type = Type::DecorationConsumable, .id = id, .name = std::move(name), .category = Category::Consumable});
}

// The tier also serves as id and skin, so boxes of different tiers count as different rewards:
// tier 3 gives id 3 and skin "3".
RewardPtr Reward::GetRewardBox(int tier, std::string name) {
    return MakeReward({.type = Type::LootBox,
                       .id = tier,
                       .name = std::move(name),
                       .spineSkin = std::to_string(tier),
                       .category = Category::Consumable,
                       .tier = tier});
}

std::string Reward::GetUniqueRewardId() const {
    return fmt::format("{}|{}|{}|{}|{}", EnumName(category), EnumName(type), id, spineSkin, replaceId);
}

int Reward::GetRewardId() const {
    // An Alt is filed under the item it re-skins, and its own id goes into the skin instead. With
    // id 12 and replaceId 5, the reward id is 5 and the skin id "alt12".
    return type == Type::Alt ? replaceId : id;
}

std::string Reward::GetSkinId() const {
    // Must come first: a Message is an avatar reward whose spineSkin holds its text, which would
    // otherwise pass for a skin.
    if (category == Category::Avatar || category == Category::World) return {};
    return type == Type::Alt ? fmt::format("alt{}", id) : spineSkin;
}

std::string Reward::GetLeveledAssetId() const {
    // The prefix follows the config's skinId, not the reward's type, so a sparse reward gets its
    // bare id.
    return fmt::format("{}{}", assetConfig && Contains(assetConfig->skinId, "alt") ? "alt" : "", id);
}

std::string Reward::GetAvatarItemId() const {
    if (type == Type::Head || type == Type::Costume) return fmt::format("avatartext-{}", id);
    return fmt::format("{} {}", type == Type::Power ? "attack" : ToLower(EnumName(type)), id);
}

std::string Reward::GetAvatarTextureId() const {
    return assetConfig ? assetConfig->GetAvatarTextureId() : fmt::format("avatartext-{}", id);
}

bool Reward::IsAvatarAnimation() const {
    return type == Type::Power || type == Type::Dance;
}

std::string Reward::GetName() const {
    return type == Type::Message ? "" : ToUpper(name);
}

std::string Reward::GetDescription() const {
    return NamesOf(*this).description;
}

int Reward::KnownTier(int tier) {
    return IsKnownTier(tier) ? tier : 0;
}

std::string Reward::GetTierText(int tier) {
    constexpr std::array texts{"Special", "Common", "Rare", "Epic", "Legendary"};
    // A tier out of range reads as "Common", whereas KnownTier turns it into 0, which reads as
    // "Special" here.
    return texts[IsKnownTier(tier) ? tier : 1];
}

Color Reward::GetColor() const {
    return Color::Parse(Constants::tierColors[KnownTier(tier)]).value();
}

// The first rule that fits decides: a NumVevada reward is worth its quantity, one bought at a
// known price a share of that price, rounded down, and the rest go by tier. A price paid with
// boughtWithVUviro set is passed over, so such a reward of tier 3 is worth 120.
int Reward::GetTradeInValue() const {
    constexpr std::array byTier{0, 20, 60, 120, 250};
    if (type == Type::NumVevada) return quantity;
    if (pricePurchased > 0 && !boughtWithVUviro) return static_cast<int>(pricePurchased * Constants::saleMultiplier);
    return IsKnownTier(tier) ? byTier[tier] : 0;
}

float Reward::GetScale() const {
    return type == Type::NumAttack || type == Type::PetXP ? 2 : 1;
}

std::string Reward::GetThumb() const {
    switch (type) {
    case Type::NumAttack: return SpriteManager::numOfAttackReward;
    case Type::ResourcePercent: return SpriteManager::percentOfResourceReward;
    case Type::NumVevada: return SpriteManager::numOfVevadaReward;
    case Type::PetXP: return SpriteManager::xpIcon;
    case Type::NumRAroz: return SpriteManager::rAroz;
    default: return {};
    }
}

std::string Reward::GetAnalyticsId() const {
    const bool hasPrefix = category == Category::Avatar || category == Category::Troop ||
                           category == Category::Building || category == Category::Consumable;
    const auto prefix = hasPrefix ? ToLower(EnumName(category)) + '_' : "";
    switch (type) {
    // A troop Alt with replaceId 5 and id 12 becomes "troop_skin_5-12".
    case Type::Alt: return fmt::format("{}skin_{}-{}", prefix, replaceId, id);
    case Type::Message: return fmt::format("{}msg_{}", prefix, id);
    case Type::Dance:
    case Type::Head:
    case Type::Costume: return fmt::format("{}{}_{}", prefix, ToLower(EnumName(type)), id);
    default: return fmt::format("{}{}", prefix, id);
    }
}

std::string Reward::GetAnalyticsType() const {
    return NamesOf(*this).analytics;
}

void Reward::UpdateInfoFromFullReward(const Reward& full) {
    // A source without a name or with a negative id is itself sparse, and copying it would wipe
    // what is known here. Category, quantity and the purchase fields are left out below, so this
    // reward keeps its own.
    if (full.name.empty() || full.id < 0) return;
    assetConfig = full.assetConfig;
    id = full.id;
    spineSkin = full.spineSkin;
    isTradable = full.isTradable;
    replaceId = full.replaceId;
    tier = full.tier;
    type = full.type;
    name = full.name;
    isHeroReward = full.isHeroReward;
    waterfallId = full.waterfallId;
}

RewardData Reward::GetSceneRewardData() {
    // The lock yields null when no RewardPtr holds this reward, as with one on the stack. Passing
    // on the existing pointer matters because SceneData::RemoveRewards finds rewards by address,
    // and a copy would not be found.
    const auto shared = weak_from_this().lock();
    return RewardListToRewardData({shared ? shared : MakeReward(*this)});
}

RewardData Reward::RewardListToRewardData(const std::vector<RewardPtr>& rewards) {
    RewardData data;
    for (const auto& reward : rewards) {
        // A reward whose category has no list is dropped. The pointers themselves must not be
        // null.
        if (auto* list = data.ListOf(reward->category)) list->push_back(reward);
    }
    return data;
}

bool Reward::CanEquipFromRewardsMenu() const {
    return category == Category::Avatar || category == Category::Troop || category == Category::Building ||
           category == Category::World;
}

const std::vector<RewardPtr>* RewardData::ListOf(Category category) const {
    for (const auto& [listed, list] : Lists) {
        if (listed == category) return &(this->*list);
    }
    return nullptr;
}

std::vector<RewardPtr>* RewardData::ListOf(Category category) {
    // Casting const away is allowed because this overload runs only on a RewardData that is not
    // const.
    return const_cast<std::vector<RewardPtr>*>(std::as_const(*this).ListOf(category));
}

void RewardData::SetCategories() const {
    for (const auto& [category, list] : Lists) {
        // Possible in a const method because only the pointers are const, not the rewards behind
        // them. Everyone who shares a reward sees the new category.
        for (const auto& reward : this->*list) reward->category = category;
    }
}

std::vector<RewardPtr> RewardData::GetList() const {
    SetCategories();
    std::vector<RewardPtr> all;
    for (const auto& [category, list] : Lists) std::ranges::copy(this->*list, std::back_inserter(all));
    return all;
}

bool RewardData::HasReward(const Reward& reward, bool withVUviro) const {
    const bool isSkin = reward.category == Category::Troop || reward.category == Category::Building;
    // Default skins and world 0 belong to every player without being listed, even when withVUviro
    // is set.
    if ((isSkin && reward.spineSkin == "default") || (reward.category == Category::World && reward.id == 0))
        return true;

    const bool mustBeBought = withVUviro && reward.category != Category::Consumable;
    const auto* list = ListOf(reward.category);
    return list && std::ranges::any_of(*list, [&](const RewardPtr& owned) {
               // The type is compared as well, since an avatar head and a costume may have the
               // same id and both have an empty skin id.
               return owned->GetRewardId() == reward.GetRewardId() && owned->GetSkinId() == reward.GetSkinId() &&
                      owned->category == reward.category && owned->type == reward.type &&
                      (!mustBeBought || owned->boughtWithVUviro);
           });
}

bool RewardData::HasAvatarReward(int id, bool isHead) const {
    return std::ranges::any_of(avatar, [&](const RewardPtr& owned) {
        return owned->id == id && owned->type == (isHead ? Type::Head : Type::Costume);
    });
}

void ReadJson(const Json& json, std::vector<RewardPtr>& rewards) {
    // Null is read as an empty list. The check stands before the clear, so a value of the wrong
    // kind leaves the old rewards in place.
    if (!json.is_array() && !json.is_null()) throw JsonError("expected a list of rewards");
    rewards.clear();
    for (const auto& entry : json) {
        if (entry.is_object()) rewards.push_back(MakeReward(FromJson<Reward>(entry, JsonStyle::Flat)));
    }
}
