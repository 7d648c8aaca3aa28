/*
 * Puts an AssetThumbnail and a bonus mark behind the NoticePicture interface, so that callers can
 * draw a notice without knowing the thumbnail.
 */
#pragma once

#include "core/windows/WindowRoles.h"
#include "hud/thumbnails/AssetThumbnail.h"

/// The picture in a toast or a news prompt.
class NoticeThumbnail : public Component, public NoticePicture {
public:
    void DrawReward(RewardPtr reward, bool isBonus) override;
    void DrawNotification(const CatalogueNotification& notification) override;
    void DrawAvatar() override { thumbnail->SetAvatarCurrentSkin(); }

private:
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Object> bonusMark{this, "BonusMark"};
};
