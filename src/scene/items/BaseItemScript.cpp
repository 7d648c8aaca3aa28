/*
 * Holds the item's basic record: its skin, saved form, position, state and combat figures. Units
 * and buildings share these methods, and isTroop picks the record that is read. The blank records
 * below let either kind be asked about the other without a null check. Save passes ToItemData on
 * to the stored base, so what is kept always goes through that one conversion.
 */
#include "scene/items/BaseItemScript.h"

#include "core/Session.h"
#include "engine/runtime/Templates.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"

using Common::GameMode;
using Common::KeyBuildingType;
using Common::State;

const ItemsCollection::ItemData BaseItemScript::NoBuilding{.gridSize = 0};
const ItemsCollection::Configuration BaseItemScript::NoBuildingLevel{
    .level = 0, .costResource = Common::Resource::None, .townHallRequired = 0};
const TroopCollection::ItemData BaseItemScript::NoTroop{.gridSize = 0};
const TroopCollection::Configuration BaseItemScript::NoTroopLevel{.level = 0};

Ref<BaseItemScript> BaseItemScript::Create(Ref<Object> parent) {
    return Templates::Create<BaseItemScript>("BaseItem", std::move(parent));
}

void BaseItemScript::SetCorrectSkinFields(const ItemData& record) {
    spineSkin = record.spineSkin;
    altSpineAnimation = record.GetAltSkin();
}

void BaseItemScript::RefreshSkin(std::string skin) {
    spineSkin = std::move(skin);
    SetSpineData();
}

ItemData BaseItemScript::ToItemData() const {
    // An item held over a blocked place is recorded at the cell it came from, so the saved base
    // does not overlap. A preview reports where it is, blocked or not.
    const Vector3 cell = !isPreview && IsMisplaced() ? oldPosition : GetPosition();
    return {.instanceId = instanceId,
            .itemId = fullItemData->id,
            .spineSkin = spineSkin,
            .posX = int(cell.x),
            .posZ = int(cell.z),
            .level = level,
            .buildPointsRemaining = buildPointsRemaining,
            .resourcesToCollect = resourcesToCollect,
            .altSkinId = std::max(altSpineAnimation, 0)};
}

void BaseItemScript::Save() const {
    // Changes made to items outside normal mode, as in an attack, stay out of the saved base.
    if (!isPreview && Session::Read<SceneState>().gameMode == GameMode::NORMAL)
        DataBaseManager::UpdateItemData(ToItemData());
}

Vector3 BaseItemScript::GetPosition(bool middle) const {
    // Whole-number division keeps the result on a cell: a footprint of 3 adds 1 and one of 4 adds
    // 2. GetCenterPosition() would add 1.5 for the former.
    const int half = middle && !isTroop ? GridSize() / 2 : 0;
    return GetObject().position + Vector3{float(half), 0, float(half)};
}

void BaseItemScript::SetState(State newState) {
    // Linked items are told only when the state really changes.
    if (std::exchange(state, newState) != newState) UpdateConnectedItems();
    // In an attack a trap does not rest in IDLE; it is moved on to WALK at once.
    if (Is(KeyBuildingType::Trap) && Session::Read<SceneState>().gameMode == GameMode::ATTACK && state == State::IDLE)
        state = State::WALK;
}

void BaseItemScript::SetDirection(Common::Direction newDirection) {
    direction = newDirection;
    UpdateConnectedItems();
}

float BaseItemScript::GetHighestLevelFullHP() const {
    return isTroop ? GetFullHP() : fullItemData->GetHighestLevel().hitPoints;
}

float BaseItemScript::GetNextLevelHP() const {
    return isTroop ? GetFullHP() : fullItemData->GetLevel(level + 1).hitPoints;
}

float BaseItemScript::GetDamagePerAttack() const {
    return (isTroop ? troopData->damagePerAttack : itemData->damagePerAttack) * attackMultiplier;
}

float BaseItemScript::GetDamagePerSecond(float damagePerAttack) const {
    const float interval = isTroop ? fullTroopData->attackSpeedSecs : fullItemData->defenseConfig.attackSpeedSecs;
    if (interval <= 0) return 0;
    // An argument of -1 asks for the item's own damage, multiplier included; any other value is
    // used as given. 20 damage every 0.5 seconds makes 40.
    return (damagePerAttack == -1 ? GetDamagePerAttack() : damagePerAttack) / interval;
}

bool BaseItemScript::IsResourceBuilding() const {
    return Is(KeyBuildingType::Mine) || Is(KeyBuildingType::Storage);
}
