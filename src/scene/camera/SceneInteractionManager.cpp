/*
 * Connects the camera's tap and drag events to the scene, choosing what each one does from the
 * current game mode. At home a drag passes through start, move and stop, with dragItem carrying
 * the item between the events. In an attack a ground tap goes to Deploy, which checks the place,
 * asks the battle to accept the troop and only then creates its unit.
 */
#include "scene/camera/SceneInteractionManager.h"

#include "api/Player.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/FeatureGates.h"
#include "state/SceneState.h"

#include <algorithm>

using Common::GameMode;
using Common::KeyBuildingType;

namespace {

bool IsAtHome() {
    return Session::Read<SceneState>().gameMode == GameMode::NORMAL;
}

/// The tutorial's battle is not meant to be lost.
void MakeUnbeatable(BaseItemScript& unit, std::map<int, TroopCollection::Configuration>& tutorialLevels) {
    // The unit keeps a pointer into this map, whose entries stay at their address as others are
    // added. Units with the same id share one entry.
    auto& level = tutorialLevels[unit.fullTroopData->id] = *unit.troopData;
    level.damagePerAttack = 25;
    level.hitPoints = 90;
    unit.troopData = &level;
    unit.healthPoints = level.hitPoints;
}

void Deploy(TroopData troop, Vector3 point, std::map<int, TroopCollection::Configuration>& tutorialLevels) {
    // A tap just outside is pulled to the edge: x = 60 becomes 49, while y is kept.
    point = {std::clamp(point.x, -5.f, 49.f), point.y, std::clamp(point.z, -5.f, 49.f)};
    // A selected spell skips the placement check, so it can land where a troop may not stand.
    if (!GroundManager::instance->IsTroopPlaceable(point, 1, 1) && !SceneItems::Live().selectedSpell) {
        Log::Info("Troop Non Placeable:({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
        return GroundManager::instance->PlaceNonPlaceableTiles();
    }
    GroundManager::instance->RemoveNonPlaceableTiles();
    const Ref<BaseBattle>& battle = SceneManager::instance->battle;
    // The battle has to accept the troop first; a refusal leaves no unit behind.
    if (!battle || !battle->PlaceTroop(troop, point)) return;

    const auto unit = SceneItems::Live().AddTroop(troop.itemId, troop.spineSkin);
    if (!unit) return;
    // The levels change before SendIntoBattle, so the unit enters the fight with them.
    if (Player::IsInTutorial()) MakeUnbeatable(*unit, tutorialLevels);
    unit->SetPosition(point);
    battle->SendIntoBattle(unit);
    if (unit->fullTroopData->IsHero()) CameraManager::ShowHeroPlace(point);
    SoundManager::PlaySFX(unit->fullTroopData->troopSounds.Deployed, false, 0.1f);
}

} // namespace

void SceneInteractionManager::Start() {
    CameraManager& camera = *CameraManager::instance;
    camera.OnItemTap.Add(this, &SceneInteractionManager::OnItemTap);
    camera.OnItemDragStart.Add(this, &SceneInteractionManager::OnItemDragStart);
    camera.OnItemDrag.Add(this, &SceneInteractionManager::OnItemDrag);
    camera.OnItemDragStop.Add(this, &SceneInteractionManager::OnItemDragStop);
    camera.OnTapGround.Add(this, &SceneInteractionManager::OnTapGround);
}

void SceneInteractionManager::OnItemTap(const CameraEvent& event) {
    // While an item is being previewed, taps on other items do not change the selection.
    if (IsAtHome() && !UIManager::MenuOpen() && !SceneItems::Live().previewedItem)
        SceneItems::Live().SelectBaseItem(event.baseItem, true);
}

void SceneInteractionManager::OnItemDragStart(const CameraEvent& event) {
    if (!IsAtHome()) return;
    dragItem = event.baseItem;
    if (dragItem) dragItem->OnItemDragStart(event.point);
}

void SceneInteractionManager::OnItemDrag(const CameraEvent& event) {
    if (IsAtHome() && dragItem) dragItem->OnItemDrag(event.point);
}

void SceneInteractionManager::OnItemDragStop() {
    // Emptied before the mode is checked, so a drag that ends away from home does not leave its
    // item held for later events.
    const auto item = std::exchange(dragItem, {});
    if (!IsAtHome() || !item) return;
    item->OnItemDragStop();
    if (!item->Is(KeyBuildingType::Wall)) return;
    SceneItems::Live().UpdateWalls();
    SceneItems::Live().wallBuildDirection = findWallBuildDirection(*item);
    SceneItems::Live().previousWallPos = item->GetPosition();
}

Vector3 SceneInteractionManager::findWallBuildDirection(const BaseItemScript& wall) {
    using namespace Constants;
    // The first neighbouring wall in this order decides: one found at cellToBottom gives
    // -cellToBottom, even if others touch too.
    for (const Vector3 step : {cellToBottom, cellToTop, cellToLeft, cellToRight}) {
        const auto neighbour = GroundManager::instance->GetItemInPosition(wall.GetPosition() + step);
        if (neighbour && neighbour->Is(KeyBuildingType::Wall)) return -step;
    }
    return {};
}

void SceneInteractionManager::OnTapGround(const CameraEvent& event) {
    if (UIManager::MenuOpen()) return;
    if (IsAtHome()) {
        SceneManager::Raise<&BaseEvents::OnHomeGroundTapped>(event.point);
        // A tap on the ground keeps the selection during a preview.
        if (!SceneItems::Live().previewedItem) SceneItems::Live().DeselectSelected();
    } else if (Session::Read<SceneState>().gameMode == GameMode::ATTACK && SceneItems::Live().selectedUnit) {
        Deploy(*SceneItems::Live().selectedUnit, event.point, tutorialLevels);
    }
}

void SceneInteractionManager::ShowGrid() {
    SceneManager::instance->Grid->SetActive(true);
    // Stopping the earlier timer gives each call its full 3 seconds; otherwise the older one would
    // hide the grid early.
    hideGrid.Stop();
    hideGrid = After(3, [] { SceneManager::instance->Grid->SetActive(false); });
}
