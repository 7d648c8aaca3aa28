#pragma once

#include "engine/ui/Element.h"
#include "records/TroopCollection.h"

#include <functional>

class NewPetPanel;

/// Getting a pet: the first is free, and each later one costs its price in VUviro. A window that has a panel of its
/// own to welcome a first pet hands it in; without one the ordinary confirmation asks.
class PetPurchaseAction {
public:
    explicit PetPurchaseAction(Ref<NewPetPanel> confirmationWindow = {}) : _confirmationWindow(confirmationWindow) {}

    /// Asks first, and says why when the pet cannot be had. The pet arrives whatever has become of the window that
    /// asked.
    void AttemptPurchasePet(const TroopCollection::ItemData& pet, std::function<void()> onSuccess = {}) const;

private:
    Ref<NewPetPanel> _confirmationWindow;
};
