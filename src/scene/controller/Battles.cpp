// The other bases that the scene shows: an enemy's to attack, a campaign level's, and a recorded attack's for a replay.
// Each saves the own base first and waits for that save, so that whatever was dirty is on its way before the scene is
// cleared; if the save fails, the record in memory stays, and the way home keeps it.

#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/Attack.h"
#include "api/Player.h"
#include "api/World.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Random.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "sim/Scoring.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"

using Common::GameMode;
using Common::KeyBuildingType;

namespace {

constexpr auto VuzadName = "Radivizaz Ozedi";
/// Keeps its own look in every disguise.
constexpr int UnskinnedItemId = 7666;

// Stops whatever is playing first, so that the loading or home music does not run on under the
// battle's. Callers start it right after asking for the other base, without waiting for the
// answer.
void PlayBattleMusic() {
    SoundManager::StopAllSounds();
    SoundManager::PlayMusic(SoundCollection::AttackMusic, true, 0.1f);
}

/// Saves the own base, and runs `next` once the server has answered, whatever the answer.
void SaveThen(std::function<void()> next) {
    // WhileAlive ties the answer to the scene. A failed save is only logged, because the player
    // has already chosen to leave and the battle should still open.
    DataBaseManager::SendUpdate(SceneManager::instance->WhileAlive([next](bool saved) {
        if (!saved) Log::Warning("The base could not be saved before leaving it; it stays in memory");
        next();
    }));
}

/// The enemy's buildings, for the battle to fight on. An item that the catalogue lacks is left out.
void AddEnemyBuildings(std::vector<ItemData> buildings) {
    for (ItemData& record : buildings) {
        SceneItems::Live().AddItem(record, true, false);
    }
    // Nodes and walls depend on what stands around them, so they are refreshed once, after the
    // last building is in place.
    GroundManager::instance->UpdateAllNodes();
    SceneItems::Live().UpdateWalls();
}

// The tutorial lets a player through even without an attack to spend.
bool MayAttack() {
    return DataBaseManager::HasAttack() || Player::IsInTutorial();
}

} // namespace

// An empty username asks for a matched opponent, any other for that player's base. The steps run
// as a chain: save the own base, show the entering window, then clear the scene and fetch the
// enemy. A refusal comes before all of them and leaves the base as it was.
void SceneManager::EnterAttackMode(const std::string& username, bool isFriend) {
    if (!MayAttack()) {
        Raise<&BaseEvents::OnNeedTroops>();
        return Log::Info("Can't Attack because of troop count or attack count.");
    }
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
    Raise<&BaseEvents::OnAttackChosen>();
    UIManager::CloseAllWindows();
    DestroyAllTroops();
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = GameMode::ATTACK;
    SceneItems::ForgoDailyBoxes();
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->isFriendAttack = isFriend;
    SaveThen([username, isFriend] {
        UIManager::ShowSceneEnteringWindow([username, isFriend] {
            // The session is looked up again inside the callback, since it may have ended while
            // the save was under way. The flag is set for any named opponent, friends included;
            // isFriendAttack tells the two apart.
            if (auto* counters = Session::CurrentPart<SceneState>()) counters->revengeInProgress = !username.empty();
            username.empty() ? LoadEnemyScene() : LoadEnemyScene(username, isFriend);
            PlayBattleMusic();
        });
    });
}

void SceneManager::LoadEnemyScene() {
    ClearScene();
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->isNightmareVuzad = false;
    // The tutorial's enemy is a fixed detour: it returns here, so it is neither reported as a
    // multiplayer attack nor counted among the enemies seen.
    if (TutorialRunning()) return Attack::GetEnemyTutorialScene([] { StartAttackWithLoadedScene(); });
    Attack::GetEnemyScene(Session::Read<SceneState>().matchmakingDiff, instance->WhileAlive([] {
        AnalyticsController::StartLevel("multiplayer_attack", false);
        StartAttackWithLoadedScene();
    }));
    // Counted when the request is made and not when it succeeds. StartAttackWithLoadedScene uses
    // this number to pick out every tenth enemy.
    DataBaseManager::IncEnemiesSeen();
}

// Fetches one named player's base. Unlike the matched search it leaves the number of enemies seen
// alone, so revenge and friend attacks do not bring the disguise closer.
void SceneManager::LoadEnemyScene(const std::string& username, bool isFriend) {
    ClearScene();
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->isNightmareVuzad = false;
    Attack::GetSpecificEnemyScene(username, instance->WhileAlive([isFriend] {
        AnalyticsController::StartLevel(isFriend ? "multiplayer_friend_attack" : "multiplayer_revenge", false);
        StartAttackWithLoadedScene();
    }));
}

// The common last step for matched, named, tutorial and campaign enemies. Each path must have left
// its base in Attack's enemySceneData before calling this; if it is missing, or there is no battle
// object, the player is taken home instead of being left in a cleared scene.
void SceneManager::StartAttackWithLoadedScene() {
    auto sceneData = Attack::Read().enemySceneData;
    if (!sceneData || !instance->battle) return EnterNormalMode();
    SceneItems::Live().selectedUnit.reset();
    CameraManager::ZoomOnPosition({20, 0, 20}, 7, 10, true);
    ChangeWorld(sceneData->backgroundId, false);
    UIManager::HideSceneEnteringWindow();

    // Every tenth matched enemy is disguised: seen = 10 or 20 qualifies, 25 does not. Zero has to
    // be excluded by hand, as 0 % 10 is also 0. Campaign levels and named opponents keep their own
    // look.
    const int seen = DataBaseManager::GetAttackData().enemiesSeen;
    if (!Session::Read<SceneState>().isSinglePlayer && seen > 0 && seen % 10 == 0 && !Attack::Read().specificEnemy)
        sceneData = std::make_shared<SceneData>(ModifySceneWithVuzad(*sceneData));
    AddEnemyBuildings(sceneData->buildings);
    instance->battle->BeginAttack(*sceneData);
    UIManager::ShowAttackOverlayWindow();
}

// Dresses a copy of the base under another name, avatar, background and skins; the positions and
// levels of the buildings are not touched. It marks the battle with isNightmareVuzad, which
// LoadEnemyScene clears before each new enemy.
SceneData SceneManager::ModifySceneWithVuzad(SceneData sceneData) {
    sceneData.username = VuzadName;
    sceneData.avatarData.head = "head 28";
    sceneData.avatarData.body = "body 28";
    sceneData.avatarData.dance = fmt::format("dance {}", Random::Range(1, 21));
    sceneData.avatarData.message = Constants::vuzadMessage;
    // The avatar is also stored with the attack, so that code reading it there meets the same
    // disguise as the battle.
    if (auto* attack = Attack::Edit()) attack->avatarData = sceneData.avatarData;
    sceneData.backgroundId = Random::Range(0, 7);
    // The caller has already shown the real background, so the world is changed a second time to
    // match the new one.
    ChangeWorld(sceneData.backgroundId, false);
    sceneData.buildings = ChangeBuildingSkinData(std::move(sceneData.buildings));
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->isNightmareVuzad = true;
    return sceneData;
}

std::vector<ItemData> SceneManager::ChangeBuildingSkinData(std::vector<ItemData> buildings) {
    // One roll decides the style for the whole base. A 3 gives each building a skin of its own; a
    // 7 keeps the single skin rolled below, so if that is 2, all the disguised buildings get "2".
    const bool each = Random::Range(0, 10) <= 4;
    int skin = Random::Range(0, 6);
    for (ItemData& building : buildings) {
        if (building.itemId == UnskinnedItemId) continue;
        if (each) skin = Random::Range(0, 6);
        building.spineSkin = std::to_string(skin);
    }
    return buildings;
}

void SceneManager::StartLevel(int levelId) {
    if (!MayAttack()) {
        // Tells the two refusals apart: an empty army asks for troops, and otherwise the player
        // hears that no challenges are left.
        if (Session::Read<SceneState>().totalTroopCount <= 0) return Raise<&BaseEvents::OnNeedTroops>();
        return Raise<&BaseEvents::OnNoChallengesLeft>();
    }
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
    SceneItems::ForgoDailyBoxes();
    // StartAttackWithLoadedScene reads this flag to keep campaign bases out of the tenth-enemy
    // disguise.
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->isSinglePlayer = true;
    SaveThen([levelId] {
        UIManager::CloseAllWindows();
        UIManager::ShowSceneEnteringWindow([levelId] {
            if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = GameMode::ATTACK;
            ClearScene();
            World::StartLevel(levelId, instance->WhileAlive([levelId] {
                const auto* world = World::CurrentWorld();
                // Without a current world the level is reported under world 1, so level 5 becomes
                // "1-5" and not a failed lookup.
                const int worldId = world ? world->world.worldId : 1;
                AnalyticsController::StartLevel(fmt::format("{}-{}", worldId, levelId), true);
                StartAttackWithLoadedScene();
            }));
            PlayBattleMusic();
        });
    });
}

// Follows the same chain as an attack, but without MayAttack: watching a recording needs neither
// troops nor a remaining attack.
void SceneManager::EnterReplayMode(const std::string& attackId) {
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
    SceneItems::ForgoDailyBoxes();
    SaveThen([attackId] {
        UIManager::CloseAllWindows();
        UIManager::ShowSceneEnteringWindow([attackId] {
            if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = GameMode::REPLAY;
            LoadSceneForReplay(attackId);
            PlayBattleMusic();
        });
    });
}

void SceneManager::LoadSceneForReplay(const std::string& attackId) {
    ClearScene();
    Attack::GetAttack(attackId,
                      instance->WhileAlive([](bool success) { success ? StartReplay() : EnterNormalMode(); }));
}

void SceneManager::StartReplay() {
    // Both this and record below refer into Attack's own state, so nothing on the way to
    // BeginReplay may replace attackToReplay.
    const auto& replay = Attack::Read().attackToReplay;
    if (!replay || !instance->battle) return EnterNormalMode();
    const AttackRecord& record = *replay;
    AnalyticsController::EnterReplay(record._id, record);
    SceneItems::Live().selectedUnit.reset();
    UIManager::HideSceneEnteringWindow();
    ChangeWorld(record.backgroundId, false);
    AddEnemyBuildings(record.buildings);
    instance->battle->BeginReplay(record);
    UIManager::ShowAttackOverlayWindow();
    UIManager::ShowReplayOverlayWindow();
}

float SceneManager::GetTotalHitpoints() {
    float total = 0;
    for (const auto& item : SceneItems::Live().itemInstances.Values())
        if (item && battle::CountsInTotal(item->fullItemData->keyBuildingType)) total += item->healthPoints;
    return total;
}

// The town hall counts towards each resource. With a town hall of 500, a gold mine of 200 and an
// elixir storage of 300, gold gives 700 and elixir 800, so the two results must not be added
// together.
float SceneManager::GetResourceHitpoints(Common::Resource resource) {
    float total = 0;
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (!item) continue;
        const bool store = item->Is(KeyBuildingType::Mine) || item->Is(KeyBuildingType::Storage);
        if (item->Is(KeyBuildingType::TownHall) || (store && item->fullItemData->resource == resource))
            total += item->healthPoints;
    }
    return total;
}

// One standing building that counts is enough for false. Troops and kinds outside the total are
// passed over, and a scene with nothing that counts gives true.
bool SceneManager::IsEverythingDestroyed() {
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (!item || item->isTroop || !battle::CountsInTotal(item->fullItemData->keyBuildingType)) continue;
        if (!item->isDestroyed) return false;
    }
    return true;
}
