#pragma once

#include "core/windows/WindowScript.h"
#include "hud/rewards/RewardItemScript.h"

/// Presents, one at a time, the rewards that a campaign level has just granted. An avatar item that has been collected
/// is offered for wearing while the next reward shows.
class RewardPopupController : public WindowScript {
private:
    void Start() override;
    void PresentItem();
    void CollectItem();

    Child<Label> titleText{this, "Title"};
    Child<RewardItemScript> rewardThumb{this, "RewardItem"};
    Child<Button> collectButton{this, "Collect"};
    std::vector<RewardPtr> rewardList;
    size_t currentIndex = 0;
};
