/*
 * Stages a duel between one defence and one figment on the player's base. Start waits for the
 * version document, SetUp then puts the defence down, builds a battle of just these two and a view
 * of it, and each Update advances and draws that battle. SetUp gives up with a message in status
 * at the first thing that fails, before any fight exists.
 */
#include "battle/devtools/DefenseTester.h"

#include "battle/GameSetup.h"
#include "battle/fight/FightView.h"
#include "gamedata/SceneData.h"
#include "net/Version.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/catalogue/Items.h"

#include <algorithm>

DefenseTester::DefenseTester() = default;

DefenseTester::~DefenseTester() = default;

void DefenseTester::Start() {
    status = "Asking for the version document…";
    // The answer's flag is ignored, so SetUp runs whichever value it has and relies on its own
    // checks.
    Version::GetVersions(WhileAlive([this](bool) { SetUp(); }));
}

void DefenseTester::SetUp() {
    const auto* defence = Items::GetItem(defenseToSpawn.itemId);
    const auto* troop = Items::GetTroop(target.itemId);
    // An item with no range cannot shoot, so it is refused like an unknown one.
    if (!defence || defence->defenseConfig.range <= 0 || !troop || !GroundManager::instance) {
        status = "There is no such defence or figment.";
        return;
    }
    const Vector3 place = GroundManager::instance->GetFreePositionForItem(defence->gridSize, defence->gridSize);
    // The position found is checked again, since a full base may have no free spot to offer.
    if (!GroundManager::instance->IsPositionplaceable(place, defence->gridSize, defence->gridSize)) {
        status = "The base has no room for the defence.";
        return;
    }
    ItemData built = defenseToSpawn;
    built.posX = int(place.x);
    built.posZ = int(place.z);
    built.buildPointsRemaining = 0;
    built.spineSkin = "default";
    defenseItem = SceneItems::Live().AddItem(built, true, false);
    if (!defenseItem) {
        status = "The defence could not be put down.";
        return;
    }

    // The figment stands in front of the defence, further off than most defences reach, and inside the grid.
    const float side = float(defence->gridSize);
    // The figment goes behind the defence instead when the spot ahead would leave the grid. With a
    // side of 3, a distance of 10 and a grid of 40, a defence at z 20 gets its target at 33, but
    // one at z 30 gets it at 20.
    const float ahead = place.z + side + TargetDistance < CellMap<int>::Side ? place.z + side + TargetDistance
                                                                             : place.z - TargetDistance;
    const Vector3 spot{place.x + side / 2, 0, std::clamp(ahead, 0.f, float(CellMap<int>::Side - 1))};
    SceneData stage;
    // Only the tested defence takes part in the simulation; the other buildings of the base stay
    // out of it.
    stage.buildings = {built};
    const TroopData card{
        .quantity = 1, .itemId = troop->id, .spineSkin = "default", .level = std::max(1, target.level)};
    // The seed is fixed, so chance does not vary from one test to the next.
    fight = std::make_unique<battle::Battle>(battle::ForBase(stage, {card}, 1));
    targetId = fight->Deploy(
        {.troopId = troop->id, .spineSkin = "default", .level = card.level, .posX = spot.x, .posZ = spot.z}, 0);
    fight->ShootAt(0, targetId, battle::SecondsToTick(SecondsBeforeTheShot));
    view = std::make_unique<FightView>(*fight);
    CameraManager::ZoomOnPosition((place + spot) * 0.5f, 9, 10, true);
    status = "The defence shoots in two seconds.";
}

void DefenseTester::Update() {
    if (!IsFighting()) return;
    // Stepped before drawing, so the view shows the tick just computed.
    fight->Step();
    view->Draw();
    // Asked again on each update until the view has an object for the figment.
    if (!targetItem) targetItem = view->UnitOf(targetId);
    // Matches a single tick, so this message cannot replace a verdict given later.
    if (fight->Tick() == battle::SecondsToTick(SecondsBeforeTheShot))
        status = "The defence is shooting at the figment.";
    if (fight->IsEverythingDestroyed()) status = "The figment has won.";
    // Tested last: if both sides fall in the same tick, the defence is named the winner.
    if (fight->AreAllUnitsLost()) status = "The defence has won.";
    if (fight->ShouldEnd()) fight->End();
}

void DefenseTester::OnDestroy() {
    view.reset();
    // Takes the test defence off the base again; there is none if SetUp stopped early.
    if (defenseItem) SceneManager::RemoveItem(defenseItem);
}
