/*
 * Turns the events and the state of one battle into what the scene shows, and never writes to the
 * battle. The constructor pairs structures with scene items by index; after that each Draw first
 * handles the step's events and then refreshes units, defences, drops and shots from the battle as
 * it now stands. Units, shots and drops are kept under the battle's own ids, and an event whose
 * item or unit is not on the scene is passed over. The battle is held by reference, so it must
 * outlive the view.
 */
#include "battle/fight/FightView.h"

#include "battle/fight/Fighters.h"
#include "battle/fight/Shots.h"
#include "core/Constants.h"
#include "core/media/SoundManager.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/drawing/Effects.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/UIScript.h"
#include "state/heroes/HeroManager.h"

using Kind = battle::Event::Kind;

FightView::FightView(const battle::Battle& battle) : battle(battle) {
    const auto all = SceneItems::Live().itemInstances.Values();
    for (int index = 0; index < int(battle.Structures().size()); ++index) {
        const battle::Structure& structure = battle.Structures()[index];
        // A base may hold several buildings with one catalogue id, so the position tells them
        // apart. The comparison is exact: the items must still stand where they stood when the
        // battle was made.
        const auto match = std::ranges::find_if(all, [&](const Ref<BaseItemScript>& item) {
            return item && item->fullItemData->id == structure.item->id && item->GetPosition() == structure.position;
        });
        // A structure without an item still takes a place, so that items[n] belongs to structure
        // n. If structure 2 has no match, items[2] is empty and structure 3 still lands in
        // items[3].
        items.push_back(match == all.end() ? Ref<BaseItemScript>{} : *match);
        if (items.back() && structure.IsDefence())
            defences[index] = items.back()->GetObject().Add<DefenderScript>(items.back(), index);
    }
}

// Adopted units stay, since the view did not make them, and defences lose only the script that the
// constructor added. Each reference is tested because the scene may have dropped its object
// earlier.
FightView::~FightView() {
    for (auto& [id, unit] : units)
        if (unit && !adopted.contains(id)) SceneManager::RemoveItem(unit);
    for (auto& [id, shot] : shots)
        if (shot) shot->Destroy();
    for (auto& [id, drop] : drops)
        if (drop) drop->Destroy();
    for (auto& [index, defence] : defences)
        if (defence) defence->RemoveComponent();
}

// Call this before the Draw that handles the unit's deployment: Deployed looks here to decide
// whether to make a unit, and only then enters it in `units`.
void FightView::Adopt(Ref<BaseItemScript> unit, int unitId) {
    if (unit) adopted[unitId] = std::move(unit);
}

// An index out of range, such as -1, gives an empty reference, so Handle can ask for every event,
// even one that concerns no structure.
Ref<BaseItemScript> FightView::ItemOf(int structure) const {
    return structure >= 0 && structure < int(items.size()) ? items[structure] : Ref<BaseItemScript>{};
}

Ref<BaseItemScript> FightView::UnitOf(int unitId) const {
    const auto found = units.find(unitId);
    return found == units.end() ? Ref<BaseItemScript>{} : found->second;
}

// The pointer leads into the battle's own list, so it is looked up afresh for each use and not
// kept over a step.
const battle::Unit* FightView::FindUnit(int unitId) const {
    const auto& all = battle.Units();
    const auto found = std::ranges::find(all, unitId, &battle::Unit::id);
    return found == all.end() ? nullptr : &*found;
}

void FightView::Draw() {
    // Events go first because Deployed fills `units`: a unit put down in this step is then already
    // drawn by the loop below.
    for (const battle::Event& event : battle.Events()) Handle(event);
    // The flag lets this run once. It also ends the drawing of units, as AttackerScript::Draw
    // would put the battle's state back over the dance.
    if (!celebrating && battle.IsEverythingDestroyed()) Celebrate();
    for (const battle::Unit& unit : battle.Units())
        if (const Ref<BaseItemScript> item = UnitOf(unit.id); item && !celebrating)
            if (const auto attacker = item->GetObject().Get<AttackerScript>()) attacker->Draw(unit);
    for (auto& [index, defence] : defences)
        if (defence) defence->Draw(battle.Structures()[index]);
    // A drop's mark on the ground goes when its spell is over.
    for (const battle::Drop& drop : battle.Drops())
        if (drop.finished && drops[drop.id] && drops[drop.id]->IsActive()) drops[drop.id]->SetActive(false);
    // A projectile is made when its shot is first seen flying, so a shot that never is gets none.
    // While there is no SpellManager the entry stays empty, and the next Draw tries again.
    for (const battle::Shot& shot : battle.Shots()) {
        Ref<ProjectileController>& drawn = shots[shot.id];
        if (!drawn && shot.flying && SpellManager::instance) drawn = SpellManager::instance->NewProjectile();
        if (!drawn) continue;
        // A defence without a projectile throws its plain bullet.
        const std::string& bullet =
            shot.byUnit ? std::string() : battle.Structures()[shot.shooter].item->defenseConfig.bulletsprite;
        // The shot's own projectile wins, then the defence's bullet sprite, then the pebble. The
        // first gets the "projectiles/" prefix, while the bullet sprite is taken as a full path.
        // For a unit's shot the bullet is left empty above, because its shooter is no index into
        // the structures.
        drawn->Draw(shot, !shot.projectile.empty() ? "projectiles/" + shot.projectile
                          : !bullet.empty()        ? bullet
                                                   : "projectiles/pebble");
    }
}

void FightView::Handle(const battle::Event& event) {
    const Ref<BaseItemScript> item = ItemOf(event.structure);
    const Ref<BaseItemScript> unit = UnitOf(event.unit);
    const Ref<AttackerScript> attacker = unit ? unit->GetObject().Get<AttackerScript>() : Ref<AttackerScript>{};
    switch (event.kind) {
    case Kind::Deployed: return Deployed(event);
    case Kind::UnitStrikes:
        // For this event the amount is the time scale of the pose, not damage.
        if (attacker) attacker->SetCorrectAttackAnimation(event.amount);
        return;
    case Kind::DefenceStrikes:
        if (defences.contains(event.structure) && defences[event.structure] && FindUnit(event.unit))
            defences[event.structure]->Attack(battle.Structures()[event.structure], FindUnit(event.unit)->position,
                                              event.closeAttack);
        return;
    case Kind::ShotLanded: {
        // The same number serves as index into the battle's shots and as key into `shots`, which
        // Draw fills by id, so a shot's id must equal its place in the battle's list.
        const battle::Shot& shot = battle.Shots()[event.shot];
        if (shots[event.shot]) shots[event.shot]->Impact(event.point, shot.damageType == Common::DamageType::Splash);
        const std::string sound = shot.byUnit ? "" : battle.Structures()[shot.shooter].item->buildingSounds.Bullet;
        if (!sound.empty()) SoundManager::PlaySFX(sound, false, 0.1f, sound);
        return;
    }
    case Kind::StructureHit:
        if (item) {
            // Health is read from the battle as the whole step left it, not worked out from the
            // amount. If two hits in one step leave 40, both events write 40, and each shows its
            // own amount.
            item->healthPoints = battle.Structures()[event.structure].health;
            item->ShowHit(event.amount);
        }
        return;
    case Kind::UnitHit:
        if (attacker && FindUnit(event.unit)) attacker->ShowHit(*FindUnit(event.unit), event.amount);
        return;
    case Kind::Splashed:
        if (SpellManager::instance) {
            const Ref<Object> tile = Object::Create("SplashTile", &SpellManager::instance->GetObject());
            tile->position = event.point;
            tile->Add<SplashTileController>();
        }
        return;
    case Kind::StructureDestroyed: return Fell(event.structure);
    case Kind::TrapSpent:
        if (item) {
            item->SetState(Common::State::DESTROYED);
            // From here on DefenderScript::Attack returns early for this trap.
            item->isDestroyed = true;
            item->healthPoints = 0;
            item->UI->ShowEnergyBarUI(false);
        }
        return;
    case Kind::UnitDied: return Died(event.unit);
    case Kind::SpellDropped:
        Log::Info("Dropping Spell: {}", EnumName(event.spell));
        CastBy(event.heroId);
        if (SpellManager::instance) drops[event.drop] = SpellManager::instance->ShowDrop(event.spell, event.point);
        return;
    case Kind::SpellLanded:
        if (drops[event.drop]) drops[event.drop]->StartEffect();
        return;
    case Kind::SpellTouched:
        if (!SpellManager::instance) return;
        // The effect is sized by what it touches: a structure by its grid size, a unit as a single
        // cell.
        if (item) SpellManager::instance->ShowEffect(event.spell, event.point, item->GridSize());
        if (unit) SpellManager::instance->ShowEffect(event.spell, event.point, 1);
        return;
    default: return;
    }
}

void FightView::Deployed(const battle::Event& event) {
    const battle::Unit* unit = FindUnit(event.unit);
    if (!unit) return;
    Ref<BaseItemScript> item;
    // An adopted unit skips the making below, along with its placing, hero mark and sound; it gets
    // only the script and its entry in `units`.
    if (const auto found = adopted.find(unit->id); found != adopted.end()) item = found->second;
    if (!item) {
        // A hero is drawn as the hero troop wearing its id; a pet as itself, at its stage.
        const bool isHero = unit->heroId >= 0 && !HeroManager::isPetId(unit->heroId);
        const int troopId = isHero ? Constants::baseHeroId : unit->troop->id;
        item = SceneItems::Live().AddTroop(troopId, unit->skin, 0, 0, unit->level->level);
        // Without an entry in `units`, UnitOf stays empty for this id and later events pass the
        // unit over.
        if (!item) return;
        item->SetPosition(unit->position);
        if (unit->heroId >= 0) CameraManager::ShowHeroPlace(unit->position);
        const std::string& sound = unit->troop->troopSounds.Deployed;
        if (!sound.empty()) SoundManager::PlaySFX(sound, false, 0.1f);
    }
    item->GetObject().Add<AttackerScript>(item, unit->id);
    units[unit->id] = item;
}

void FightView::Celebrate() {
    celebrating = true;
    for (const battle::Unit& unit : battle.Units()) {
        const Ref<BaseItemScript> item = UnitOf(unit.id);
        if (!item || unit.destroyed) continue;
        item->SetDirection(Common::Direction::BOTTOM);
        item->SetState(Common::State::DANCING);
    }
}

void FightView::CastBy(int heroId) {
    for (const battle::Unit& unit : battle.Units()) {
        const Ref<BaseItemScript> item = UnitOf(unit.id);
        // The event names the hero and not the unit, so all units are searched. A fallen hero, or
        // an item without an avatar renderer, shows no cast.
        if (unit.heroId != heroId || unit.destroyed || !item || !item->AvatarRenderer) continue;
        item->AvatarRenderer->SetAnimation(item->heroStats.GetSpellAnimation(), false);
    }
}

void FightView::Fell(int structure) {
    if (const Ref<BaseItemScript> item = ItemOf(structure)) item->DestroyItem(true);
}

// The entry stays in `units` although the item is hidden, so that the destructor still removes it
// from the scene.
void FightView::Died(int unitId) {
    const Ref<BaseItemScript> item = UnitOf(unitId);
    if (!item) return;
    item->DestroyItem(true);
    if (SpellManager::instance) SpellManager::instance->Burst("effects/defeat", item->GetPosition());
    // Gone in the puff, heroes and all; it stays counted where the battle counts it.
    item->SetActive(false);
}
