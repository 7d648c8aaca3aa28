/*
 * Looks up and changes the parts of a player's base: buildings, troops, the training queue, the
 * lab, pets and rewards. Troops removed from the army free housing, which finished troops from the
 * queue then fill, so RemoveTroops also changes the queue. Nothing here marks a change for saving;
 * that is left to the caller. Pointers from GetItem and GetPetProgress lead into vectors and must
 * not be kept across an addition or removal.
 */
#include "state/records/SceneData.h"

#include "core/Constants.h"
#include "state/catalogue/Items.h"

namespace {

/// False when the amount does not fit its twin.
bool Repair(std::int64_t& amount, int& twin) {
    // A negative amount becomes 0 in both. One too large for an int, such as 3,000,000,000, is
    // kept, and the twin stays as it was.
    amount = std::max<std::int64_t>(amount, 0);
    if (!std::in_range<int>(amount)) return false;
    twin = static_cast<int>(amount);
    return true;
}

int HousingOf(const TroopData& troop) {
    const auto* kind = Items::GetTroop(troop.itemId);
    // At least 1, even for an unknown troop: at 0, AddNumOfComplete would move troops without
    // using up any room.
    return kind ? std::max(kind->housingSpace, 1) : 1;
}

void DropEmpty(std::vector<TroopData>& troops) {
    std::erase_if(troops, [](const TroopData& troop) { return troop.quantity <= 0; });
}

} // namespace

SceneData::Overflow SceneData::EnsureValidData() {
    resources.vevada = std::max(resources.vevada, 0);
    return {!Repair(resources.gold, resources.intGold), !Repair(resources.elixir, resources.intElixir)};
}

bool SceneData::VerifyBuildings() const {
    return std::ranges::find(buildings, Constants::ViziduVuziId, &ItemData::itemId) != buildings.end();
}

ItemData* SceneData::GetItem(int instanceId) {
    const auto found = std::ranges::find(buildings, instanceId, &ItemData::instanceId);
    return found == buildings.end() ? nullptr : &*found;
}

void SceneData::AddOrUpdateItem(const ItemData& item) {
    // Items that the catalogue does not know are ignored. A stored item keeps its item id and
    // skin; only its place, level, build points and uncollected resources are taken over.
    if (!Items::GetItem(item.itemId)) return;
    Log::Debug("Saving Item instanceId: {} itemId: {} x: {} z: {}", item.instanceId, item.itemId, item.posX, item.posZ);
    auto* stored = GetItem(item.instanceId);
    if (!stored) stored = &buildings.emplace_back(ItemData{.instanceId = item.instanceId, .itemId = item.itemId});
    stored->SetData(item.posX, item.posZ, item.level, item.buildPointsRemaining);
    stored->resourcesToCollect = item.resourcesToCollect;
}

void SceneData::UpdateItemSkin(int instanceId, int skinID, const std::string& spineSkin) {
    if (auto* item = GetItem(instanceId)) {
        item->spineSkin = spineSkin;
        // 0 stands for the item's own look.
        item->altSkinId = skinID == item->itemId ? 0 : skinID;
    }
}

void SceneData::RemoveItem(int instanceId) {
    if (const auto* item = GetItem(instanceId)) buildings.erase(buildings.begin() + (item - buildings.data()));
}

void SceneData::AddOrUpdateTroop(std::string_view troopKey, int quantity) {
    const auto added = TroopData::DecodeTroopKey(troopKey);
    // A hero's skin is its id, so comparing item and skin also keeps two heroes on the same base
    // apart.
    const auto found = std::ranges::find_if(troops, [&](const TroopData& troop) {
        return troop.itemId == added.itemId && troop.spineSkin == added.spineSkin;
    });
    (found != troops.end() ? *found : troops.emplace_back(added)).quantity += quantity;
}

void SceneData::RemoveTroops(const TroopCounts& counts) {
    int freed = 0;
    for (auto& troop : troops) {
        const auto count = counts.find(troop.GetTroopKey(true));
        if (count == counts.end()) continue;
        // Only troops that were really there free room: asked for 8 where 5 are held, at 2 housing
        // each, this adds 10, not 16.
        freed += std::min(count->second, troop.quantity) * HousingOf(troop);
        troop.quantity -= count->second;
    }
    // Must come before the queue moves in. An entry left at -3 would swallow the next three troops
    // of its kind, as AddOrUpdateTroop adds to the entry it finds.
    DropEmpty(troops);
    AddNumOfComplete(freed);
}

// Moves finished troops into the army in queue order while they fit, and returns one entry of
// quantity 1 for each. A troop too big for the room left does not block those behind it: with 5
// free, one of 8 stays, and two of 2 further back go in, leaving 1.
std::vector<TroopData> SceneData::AddNumOfComplete(int housing) {
    std::vector<TroopData> joined;
    for (auto& queued : troopQueue) {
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

void SceneData::UpgradeTroop(int troopId) {
    // A troop without an entry counts as level 1, so its first upgrade stores 2.
    ++troopLevels.try_emplace(std::to_string(troopId), 1).first->second;
}

bool SceneData::UpdateLabQueue(int timePassed) {
    if (labQueue.buildPointsRemaining <= 0) return false;
    labQueue.buildPointsRemaining = std::max(labQueue.buildPointsRemaining - timePassed, 0);
    // Clearing the troop id as it is read ends the job. With 30 points left and 50 passed, the
    // points stop at 0, the troop gains one level, and the call still returns true; the next one
    // returns false.
    if (labQueue.buildPointsRemaining == 0) UpgradeTroop(std::exchange(labQueue.troopId, -1));
    return true;
}

std::string SceneData::GetTroopSkin(int troopId) const {
    const auto found = std::ranges::find(troopSkins, troopId, &TroopSkin::troopId);
    return found == troopSkins.end() ? "default" : found->troopSkin;
}

void SceneData::SetTroopSkin(int troopId, const std::string& troopSkin) {
    const auto found = std::ranges::find(troopSkins, troopId, &TroopSkin::troopId);
    (found != troopSkins.end() ? *found : troopSkins.emplace_back()) = {troopId, troopSkin};
}

PetProgress* SceneData::GetPetProgress(int petId) {
    const auto found = std::ranges::find(petProgress, petId, &PetProgress::id);
    return found == petProgress.end() ? nullptr : &*found;
}

void SceneData::UpdatePetProgress(int petId, bool battleWon, bool battleLost) {
    if (auto* pet = GetPetProgress(petId)) {
        pet->battlesWon += battleWon;
        pet->battlesLost += battleLost;
        pet->CalculateProgress();
    }
}

void SceneData::ClaimPet(int petId) {
    // A claimed pet stays in the list with its end date cleared; RemovePet is what takes it out.
    for (auto& pet : petProgress) {
        if (pet.id == petId) pet.endDate = SerializableDate{};
    }
}

void SceneData::RemovePet(int petId) {
    if (const auto* pet = GetPetProgress(petId)) petProgress.erase(petProgress.begin() + (pet - petProgress.data()));
}

void SceneData::SetNewHeroLeveling(int townHallLvl) {
    // Town hall 3 gives level 10 and 4 gives 15; below 3 it is level 1.
    avatarData.lvl = townHallLvl >= 3 ? townHallLvl * 5 - 5 : 1;
    for (auto& pet : petProgress) pet.SetNewHeroLeveling();
}

void SceneData::RemoveRewards(const RewardData& bundle) {
    for (const auto& reward : bundle.GetList()) {
        auto& owned = *rewards.ListOf(reward->category);
        // Each reward in the bundle takes away one match at most, so further equal ones stay
        // owned.
        if (const auto found = std::ranges::find(owned, reward); found != owned.end()) owned.erase(found);
    }
}

void SceneData::RemoveRewardAtIndex(Common::RewardCategory category, int index) {
    auto* list = category == Common::RewardCategory::Pet ? nullptr : rewards.ListOf(category);
    if (list && index >= 0 && index < std::ssize(*list)) list->erase(list->begin() + index);
}

RewardPtr SceneData::GetBackgroundRewardById(int id) {
    return MakeReward({.type = Common::RewardType::World, .id = id, .category = Common::RewardCategory::World});
}
