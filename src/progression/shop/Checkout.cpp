/*
 * Takes a payment and keeps the shop marked as busy until it is answered. The mark lives in the
 * session's ShopState, so it does not depend on an open window.
 */
#include "progression/shop/Checkout.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "state/ShopState.h"

namespace {

void SetPaying(bool paying) {
    if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->checkoutPaying = paying;
    QHEventManger::Raise<&GameEvents::OnCheckoutChanged>();
}

} // namespace

bool Checkout::IsBusy() {
    return Session::Read<ShopState>().checkoutPaying;
}

void Checkout::Pay(int price, PlayerVUviro::Source source, PlayerVUviro::Item item, PlayerVUviro::Done done,
                   const std::string& actionName, const std::string& actionDetails) {
    SetPaying(true);
    SceneManager::ConsumeResource(
        Common::Resource::RAroz, price, source, item,
        [done](bool paid) {
            // Cleared before done runs, while the event waits until after it, so listeners find
            // the goods already granted. SetPaying would raise the event too early.
            if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->checkoutPaying = false;
            if (!paid) UIManager::ShowAlert("Couldn't buy this right now. Please try again!", 4);
            done(paid);
            QHEventManger::Raise<&GameEvents::OnCheckoutChanged>();
        },
        actionName, actionDetails);
}
