/*
 * Plays the short form of the tutorial in one step: it gives resources, places the avatar and a
 * Taleweaver, opens all buttons and lets the player choose a pet. Execute prepares the base and
 * leaves a listener on the pet window, then finishes. The choice reaches PickPet, which adds and
 * saves the pet, and the answer to that save ends the tutorial.
 */
#include "tutorial/steps/TutorialExperimentStepOneAction.h"

#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/pets/PetSelectionWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"

namespace {

constexpr TutorialUtilities::Cell AvatarPosition{15, 24};
constexpr Vector3 TaleweaverPosition{18, 0, 18};
constexpr int PetCell = 20;

} // namespace

Routine TutorialExperimentStepOneAction::Execute() {
    TutorialUtilities::SetInitialResources(500, 500, 2500, 2500);
    DataBaseManager::UpdateResoures(500, 500, 0);
    DataBaseManager::SendUpdate();
    TutorialUtilities::AddPlayerAvatar(AvatarPosition);
    // The view's destructor sets this back to false.
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) tutorial->AllowSelection = true;
    GameOverlayWindowScript::SetAllButtons(true);
    // A pet chosen in a run that was never finished is chosen again.
    if (auto& pets = SceneState::petProgress(); !pets.empty()) {
        // The pet leaves the scene and the saved data. The test for empty also guards the call to
        // front.
        SceneItems::Live().DestroyPets();
        DataBaseManager::RemovePet(pets.front().id);
    }
    // A run that starts again may already have its Taleweaver, and must not get a second one.
    if (!SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId)) {
        if (const auto hut = SceneItems::Live().AddItem(TutorialUtilities::TaleweaverId, true, true)) {
            // The position is set before the item data is taken, so the saved item has this place.
            hut->SetPosition(TaleweaverPosition);
            DataBaseManager::UpdateItemData(hut->ToItemData());
        }
    }
    // Only the first choice counts; the listener ends with the window, or with this set-up.
    if (const auto window = UIManager::ShowPetSelectionScreen().As<PetSelectionWindowScript>()) {
        window->OnPetSelected.Add(this, [this, window](int petId) {
            if (window) window->OnPetSelected.Remove(this);
            PickPet(petId);
        });
    }
    // The step does not wait for a choice here; the listener carries on from it. The co_await also
    // makes this function a coroutine, as its Routine result needs.
    co_await NextFrame();
}

void TutorialExperimentStepOneAction::PickPet(int petId) {
    const auto pet = SceneItems::Live().AddTroop(petId, "1", PetCell, PetCell, 0);
    // The list in the session is changed by hand, next to the claim that goes to the data base, so
    // both know the pet before the update is sent.
    SceneState::petProgress().push_back({.id = petId});
    DataBaseManager::ClaimPet(petId);
    if (pet) pet->WalkRandom();
    // EndTutorial clears the scene and loads the base again, so it waits for a successful save.
    // After a failed one the tutorial stays open. WhileAlive ties the callback to this action,
    // whose view it uses.
    DataBaseManager::SendUpdate(WhileAlive([this](bool success) {
        if (success && view) view->EndTutorial();
    }));
}
