/*
 * Passes rewards and notifications on to an AssetThumbnail, choosing the avatar first, then a
 * skeleton, then a plain picture.
 */
#include "hud/thumbnails/NoticeThumbnail.h"

#include "engine/world/Art.h"

void NoticeThumbnail::DrawReward(RewardPtr reward, bool isBonus) {
    thumbnail->SetInfoFromReward(reward);
    bonusMark->SetActive(isBonus);
}

void NoticeThumbnail::DrawNotification(const CatalogueNotification& notification) {
    if (notification.DisplayAvatar) {
        thumbnail->SetAvatarCurrentSkin();
        // Comes after the current skin, so an empty head or body keeps the player's own part.
        if (!notification.AvatarHead.empty()) thumbnail->AvatarThumbnail->ChangeAvatar(notification.AvatarHead, {});
        if (!notification.AvatarBody.empty()) thumbnail->AvatarThumbnail->ChangeAvatar({}, notification.AvatarBody);
    } else if (!notification.SkeletonData.empty()) {
        thumbnail->SetSkeleton(Art::Skeleton(notification.SkeletonData));
        thumbnail->ChangeSkinByName(notification.Skin);
    } else {
        thumbnail->SetImage(Art::Picture(notification.thumb));
    }
}
