#pragma once

#include "state/catalogue/TroopCollection.h"

#include <functional>

/// Getting a pet: the first is free, and each later one costs its price in VUviro.
namespace PetPurchaseAction {

/// Asks first, and says why when the pet cannot be had. The pet arrives whatever has become of the window that asked.
void AttemptPurchasePet(const TroopCollection::ItemData& pet, std::function<void()> onSuccess = {});

} // namespace PetPurchaseAction
