#include "battle/fight/Shots.h"

#include "engine/runtime/Time.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/drawing/Effects.h"
#include "scene/overlays/ItemOverlay.h"

using Common::SpellType;

namespace {

/// Degrees a second that a projectile's picture turns.
constexpr float Spin = 360;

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

void ProjectileController::Draw(const battle::Shot& shot) {
    SetActive(shot.flying);
    if (!shot.flying) return;
    const std::string picture = shot.projectile.empty() ? "projectiles/pebble" : "projectiles/" + shot.projectile;
    if (picture != shown) sprite->SetSprite(Art::Picture(shown = picture));
    GetObject().position = shot.position;
    GetObject().scale = {shot.scale, shot.scale, 1};
    sprite->angle = spin += Spin * Time::Delta;
}

void ProjectileController::Impact(Vector3 point, bool splash) {
    SpellManager::instance->Burst("effects/impact", point);
    if (splash) Object::Create("Splash", &SpellManager::instance->GetObject())->Add<SplashTileController>();
}

void SpellController::PlaySpell(SpellType type) {
    spellType = type;
    const Ref<SkeletonRenderer> drop = GetObject().Add<SkeletonRenderer>(Art::Skeleton("effects/spell-drop"));
    drop->skeleton.SetSkin(std::to_string(int(type)));
    drop->skeleton.Play("drop", false);
}

void SpellController::StartEffect() {
    if (spellType != SpellType::Lightning) return;
    GetObject().Get<SkeletonRenderer>()->skeleton.Play("LV-2", false);
    After(2, [this] { SetActive(false); });
}

Ref<SpellController> SpellManager::DropSpell(SpellType type, Vector3 point) {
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
    const float scale = gridSize == 1 ? 1 : 4;
    return {scale, scale, scale};
}

void SpellManager::ShowEffect(SpellType type, Vector3 point, int gridSize) {
    if (*SpellName(type) == 0) return;
    const float scale = type == SpellType::Rage ? 1 : getEffectScale(gridSize).x;
    Burst(fmt::format("effects/spell-{}", SpellName(type)), point, scale);
}

void SpellManager::Burst(const std::string& rig, Vector3 point, float scale) {
    const Ref<Object> effect = Object::Create("Effect", &GetObject());
    effect->position = point;
    effect->scale = {scale, scale, 1};
    PlayEffect(*effect, rig, "burst");
}

void SpellManager::Clear() {
    GetObject().DestroyChildren();
}
