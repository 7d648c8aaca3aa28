#pragma once

#include "records/CatalogueNotification.h"
#include "records/Common.h"

#include <string>
#include <vector>

/// The catalogue of heads, costumes, dances, taunts and powers, and the news that announces new content. Sprites and
/// skeletons are the names of built-in art; an empty name means there is none.
struct AvatarItemsCollection {
    struct ItemData {
        std::string id;
        /// The number within its type.
        int numID = 0;
        std::string name;
        std::string thumb;
        std::string messageBG;
        Common::AvatarItemType itemType = Common::AvatarItemType::Heads;
        std::string description;
        int price = 0;
        Common::Resource costResource = Common::Resource::Gold;

        std::string GetAnaylticsItemType() const;
        std::string GetAnaylticsName() const;
    };

    using Notification = CatalogueNotification;

    std::vector<ItemData> list;
    std::vector<Notification> notifications;

    static Common::AvatarItemType RewardCategoryToAvatarType(Common::RewardType type);
    const ItemData* FindAvatarItem(Common::RewardType type, int id) const;
};
