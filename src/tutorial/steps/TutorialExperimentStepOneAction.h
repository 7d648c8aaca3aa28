#pragma once

#include "tutorial/TutorialSettings.h"

struct TutorialExperimentStepOneFields {};

/// In place of the scripted tutorial: starting resources, a Taleweaver, every button, and a first pet. The tutorial
/// ends once the pet is saved.
class TutorialExperimentStepOneAction final
    : public AuthoredStep<TutorialExperimentStepOneAction, TutorialExperimentStepOneFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;

private:
    void PickPet(int petId);
};
