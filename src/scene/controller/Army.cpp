/*
 * Holds changes to the army within the base's limits: reward troops and extra attacks are granted
 * whole or refused with false before anything has changed. The rest passes troop upgrades and lab
 * orders on to the saved data and finds the closest camp.
 */
#include "scene/SceneManager.h"

#include "core/Session.h"
#include "scene/SceneItems.h"
#include "scene/SceneTimeManager.h"
#include "scene/controller/TrainingScript.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

#include <algorithm>

bool SceneManager::TrainRewardTroops(int itemId, const std::string& spineSkin, int quantity) {
    const auto* troop = Items::GetTroop(itemId);
    // The room is checked for the whole reward at once: 5 troops of 4 spaces need 20 free, or none
    // is trained.
    if (!troop || !Session::Read<SceneState>().HasRoomForTroops(quantity * troop->housingSpace)) return false;
    for (int trained = 0; trained < quantity; ++trained) TrainingScript::TrainTroop(itemId, spineSkin);
    return true;
}

bool SceneManager::AddAttacks(int numOfAttacks) {
    const Rules& rules = Session::CurrentRules();
    if (GetNumAttacks() + numOfAttacks > rules.maxAttacks) return false;
    // Attacks are granted by advancing time, not by raising the count here. With 3 of 5 attacks, 2
    // more pass and 3 are refused.
    SceneTimeManager::AdvanceAttacks(numOfAttacks * rules.minsTillAttack);
    return true;
}

int SceneManager::GetNumAttacks() {
    return DataBaseManager::GetAttackData().numOfAttacks;
}

Ref<BaseItemScript> SceneManager::GetNearestArmyCamp(Vector3 from) {
    const auto camps = SceneItems::Live().GetAllBuildingsOfType(Common::KeyBuildingType::Camp);
    if (camps.empty()) return {};
    // min needs at least one camp, hence the check above; of equally near camps the first wins.
    return std::ranges::min(camps, {}, [from](const auto& camp) { return Distance(camp->GetPosition(), from); });
}

void SceneManager::UpgradeTroop(int troopId) {
    DataBaseManager::UpgradeTroop(troopId);
}

void SceneManager::AddToLabQueue(int troopId, int bpr) {
    DataBaseManager::AddToLabQueue(troopId, bpr);
}
