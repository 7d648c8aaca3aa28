/*
 * Shows the damage that an item takes, its fall, and its fading from view. ShowHit draws from
 * healthPoints as it finds it and does not lower it. DestroyItem ends the item's part in the base
 * once only, with isDestroyed as the guard that also silences later hits. The fade is separate and
 * has to be started by a caller.
 */
#include "scene/items/BaseItemScript.h"

#include "core/media/SoundManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/world/Renderers.h"
#include "scene/camera/CameraManager.h"
#include "scene/drawing/Effects.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/BaseItemEnergyBarUIScript.h"
#include "scene/overlays/UIScript.h"

namespace {

constexpr int MostSpurts = 4;

} // namespace

void BaseItemScript::ShowHit(float damage) {
    if (isDestroyed) return;
    PlayRandomDamageSpurt();
    UI->ShowEnergyBarUI(true);
    const float full = GetFullHP();
    if (!UI->energyBarUIInstance) return;
    // With 30 of 120 points left the bar stands at 0.25. A record without hit points would divide
    // by zero, so it shows an empty bar.
    UI->energyBarUIInstance->SetProgress(full > 0 ? healthPoints / full : 0);
    UI->energyBarUIInstance->FlashDamage(damage);
}

void BaseItemScript::PlayRandomDamageSpurt() {
    if (!damageSpurtContainer) damageSpurtContainer = Object::Create("DamageSpurts", &GetObject());
    // Children are in order of creation, so the front one is the oldest. It goes before the new
    // one is made, which keeps the count at four.
    if (damageSpurtContainer->ChildCount() >= MostSpurts) damageSpurtContainer->Children().front()->Destroy();
    const Ref<Object> spurt = Object::Create("Spurt", damageSpurtContainer);
    // The offset is in screen terms. One unit across becomes 0.7 along x and -0.7 along z, a
    // length of about 0.99, so the spread keeps its width.
    const Vector3 onScreen = GetRandomSpurtLocation();
    // Up the screen is up in the world; across it runs along the ground, between x and z.
    spurt->position = ArtOrigin() + Vector3{onScreen.x * 0.7f, onScreen.y, -onScreen.x * 0.7f};
    PlayEffect(*spurt, Random::Pick(damageSpurtOptions), "burst");
}

Vector3 BaseItemScript::GetRandomSpurtLocation() const {
    const auto between = [](float low, float high) { return low + (high - low) * Random::Value(); };
    switch (GridSize()) {
    case 1: return {between(-0.3f, 0.3f), between(-0.2f, 1.1f), 0};
    case 2: return {between(-2, 2), between(-1.3f, 2.5f), 0};
    default: return {between(-2, 2), between(-1, 3), 0};
    }
}

void BaseItemScript::DeleteAllSpurts() {
    if (damageSpurtContainer) damageSpurtContainer->DestroyChildren();
}

void BaseItemScript::DestroyItem(bool inAttack) {
    if (isDestroyed) return;
    healthPoints = 0;
    Walker->CancelWalk();
    SetState(Common::State::DESTROYED);
    isDestroyed = true;
    UI->ShowEnergyBarUI(false);
    DeleteAllSpurts();
    if (GroundManager::instance) GroundManager::instance->UpdateBaseItemNodes(this, GroundManager::Action::REMOVE);
    if (!inAttack) return;
    // A wall goes this way with the units, so its fall does not shake the camera.
    if (isTroop || Is(Common::KeyBuildingType::Wall)) {
        const std::string& defeated = fullTroopData->troopSounds.Defeated;
        if (!defeated.empty()) SoundManager::PlaySFX(defeated, false, 0.06f, defeated);
    } else {
        CameraManager::ShakeCamera();
        const std::string& destroyed = fullItemData->buildingSounds.Destroyed;
        if (!destroyed.empty()) SoundManager::PlaySFX(destroyed, false, 0.1f, destroyed);
    }
    // Raised last, so that listeners find the item already in its destroyed state and its cells
    // given up.
    OnItemDestroy.Raise(this);
}

Routine BaseItemScript::FadeOut(float startDelay, float timeToFade, std::function<void()> callback) {
    co_await WaitSeconds(startDelay);
    // After 0.5 of 2 seconds the alpha is 0.75. The clamp stops a long last frame from taking it
    // below 0. A timeToFade of 0 skips the loop, and with it the division, and goes straight to
    // the callback.
    for (float t = 0; t < timeToFade;) {
        t += Time::Delta;
        const float faded = std::clamp(t / timeToFade, 0.f, 1.f);
        // The avatar's figure, or a creature's: everything drawn of the item.
        for (const auto& renderer : GetObject().GetAllInChildren<WorldRenderer>())
            if (renderer) renderer->tint = {1, 1, 1, 1 - faded};
        co_await NextFrame();
    }
    if (callback) callback();
}

void BaseItemScript::DoFadeOut(float startDelay, float timeToFade, std::function<void()> callback) {
    StartRoutine(FadeOut(startDelay, timeToFade, std::move(callback)));
}
