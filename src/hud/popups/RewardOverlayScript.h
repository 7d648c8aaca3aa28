#pragma once

#include "engine/ui/Button.h"
#include "hud/thumbnails/AssetThumbnail.h"

#include <deque>

/// Congratulates the player on rewards that the mailbox has granted, one for each tap. It is hidden in between.
class RewardOverlayScript : public Component {
public:
    void DisplayRewardOverlay(const std::vector<RewardPtr>& claimed);

private:
    void OnAttach() override;
    void CloseOrNext();

    Child<Label> text{this, "Text"};
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Button> next{this, "Next"};
    std::deque<RewardPtr> rewards;
};
