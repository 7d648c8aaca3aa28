/*
 * Empties the mines of one resource and sums up what they hold, can hold and produce. Each of
 * these methods goes through MinesOf, which filters the shared list of mines by product.
 */
#include "scene/SceneItems.h"

#include "core/media/SoundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"

namespace {

std::vector<Ref<ProductionScript>> MinesOf(Common::Resource resource) {
    // The filter works on a copy, so the shared list keeps all its mines.
    auto mines = SceneItems::Live().productionInstances;
    std::erase_if(mines, [=](const auto& mine) { return !mine || mine->ProductType() != resource; });
    return mines;
}

} // namespace

void SceneItems::CollectAllResources(Common::Resource type) {
    bool heard = false;
    for (const auto& mine : MinesOf(type)) {
        if (!mine->readyForCollection) continue;
        mine->Collect();
        // The exchange gives back the old value, so only the first mine collected is heard.
        if (!std::exchange(heard, true))
            SoundManager::PlaySFX(mine->BaseItem()->fullItemData->buildingSounds.Collect, false, 0.04f);
    }
}

int SceneItems::GetResourcesToBeCollected(Common::Resource resource) {
    int total = 0;
    for (const auto& mine : MinesOf(resource)) total += mine->BaseItem()->resourcesToCollect;
    return total;
}

int SceneItems::GetCollectionTotalCapacity(Common::Resource resource) {
    int total = 0;
    for (const auto& mine : MinesOf(resource)) total += mine->Capacity();
    return total;
}

// A full mine adds nothing: with rates of 10 and 20 and the second mine full, the total is 10.
float SceneItems::GetTotalProductionRate(Common::Resource resource) {
    float total = 0;
    for (const auto& mine : MinesOf(resource))
        if (mine->BaseItem()->percentFull < 1) total += mine->ProductionRate();
    return total;
}
