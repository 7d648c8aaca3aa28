#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialUtilities.h"

struct TutorialStepFourFields {
    DialogController::Dialog choosePetDialog;
    /// May name the pet: "%@PETNAME".
    DialogController::Dialog petChosenDialog;
};

/// The child chooses a first pet, which joins the avatar in battle, and opens and closes the book of goals. Then the
/// guide walks off the base and fades away, and the avatar goes to the hall.
class TutorialStepFourAction final : public AuthoredStep<TutorialStepFourAction, TutorialStepFourFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
    /// A pet chosen before the game was closed is taken back, and offered again.
    void OnResume() override;

private:
    void PickPet(int petId);
    Routine PetRoutine(Ref<BaseItemScript> pet);
    /// Once the camera is on the pet and the pet is saved, or its save has failed. The pet walks off afterwards.
    Routine TalkAboutThePet(Ref<BaseItemScript> pet, std::string name, std::shared_ptr<bool> saved);
    void GuideToAchievementsLog();
    void OnOpenAchievements();
    void OnCloseAchievements();
    void OnPetChosenDialogEnd();
    void OnVuzadDisappear();

    static constexpr TutorialUtilities::Cell _vuzadStartPosition{25, 22};
    static constexpr TutorialUtilities::Cell _playerStartPosition{22, 25};
    Ref<BaseItemScript> _playersPet;
};
