#include "scene/items/BaseItemScript.h"

#include "core/media/SoundManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/BaseItemEnergyBarUIScript.h"
#include "scene/overlays/UIScript.h"

void BaseItemScript::ShowHit(float damage) {
    if (isDestroyed) return;
    UI->ShowEnergyBarUI(true);
    const float full = GetFullHP();
    if (!UI->energyBarUIInstance) return;
    UI->energyBarUIInstance->SetProgress(full > 0 ? healthPoints / full : 0);
    UI->energyBarUIInstance->FlashDamage(damage);
}

void BaseItemScript::DestroyItem(bool inAttack) {
    if (isDestroyed) return;
    healthPoints = 0;
    Walker->CancelWalk();
    SetState(Common::State::DESTROYED);
    isDestroyed = true;
    UI->ShowEnergyBarUI(false);
    if (GroundManager::instance) GroundManager::instance->UpdateBaseItemNodes(this, GroundManager::Action::REMOVE);
    if (!inAttack) return;
    if (isTroop || Is(Common::KeyBuildingType::Wall)) {
        const std::string& defeated = fullTroopData->troopSounds.Defeated;
        if (!defeated.empty()) SoundManager::PlaySFX(defeated, false, 0.06f, defeated);
    } else {
        CameraManager::ShakeCamera();
        const std::string& destroyed = fullItemData->buildingSounds.Destroyed;
        if (!destroyed.empty()) SoundManager::PlaySFX(destroyed, false, 0.1f, destroyed);
    }
    OnItemDestroy.Raise(this);
}
