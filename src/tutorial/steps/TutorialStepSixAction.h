#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"

struct TutorialStepSixFields {
    DialogController::Dialog firstDialog;
    DialogController::Dialog secondDialog;
    DialogController::Dialog thirdDialog;
    /// Played when the child holds too little Ridiravurev for ten figments.
    DialogController::Dialog mustCollectResources;
};

/// The guide walks up to the avatar; the child collects Ridiravurev while short of it, grows ten figments in the
/// Hatch, answers a question, and is then led to a first challenge. The step ends when the child leaves the result of
/// that battle.
class TutorialStepSixAction final : public AuthoredStep<TutorialStepSixAction, TutorialStepSixFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;
    void OnResume() override;

    /// What ten figments cost.
    static constexpr int RidiravurevForTheFigments = 250;

private:
    Routine ConversationWalk();
    Routine CollectUntilThereIsEnough();
    void GuideToGrowFigments();
    void TrackClickOnHatch();
    void OnQWOpened();
    void GuideToAttack();
    void OnPlayerCompletedBattle();

    /// Locks what the child could press to wander off, until the step lets it go.
    void HoldTheHud();
    void Release(const std::string& control);

    /// Of the current round of collecting: the child has collected Ridiravurev since it began.
    bool _hasEnoughResources = false;
    std::vector<std::string> locked{"Challenge", "Shop",   "Read",      "Friends",      "Rewards",
                                    "Settings",  "Season", "TimeBoost", "Achievements", "VUviro"};
    std::unique_ptr<Owner> hudHeld;
    bool ended = false;
};
