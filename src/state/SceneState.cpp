/*
 * Answers questions about the base on screen from its counters, and passes on to DataBaseManager
 * what belongs to the saved base, such as pets, avatar and lab queue. The time boost lives in
 * both: each change is made to the counter, then handed to the saved data, and starting or
 * resetting it also redraws the base's display. Texts and catalogue ids of a resource come from
 * one table, so a new resource needs its entry there.
 */
#include "state/SceneState.h"

#include "api/BaseView.h"
#include "api/Player.h"
#include "api/World.h"
#include "core/PlayReports.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "state/DataBaseManager.h"

namespace {

constexpr int DefaultBoostQuestions = 15;
/// Before this step of the tutorial the shield always shows as active.
constexpr int ShieldTutorialStep = 7;

// The defaults are the answer for a resource other than gold and elixir: no buildings and an empty
// storage name.
struct ResourceFacts {
    const char* name = "Vevada";
    int mineId = 0;
    int storageId = 0;
    const char* storageName = "";
};

ResourceFacts FactsOf(Common::Resource resource) {
    using namespace Constants;
    switch (resource) {
    case Common::Resource::Gold: return {"Zodev", ZodevTreeId, ZodevStorageId, "Zodev Storage"};
    case Common::Resource::Elixir: return {"Ridiravurev", RidiravurevWellId, RidiravurevTankId, "Ridiravurev Tank"};
    default: return {};
    }
}

// Uses `find` because indexing would add an entry and does not work on a const map. An id without
// an entry counts as 0.
int CountOf(const std::map<int, int>& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

void RefreshTimeBoost() {
    if (auto* base = BaseView::Current()) base->SetTimeBoostUI();
}

} // namespace

// What is not listed here survives a load. Among it are the time boost and the `shouldMax` flags,
// which are set when the base is fetched and must still be there for the load to act on.
void SceneState::InitDefaults() {
    gameClock = 0;
    shieldEndTime = 0;
    matchmakingDiff = 1;
    isNightmareVuzad = hasBarracks = false;
    numberOfGoldInStorage = numberOfElixirInStorage = goldStorageCapacity = elixirStorageCapacity = 0;
    townHallLvl = Constants::townHallLvl;
    barracksLvl = Constants::barracksLvl;
    labLvl = Constants::labLvl;
    buildingCapacity = Constants::buildingCapacity;
    wallCapacity = barracksCount = labCount = totalBuildingCount = totalWallCount = 0;
    troopCapacity = totalTroopCount = totalTroopQuantity = totalTroopQueued = 0;
    buildingMaxes.clear();
    buildingAmounts.clear();
    if (auto* world = World::Edit()) world->currentWorld.reset();
}

int SceneState::GetCurrentBuildingAmount(int buildingId) const {
    return CountOf(buildingAmounts, buildingId);
}

int SceneState::GetMaxBuildingAllowed(int buildingId) const {
    return CountOf(buildingMaxes, buildingId);
}

// Room in one of the two storages is enough.
bool SceneState::HasRoomForResources() const {
    return numberOfGoldInStorage < goldStorageCapacity || numberOfElixirInStorage < elixirStorageCapacity;
}

bool SceneState::CanResearchTroop() {
    return DataBaseManager::GetLabQueue().buildPointsRemaining <= 0;
}

void SceneState::ShowCorrectIndicators() {
    if (auto* base = BaseView::Current()) base->ShowCorrectIndicators();
}

const AvatarData& SceneState::GetAvatarData() {
    return DataBaseManager::GetAvatarData();
}

std::vector<PetProgress>& SceneState::petProgress() {
    return DataBaseManager::GetPetProgress();
}

// Empty both for a pet that is not in the list and for one without an end date.
std::optional<SerializableDate> SceneState::GetPetEndDate(int petId) {
    const auto* pet = DataBaseManager::GetPetProgressById(petId);
    return pet ? pet->endDate : std::nullopt;
}

std::string SceneState::GetHrsOfShield() const {
    if (Player::IsInTutorial() && Player::GetTutorialStep() < ShieldTutorialStep) return "Active";
    // 3725 seconds left read "1h 2m" and 125 read "2m 5s". Under a minute, and once the end has
    // passed and the difference is negative, the shield reads "OFF".
    const int seconds = TruncateToInt(shieldEndTime - Time::Now());
    if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, seconds / 60 % 60);
    if (seconds >= 60) return fmt::format("{}m {}s", seconds / 60, seconds % 60);
    return "OFF";
}

int SceneState::GetResourceCap(Common::Resource resource) const {
    switch (resource) {
    case Common::Resource::Gold: return goldStorageCapacity;
    case Common::Resource::Elixir: return elixirStorageCapacity;
    default: return 0;
    }
}

std::string SceneState::GetResourceString(Common::Resource resource) {
    return FactsOf(resource).name;
}

int SceneState::GetMineId(Common::Resource resource) {
    return FactsOf(resource).mineId;
}

int SceneState::GetStorageId(Common::Resource resource) {
    return FactsOf(resource).storageId;
}

std::string SceneState::GetStorageName(Common::Resource resource) {
    return FactsOf(resource).storageName;
}

void SceneState::StartTimeBoost(int questionAmount) {
    PlayReports::Current().TimeBoostUsed(true);
    // Zero is taken as it stands: the boost is then marked as used but is not active.
    timeBoostLeft = questionAmount < 0 ? DefaultBoostQuestions : questionAmount;
    usedTimeBoost = true;
    DataBaseManager::UpdateTimeBoostData(timeBoostLeft, true);
    RefreshTimeBoost();
}

void SceneState::ReduceTimeBoost() {
    // Counts down before saving, so 15 is stored as 14. At 0 nothing happens, and the counter
    // cannot go negative.
    if (IsTimeBoostActive()) DataBaseManager::UpdateTimeBoostData(--timeBoostLeft, false);
}

// Clears the used mark as well, so UsedTimeBoostToday is false again afterwards.
void SceneState::ResetTimeBoost() {
    timeBoostLeft = 0;
    usedTimeBoost = false;
    DataBaseManager::ResetTimeBoost();
    RefreshTimeBoost();
}
