#pragma once

#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"

class RewardsMenuWindowScript;

struct TutorialStepSevenFields {
    DialogController::Dialog rewardsDialog;
    DialogController::Dialog endTutorialDialog;
};

/// After the first battle the guide shows the inventory, where the reward won is put on; the guide says goodbye and the
/// tutorial ends. Closing the inventory without putting anything on ends it too.
class TutorialStepSevenAction final : public AuthoredStep<TutorialStepSevenAction, TutorialStepSevenFields> {
public:
    using AuthoredStep::AuthoredStep;
    Routine Execute() override;

    /// The guide's own head, which the battle gives.
    static constexpr int RewardToEquip = 25;

private:
    void OnRewardsOpened(const Ref<RewardsMenuWindowScript>& menu);

    bool _rewardMenuWasClosed = false;
    /// What listens to the inventory that the step opened, and ends when it closes.
    std::unique_ptr<Owner> inventory;
};
