#include "progression/shop/Checkout.h"

#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"

void Checkout::Pay(int price, PlayerVUviro::Source source, PlayerVUviro::Item item, PlayerVUviro::Done done,
                   const std::string& actionName, const std::string& actionDetails) {
    payingIn = SignInPeriod::Current();
    OnChanged.Raise();
    SceneManager::ConsumeResource(
        Common::Resource::RAroz, price, source, item,
        [done](bool paid) {
            payingIn.reset();
            if (!paid) UIManager::ShowAlert("Couldn't buy this right now. Please try again!", 4);
            done(paid);
            OnChanged.Raise();
        },
        actionName, actionDetails);
}
