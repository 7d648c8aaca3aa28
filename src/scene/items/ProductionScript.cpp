/*
 * Lets a mine earn over time and hands its content to the player. UpdateProduction adds the yield
 * of a time step through SetResourcesToCollect, which caps it and shows the bubble; Collect
 * empties the mine again. The amount lives in the item's resourcesToCollect, and percentFull has
 * to be refreshed after each change to it.
 */
#include "scene/items/ProductionScript.h"

#include "scene/SceneManager.h"
#include "scene/drawing/BaseItemProgressAnimationController.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ItemRules.h"
#include "scene/overlays/ParticlesScript.h"
#include "scene/overlays/UIScript.h"

void ProductionScript::SetData(Ref<BaseItemScript> mine) {
    baseItem = std::move(mine);
    productionRate = baseItem->itemData->productionRate;
    productType = baseItem->fullItemData->resource;
    // A resource other than these two keeps the default capacity.
    if (productType == Common::Resource::Gold) resourceCapacity = baseItem->itemData->goldCapacity;
    if (productType == Common::Resource::Elixir) resourceCapacity = baseItem->itemData->elixirCapacity;
    UpdatePercentFull();
}

void ProductionScript::UpdatePercentFull() {
    // A flag and not a fraction: 499 of 500 gives 0, and 500 gives 1.
    baseItem->percentFull = resourceCapacity > 0 && baseItem->resourcesToCollect >= resourceCapacity ? 1 : 0;
}

void ProductionScript::UpdateProduction(int timePassed) {
    const int amount = ItemRules::Yield(productionRate, timePassed);
    // Time that passes while build points remain earns nothing.
    if (amount <= 0 || baseItem->buildPointsRemaining > 0) return;
    // Read before the amount changes, because SetResourcesToCollect overwrites percentFull and the
    // animation needs both states.
    const bool wasFull = baseItem->percentFull >= 1;
    SetResourcesToCollect(baseItem->resourcesToCollect + amount);
    baseItem->Save();
    baseItem->ProgressAnimation->PlayEarnResourcesAnimation(productType, baseItem->percentFull >= 1, wasFull);
}

void ProductionScript::SetResourcesToCollect(int resourceAmount) {
    if (resourceAmount <= 0 || !baseItem || baseItem->isDestroyed) return;
    // With a capacity of 500, 480 and a yield of 50 make 500; the other 30 are lost.
    baseItem->resourcesToCollect = std::min(resourceAmount, resourceCapacity);
    UpdatePercentFull();
    readyForCollection = true;
    baseItem->UI->ShowCollectNotificationUI(true, productType);
}

void ProductionScript::Collect() {
    if (!baseItem || baseItem->resourcesToCollect <= 0) return;
    readyForCollection = false;
    baseItem->Particles->ShowCollectionParticle(productType);
    // Has to run while the mine still holds its amount, since UIScript reads resourcesToCollect
    // for the number that floats up.
    baseItem->UI->ShowCollectNotificationUI(false, productType, true);
    const int amount = std::exchange(baseItem->resourcesToCollect, 0);
    UpdatePercentFull();
    baseItem->Save();
    SceneManager::CollectResource(productType, amount);
}
