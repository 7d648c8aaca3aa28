#pragma once

#include "engine/runtime/Component.h"
#include "records/Common.h"
#include "scene/BaseBattle.h"
#include "scene/BaseEvents.h"
#include "scene/BaseTutorial.h"
#include "scene/SceneItems.h"
#include "telemetry/AnalyticsController.h"

#include <utility>

class BaseItemScript;
struct PetProgress;
struct Reward;
struct ItemData;
struct SceneData;
struct TroopData;

/// The controller of the base scene. It builds the base from its saved record and tears it down again, pays and
/// collects resources, keeps SceneState's counters in step with the buildings, and dresses the world and the avatar.
///
/// The operations are static, and each topic has its own file in controller/. The one component owns what is on the
/// base, their routines and their late answers, which so end with the scene. docs/base.md tells how the pieces fit.
class SceneManager : public Component {
public:
    static inline Ref<SceneManager> instance;

    /// The player has signed out: what is still drawn or answered of that game is dropped until the next load.
    bool logout = false;

    /// The parent of every building and unit, and that of the effects among them.
    Ref<Object> ItemsContainer;
    Ref<Object> ParticlesContainer;
    /// The lines of the grid, hidden until somebody asks for them.
    Ref<Object> Grid;
    Ref<BaseItemScript> AvatarInstance;

    /// Lifts the build limits, for whoever designs levels.
    bool isLevelBuilder = false;
    int adminLevel = 1;
    bool avatarFollowTap = true;
    /// The popups that are due on entering the base have yet to be looked for.
    bool setQueues = true;
    /// What waits for the next menu to close.
    std::vector<std::function<void()>> onCloseQueue;

    /// What is on the base.
    SceneItems items;
    /// The housing space of the troops finished since the time-advance window last showed and reset it.
    int weightIncrease = 0;

    /// At every load of the own base, once the profile is there and before the base is built.
    Event<> OnPlayerInitEvent;
    /// With the catalogue id of the building whose construction or upgrade has finished.
    Event<int> OnBuildingComplete;
    /// The resource bar has been given new amounts; other windows that show them follow.
    Event<> OnResourcesShown;
    /// What the features above the scene hear of the base.
    BaseEvents events;
    /// What the base asks of the tutorial.
    std::unique_ptr<BaseTutorial> tutorial;
    /// The battle fought on the base, when there is one to fight.
    Ref<BaseBattle> battle;

    /// Raises one of the base's events; with no base on screen, nobody hears it.
    template <auto event, class... Given>
    static void Raise(Given&&... args) {
        if (instance) (instance->events.*event).Raise(std::forward<Given>(args)...);
    }

    /// Fetches the player's own base anew and shows it.
    static void EnterNormalMode();
    static void LoadUserScene();
    static void LoadFromSceneData(std::shared_ptr<SceneData> sceneData);
    static void HandleTutorialSceneLoad(std::shared_ptr<SceneData> tutScene);
    static void ClearScene();
    static void DestroyAllTroops();

    /// A battle against a random opponent, or against a named player: a revenge, or a friend's challenge.
    static void EnterAttackMode(const std::string& username, bool isFriend);
    static void LoadEnemyScene();
    static void LoadEnemyScene(const std::string& username, bool isFriend);
    /// Builds the fetched enemy or level base, and hands it to the battle controller.
    static void StartAttackWithLoadedScene();
    /// Every tenth random opponent wears this disguise.
    static SceneData ModifySceneWithVuzad(SceneData sceneData);
    static std::vector<ItemData> ChangeBuildingSkinData(std::vector<ItemData> buildings);
    static void StartLevel(int levelId);
    static void EnterReplayMode(const std::string& attackId);
    static void LoadSceneForReplay(const std::string& attackId);
    /// Plays the record that is loaded for a replay, again from its start.
    static void StartReplay();
    /// Of every item but walls and traps.
    static float GetTotalHitpoints();
    /// Of the mines and storages of that resource, and of the Vizidu Vuzi.
    static float GetResourceHitpoints(Common::Resource resource);
    /// Every item but units, walls and traps is destroyed.
    static bool IsEverythingDestroyed();
    /// Takes the item off the scene and out of the counters. The saved base keeps it.
    static void RemoveItem(Ref<BaseItemScript> item);
    /// A message that is not empty is shown on the sign-in view.
    static void Logout(bool sendUpdate, const std::string& errorMessage = {});
    /// The tutorial's window is open.
    static bool TutorialRunning();
    /// The first part of the tutorial is behind the player, or none is running.
    static bool TutorialFinishedPartOne();

    static bool EnoughResources(int cost, Common::Resource costResource);
    /// Gold and elixir answer by the result alone. VUviro answers by the callback alone, and Vevada by both. VUviro
    /// are spent on what `actionName` and `actionDetails` name.
    static bool ConsumeResource(Common::Resource resourceType, int count,
                                AnalyticsController::ResourceSourceTypes sourceType,
                                AnalyticsController::ResourceItemID itemID, std::function<void(bool)> callback = {},
                                const std::string& actionName = {}, const std::string& actionDetails = {});
    /// Adds gold or elixir. What does not fit in the storages is lost.
    static void CollectResource(Common::Resource resourceType, int amount);
    /// False when both storages are full.
    static bool AddRewardResourcePercent(int percentOfCapacity);
    /// Shows a gain on the resource bar without storing it.
    static void SetTempResources(int goldGained, int elixirGained);
    /// Writes the stored amounts into the saved base.
    static void RefreshResources();
    static void RefreshResourceUIs(Common::Resource resourceType);
    static void SetResourcePercents();

    /// All of them or, without room, none. The caller adds them to the saved army.
    static bool TrainRewardTroops(int itemId, const std::string& spineSkin, int quantity);
    static bool CanTrainTroops() { return true; }
    /// False when that many would exceed the maximum.
    static bool AddAttacks(int numOfAttacks);
    static int GetNumAttacks();
    static Ref<BaseItemScript> GetNearestArmyCamp(Vector3 from);
    static void UpgradeTroop(int troopId);
    static void AddToLabQueue(int troopId, int bpr);

    /// The finished ones.
    static std::vector<Ref<BaseItemScript>> GetBuilderHuts();
    static Ref<BaseItemScript> GetFreeBuilder();
    /// One for everything under construction, except walls.
    static int CountBusyBuilders();
    /// Sends home one builder whose building is finished.
    static void FreeBuilders();
    static void ShowCorrectBuilderBusyMessage();

    /// Counts an item that has just joined the own base.
    static void ModifySceneRules(const BaseItemScript& building);
    /// Brings the storage and housing capacities in line with the building's level. A level counts from the moment its
    /// construction begins, and once, however often this is called.
    static void CountCapacities(const BaseItemScript& building);
    static void SetBuildingMaxes();
    static void RemoveItemsOverMax();
    static void BuildingComplete(Ref<BaseItemScript> building);

    static void PlaceOffMapBuildings();
    static void RemoveOffMapBuildings();
    /// At home, fetches the current season; what shows it follows the answer.
    static void LoadSeason();
    static void UpdateAttacksAndDefenses();
    static void UpdateFriendReqAlert();
    static void ShowUsernameChangePopup();
    static void SetTimeBoostUI();
    static void CloseQueue();

    static void AddPlayerAvatar();
    /// Sends the avatar to a tapped place.
    static void PositionTapped(Vector3 position);
    static void EquipAvatarItem(const Reward& item);
    static void EquipReward(const Reward& reward) { EquipAvatarItem(reward); }
    static void ChangeAvatarData(const Reward& item);
    static std::vector<std::string> GetPurchasedAvatarItems();
    static void AddDefaultRewards();
    static bool HasAvatarHub();
    static PetProgress* GetPetProgressById(int id);

    /// World 0 is built in and is never stored; the others are downloaded.
    static void ChangeWorld(int bgId, bool save);
    /// 0 hides the waterfalls, 1 shows them, and any other value leaves them.
    static void UpdateWaterfalls(int waterfallId);
    static Ref<Object> ShowParticle(const std::string& templateName, Vector3 position);

private:
    void Awake() override;
    void OnDestroy() override;
};
