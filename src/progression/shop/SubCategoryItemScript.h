#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

/// One card of the shop: something to have, its price, and what a tap on it does. BuildingCard, PetCard and RewardCard
/// are the kinds.
class SubCategoryItemScript : public Component {
public:
    /// Shows the price against what the player has now.
    virtual void SetPriceIconColor() = 0;
};
