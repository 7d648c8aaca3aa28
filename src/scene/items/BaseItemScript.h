#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "records/Common.h"
#include "records/HeroStats.h"
#include "records/ItemData.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"

#include <functional>
#include <memory>
#include <optional>

class AvatarBaseItemRenderer;
class BaseItemProgressAnimationController;
class BuilderScript;
class Collider;
class ObstacleController;
class ParticlesScript;
class ProductionScript;
class SpineRendererScript;
class UIScript;
class WalkerScript;

/// Everything that stands or walks on the base carries one of these: buildings, walls, obstacles and boxes, and the
/// units (figments, builders, pets, heroes, the avatar). All start alike, and SetItemData or SetTroopData makes them
/// one or the other. The item holds what it is and where; walking, producing, drawing and overlays belong to its parts.
///
/// Each topic below has a source file of its own, named BaseItem and the topic.
class BaseItemScript : public Component {
public:
    /// The layer of every item's collider, which is on the item's own object.
    static constexpr auto ColliderLayer = "BaseItemCollider";

    /// A blank item with the parts that all items have.
    static Ref<BaseItemScript> Create(Ref<Object> parent);

    Ref<Collider> BoxCollider;
    Ref<WalkerScript> Walker;
    Ref<ProductionScript> Production;
    Ref<ObstacleController> ObstacleControl;
    Ref<UIScript> UI;
    Ref<ParticlesScript> Particles;
    Ref<SpineRendererScript> SpineRenderer;
    Ref<BaseItemProgressAnimationController> ProgressAnimation;
    /// Only on the avatar and on heroes that are not pets.
    Ref<AvatarBaseItemRenderer> AvatarRenderer;
    /// Only on builders.
    Ref<BuilderScript> Builder;

    /// None of these five is ever null: a unit's building records are empty, and so are a building's troop records.
    const ItemsCollection::ItemData* fullItemData = &NoBuilding;
    /// The level that the building works with.
    const ItemsCollection::Configuration* itemData = &NoBuildingLevel;
    /// The level under construction.
    const ItemsCollection::Configuration* nextItemData = &NoBuildingLevel;
    const TroopCollection::ItemData* fullTroopData = &NoTroop;
    const TroopCollection::Configuration* troopData = &NoTroopLevel;
    HeroStats heroStats;

    int instanceId = 0;
    Common::State state = Common::State::IDLE;
    Common::Direction direction = Common::Direction::BOTTOM_LEFT;
    /// During an upgrade, the level being built.
    int level = 1;
    /// Game minutes of construction still to go.
    int buildPointsRemaining = 0;
    int resourcesToCollect = 0;
    /// 1 for a mine that is full, else 0.
    float percentFull = 0;
    float healthPoints = 0;
    /// A spell's hold on the item in a battle: on the time between a defence's shots, the damage a building takes, and
    /// the damage it deals.
    float speedMultiplier = 1;
    float takeDamageMultiplier = 1;
    float attackMultiplier = 1;

    std::string spineSkin = "default";
    int altSpineAnimation = -1;
    int currentSkinId = 0;

    bool isTroop = false;
    bool isPet = false;
    bool isAvatar = false;
    bool isHero = false;
    bool isPreview = false;
    bool isDestroyed = false;
    bool ownedItem = false;
    bool nonMoveable = false;
    bool highlighted = false;
    bool upgradePrompt = false;
    /// A builder has been sent to a building, and `buildingItem` is that building.
    bool isBuildingSomething = false;
    Ref<BaseItemScript> buildingItem;
    /// A hut and its builder hold each other here, and so do the avatar and its lodge.
    std::vector<Ref<BaseItemScript>> connectedItems;

    /// The item has fallen in a battle.
    Event<Ref<BaseItemScript>> OnItemDestroy;

    // Setup: the parts, the catalogue record, the place and the facing.

    /// An id that the catalogue lacks removes the item.
    void SetItemData(int itemId, int posX, int posZ, int newLevel, int buildPoints, bool preview, std::string skin,
                     bool isNonMoveable);
    void SetTroopData(int itemId, std::string skin, int posX, int posZ, int troopLevel);
    void SetProgressUI();
    void RefreshItem();
    /// A building that can be moved ignores a place outside the grid.
    void SetPosition(Vector3 position);
    void SetAngle(float angle);
    void LookAt(Ref<BaseItemScript> item, bool forceDown = false);
    void LookAt(Vector3 point, bool forceDown = false);
    void SetResourcesToCollect(int amount);

    // Script: the saved record, the state and the figures.

    void SetCorrectSkinFields(const ItemData& record);
    void RefreshSkin(std::string skin);
    /// The item as the saved base has it. One that is held over a blocked place keeps the cell it came from.
    ItemData ToItemData() const;
    /// Writes ToItemData() to the saved base. A preview is never written.
    void Save() const;

    Vector3 GetPosition(bool middle = false) const;
    int GetPositionX() const { return int(GetPosition().x); }
    int GetPositionZ() const { return int(GetPosition().z); }
    int GridSize() const { return isTroop ? fullTroopData->gridSize : fullItemData->gridSize; }
    Vector3 GetSize() const { return {float(GridSize()), 0, float(GridSize())}; }
    Vector3 GetCenterPosition() const { return GetPosition() + GetSize() / 2; }
    /// Where the item's art stands, measured from its position: the middle of a footprint, or a unit's own feet.
    Vector3 ArtOrigin() const { return isTroop ? Vector3{} : GetSize() / 2; }

    void SetState(Common::State newState);
    void SetDirection(Common::Direction newDirection);

    /// The level that is complete.
    int GetLevel() const { return level > 1 && buildPointsRemaining > 0 ? level - 1 : level; }
    float GetFullHP() const { return isTroop ? troopData->hitPoints : itemData->hitPoints; }
    float GetHighestLevelFullHP() const;
    float GetNextLevelHP() const;
    float GetDamagePerAttack() const;
    /// Without an argument, at the item's own damage. 0 for what does not attack.
    float GetDamagePerSecond(float damagePerAttack = -1) const;
    Common::KeyBuildingType GetKeyBuildingType() const { return fullItemData->keyBuildingType; }
    bool Is(Common::KeyBuildingType type) const { return GetKeyBuildingType() == type; }
    bool IsResourceBuilding() const;

    // Drawing.

    void SetSpineData();
    /// How far what is drawn reaches above ArtOrigin(), in cells of the screen.
    float ArtHeight() const;
    void TrySetAnimation(const std::string& name, bool loop = false);
    std::string GetSkinId() const;
    /// Joins a wall to the walls behind it.
    void UpdateWall();
    void SetCorrectTrainIndicator();
    void SetCorrectResearchIndicator();

    // Selection, highlight and links.

    void SetSelected(bool isTrue, bool showOptions = true);
    bool IsSelected() const { return isSelected; }
    bool ShouldShowLevelOnSelection() const;
    void Highlight(bool highlight);
    void UpdateConnectedItems();

    // Moving. The points are those of the ground under the finger.

    bool IsInPlaceablePosition() const;
    static bool AreAllWallsPlaceable(const std::vector<Ref<BaseItemScript>>& walls);
    /// Whether the item is selected and, with its row of walls if it is in one, cannot stay where it is.
    bool IsMisplaced() const;
    /// Whether the player has picked the item up and not yet put it down on free cells.
    bool IsOffGrid() const;
    void OnItemDragStart(std::optional<Vector3> point);
    void OnItemDrag(Vector3 point);
    void OnItemDragStop();
    /// Colours the footprint, or those of the selected row, green or red.
    void ShowPlaceValidity();
    /// Remembers where the item, and the selected row of walls, go back to when they are left on a blocked place.
    void StoreOldPosition();

    // Upgrading.

    /// `callback` is told at once whether the item was under construction.
    void DecreaseBuildPoints(int buildPoints, const std::function<void(bool didUpdate)>& callback = {});
    /// With `force` it is free and finishes at once.
    void UpgradeBuildingLevel(bool force = false);
    void ForceSetBuildingLevel(int lvl);
    int GetNextVCRrequired() const;
    bool HighenoughVCToUpgrade() const;
    bool CanUpgradeBuildingWithBuilders(bool regardlessOfTownhall = false) const;
    bool CanUpgradeBuilding() const;
    bool IsInProgress() const;
    void AddBuilderIfPossible();
    /// These two do nothing on an item that is no builder.
    void BuilderAction(Ref<BaseItemScript> building);
    void ReturnBuilder();

    // Walks.

    /// Strolls for ever over the footprint of `parentItem`, or without one anywhere on the base.
    void WalkRandom(Ref<BaseItemScript> parentItem = {});
    void WalkToRandomPosition();
    Routine WalkAfterDelay(float secs);
    /// Ends after a few seconds, and leaves the unit dancing.
    Routine DanceThenWalk();
    /// At the edge of the grid it may be a cell of the other side.
    Vector3 GetRandomFrontCellPosition(bool back = false) const;
    std::vector<Vector3> GetOuterCells() const;

    // Damage. In a battle the numbers are the battle's; the item shows them.

    /// The health bar, the damage that flies off it, and a spurt of dust somewhere on the item.
    void ShowHit(float damage);
    /// Falls: it stays where it was, in its destroyed state, and frees its cells. In a battle a building shakes the
    /// camera and a unit is heard to go.
    void DestroyItem(bool inAttack);
    /// Fades what is drawn of the item out, after a wait, and then calls back.
    Routine FadeOut(float startDelay, float timeToFade, std::function<void()> callback = {});
    void DoFadeOut(float startDelay, float timeToFade, std::function<void()> callback = {});

    // Boxes.

    /// Opens a day or night box in its hours, and otherwise says when to come back.
    void OpenReward();
    /// The box vanishes, and then leaves the base.
    void RemoveBox();

private:
    static const ItemsCollection::ItemData NoBuilding;
    static const ItemsCollection::Configuration NoBuildingLevel;
    static const TroopCollection::ItemData NoTroop;
    static const TroopCollection::Configuration NoTroopLevel;

    void OnAttach() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ChooseTroopRecord(int itemId, int troopLevel);
    void FinishSetUp(const std::string& name, int posX, int posZ);
    static bool TutorialRestrictsItems();
    void AnswerSelection(bool showOptions);
    bool TutorialForbidsSelecting(bool isTrue) const;
    void KeepBuilder();
    void KeepAvatar();
    bool IsInSelectedRow() const;
    /// The selected row of walls that the item is in, or the item alone.
    std::vector<Ref<BaseItemScript>> MovingTogether();
    void Settle();
    void SnapBack();
    void CompleteBuilding();
    Routine OpenBox(int rewardBoxId, bool day);
    /// At most four at a time: a fifth takes the place of the oldest.
    void PlayRandomDamageSpurt();
    Vector3 GetRandomSpurtLocation() const;
    void DeleteAllSpurts();
    Routine LockBox(std::string alert, std::string boxName);

    /// Heroes have no catalogue entry to point to.
    std::unique_ptr<TroopCollection::ItemData> heroRecord;
    bool isSelected = false;
    bool isLifted = false;
    /// A box is opening or leaving.
    bool isSpent = false;
    Vector3 oldPosition;
    Vector3 deltaDistance;
    Ref<BaseItemScript> randomWalkParentItem;
    /// Holds the spurts that are playing.
    Ref<Object> damageSpurtContainer;
    /// The rigs that a spurt may be.
    std::vector<std::string> damageSpurtOptions{"effects/impact", "effects/sparkles"};
    RoutineHandle walkPause;
};
