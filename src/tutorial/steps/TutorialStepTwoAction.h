#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"

struct TutorialStepTwoFields {
    DialogController::Dialog dialog;
    DialogController::Dialog getMoreResourcesDialog;
    DialogController::Dialog vuviroDialog;
};

/// The mines appear; the child collects Zodev and Ridiravurev, hears about VUviro, and answers a first question. It
/// ends a moment after the first right answer.
class TutorialStepTwoAction final : public AuthoredStep<TutorialStepTwoAction, TutorialStepTwoFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
    void OnResume() override;

private:
    void OnZodevCollected();
    void OnRidiravurevCollected();
    void HandleEndStep(bool correctAnswer);
    void ShowMineArrows(bool active);

    /// Of this set-up: a later run of the tutorial collects again.
    bool _collectedZodev = false;
    bool _collectedRidiravurev = false;
    /// Holds the listeners of the collection, which end when both are collected.
    std::unique_ptr<Owner> collecting;
    bool ending = false;
};
