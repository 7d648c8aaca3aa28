#pragma once

#include "hud/thumbnails/AssetThumbnail.h"

/// A small card with a reward's picture and, when there is more than one, its amount. The mailbox shows one for each
/// reward of a message.
class AssetCard : public Element {
public:
    void Init(const RewardPtr& reward);
    void GrayOut() { SetGrey(true); }

private:
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Label> quantity{this, "Quantity"};
};
