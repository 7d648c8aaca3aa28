// Turns a saved base into the base on screen.

#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/Player.h"
#include "api/RewardBox.h"
#include "core/Config.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/util/Utilities.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/controller/TrainingScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

#include <algorithm>

using Common::KeyBuildingType;

namespace {

constexpr int ElderTaleWeaverId = 3636;
constexpr int HutsForAnElder = 5;
/// Near enough to see the figments' faces, and wide enough for all of a young base.
constexpr float FirstViewSize = 11;

// InitDefaults resets the counters, so this has to run before anything else in the load changes
// them. Without a SceneState the counters are skipped, but the troop queue is still cleaned and
// counted.
void LoadCounters(const SceneData& base) {
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->InitDefaults();
        counters->numberOfGoldInStorage = base.GetGold();
        counters->numberOfElixirInStorage = base.GetElixir();
        counters->numberOfVevadaInStorage = base.GetVevada();
        counters->gameClock = base.gameClock;
        // The shield is saved as minutes left and kept as a moment in seconds: 30 minutes become
        // now + 1800.
        counters->shieldEndTime = float(Time::Now()) + base.shieldMins * 60;
        counters->timeBoostLeft = base.timeBoostData.questionsLeft;
        counters->usedTimeBoost = base.timeBoostData.usedToday;
        Log::Info("TIME BOOST LEFT: {}", counters->timeBoostLeft);
    }
    // Cleaned before it is counted, so that the housing total covers only what stays in the queue.
    SceneItems::Live().CleanTroopQueue();
    TrainingScript::CountQueuedHousing();
}

/// The first of five huts becomes the elder's, which leaves room to build one more. A base has only one elder.
void PromoteElder(const SceneData& base) {
    const auto count = [&](int itemId) { return std::ranges::count(base.buildings, itemId, &ItemData::itemId); };
    // Exactly five: four or six huts leave the base as it is, and so does an elder that is already
    // there.
    if (count(Constants::TaleWeaverId) != HutsForAnElder || count(ElderTaleWeaverId) > 0) return;
    // Checked before the hut is removed, or a catalogue without the elder would cost the player a
    // hut.
    if (!Items::GetItem(ElderTaleWeaverId)) return;
    // A copy, since its fields are still read after RemoveItem has dropped the record. The search
    // cannot fail, because five huts were counted above.
    const ItemData hut = *std::ranges::find(base.buildings, Constants::TaleWeaverId, &ItemData::itemId);
    DataBaseManager::RemoveItem(hut.instanceId);
    // The elder takes over the hut's instance id and cell. Nothing else of the old record is
    // carried over.
    DataBaseManager::UpdateItemData(
        {.instanceId = hut.instanceId, .itemId = ElderTaleWeaverId, .posX = hut.posX, .posZ = hut.posZ});
}

void LoadBuildings(SceneData& base) {
    Log::Info("Adding Buildings: {}", base.buildings.size());
    // Huts come first, so that their builders are there for what is under construction.
    for (const bool huts : {true, false}) {
        // Both passes go through all records, and each record is added in just one of them: a hut
        // in the first, anything else in the second.
        for (ItemData& record : base.buildings) {
            const KeyBuildingType type = Items::GetKeyBuildingType(record.itemId);
            if ((type == KeyBuildingType::BuildingHut) != huts) continue;
            if (type == KeyBuildingType::TownHall)
                Log::Info("vizidu vuzi level: {} {}", record.level, record.buildPointsRemaining);
            // Zero or fewer points left to build counts as finished.
            SceneItems::Live().AddItem(record, record.buildPointsRemaining <= 0, true);
        }
    }
}

/// A stored amount that was too large to count becomes a full storage.
void ReplaceOverflowedStocks() {
    // Has to run after LoadBuildings and RemoveItemsOverMax, so that the capacities it reads are
    // those of the buildings that stay.
    auto* counters = Session::CurrentPart<SceneState>();
    if (!counters) return;
    // The flags are cleared as they are read, so a second call changes nothing. With shouldMaxGold
    // set and a capacity of 5000, the gold becomes 5000 and the flag false.
    const bool gold = std::exchange(counters->shouldMaxGold, false);
    const bool elixir = std::exchange(counters->shouldMaxElixir, false);
    if (gold) counters->numberOfGoldInStorage = counters->goldStorageCapacity;
    if (elixir) counters->numberOfElixirInStorage = counters->elixirStorageCapacity;
    // Without a replaced stock there is nothing new to show or save.
    if (!gold && !elixir) return;
    SceneManager::RefreshResources();
    DataBaseManager::SendUpdate();
}

void LoadTroops(const std::vector<TroopData>& troops) {
    const auto camps = SceneItems::Live().GetAllBuildingsOfType(KeyBuildingType::Camp);
    // Units stand around camps, and Random::Pick needs at least one to choose from. Without a camp
    // the saved troops stay in the data and are just not shown.
    if (camps.empty()) return;
    for (const TroopData& troop : troops) {
        for (int placed = 0; placed < troop.quantity; ++placed) {
            // Picked anew for each unit, so an entry of ten spreads over the camps.
            const auto& camp = Random::Pick(camps);
            const Vector3 spot =
                Utilities::GetRandomPos(camp->GetPositionX(), camp->GetPositionZ(), camp->GridSize(), camp->GridSize());
            const auto unit = SceneItems::Live().AddTroop(troop.itemId, troop.spineSkin, int(spot.x), int(spot.z));
            // A unit that cannot be added ends its own entry, as the rest of that entry are of the
            // same kind. The next entry is still tried.
            if (!unit) break;
            unit->WalkRandom(camp);
        }
    }
}

void ShowHud() {
    // Shown before the events below are raised, since an event reaches only those who listen by
    // then. A base can be loaded more than once, which is why the developers' window is looked up
    // before it is opened.
    UIManager::ShowGameOverlayWindow();
    // The developers' tools are there only in debug mode.
    if (Config::DebugMode() && !UIManager::Find("DeveloperTools")) UIManager::ShowWindow("DeveloperTools");
    SceneManager::Raise<&BaseEvents::OnStockChanged>();
    SceneManager::Raise<&BaseEvents::OnChallengesChanged>();
    UIController::doneLoading();
    SceneManager::Raise<&BaseEvents::OnGameClockChanged>();
    SceneManager::Raise<&BaseEvents::OnHudShown>();
}

void WelcomeBack() {
    // Without a town hall the camera stays where it is.
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        CameraManager::ZoomOnPosition(hall->GetPosition() + Vector3{1, 0, 1}, FirstViewSize, 13, true);
    if (const auto news = Items::TakeNotification()) UIManager::ShowNotificationPrompt(*news);
    SceneManager::Raise<&BaseEvents::OnWelcomedBack>();
    SceneManager::LoadSeason();
    RewardBox::GetWeeklyReward();
}

void ShowBattleReward() {
    SocketIOWrapper::SendLeaderboardEvent("CHALLENGE_WON", true, "Won a challenge!");
    UIManager::ShowRewardWindow();
    SceneManager::Raise<&BaseEvents::OnBattleRewardShown>();
}

} // namespace

// Replaces whatever is on screen with the given base. The scene must exist, as ClearScene works on
// `instance`. The steps build on each other: data, counters, buildings, stocks, troops, then the
// grid and the windows.
void SceneManager::LoadFromSceneData(std::shared_ptr<SceneData> sceneData) {
    ClearScene();
    // Set before the steps below, which change and save the base through DataBaseManager.
    DataBaseManager::SetSceneData(sceneData);
    DataBaseManager::GetFullRewards();
    LoadCounters(*sceneData);
    // Not saved, because the world has just been read from the base.
    ChangeWorld(sceneData->backgroundId, false);

    // Changes the saved records, so it comes before LoadBuildings turns them into items.
    PromoteElder(*sceneData);
    LoadBuildings(*sceneData);
    RemoveItemsOverMax();
    ReplaceOverflowedStocks();
    // An avatar that is already there is kept, so loading again does not add a second one.
    if (!instance->AvatarInstance && !Player::IsInTutorial()) AddPlayerAvatar();
    // Needs the camps that LoadBuildings has registered.
    LoadTroops(sceneData->troops);
    GroundManager::instance->UpdateAllNodes();
    SceneItems::Live().UpdateWalls();
    SceneState::ShowCorrectIndicators();

    ShowHud();
    SoundManager::SetUpUser();
    // Comes before the base music, which it would otherwise silence.
    SoundManager::StopAllSounds();
    SoundManager::PlayBaseMusic();
    if (Session::Read<SceneState>().isSinglePlayer) UIManager::ShowMatchmakingWindow();

    SceneItems::Live().LoadPets();
    HeroManager::SelectHeroesToStart();
    if (!Player::IsInTutorial()) WelcomeBack();
    UIManager::HideSceneEnteringWindow();
    SetTimeBoostUI();
    Player::CheckGradeLevel();
    // Asked last, so that the reward window opens after those of the welcome.
    if (UIManager::TakeRewardMenu()) ShowBattleReward();
}
