/*
 * Keeps the three catalogues as one part of the game run and answers lookups in them. Each loader
 * moves a whole catalogue in and then builds its index, whose pointers lead into the catalogue's
 * own vector, so a list may not change without a new index. Reads fall back to an empty catalogue
 * when there is no run, so they find nothing instead of failing. Lookups by id use the indexes,
 * while selections by type or flag scan the lists in catalogue order.
 */
#include "state/catalogue/Items.h"

#include "api/Scene.h"
#include "core/GameRun.h"
#include "core/Session.h"
#include "engine/text/Strings.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"

namespace {

constexpr int LastEvolution = 5;

// The key takes the type of the record's id: int for buildings and troops, std::string for avatar
// items. The pointers own nothing.
template <class Record>
using Index = std::unordered_map<decltype(Record::id), const Record*>;

/// The catalogues of this run, as a part of it, with their indexes.
struct Catalogue {
    ItemsCollection items;
    TroopCollection troops;
    AvatarItemsCollection avatarItems;
    Index<ItemsCollection::ItemData> itemsById;
    Index<TroopCollection::ItemData> troopsById;
    Index<AvatarItemsCollection::ItemData> avatarItemsById;
};

/// What a catalogue reads as before the game has started.
const Catalogue none;

/// Null before the game has started and after it has ended.
Catalogue* Kept() {
    return GameRun::CurrentPart<Catalogue>();
}

const Catalogue& Read() {
    const auto* kept = Kept();
    return kept ? *kept : none;
}

/// Of two records with one id, the first wins.
template <class Record>
Index<Record> IndexOf(const std::vector<Record>& list) {
    // emplace leaves an existing entry alone, which is what lets the first record win; assigning
    // through [] would let the last one win.
    Index<Record> index;
    for (const auto& record : list) index.emplace(record.id, &record);
    return index;
}

template <class Record>
void DropWithoutLevels(std::vector<Record>& list) {
    // Erasing shifts the later records: of ids 1, 2, 3 with 2 dropped, record 3 moves into the
    // place of 2. Pointers taken before this would lead to the wrong record, so it has to run
    // before IndexOf.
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

// std::invoke accepts a lambda as well as a pointer to a bool member, such as isPet. The results
// point into the list passed in, which has to outlive them.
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
    auto* kept = Kept();
    if (!kept) return Log::Error("A catalogue cannot be kept before the game has started");
    kept->items = std::move(catalogue);
    DropWithoutLevels(kept->items.list);
    // Until this assignment the index still points at the records just replaced, so nothing may
    // look up an item between the move and here.
    kept->itemsById = IndexOf(kept->items.list);
}

void Items::LoadTroops(TroopCollection catalogue) {
    auto* kept = Kept();
    if (!kept) return Log::Error("A catalogue cannot be kept before the game has started");
    // The troop info screen's entry is cleared while the old troop records still exist. Without a
    // session there is nothing to clear.
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->troopInfoScreen = nullptr;
    kept->troops = std::move(catalogue);
    DropWithoutLevels(kept->troops.list);
    kept->troopsById = IndexOf(kept->troops.list);
}

void Items::LoadAvatarItems(AvatarItemsCollection catalogue) {
    auto* kept = Kept();
    if (!kept) return Log::Error("A catalogue cannot be kept before the game has started");
    kept->avatarItems = std::move(catalogue);
    // Avatar items have no levels, so none are dropped before indexing.
    kept->avatarItemsById = IndexOf(kept->avatarItems.list);
}

const ItemsCollection& Items::AllItems() {
    return Read().items;
}

const TroopCollection& Items::AllTroops() {
    return Read().troops;
}

const AvatarItemsCollection& Items::AllAvatarItems() {
    return Read().avatarItems;
}

const ItemsCollection::ItemData* Items::GetItem(int itemId) {
    return Find(Read().itemsById, itemId, "Item");
}

Common::KeyBuildingType Items::GetKeyBuildingType(int itemId) {
    const auto* item = GetItem(itemId);
    return item ? item->keyBuildingType : Common::KeyBuildingType::None;
}

std::vector<const ItemsCollection::ItemData*> Items::GetBuildingsOfType(Common::BuildingType type) {
    using enum Common::BuildingType;
    // These types give an empty list even if the catalogue holds such records.
    if (type == None || type == Skin || type == Obstacle) return {};
    return Select(AllItems().list, [&](const auto& item) { return item.buildingType == type; });
}

const TroopCollection::ItemData* Items::GetTroop(int itemId) {
    return Find(Read().troopsById, itemId, "Troop");
}

std::vector<const TroopCollection::ItemData*> Items::GetPetTroops() {
    return Select(AllTroops().list, &TroopCollection::ItemData::isPet);
}

// An unknown id counts as no hero, and GetTroop logs it.
bool Items::IsHero(int troopId) {
    const auto* troop = GetTroop(troopId);
    return troop && (troop->isAvatar || troop->isPet);
}

bool Items::ReadyForSecondPet() {
    const auto& pets = SceneState::petProgress();
    // The size test guards front(), and makes the answer false with no pet or with two already.
    return pets.size() == 1 && pets.front().currentEvolution >= LastEvolution;
}

std::vector<TroopData> Items::TroopDictionaryToList(const TroopCounts& troopQuantities) {
    std::vector<TroopData> list;
    for (const auto& [key, quantity] : troopQuantities) {
        // The key yields the identity of the troop; quantity and level are filled in afterwards.
        // The reference lasts only until the next emplace_back, which may move the entries.
        auto& troop = list.emplace_back(TroopData::DecodeTroopKey(key));
        troop.quantity = quantity;
        troop.level =
            troop.isHero() ? HeroManager::FindHeroLevel(troop.heroId)->lvl : Scene::GetTroopLevel(troop.itemId);
    }
    return list;
}

const AvatarItemsCollection::ItemData* Items::GetAvatarItem(const std::string& itemId) {
    return Find(Read().avatarItemsById, itemId, "Item");
}

std::vector<const AvatarItemsCollection::ItemData*> Items::GetItemsOfType(Common::AvatarItemType type) {
    if (type == Common::AvatarItemType::None) return {};
    return Select(AllAvatarItems().list, [&](const auto& item) { return item.itemType == type; });
}

std::string Items::FindMessageItemSprite(const std::string& id) {
    for (const auto* item : GetItemsOfType(Common::AvatarItemType::Messages)) {
        // The scan ignores case, which the index by id cannot do. A match without a speech bubble
        // is passed over, so a later record whose id differs only in case may still answer.
        if (EqualsIgnoreCase(item->id, id) && !item->messageBG.empty()) return item->messageBG;
    }
    Log::Info("Could not find item sprite {}", id);
    return {};
}
