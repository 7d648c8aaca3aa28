#pragma once

#include "records/Common.h"

#include <string>

/// What the shop keeps for the signed-in game, as a part of its Session: the next child starts with none of it.
struct ShopState {
    /// The guidance's arrow points at this category's tab.
    Common::ShopCategory HighlightShopCategory = Common::ShopCategory::None;
    /// The guidance's arrow points at the front page's Buildings button whenever the shop opens.
    bool pointAtBuildings = false;
    bool shouldShowHeroShopBadge = false;
    /// "Rewards" or "Buildings", whichever was last chosen. A payment can be reported after the shop has closed.
    std::string currentShop;
    /// A payment is on its way. No answer comes after a logout, so a payment counts only within its sign-in.
    bool checkoutPaying = false;
};
