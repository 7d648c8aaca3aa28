#pragma once

#include "core/Session.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Registry.h"
#include "records/Common.h"
#include "records/ItemData.h"
#include "records/ItemsCollection.h"
#include "records/TroopData.h"

#include <optional>
#include <set>

class BaseItemScript;
class ProductionScript;

/// Everything that is on the base at this moment, by instance id, together with the selection and the item that is
/// being placed. Buildings and units are created here. Each topic has its own file in registry/. The scene manager
/// holds the one of the base on screen, and it ends with the scene.
///
/// The training queue is not kept here: DataBaseManager::GetTroopQueue() is the live one.
class SceneItems {
public:
    using Item = Ref<BaseItemScript>;
    using ItemList = std::vector<Item>;

    SceneItems() = default;
    SceneItems(const SceneItems&) = delete;
    SceneItems& operator=(const SceneItems&) = delete;

    /// The base on screen. Throws while there is none: outside the base scene, nothing is placed or selected.
    static SceneItems& Live();

    Registry<int, Item> itemInstances;
    /// The army, the builders, the avatar and the pets.
    Registry<int, Item> troopInstances;
    /// By the pet's troop id.
    Registry<int, Item> petInstances;
    /// Cleared obstacles, which the clock's step takes away.
    ItemList removeInstances;
    std::vector<Ref<ProductionScript>> productionInstances;
    std::set<int> wallInstances;
    std::set<int> trapInstances;

    Item selectedItem;
    ItemList selectedWalls;
    /// Trained troops walk out from here.
    Item lastBarracksSelected;
    /// What a tap on the ground deploys in a battle.
    std::optional<TroopData> selectedUnit;
    bool selectedSpell = false;

    /// Shown while the player chooses a place; neither registered nor on the grid.
    Item previewedItem;
    /// The previewed item comes from the inventory and costs nothing. The flag ends with the preview.
    bool decorationReward = false;
    /// Its place among the consumable rewards, which the inventory sets.
    int decorationRewardIndex = -1;
    Vector3 previousWallPos;
    Vector3 wallBuildDirection;

    /// What the signed-in game keeps of the day's boxes: they are still to be placed at the first load of the own base
    /// since sign-in, not on coming back from a battle.
    struct DailyBoxes {
        bool notPlaced = true;
    };
    static bool BoxesNotPlaced() { return Session::Read<DailyBoxes>().notPlaced; }
    /// Leaving the base for a battle or a replay: the boxes are not placed on coming back.
    static void ForgoDailyBoxes() {
        if (auto* boxes = Session::CurrentPart<DailyBoxes>()) boxes->notPlaced = false;
    }
    Item heroHub;
    bool heroGlow = false;

    /// The preview has been dragged to another cell; tells whether it may be built there.
    Event<bool> OnPreviewMoved;

    /// Forgets every item, without destroying any.
    void Init();
    int GetUnusedInstanceId();
    /// Empty for a troop that the catalogue lacks. Only a replay uses `level`.
    Item AddTroop(int itemId, const std::string& spineSkin, int posX = 0, int posZ = 0, int level = 0);
    Item AddTutorialAvatar(int posX, int posZ);
    /// Whether the troop takes housing space.
    bool ShouldCountTroop(int itemId);
    /// `immediate` is for an item of a saved base: it keeps its id, and comes without a sound or a builder. An item
    /// that gets a new id has it written into `itemData`. Empty when the item is refused.
    Item AddItem(ItemData& itemData, bool immediate, bool ownedItem, bool nonMoveable = false);
    /// A new item at level 1, in the preview's place. The caller pays for it and saves it.
    Item AddItem(int itemId, bool immediate, bool ownedItem);
    /// Takes the item out of every registry and out of the selection. False when it was not registered.
    bool Unregister(const Item& item);
    /// Troops may be deployed beside walls and traps.
    bool IsPlaceableNode(int instanceId);
    void DestroyAllItemsButIds(std::vector<int> idsToNotDestroy);
    /// Removes the army from the scene and from the saved base.
    void ClearTroops();
    void CleanTroopQueue();

    void SelectBaseItem(Item tappedItem, bool setSelected);
    void DeselectSelected();
    void SelectViziduVuzi();

    Item GetViziduVuzi();
    Item FindOneItemByKeyType(Common::KeyBuildingType type);
    /// While the guidance asks for one instance, only that one is found.
    Item FindOneItemById(int itemId);
    Item FindOneTroopById(int itemId);
    int CountItems(int itemId);
    int GetHighBuildingLevel(int itemId);
    ItemList GetAllBuildingsOfType(Common::KeyBuildingType type);
    ItemList GetUnfinishedBuildings();
    void UpdateInProgressBuildingsBars();

    /// Checks the build limits and shows a selected preview. Nothing is paid yet.
    bool AttemptAddItem(int itemId, bool isDecorationReward);
    /// Each of these five tells the player what is missing when it fails.
    bool HasRequiredBuilders(int itemId);
    bool HasRoomForBuilding(const ItemsCollection::ItemData& fullItemData);
    bool HasCorrectTownHallLvl(const ItemsCollection::Configuration& itemData);
    bool IsAllowedToBuildMore(const ItemsCollection::ItemData& fullItemData, bool showAlert);
    bool HasEnoughResources(const ItemsCollection::Configuration& itemData);
    Item PreviewItem(int itemId);
    /// Gives up the placing, and with it the decoration reward.
    void DestroyPreviewedItemIfNeeded();
    /// Uses up the reward whose decoration AddItem() has just placed.
    void RemoveDecorationRewardIfNeeded();
    Item GetBuilderIfRequired(const ItemsCollection::ItemData& fullItemData);

    void UpdateWalls();
    void UpdateSelectedWalls();
    void UpdateWallSkins();
    /// The straight row through a wall, that wall first.
    ItemList GetWallRow(const Item& tappedWall);
    void SelectRowOfWalls(const Item& tappedWall);
    /// A quarter turn about the selected item.
    void RotateRowOfWalls(const ItemList& walls);

    void PlaceDailyRewardBoxes();
    void RemoveRewardBoxes(bool night, bool day);
    void PlaceDailyObstacles();

    void CollectAllResources(Common::Resource type);
    int GetResourcesToBeCollected(Common::Resource resource);
    int GetCollectionTotalCapacity(Common::Resource resource);
    /// Per game hour, of the mines that are not full.
    float GetTotalProductionRate(Common::Resource resource);

    void LoadPets();
    void DestroyPets();
    void DestroyPetUnit(int heroID);
    void ReloadPetUnit(int heroID);
    void SetHeroHubGlow(bool active);
    void RefreshHeroHubGlow();
};
