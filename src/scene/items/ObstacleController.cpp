/*
 * Charges the player for clearing an obstacle and starts the work. SetData binds the item and its
 * level's record of cost and build points; until then config is null and both removal methods do
 * nothing. TryRemoveObstacle reports what is lacking, then leaves the payment and the countdown to
 * RemoveObstacle.
 */
#include "scene/items/ObstacleController.h"

#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"

void ObstacleController::SetData(Ref<BaseItemScript> obstacle) {
    baseItem = std::move(obstacle);
    config = &baseItem->fullItemData->GetLevel(baseItem->level);
    baseItem->SpineRenderer->SetSkeletonSkin(baseItem->spineSkin);
}

void ObstacleController::TryRemoveObstacle() {
    if (!config) return;
    if (!SceneManager::EnoughResources(config->buildCost, config->costResource))
        return UIManager::ShowAlert(NotEnoughResources, 2);
    // Reached only when the resources suffice, so a player who lacks both money and a builder
    // hears about the money alone.
    if (!SceneManager::GetFreeBuilder())
        SceneManager::ShowCorrectBuilderBusyMessage();
    else if (RemoveObstacle())
        SoundManager::PlaySFX(baseItem->fullItemData->buildingSounds.ConstructionBegin, false, 0.1f);
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
    SceneItems::Live().DeselectSelected();
}

bool ObstacleController::RemoveObstacle() {
    if (!config || baseItem->buildPointsRemaining > 0) return false;
    // Payment comes before any change to the item, so a refusal leaves the obstacle as it was.
    if (!SceneManager::ConsumeResource(config->costResource, config->buildCost,
                                       AnalyticsController::ResourceSourceTypes::Gameplay,
                                       AnalyticsController::ResourceItemID::RemoveObstacle))
        return false;
    baseItem->AddBuilderIfPossible();
    baseItem->buildPointsRemaining = config->buildPoints;
    baseItem->SetProgressUI();
    // Saved last, so that the new countdown is in what is stored.
    baseItem->Save();
    return true;
}
