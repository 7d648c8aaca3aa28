#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialUtilities.h"

/// What a character of the tutorial plays while it speaks. It stands idle where it lacks the animation.
DialogController::Animate AnimationOf(const Ref<BaseItemScript>& speaker);

struct TutorialStepOneFields {
    /// Between the sweep out over the base and the sweep back in.
    float timeUntilFirstZoomToVuzad = 1;
    DialogController::Dialog dialog;
    TutorialUtilities::Cell vuzadStartingPosition;
    TutorialUtilities::Cell playerAvatarStartingPosition;
};

/// The guide and the player's avatar meet by the hall; the base is shown from above, and the guide greets the
/// player by name. It ends with the greeting.
class TutorialStepOneAction final : public AuthoredStep<TutorialStepOneAction, TutorialStepOneFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
};
