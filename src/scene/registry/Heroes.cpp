// The pets that wander about the base, and the glow of the hero hub.

#include "core/Session.h"
#include "scene/SceneItems.h"

#include "scene/SceneManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"

namespace {

void AddPet(int heroId, const std::string& skin) {
    SceneItems::Live().DestroyPetUnit(heroId);
    const int troopId = HeroManager::DecodePetId(heroId);
    const auto pet = SceneItems::Live().AddTroop(troopId, skin);
    if (!pet) return;
    // It sets out from the hall, where the player is looking, and not from the far corner of the grid.
    if (const auto hall = SceneItems::Live().GetViziduVuzi()) pet->SetPosition(hall->GetRandomFrontCellPosition());
    pet->WalkRandom();
    SceneItems::Live().petInstances.Set(troopId, pet);
}

} // namespace

void SceneItems::LoadPets() {
    DestroyPets();
    HeroManager::GetPets(SceneManager::instance->WhileAlive([](const std::vector<HeroLevelPtr>& pets) {
        if (Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL) return;
        for (const HeroLevelPtr& pet : pets)
            AddPet(pet->heroId, HeroManager::GetCurrentEvolution(pet->heroId, pet->lvl));
    }));
}

void SceneItems::DestroyPets() {
    for (const Item& pet : petInstances.Values()) SceneManager::RemoveItem(pet);
}

void SceneItems::DestroyPetUnit(int heroID) {
    SceneManager::RemoveItem(petInstances.Get(HeroManager::DecodePetId(heroID)));
}

void SceneItems::ReloadPetUnit(int heroID) {
    if (petInstances.Contains(HeroManager::DecodePetId(heroID))) AddPet(heroID, "default");
}

void SceneItems::SetHeroHubGlow(bool active) {
    heroGlow = active;
    Log::Info("notif setting hero glow:{}", active ? "True" : "False");
    RefreshHeroHubGlow();
}

void SceneItems::RefreshHeroHubGlow() {
    if (heroHub) heroHub->SpineRenderer->SetAnimation(heroGlow ? "noti idle" : "idle", true, 1);
}
