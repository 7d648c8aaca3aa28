// How an item is put together from its parts, and set up from a catalogue record: a building from its level, a unit
// from its troop or hero; and where it stands and looks.

#include "scene/items/BaseItemScript.h"

#include "core/Constants.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "engine/world/Collider.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/BaseItemProgressAnimationController.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BuilderScript.h"
#include "scene/items/ItemRules.h"
#include "scene/items/ObstacleController.h"
#include "scene/items/ProductionScript.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/ParticlesScript.h"
#include "scene/overlays/UIScript.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

using Common::GameMode;
using Common::KeyBuildingType;
using Common::State;

// Creates the parts that the set-up methods use without checking, so it has to run before
// SetItemData or SetTroopData. The art sits on a child object of its own. Builder is not made
// here, because only units of the builder type need it.
void BaseItemScript::OnAttach() {
    Object& object = GetObject();
    BoxCollider = object.Add<Collider>(ColliderLayer);
    Walker = object.Add<WalkerScript>();
    Production = object.Add<ProductionScript>();
    ObstacleControl = object.Add<ObstacleController>();
    UI = object.Add<UIScript>(this);
    Particles = object.Add<ParticlesScript>(this);
    ProgressAnimation = object.Add<BaseItemProgressAnimationController>(this);
    SpineRenderer = Object::Create("Art", &object)->Add<SpineRendererScript>(this);
}

// Makes this item a building. Build points above zero mean it is still under construction at
// newLevel. An unknown id removes the item, leaving its former record in place. The record is kept
// as a pointer into the catalogue, not as a copy.
void BaseItemScript::SetItemData(int itemId, int posX, int posZ, int newLevel, int buildPoints, bool preview,
                                 std::string skin, bool isNonMoveable) {
    nonMoveable = isNonMoveable;
    isPreview = preview;
    isTroop = false;
    const ItemsCollection::ItemData* entry = Items::GetItem(itemId);
    if (!entry) return SceneManager::RemoveItem(this);
    fullItemData = entry;
    spineSkin = std::move(skin);
    level = newLevel;
    // The build points are still those from before the call: a new item works with the level it is building.
    itemData = &entry->GetLevel(GetLevel());

    buildPointsRemaining = buildPoints;
    if (buildPoints > 0) {
        if (Is(KeyBuildingType::BuildingHut)) {
            // A hut's levels are the prices of the first hut, the second, and so on.
            level = Session::Read<SceneState>().GetCurrentBuildingAmount(itemId);
            Log::Debug("Builder hut level:{}", newLevel);
        }
        nextItemData = &entry->GetLevel(level);
        state = State::CONSTRUCTION;
    } else if (state == State::CONSTRUCTION) {
        // Only the construction state is ended here; any other state survives a refresh.
        state = State::IDLE;
    }

    if (Is(KeyBuildingType::Mine)) Production->SetData(this);
    if (entry->buildingType == Common::BuildingType::Obstacle) ObstacleControl->SetData(this);
    // The progress overlay reads buildPointsRemaining, so this must follow its assignment above.
    SetProgressUI();
    FinishSetUp(entry->name, posX, posZ);
}

// Makes this item a unit. The order matters: ChooseTroopRecord reads isPet, isHero and spineSkin,
// and everything after it needs the record it chose. A record without levels removes the item.
void BaseItemScript::SetTroopData(int itemId, std::string skin, int posX, int posZ, int troopLevel) {
    isTroop = true;
    isAvatar = itemId == Constants::avatarId;
    isPet = std::ranges::any_of(Items::GetPetTroops(), [=](const auto* pet) { return pet->id == itemId; });
    isHero = isPet || itemId == Constants::baseHeroId;
    spineSkin = std::move(skin);
    state = State::IDLE;
    ChooseTroopRecord(itemId, troopLevel);
    if (fullTroopData->levelConfigs.empty()) return SceneManager::RemoveItem(this);

    const bool isReplay = Session::Read<SceneState>().gameMode == GameMode::REPLAY;
    // Troop level 3 asks for level 3 in a replay but level 1 elsewhere. A hero in a replay takes
    // the first entry, because its record was already made for the level when it was chosen.
    troopData = isReplay && isHero ? &fullTroopData->levelConfigs.front()
                                   : &fullTroopData->GetCorrectLevel(isReplay ? troopLevel : 1);
    currentSkinId = itemId;
    Walker->SetData(this);
    // The part is added once and reused if the unit is set up again.
    if (!Builder && fullTroopData->troopType == Common::TroopType::Builder)
        Builder = GetObject().Add<BuilderScript>(this);
    // Links made before this call are lost, so a home must link its resident after adding it, as
    // KeepBuilder and KeepAvatar do.
    connectedItems.clear();
    FinishSetUp(fullTroopData->name, posX, posZ);
}

// Ordinary troops point into the catalogue, or at NoTroop for an unknown id, so the pointer is
// never null. The base hero is looked up by the skin the caller gave. A pet is looked up by its
// pet id, with level 0 standing for its stored level, and its skin is replaced by the evolution
// for that level.
void BaseItemScript::ChooseTroopRecord(int itemId, int troopLevel) {
    if (!isHero) {
        const TroopCollection::ItemData* entry = Items::GetTroop(itemId);
        fullTroopData = entry ? entry : &NoTroop;
        return;
    }
    std::string heroId = spineSkin;
    if (isPet) {
        const int petId = HeroManager::GetPetId(itemId);
        if (troopLevel == 0) troopLevel = HeroManager::FindHeroLevel(petId)->lvl;
        spineSkin = HeroManager::GetCurrentEvolution(petId, troopLevel);
        heroId = std::to_string(petId);
    }
    heroStats = HeroManager::FindHeroStat(heroId);
    // The item owns this made-up record. Replacing it frees the old one, to which fullTroopData
    // and troopData may still point, so both must be set again afterwards.
    heroRecord = std::make_unique<TroopCollection::ItemData>(HeroManager::GetFullTroopData(heroId, troopLevel));
    fullTroopData = heroRecord.get();
}

// The shared end of both set-ups, which needs the records in place. It restores full health, so a
// refresh does so too. Residents come last, because a new one is placed beside the position set
// here.
void BaseItemScript::FinishSetUp(const std::string& name, int posX, int posZ) {
    GetObject().SetName(name + " [INSTANCE]");
    // Even outside the grid, which will find it a free place once all are in.
    GetObject().position = {float(posX), 0, float(posZ)};
    healthPoints = GetFullHP();
    // A unit's box stands up, because its art alone is a small target for a finger.
    BoxCollider->centre = isTroop ? Vector3{0, 0.5f, 0} : ArtOrigin();
    BoxCollider->size = isTroop ? Vector3{1, 1, 1} : GetSize();
    SetSpineData();
    UpdateConnectedItems();
}

void BaseItemScript::SetProgressUI() {
    UI->ShowProgressUI(Session::Read<SceneState>().gameMode == GameMode::NORMAL && buildPointsRemaining > 0);
}

// Runs the whole set-up again from the item's own fields, so callers change level or
// buildPointsRemaining first. The position passes through whole numbers and the height returns to
// 0.
void BaseItemScript::RefreshItem() {
    SetItemData(fullItemData->id, GetPositionX(), GetPositionZ(), level, buildPointsRemaining, isPreview, spineSkin,
                nonMoveable);
}

// A refused position is ignored silently and the item stays where it was. Units may stand
// anywhere. A building must keep its whole footprint on the grid, except a non-moveable one while
// fewer than two walls are selected.
void BaseItemScript::SetPosition(Vector3 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    const bool mayLeaveGrid = isTroop || (nonMoveable && SceneItems::Live().selectedWalls.size() < 2);
    if (mayLeaveGrid || GroundManager::IsInGrid(position, GridSize(), GridSize())) GetObject().position = position;
}

void BaseItemScript::SetAngle(float angle) {
    SetDirection(ItemRules::DirectionOfAngle(angle));
}

void BaseItemScript::LookAt(Ref<BaseItemScript> item, bool forceDown) {
    LookAt(item->GetCenterPosition(), forceDown);
}

// With forceDown, a target at 220 degrees, which is TOP, becomes 60 and so BOTTOM: the unit turns
// its face to the viewer instead of its back.
void BaseItemScript::LookAt(Vector3 point, bool forceDown) {
    constexpr float TurnAway = 160;
    SetAngle(ItemRules::AngleOf(GetPosition(), point) - (forceDown ? TurnAway : 0));
}

void BaseItemScript::SetResourcesToCollect(int amount) {
    Production->SetResourcesToCollect(amount);
}
