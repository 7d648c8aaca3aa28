#include "state/catalogue/Items.h"

#include "api/Scene.h"
#include "core/Config.h"
#include "core/Session.h"
#include "engine/text/Strings.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"

namespace {

constexpr int LastEvolution = 5;

template <class Record>
using Index = std::unordered_map<decltype(Record::id), const Record*>;

Index<ItemsCollection::ItemData> items;
Index<TroopCollection::ItemData> troops;
Index<AvatarItemsCollection::ItemData> avatarItems;

/// Of two records with one id, the first wins.
template <class Record>
Index<Record> IndexOf(const std::vector<Record>& list) {
    Index<Record> index;
    for (const auto& record : list) index.emplace(record.id, &record);
    return index;
}

template <class Record>
void DropWithoutLevels(std::vector<Record>& list) {
    std::erase_if(list, [](const Record& record) {
        if (record.levelConfigs.empty()) Log::Error("The catalogue gives no level for {} {}", record.id, record.name);
        return record.levelConfigs.empty();
    });
}

template <class Id, class Record>
const Record* Find(const std::unordered_map<Id, const Record*>& index, const Id& id, std::string_view kind) {
    const auto found = index.find(id);
    if (found != index.end()) return found->second;
    Log::Info("No {} Value: {}", kind, id);
    return nullptr;
}

template <class Record, class Predicate>
std::vector<const Record*> Select(const std::vector<Record>& list, Predicate wanted) {
    std::vector<const Record*> selected;
    for (const auto& record : list) {
        if (std::invoke(wanted, record)) selected.push_back(&record);
    }
    return selected;
}

} // namespace

void Items::LoadItems(ItemsCollection catalogue) {
    itemsCollection = std::move(catalogue);
    DropWithoutLevels(itemsCollection.list);
    items = IndexOf(itemsCollection.list);
}

void Items::LoadTroops(TroopCollection catalogue) {
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->troopInfoScreen = nullptr;
    troopCollection = std::move(catalogue);
    DropWithoutLevels(troopCollection.list);
    troops = IndexOf(troopCollection.list);
}

void Items::LoadAvatarItems(AvatarItemsCollection catalogue) {
    avatarItemsCollection = std::move(catalogue);
    avatarItems = IndexOf(avatarItemsCollection.list);
}

void Items::LoadNotifications(bool newAssetBundle) {
    showNotifications = newAssetBundle || Config::ShowNotifs();
    notifications = showNotifications ? avatarItemsCollection.notifications : decltype(notifications){};
}

const ItemsCollection::ItemData* Items::GetItem(int itemId) {
    return Find(items, itemId, "Item");
}

Common::KeyBuildingType Items::GetKeyBuildingType(int itemId) {
    const auto* item = GetItem(itemId);
    return item ? item->keyBuildingType : Common::KeyBuildingType::None;
}

std::vector<const ItemsCollection::ItemData*> Items::GetBuildingsOfType(Common::BuildingType type) {
    using enum Common::BuildingType;
    if (type == None || type == Skin || type == Obstacle) return {};
    return Select(itemsCollection.list, [&](const auto& item) { return item.buildingType == type; });
}

const TroopCollection::ItemData* Items::GetTroop(int itemId) {
    return Find(troops, itemId, "Troop");
}

std::vector<const TroopCollection::ItemData*> Items::GetPetTroops() {
    return Select(troopCollection.list, &TroopCollection::ItemData::isPet);
}

bool Items::IsHero(int troopId) {
    const auto* troop = GetTroop(troopId);
    return troop && (troop->isAvatar || troop->isPet);
}

bool Items::ReadyForSecondPet() {
    const auto& pets = SceneState::petProgress();
    return pets.size() == 1 && pets.front().currentEvolution >= LastEvolution;
}

std::vector<TroopData> Items::TroopDictionaryToList(const TroopCounts& troopQuantities) {
    std::vector<TroopData> list;
    for (const auto& [key, quantity] : troopQuantities) {
        auto& troop = list.emplace_back(TroopData::DecodeTroopKey(key));
        troop.quantity = quantity;
        troop.level =
            troop.isHero() ? HeroManager::FindHeroLevel(troop.heroId)->lvl : Scene::GetTroopLevel(troop.itemId);
    }
    return list;
}

const AvatarItemsCollection::ItemData* Items::GetAvatarItem(const std::string& itemId) {
    return Find(avatarItems, itemId, "Item");
}

std::vector<const AvatarItemsCollection::ItemData*> Items::GetItemsOfType(Common::AvatarItemType type) {
    if (type == Common::AvatarItemType::None) return {};
    return Select(avatarItemsCollection.list, [&](const auto& item) { return item.itemType == type; });
}

std::string Items::FindMessageItemSprite(const std::string& id) {
    for (const auto* item : GetItemsOfType(Common::AvatarItemType::Messages)) {
        if (EqualsIgnoreCase(item->id, id) && !item->messageBG.empty()) return item->messageBG;
    }
    Log::Info("Could not find item sprite {}", id);
    return {};
}
