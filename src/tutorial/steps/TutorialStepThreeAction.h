#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"

struct TutorialStepThreeFields {
    DialogController::Dialog dialog;
    DialogController::Dialog buildTaleweaverDialog;
    DialogController::Dialog placeWhereYouWantDialog;
    DialogController::Dialog itTakesTimeDialog;
    DialogController::Dialog greatJobDialog;
};

/// The child collects again, buys a Taleweaver in the shop, places it, and reads until it is built. It ends with the
/// guide's praise.
class TutorialStepThreeAction final : public AuthoredStep<TutorialStepThreeAction, TutorialStepThreeFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
    void OnResume() override;

private:
    void OnPlayerSelectItemToBuild(int itemId);
    void OnPlayerBuilt(int itemId);
    void OnAdvanceGameClock();

    int _timesClockAdvance = 0;
    /// Holds the listener of the collections, which ends when the shop is offered.
    std::unique_ptr<Owner> collecting;
};
