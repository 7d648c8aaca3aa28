/*
 * Decides how a request for a pet ends. A player without a pet gets it free after a yes-or-no
 * question, a pet that is not purchasable or costs too much VUviro is refused with an alert, and
 * otherwise a confirmed payment buys it. Both granting paths end in ConfirmNewPet, which writes
 * the records before it announces the pet.
 */
#include "progression/pets/PetPurchaseAction.h"

#include "progression/pets/PetsWindow.h"

#include "api/PlayerVUviro.h"
#include "api/endpoints/Callbacks.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "progression/shop/Checkout.h"
#include "scene/SceneItems.h"
#include "state/DataBaseManager.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

using Pet = TroopCollection::ItemData;

void ConfirmNewPet(const Pet& pet, const Ref<NewPetPanel>& panel) {
    if (panel) panel->Hide();
    // A pet that is already here keeps its one record and its level.
    if (!DataBaseManager::GetPetProgressById(pet.id)) {
        DataBaseManager::GetPetProgress().push_back({.id = pet.id});
        DataBaseManager::UpdatePetProgressNow();
        // The level is filed under the id that GetPetId gives, the one by which PetsWindow looks
        // it up.
        HeroManager::SetHeroLevel(HeroManager::GetPetId(pet.id), 1, true);
    }
    SceneItems::Live().LoadPets();
    UIManager::ShowAlert(fmt::format("Congratulations! You've unlocked  {}!", pet.name), 3);
}

void ReportFailure(const Pet& pet) {
    const std::string& reason = pet.reasonForNotPurchasable;
    AnalyticsController::ReportPetPurchaseFailedEvent(pet.id, pet.name, pet.rarozPrice, EnumName(pet.ResourceCost),
                                                      reason.empty() ? "insufficient_resources" : reason);
}

void RejectPetPurchase(const Pet& pet) {
    ReportFailure(pet);
    const std::string& reason = pet.reasonForNotPurchasable;
    UIManager::ShowAlert(reason.empty() ? "You don't have enough VUviro! Unlock with more VUviro!" : reason, 6);
}

void Purchase(const Pet& pet, const std::function<void()>& onSuccess) {
    const auto paid = [=](bool done) {
        // An unpaid purchase is reported but raises no alert here, and onSuccess is not called.
        if (!done) return ReportFailure(pet);
        ConfirmNewPet(pet, {});
        AnalyticsController::ReportPetPurchaseSucceedEvent(pet.id, pet.name, pet.rarozPrice,
                                                           EnumName(pet.ResourceCost));
        Notify(onSuccess);
    };
    Checkout::Pay(pet.rarozPrice, PlayerVUviro::Source::PetWindow, PlayerVUviro::Item::BuyPet, paid, "Pet Purchase",
                  pet.name);
}

} // namespace

void PetPurchaseAction::AttemptPurchasePet(const Pet& pet, std::function<void()> onSuccess) const {
    // The first pet is free, so this branch comes before the checks on purchasable and price.
    if (!DataBaseManager::HasAPet()) {
        // The pet, the callback and the panel are captured as copies, and `this` is not captured,
        // because the action may be a temporary that is gone before the player answers.
        const auto grant = [=, panel = _confirmationWindow] {
            ConfirmNewPet(pet, panel);
            Notify(onSuccess);
        };
        if (_confirmationWindow) return _confirmationWindow->ShowConfirmWindow(pet, grant);
        UIManager::ShowConfirm("Are you sure you want to unlock this pet?", grant);
    } else if (!pet.purchasable || !PlayerVUviro::HasEnoughVUviro(pet.rarozPrice)) {
        RejectPetPurchase(pet);
    } else {
        UIManager::ShowConfirm("Are you sure you want to purchase this pet?", [=] { Purchase(pet, onSuccess); });
    }
}
