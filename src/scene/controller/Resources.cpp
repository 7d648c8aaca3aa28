/*
 * Keeps the player's stocks: checks, spends and gains them, and tells the windows and the saved
 * data. Gold, elixir and vevada live in SceneState and are reached through StockOf, while RAroz
 * goes through PlayerVUviro. A change of a stock is followed by RefreshResources, which updates
 * the percentages and hands the amounts to DataBaseManager, and by RefreshResourceUIs, which
 * raises the events for the display.
 */
#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/PlayerVUviro.h"
#include "api/endpoints/Callbacks.h"
#include "core/QHEventManger.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"

#include <algorithm>

using Common::Resource;

namespace {

/// Null for what the base does not store.
template <class Counters>
auto StockOf(Counters& counters, Resource resource) -> decltype(&counters.numberOfGoldInStorage) {
    // Being a template, it gives a pointer to const for a read-only SceneState and a writable one
    // for CurrentPart. RAroz and GoldAndElixir end in the default, so whoever dereferences the
    // result must rule them out first.
    switch (resource) {
    case Resource::Gold: return &counters.numberOfGoldInStorage;
    case Resource::Elixir: return &counters.numberOfElixirInStorage;
    case Resource::Vevada: return &counters.numberOfVevadaInStorage;
    default: return nullptr;
    }
}

int StockAfterGaining(Resource resource, int amount) {
    // Added in 64 bits, as a stock of 2,000,000,000 and a gain of 500,000,000 would overflow an
    // int.
    const std::int64_t sum = std::int64_t(*StockOf(Session::Read<SceneState>(), resource)) + amount;
    // What exceeds the capacity is lost: 950 plus 100 with room for 1000 gives 1000. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow.
    return int(std::clamp<std::int64_t>(sum, 0, std::max(0, Session::Read<SceneState>().GetResourceCap(resource))));
}

} // namespace

bool SceneManager::EnoughResources(int cost, Resource costResource) {
    if (costResource == Resource::RAroz) return PlayerVUviro::HasEnoughVUviro(cost);
    const int* stock = StockOf(Session::Read<SceneState>(), costResource);
    // A resource that the base does not store is never enough, whatever the cost.
    return stock && *stock >= cost;
}

bool SceneManager::ConsumeResource(Resource resourceType, int count,
                                   AnalyticsController::ResourceSourceTypes sourceType,
                                   AnalyticsController::ResourceItemID itemID, std::function<void(bool)> callback,
                                   const std::string& actionName, const std::string& actionDetails) {
    // Gold and elixir are settled before this returns, so their callers go by the return value and
    // the callback is dropped.
    if (resourceType == Resource::Gold || resourceType == Resource::Elixir) callback = {};
    if (!EnoughResources(count, resourceType)) {
        Notify(callback, false);
        return false;
    }
    // The callback travels on with the payment, and the false returned here does not mean that the
    // payment was refused. The return value speaks only for the stocks in SceneState.
    if (resourceType == Resource::RAroz) {
        PlayerVUviro::UseVUviro(count, std::move(callback), sourceType, itemID, actionName, actionDetails);
        return false;
    }

    // StockOf cannot be null here: RAroz has returned above, and EnoughResources refuses whatever
    // has no stock.
    if (auto* counters = Session::CurrentPart<SceneState>()) *StockOf(*counters, resourceType) -= count;
    RefreshResources();
    RefreshResourceUIs(resourceType);
    Notify(callback, true);
    const std::string currency(EnumName(resourceType));
    AnalyticsDispatcher::SendResourceEvent("Spend_" + currency, Brimwold::Analytics::FlowType::Sink, currency,
                                           float(count), std::string(EnumName(sourceType)),
                                           std::string(EnumName(itemID)));
    return true;
}

void SceneManager::CollectResource(Resource resourceType, int amount) {
    if (resourceType == Resource::Gold || resourceType == Resource::Elixir) {
        QHEventManger::CollectResource(resourceType);
        if (auto* counters = Session::CurrentPart<SceneState>())
            *StockOf(*counters, resourceType) = StockAfterGaining(resourceType, amount);
    }
    RefreshResources();
    RefreshResourceUIs(resourceType);
}

bool SceneManager::AddRewardResourcePercent(int percentOfCapacity) {
    // One check for both resources; a full storage among them is dealt with by the limit in
    // StockAfterGaining.
    if (!Session::Read<SceneState>().HasRoomForResources()) return false;
    // The share is of the whole capacity, not of the room left: 10 percent of 2500 is 250, but a
    // stock of 2400 gains only 100. Counting in double keeps the product from overflowing an int.
    for (const Resource resource : {Resource::Gold, Resource::Elixir})
        CollectResource(resource, RoundToInt(double(Session::Read<SceneState>().GetResourceCap(resource)) *
                                             percentOfCapacity / 100));
    return true;
}

// Only shows what the stocks would be after the gain, within the same limits as a real one. The
// counters and the saved data stay as they are.
void SceneManager::SetTempResources(int goldGained, int elixirGained) {
    Raise<&BaseEvents::OnStockCounted>(Resource::Gold, StockAfterGaining(Resource::Gold, goldGained));
    Raise<&BaseEvents::OnStockCounted>(Resource::Elixir, StockAfterGaining(Resource::Elixir, elixirGained));
}

void SceneManager::RefreshResources() {
    SetResourcePercents();
    DataBaseManager::UpdateResoures(Session::Read<SceneState>().numberOfGoldInStorage,
                                    Session::Read<SceneState>().numberOfElixirInStorage,
                                    Session::Read<SceneState>().numberOfVevadaInStorage);
}

void SceneManager::RefreshResourceUIs(Resource resourceType) {
    // GoldAndElixir refreshes both bars, a single resource only its own. OnResourcesShown is
    // raised in either case, also for resources without a bar.
    for (const Resource bar : {Resource::Gold, Resource::Elixir})
        if (resourceType == bar || resourceType == Resource::GoldAndElixir)
            Raise<&BaseEvents::OnStockCounted>(bar, *StockOf(Session::Read<SceneState>(), bar));
    if (instance) instance->OnResourcesShown.Raise();
}

void SceneManager::SetResourcePercents() {
    auto* counters = Session::CurrentPart<SceneState>();
    // Avoids a division by zero before there are storages; both values then stay as they were.
    // Despite their names they are fractions: 250 of 1000 gives 0.25.
    if (!counters || counters->goldStorageCapacity <= 0 || counters->elixirStorageCapacity <= 0) return;
    counters->goldPercent = float(counters->numberOfGoldInStorage) / float(counters->goldStorageCapacity);
    counters->elixirPercent = float(counters->numberOfElixirInStorage) / float(counters->elixirStorageCapacity);
}
