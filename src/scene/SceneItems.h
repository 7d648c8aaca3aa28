#pragma once

#include "engine/math/Vector.h"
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
/// being placed. Buildings and units are created here. Each topic has its own file in registry/.
///
/// The training queue is not kept here: DataBaseManager::GetTroopQueue() is the live one.
class SceneItems {
public:
    using Item = Ref<BaseItemScript>;
    using ItemList = std::vector<Item>;

    static inline Registry<int, Item> itemInstances;
    /// The army, the builders, the avatar and the pets.
    static inline Registry<int, Item> troopInstances;
    /// By the pet's troop id.
    static inline Registry<int, Item> petInstances;
    /// Cleared obstacles, which the clock's step takes away.
    static inline ItemList removeInstances;
    static inline std::vector<Ref<ProductionScript>> productionInstances;
    static inline std::set<int> wallInstances;
    static inline std::set<int> trapInstances;

    static inline Item selectedItem;
    static inline ItemList selectedWalls;
    /// Trained troops walk out from here.
    static inline Item lastBarracksSelected;
    /// What a tap on the ground deploys in a battle.
    static inline std::optional<TroopData> selectedUnit;
    static inline bool selectedSpell = false;

    /// Shown while the player chooses a place; neither registered nor on the grid.
    static inline Item previewedItem;
    /// The previewed item comes from the inventory and costs nothing. The flag ends with the preview.
    static inline bool decorationReward = false;
    /// Its place among the consumable rewards, which the inventory sets.
    static inline int decorationRewardIndex = -1;
    static inline Vector3 previousWallPos;
    static inline Vector3 wallBuildDirection;

    static inline bool boxesNotPlaced = true;
    static inline Item heroHub;
    static inline bool heroGlow = false;

    /// Forgets every item, without destroying any.
    static void Init();
    static int GetUnusedInstanceId();
    /// Empty for a troop that the catalogue lacks. Only a replay uses `level`.
    static Item AddTroop(int itemId, const std::string& spineSkin, int posX = 0, int posZ = 0, int level = 0);
    static Item AddTutorialAvatar(int posX, int posZ);
    /// Whether the troop takes housing space.
    static bool ShouldCountTroop(int itemId);
    /// `immediate` is for an item of a saved base: it keeps its id, and comes without a sound or a builder. An item
    /// that gets a new id has it written into `itemData`. Empty when the item is refused.
    static Item AddItem(ItemData& itemData, bool immediate, bool ownedItem, bool nonMoveable = false);
    /// A new item at level 1, in the preview's place. The caller pays for it and saves it.
    static Item AddItem(int itemId, bool immediate, bool ownedItem);
    /// Takes the item out of every registry and out of the selection. False when it was not registered.
    static bool Unregister(const Item& item);
    /// Troops may be deployed beside walls and traps.
    static bool IsPlaceableNode(int instanceId);
    static void DestroyAllItemsButIds(std::vector<int> idsToNotDestroy);
    /// Removes the army from the scene and from the saved base.
    static void ClearTroops();
    static void CleanTroopQueue();

    static void SelectBaseItem(Item tappedItem, bool setSelected);
    static void DeselectSelected();
    static void SelectViziduVuzi();

    static Item GetViziduVuzi();
    static Item FindOneItemByKeyType(Common::KeyBuildingType type);
    /// While the guidance asks for one instance, only that one is found.
    static Item FindOneItemById(int itemId);
    static Item FindOneTroopById(int itemId);
    static int CountItems(int itemId);
    static int GetHighBuildingLevel(int itemId);
    static ItemList GetAllBuildingsOfType(Common::KeyBuildingType type);
    static ItemList GetUnfinishedBuildings();
    static void UpdateInProgressBuildingsBars();

    /// Checks the build limits and shows a selected preview. Nothing is paid yet.
    static bool AttemptAddItem(int itemId, bool isDecorationReward);
    /// Each of these five tells the player what is missing when it fails.
    static bool HasRequiredBuilders(int itemId);
    static bool HasRoomForBuilding(const ItemsCollection::ItemData& fullItemData);
    static bool HasCorrectTownHallLvl(const ItemsCollection::Configuration& itemData);
    static bool IsAllowedToBuildMore(const ItemsCollection::ItemData& fullItemData, bool showAlert);
    static bool HasEnoughResources(const ItemsCollection::Configuration& itemData);
    static Item PreviewItem(int itemId);
    /// Gives up the placing, and with it the decoration reward.
    static void DestroyPreviewedItemIfNeeded();
    /// Uses up the reward whose decoration AddItem() has just placed.
    static void RemoveDecorationRewardIfNeeded();
    static Item GetBuilderIfRequired(const ItemsCollection::ItemData& fullItemData);

    static void UpdateWalls();
    static void UpdateSelectedWalls();
    static void UpdateWallSkins();
    /// The straight row through a wall, that wall first.
    static ItemList GetWallRow(const Item& tappedWall);
    static void SelectRowOfWalls(const Item& tappedWall);
    /// A quarter turn about the selected item.
    static void RotateRowOfWalls(const ItemList& walls);

    static void PlaceDailyRewardBoxes();
    static void RemoveRewardBoxes(bool night, bool day);
    static void PlaceDailyObstacles();

    static void CollectAllResources(Common::Resource type);
    static int GetResourcesToBeCollected(Common::Resource resource);
    static int GetCollectionTotalCapacity(Common::Resource resource);
    /// Per game hour, of the mines that are not full.
    static float GetTotalProductionRate(Common::Resource resource);

    static void LoadPets();
    static void DestroyPets();
    static void DestroyPetUnit(int heroID);
    static void ReloadPetUnit(int heroID);
    static void SetHeroHubGlow(bool active);
    static void RefreshHeroHubGlow();
};
