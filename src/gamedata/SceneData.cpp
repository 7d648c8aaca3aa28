/*
 * Edits a player's saved scene in place: resources, buildings, troops, lab, pets and rewards. Most
 * methods search a vector by id and do nothing, or return null or a default, when there is no
 * match; the troop setters add an entry instead. GetItem and GetPetProgress return pointers into
 * their vectors, which adding or removing entries can invalidate.
 */
#include "gamedata/SceneData.h"

#include "core/Constants.h"

namespace {

/// False when the amount does not fit its twin.
bool Repair(std::int64_t& amount, int& twin) {
    // A negative amount is corrected in both fields. One too large for an int, such as
    // 3,000,000,000, stays as it is and leaves the twin at its old value.
    amount = std::max<std::int64_t>(amount, 0);
    if (!std::in_range<int>(amount)) return false;
    twin = static_cast<int>(amount);
    return true;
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

void SceneData::UpdateItemSkin(int instanceId, int skinID, const std::string& spineSkin) {
    if (auto* item = GetItem(instanceId)) {
        item->spineSkin = spineSkin;
        // 0 stands for the item's own look, which callers ask for by passing the item's own id.
        item->altSkinId = skinID == item->itemId ? 0 : skinID;
    }
}

void SceneData::RemoveItem(int instanceId) {
    if (const auto* item = GetItem(instanceId)) buildings.erase(buildings.begin() + (item - buildings.data()));
}

void SceneData::AddOrUpdateTroop(std::string_view troopKey, int quantity) {
    const auto added = TroopData::DecodeTroopKey(troopKey);
    const auto found = std::ranges::find_if(troops, [&](const TroopData& troop) {
        return troop.itemId == added.itemId && troop.spineSkin == added.spineSkin;
    });
    (found != troops.end() ? *found : troops.emplace_back(added)).quantity += quantity;
}

void SceneData::UpgradeTroop(int troopId) {
    // A troop without an entry counts as level 1, so its first upgrade stores 2.
    ++troopLevels.try_emplace(std::to_string(troopId), 1).first->second;
}

bool SceneData::UpdateLabQueue(int timePassed) {
    if (labQueue.buildPointsRemaining <= 0) return false;
    labQueue.buildPointsRemaining = std::max(labQueue.buildPointsRemaining - timePassed, 0);
    // With 30 points left and 50 passed, the rest becomes 0 and the troop goes up one level; the
    // surplus is lost. The next call then stops at the first check, so no upgrade is applied
    // twice.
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
    for (auto& pet : petProgress) {
        // Marks every entry with this id, where GetPetProgress would find just the first.
        if (pet.id == petId) pet.endDate = SerializableDate{};
    }
}

void SceneData::RemovePet(int petId) {
    if (const auto* pet = GetPetProgress(petId)) petProgress.erase(petProgress.begin() + (pet - petProgress.data()));
}

void SceneData::SetNewHeroLeveling(int townHallLvl) {
    // Town hall 3 gives level 10 and 5 gives 20; below 3 it is 1.
    avatarData.lvl = townHallLvl >= 3 ? townHallLvl * 5 - 5 : 1;
    for (auto& pet : petProgress) pet.SetNewHeroLeveling();
}

void SceneData::RemoveRewards(const RewardData& bundle) {
    for (const auto& reward : bundle.GetList()) {
        // Cannot be null, because GetList has just stamped each reward with the category of a
        // listed member.
        auto& owned = *rewards.ListOf(reward->category);
        // Compares addresses, so an equal copy of an owned reward removes nothing.
        if (const auto found = std::ranges::find(owned, reward); found != owned.end()) owned.erase(found);
    }
}

void SceneData::RemoveRewardAtIndex(Common::RewardCategory category, int index) {
    // Pets cannot be removed by index; the call is then ignored, as for an index out of range.
    auto* list = category == Common::RewardCategory::Pet ? nullptr : rewards.ListOf(category);
    if (list && index >= 0 && index < std::ssize(*list)) list->erase(list->begin() + index);
}

RewardPtr SceneData::GetBackgroundRewardById(int id) {
    return MakeReward({.type = Common::RewardType::World, .id = id, .category = Common::RewardCategory::World});
}
