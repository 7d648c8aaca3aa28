/*
 * Changes the buildings, army and training queue of a stored base. Taking troops out of the army
 * frees housing, and that housing is filled at once with finished units from the queue. Stacks
 * that run out are erased only after each loop, since erasing inside it would upset the iteration.
 */
#include "gamedata/SceneData.h"

#include "engine/runtime/Log.h"
#include "state/catalogue/Items.h"

// The operations of a stored base that look up the catalogue: a building of an unknown kind is not stored, and a
// troop takes the housing that its kind says.

namespace {

// An unknown kind, or one that says 0, still takes 1, so each unit that joins uses up housing.
int HousingOf(const TroopData& troop) {
    const auto* kind = Items::GetTroop(troop.itemId);
    return kind ? std::max(kind->housingSpace, 1) : 1;
}

void DropEmpty(std::vector<TroopData>& troops) {
    std::erase_if(troops, [](const TroopData& troop) { return troop.quantity <= 0; });
}

} // namespace

void SceneData::AddOrUpdateItem(const ItemData& item) {
    if (!Items::GetItem(item.itemId)) return;
    Log::Debug("Saving Item instanceId: {} itemId: {} x: {} z: {}", item.instanceId, item.itemId, item.posX, item.posZ);
    auto* stored = GetItem(item.instanceId);
    // A building already stored keeps its catalogue id; only a new one takes the id from `item`.
    if (!stored) stored = &buildings.emplace_back(ItemData{.instanceId = item.instanceId, .itemId = item.itemId});
    stored->SetData(item.posX, item.posZ, item.level, item.buildPointsRemaining);
    stored->resourcesToCollect = item.resourcesToCollect;
}

void SceneData::RemoveTroops(const TroopCounts& counts) {
    int freed = 0;
    for (auto& troop : troops) {
        const auto count = counts.find(troop.GetTroopKey(true));
        if (count == counts.end()) continue;
        // Frees housing only for troops that were there: asked to remove 5 from a stack of 3 that
        // take 2 each, it frees 6. The stack falls to -2 and is dropped below.
        freed += std::min(count->second, troop.quantity) * HousingOf(troop);
        troop.quantity -= count->second;
    }
    DropEmpty(troops);
    AddNumOfComplete(freed);
}

std::vector<TroopData> SceneData::AddNumOfComplete(int housing) {
    std::vector<TroopData> joined;
    for (auto& queued : troopQueue) {
        // With 5 free and units of 2, two join and 1 is left over, which a smaller kind further
        // down the queue can still use.
        while (queued.numComplete > 0 && housing >= HousingOf(queued)) {
            --queued.numComplete;
            --queued.quantity;
            housing -= HousingOf(queued);
            AddOrUpdateTroop(queued.GetTroopKey(true), 1);
            joined.push_back({.quantity = 1, .itemId = queued.itemId, .spineSkin = queued.spineSkin});
        }
    }
    DropEmpty(troopQueue);
    return joined;
}
