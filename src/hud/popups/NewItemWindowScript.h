#pragma once

#include "core/windows/WindowScript.h"
#include "hud/thumbnails/AssetThumbnail.h"

/// Shows a new avatar item or world for a few seconds, and asks whether to use it now.
class NewItemWindowScript : public WindowScript {
public:
    void SetData(const RewardPtr& reward);

private:
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Label> name{this, "Name"};
    Child<Label> question{this, "Question"};
    Child<Button> yesButton{this, "Yes"};
};

void ShowNewItemWindow(const RewardPtr& reward);
