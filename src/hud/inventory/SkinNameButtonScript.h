#pragma once

#include "engine/ui/Button.h"
#include "hud/thumbnails/AssetThumbnail.h"

/// One line of the reward list. It is locked unless owned, ticked while in use, and selected while on the large tile.
class SkinNameButtonScript : public Button {
public:
    void SetInfo(RewardPtr reward, bool owned);
    void CheckOrUncheck(bool check) { Set("checked", check); }
    bool IsChecked() const { return GetBool("checked"); }
    const RewardPtr& GetButtonReward() const { return rewardInfo; }

private:
    void ShowName();

    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    RewardPtr rewardInfo;
};
