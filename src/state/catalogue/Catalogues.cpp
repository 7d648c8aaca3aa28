// The operations of the three catalogues' records.

#include "api/Player.h"
#include "api/Scene.h"
#include "core/Session.h"
#include "engine/text/EnumNames.h"
#include "net/Version.h"
#include "records/HeroStats.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"
#include "state/catalogue/Items.h"

using Common::BuildingType;

// The building's id goes through the same Scene::GetTroopLevel lookup as a troop's, and the number
// found picks the configuration.
const ItemsCollection::Configuration& ItemsCollection::ItemData::GetCorrectLevel() const {
    return GetLevel(Scene::GetTroopLevel(id));
}

std::string ItemsCollection::ItemData::GetAnalyticsId() const {
    return fmt::format("building_{}", id);
}

std::string ItemsCollection::ItemData::GetBuildingTypeString() const {
    switch (buildingType) {
    case BuildingType::Resources: return "Resource";
    case BuildingType::Army: return "Army";
    case BuildingType::Decorations: return "Decoration";
    case BuildingType::Avatar: return "Avatar";
    case BuildingType::Skin: return "Skin";
    default: return "None";
    }
}

// Avatar, Skin and whatever else is not listed count as Resources.
Common::ShopCategory ItemsCollection::ItemData::GetShopCategory() const {
    switch (buildingType) {
    case BuildingType::Defenses: return Common::ShopCategory::Defenses;
    case BuildingType::Army: return Common::ShopCategory::Army;
    case BuildingType::Decorations: return Common::ShopCategory::Decorations;
    default: return Common::ShopCategory::Resources;
    }
}

// Entry 0 of the limits belongs to level 1, hence the + 1. With limits 1, 1, 2, 3 and one built,
// the first limit above 1 sits at index 2, so the answer is 3. With three built no limit is higher
// and the answer is -1, as it is for an empty list.
int ItemsCollection::ItemData::GetNextVCLvlToBuild(int currentAmount) const {
    const auto& limits = maxAmountPerTownhallLvl;
    const auto found = std::ranges::find_if(limits, [&](int limit) { return limit > currentAmount; });
    return found == limits.end() ? -1 : static_cast<int>(found - limits.begin()) + 1;
}

bool ItemsCollection::ItemData::ShouldShowInShop() const {
    const bool offered = showInShop || (showInShopVersion > 0 && showInShopVersion <= Version::BuildingVersionToShow);
    // In the tutorial the offer narrows to the tutorial's buildings, unless there is no progress
    // to ask; the null test has to stay ahead of the call.
    const TutorialProgress* tutorial = TutorialProgress::Current();
    return offered && (!Player::IsInTutorial() || !tutorial || tutorial->IsTutorialBuilding(id));
}

// The argument counts only in a replay; in other modes it is ignored and GetCorrectLevelInt
// supplies the level.
const TroopCollection::Configuration& TroopCollection::ItemData::GetCorrectLevel(int level) const {
    return GetLevel(Session::Read<SceneState>().gameMode == Common::GameMode::REPLAY ? level : GetCorrectLevelInt());
}

int TroopCollection::ItemData::GetCorrectLevelInt() const {
    return Scene::GetTroopLevel(id);
}

// The barracks count less one is the index, clamped to the list: with times 60, 40, 30, no
// barracks give 60, two give 40 and five give 30. The empty test must come first, since clamp
// needs an upper bound of at least 1.
int TroopCollection::ItemData::GetTrainTime() const {
    const auto& times = trainTimePerBarracksNum;
    return times.empty() ? 0 : times[std::clamp<int>(Session::Read<SceneState>().barracksCount, 1, times.size()) - 1];
}

int TroopCollection::ItemData::GetMaxTrainTime() const {
    return trainTimePerBarracksNum.empty() ? 0 : trainTimePerBarracksNum.back();
}

bool TroopCollection::ItemData::ShouldShowInShop() const {
    return showInShopVersion > 0 && showInShopVersion <= Version::TroopVersionToShow;
}

std::string TroopCollection::ItemData::GetAnalyticsId() const {
    return fmt::format("troop_{}", id);
}

// Powers and None are reported under the costume type.
std::string AvatarItemsCollection::ItemData::GetAnaylticsItemType() const {
    switch (itemType) {
    case Common::AvatarItemType::Heads: return Constants::itemtype_avatar_head;
    case Common::AvatarItemType::Dances: return Constants::itemtype_avatar_dance;
    case Common::AvatarItemType::Messages: return Constants::itemtype_avatar_msg;
    default: return Constants::itemtype_avatar_costume;
    }
}

std::string AvatarItemsCollection::ItemData::GetAnaylticsName() const {
    return itemType == Common::AvatarItemType::Messages ? id : name;
}

Common::AvatarItemType AvatarItemsCollection::RewardCategoryToAvatarType(Common::RewardType type) {
    switch (type) {
    case Common::RewardType::Message: return Common::AvatarItemType::Messages;
    case Common::RewardType::Dance: return Common::AvatarItemType::Dances;
    case Common::RewardType::Head: return Common::AvatarItemType::Heads;
    case Common::RewardType::Costume: return Common::AvatarItemType::Costumes;
    case Common::RewardType::Power: return Common::AvatarItemType::Powers;
    default: return Common::AvatarItemType::None;
    }
}

// Two types may use the same numID, so both have to match. The result points into the list and
// holds only while the list is unchanged.
const AvatarItemsCollection::ItemData* AvatarItemsCollection::FindAvatarItem(Common::RewardType type, int id) const {
    for (const auto& item : list) {
        if (item.itemType == RewardCategoryToAvatarType(type) && item.numID == id) return &item;
    }
    Log::Info("Could not find item {}{}", EnumName(type), id);
    return nullptr;
}
