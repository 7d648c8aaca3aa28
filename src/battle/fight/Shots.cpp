/*
 * Draws the projectiles, falling spells and short bursts of a fight, and hands a hero's cast to
 * the battle. SpellManager is the parent of the objects made here, so Clear can remove them
 * together. FightView keeps the controllers that NewProjectile and ShowDrop return: it draws a
 * projectile after each step, and calls StartEffect when a spell lands.
 */
#include "battle/fight/Shots.h"

#include "engine/runtime/Time.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/SceneItems.h"
#include "scene/drawing/Effects.h"
#include "scene/overlays/ItemOverlay.h"

using Common::SpellType;

namespace {

/// Degrees a second that a projectile's picture turns.
constexpr float Spin = 360;

// An empty name means that the type has no effect to show; ShowEffect tests for it before it
// builds a path.
const char* SpellName(SpellType type) {
    switch (type) {
    case SpellType::Lightning: return "lightning";
    case SpellType::Fire: return "fire";
    case SpellType::Freeze: return "freeze";
    case SpellType::Rage: return "rage";
    default: return "";
    }
}

} // namespace

void ProjectileController::OnAttach() {
    sprite = GetObject().Add<SpriteRenderer>(nullptr, WorldLayer::Overlay);
    sprite->order = OverlayOrder::Effects;
}

void ProjectileController::Draw(const battle::Shot& shot, const std::string& picture) {
    SetActive(shot.flying);
    if (!shot.flying) return;
    // The path is remembered in `shown`, so the picture is fetched only when it changes and not at
    // each Draw.
    if (picture != shown) sprite->SetSprite(Art::Picture(shown = picture));
    GetObject().position = shot.position;
    GetObject().scale = {shot.scale, shot.scale, 1};
    // The angle adds up with time, not with calls: a Delta of 0.25 seconds turns the picture by 90
    // degrees.
    sprite->angle = spin += Spin * Time::Delta;
}

void ProjectileController::Impact(Vector3 point, bool splash) {
    SpellManager::instance->Burst("effects/impact", point);
    if (splash) Object::Create("Splash", &SpellManager::instance->GetObject())->Add<SplashTileController>();
}

void SpellController::PlaySpell(SpellType type) {
    // Kept because StartEffect needs the type later, when the spell lands.
    spellType = type;
    switch (type) {
    case SpellType::Lightning: return PlayLightning();
    case SpellType::Fire: return PlayFire();
    case SpellType::Rage: return PlayRage();
    case SpellType::Freeze: return PlayFreeze();
    default: return;
    }
}

void SpellController::PlayDrop(const std::string& skin) {
    // The skeleton is made on the first drop and reused after that; only skin and animation are
    // set anew.
    if (!spellDrop) spellDrop = GetObject().Add<SkeletonRenderer>(Art::Skeleton("effects/spell-drop"));
    spellDrop->skeleton.SetSkin(skin);
    spellDrop->skeleton.Play("drop", false);
}

void SpellController::StartEffect() {
    // Only lightning has a second animation on landing. Other spells stay as they are until
    // FightView::Draw hides the finished drop.
    if (spellType != SpellType::Lightning || !spellDrop) return;
    spellDrop->skeleton.Play("LV-2", false);
    // The object is hidden and not destroyed, since FightView still holds it and asks whether it
    // is active.
    After(2, [this] { SetActive(false); });
}

int SpellManager::DropSpell(battle::Battle& fight, SpellType spellType, Vector3 point,
                            const TroopCollection::ItemData& fullTroopData) {
    // The selection ends whatever comes of the cast; with the type None nothing is cast and the
    // result is -1.
    SceneItems::Live().selectedSpell = false;
    // What falls is the hero's own spell, at the hero's level in the army.
    return spellType == SpellType::None ? -1 : fight.CastSpell(fullTroopData.id, point, fight.Tick());
}

Ref<SpellController> SpellManager::ShowDrop(SpellType type, Vector3 point) {
    const Ref<Object> drop = Object::Create("Spell", &GetObject());
    drop->position = point;
    const Ref<SpellController> controller = drop->Add<SpellController>();
    controller->PlaySpell(type);
    return controller;
}

Ref<ProjectileController> SpellManager::NewProjectile() {
    return Object::Create("Projectile", &GetObject())->Add<ProjectileController>();
}

Vector3 SpellManager::getEffectScale(int gridSize) {
    // There are just two sizes: one cell gives 1, and anything else gives 4, so grid sizes 2 and 5
    // look alike.
    const float scale = gridSize == 1 ? 1 : 4;
    return {scale, scale, scale};
}

void SpellManager::ShowEffect(SpellType type, Vector3 point, int gridSize) {
    if (*SpellName(type) == 0) return;
    // Rage keeps its size on every target. On a structure of grid size 3 fire is drawn at 4 and
    // rage at 1.
    const float scale = type == SpellType::Rage ? 1 : getEffectScale(gridSize).x;
    Burst(fmt::format("effects/spell-{}", SpellName(type)), point, scale);
}

void SpellManager::Burst(const std::string& rig, Vector3 point, float scale) {
    const Ref<Object> effect = Object::Create("Effect", &GetObject());
    effect->position = point;
    effect->scale = {scale, scale, 1};
    PlayEffect(*effect, rig, "burst");
}

// This also destroys projectiles and drops that a FightView may still refer to, so such references
// must be tested before use.
void SpellManager::Clear() {
    GetObject().DestroyChildren();
}
