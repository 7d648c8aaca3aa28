/*
 * Takes a building from one level to the next. UpgradeBuildingLevel raises the level at once,
 * charges for it and sets the build points, which DecreaseBuildPoints then counts down until
 * CompleteBuilding ends the work. After each change of level or completion, RefreshItem sets the
 * item up again from its fields, so these must be right beforehand. The remaining methods decide
 * whether an upgrade may start and pass work on to a builder.
 */
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/text/EnumNames.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/BaseItemProgressAnimationController.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/BuilderScript.h"
#include "scene/overlays/BaseItemProgressUIScript.h"
#include "scene/overlays/UIScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsController.h"

using Common::KeyBuildingType;

namespace {

/// A player who has come this far is asked to rate the game.
constexpr int RatingTownHallLevel = 4;

} // namespace

// The callback hears whether work was under way before anything changes, and is called even when
// there was none. Overshooting is harmless: 3 points less 5 gives -2, which CompleteBuilding sets
// to 0. Saving comes after completion, so the finished state is what gets stored.
void BaseItemScript::DecreaseBuildPoints(int buildPoints, const std::function<void(bool)>& callback) {
    const bool isBuilding = buildPointsRemaining > 0;
    if (callback) callback(isBuilding);
    if (!isBuilding) return;

    buildPointsRemaining -= buildPoints;
    if (buildPointsRemaining <= 0) CompleteBuilding();
    if (UI->progressUIInstance) UI->progressUIInstance->ChangeProgressBar();
    Save();
    ProgressAnimation->PlayUpgradeAnimation(buildPointsRemaining <= 0);
}

void BaseItemScript::CompleteBuilding() {
    // Reaching level 1 is the first construction and does not count as an upgrade.
    if (level >= 2) QHEventManger::UpgradeBuilding(fullItemData->id, level);
    buildPointsRemaining = 0;
    // The experience is read before RefreshItem points itemData anew.
    DataBaseManager::UpdateXP(itemData->xpGained);
    RefreshItem();
    SceneManager::BuildingComplete(this);
}

// Does nothing for units, at the top level, or during construction unless forced. A forced upgrade
// is free and finished at once. A level that needs no build points also finishes at once, without
// calling a builder, but is paid for.
void BaseItemScript::UpgradeBuildingLevel(bool force) {
    if (isTroop || (buildPointsRemaining > 0 && !force) || level >= int(fullItemData->levelConfigs.size())) return;
    const ItemsCollection::Configuration& next = fullItemData->GetLevel(++level);
    nextItemData = &next;
    buildPointsRemaining = force ? 0 : next.buildPoints;
    if (buildPointsRemaining > 0) AddBuilderIfPossible();
    if (auto* counters = Session::CurrentPart<SceneState>();
        counters && level >= RatingTownHallLevel && Is(KeyBuildingType::TownHall))
        counters->queueRateRequest = true;

    AnalyticsController::UpgradeBuilding(std::string(EnumName(next.costResource)), std::to_string(next.buildCost),
                                         level, "Building");
    if (!force)
        SceneManager::ConsumeResource(next.costResource, next.buildCost,
                                      AnalyticsController::ResourceSourceTypes::Gameplay,
                                      AnalyticsController::ResourceItemID::UpgradeBuilding);
    RefreshItem();
    // Capacities are counted after the refresh, when the item already has its new record, and
    // before listeners hear of the change.
    SceneManager::CountCapacities(*this);
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
    Save();
    if (buildPointsRemaining <= 0) ProgressAnimation->PlayUpgradeAnimation(true);
}

// Sets the level without payment, builder or saving. The number is taken as given, with no check
// against the levels the record has.
void BaseItemScript::ForceSetBuildingLevel(int lvl) {
    level = lvl;
    buildPointsRemaining = 0;
    RefreshItem();
    SceneManager::CountCapacities(*this);
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
}

int BaseItemScript::GetNextVCRrequired() const {
    return isTroop ? 0 : fullItemData->GetLevel(level + 1).townHallRequired;
}

bool BaseItemScript::HighenoughVCToUpgrade() const {
    return Session::Read<SceneState>().townHallLvl >= GetNextVCRrequired();
}

// The top-level test comes first, so the town hall question is never asked about a level past the
// last. Walls skip the remaining conditions, and builder huts are never upgraded this way.
bool BaseItemScript::CanUpgradeBuildingWithBuilders(bool regardlessOfTownhall) const {
    if (TutorialRestrictsItems() || level >= int(fullItemData->levelConfigs.size())) return false;
    if (Is(KeyBuildingType::Wall)) return true;
    return buildPointsRemaining <= 0 && !Is(KeyBuildingType::BuildingHut) &&
           (regardlessOfTownhall || HighenoughVCToUpgrade());
}

bool BaseItemScript::CanUpgradeBuilding() const {
    return CanUpgradeBuildingWithBuilders(false) && SceneManager::GetFreeBuilder();
}

bool BaseItemScript::IsInProgress() const {
    return UI->progressUIInstance && buildPointsRemaining > 0;
}

// Without a builder to send, the upgrade simply goes ahead.
void BaseItemScript::AddBuilderIfPossible() {
    if (const auto builder = SceneItems::Live().GetBuilderIfRequired(*fullItemData)) builder->BuilderAction(this);
}

void BaseItemScript::BuilderAction(Ref<BaseItemScript> building) {
    if (Builder) Builder->WorkAt(std::move(building));
}

void BaseItemScript::ReturnBuilder() {
    if (Builder) Builder->GoHome();
}
