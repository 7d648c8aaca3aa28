/*
 * Finds, counts and lists items by scanning the registries. Where does the filtering for all the
 * lists, and the methods that want a single item take the first match, or null when there is none.
 * Nothing is cached, so each call sees the registries as they are.
 */
#include "scene/SceneItems.h"

#include "core/Session.h"
#include "scene/items/BaseItemScript.h"
#include "state/TutorialState.h"

#include <algorithm>

namespace {

template <class Test>
SceneItems::ItemList Where(const Registry<int, SceneItems::Item>& registry, Test test) {
    auto items = registry.Values();
    // Empty entries are dropped before the test, which can therefore use the item without checking
    // it.
    std::erase_if(items, [&](const auto& item) { return !item || !test(*item); });
    return items;
}

SceneItems::ItemList WithId(int itemId) {
    return Where(SceneItems::Live().itemInstances, [=](const auto& item) { return item.fullItemData->id == itemId; });
}

SceneItems::Item First(const SceneItems::ItemList& items) {
    return items.empty() ? nullptr : items.front();
}

} // namespace

SceneItems::Item SceneItems::GetViziduVuzi() {
    return FindOneItemByKeyType(Common::KeyBuildingType::TownHall);
}

SceneItems::Item SceneItems::FindOneItemByKeyType(Common::KeyBuildingType type) {
    return First(GetAllBuildingsOfType(type));
}

SceneItems::Item SceneItems::FindOneItemById(int itemId) {
    auto items = WithId(itemId);
    // While the guidance asks for one instance, only that one will do: if it asks for 7 and the
    // matches are 3 and 9, the result is null. A negative value asks for none.
    if (const int required = Session::Read<GuidanceState>().requiredInstanceId; required >= 0)
        std::erase_if(items, [=](const Item& item) { return item->instanceId != required; });
    return First(items);
}

SceneItems::Item SceneItems::FindOneTroopById(int itemId) {
    return First(Where(troopInstances, [=](const auto& unit) { return unit.fullTroopData->id == itemId; }));
}

int SceneItems::CountItems(int itemId) {
    return int(WithId(itemId).size());
}

// The result is 0 when no such item stands on the base.
int SceneItems::GetHighBuildingLevel(int itemId) {
    int highest = 0;
    for (const Item& item : WithId(itemId)) highest = std::max(highest, item->GetLevel());
    return highest;
}

SceneItems::ItemList SceneItems::GetAllBuildingsOfType(Common::KeyBuildingType type) {
    return Where(itemInstances, [=](const auto& item) { return item.Is(type); });
}

SceneItems::ItemList SceneItems::GetUnfinishedBuildings() {
    return Where(itemInstances, [](const auto& item) { return item.buildPointsRemaining > 0; });
}

void SceneItems::UpdateInProgressBuildingsBars() {
    for (const Item& item : GetUnfinishedBuildings()) item->SetProgressUI();
}
