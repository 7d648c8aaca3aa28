/*
 * Holds the plain data of one page: its wording, its button's action, and the art, avatar or troop
 * skin shown with it.
 */
#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"

#include <string>

/// One page of the news prompt.
struct CatalogueNotification {
    std::string title;
    std::string desc;
    std::string btnString;
    std::string thumb;
    std::string SkeletonData;
    Vector3 SkeletonScale{};
    Vector3 SkeletonPos{};
    std::string Skin;
    // Close is 9, as the enumeration counts from 1; a zero would match no action.
    Common::NotificationActions action = Common::NotificationActions::Close;
    bool DisplayAvatar = false;
    std::string AvatarBody;
    std::string AvatarHead;
    bool DisplayTroopSkin = false;
    std::string skinId;
    bool isSeason = false;
};
