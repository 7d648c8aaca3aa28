// The shop's heroes, rewards and pets.

#include "progression/shop/ShopWindowScript.h"

#include "core/Session.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "hud/gates/FeatureGate.h"
#include "progression/pets/PetUtilities.h"
#include "progression/shop/Checkout.h"
#include "progression/shop/PetCard.h"
#include "progression/shop/RewardCard.h"
#include "state/DataBaseManager.h"
#include "state/ShopState.h"
#include "state/catalogue/Items.h"

using Common::ShopCategory;

namespace {

constexpr int SaleExperiment = 3;
constexpr int SaleGroup = 1;
constexpr float SecondsToWaitForOffers = 8;

/// Each reward on sale takes the place of one of the last bonus offers.
std::vector<RewardPtr> WithSales(std::vector<RewardPtr> bonus, const std::vector<RewardPtr>& sales) {
    // The smaller size is taken off because sizes are unsigned and would wrap round below zero.
    // Five bonus offers and two sales leave the first three offers, then the two sales; one offer
    // and two sales leave just the sales.
    bonus.resize(bonus.size() - std::min(bonus.size(), sales.size()));
    bonus.insert(bonus.end(), sales.begin(), sales.end());
    return bonus;
}

void Fill(ScrollView& shelf, const std::vector<RewardPtr>& rewards) {
    for (const auto& reward : rewards) {
        // Paying a negative price would hand out VUviro.
        if (reward->price >= 0)
            Templates::Create<RewardCard>("ShopRewardCard", &shelf.GetObject())->SetSubCategory(reward);
    }
}

} // namespace

void ShopWindowScript::RenderRewardCategory(ShopCategory category) {
    // AwaitOffers and RenderOffers read the tab from this field, so it is set before either runs.
    currentCategory = category;
    ClearItemsList();
    OpenTab(category);
    // A timer left from an earlier wait would otherwise run out later and put "nothing" over the
    // cards drawn now.
    awaitingOffers.Stop();
    if (category == ShopCategory::Pets)
        RenderPets();
    else if (const Offers& offers = OffersOf(category))
        RenderOffers(*offers);
    else
        AwaitOffers();
    // Runs after the cards are made, so that new ones get their price colours too.
    UpdatePrices();
}

void ShopWindowScript::RenderOffers(const Player::PlayerShopRewards& offers) {
    if (currentCategory == ShopCategory::Heroes) {
        FeatureGate::SetHeroShopNotifIfNeeded(true);
        // The flag is cleared before ShowHeroBadgeIfNeeded reads it back, so opening the heroes
        // takes both badges away.
        if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->shouldShowHeroShopBadge = false;
        ShowHeroBadgeIfNeeded();
    }
    const bool seesSales = Player::GetExperimentGroup(SaleExperiment) == SaleGroup;
    const auto upper = seesSales ? WithSales(offers.bonusRewards, offers.saleRewards) : offers.bonusRewards;
    treasuresPage->Set("showing", std::string(upper.empty() && offers.standardRewards.empty() ? "nothing" : "offers"));
    Fill(*upperShelf, upper);
    Fill(*lowerShelf, offers.standardRewards);
}

void ShopWindowScript::RenderPets() {
    treasuresPage->Set("showing", std::string("pets"));
    // Until the player has a pet, just the initial ones are on offer; after that, all of them.
    for (const auto* pet : Items::GetPetTroops()) {
        if (DataBaseManager::HasAPet() || PetUtilities::IsInitialPet(pet->id))
            Templates::Create<PetCard>("ShopCard", &upperShelf->GetObject())->SetSubCategory(*pet);
    }
}

// Hands out the stored optional itself, so that LoadOffers can write through it. It is empty until
// a first reply has come.
ShopWindowScript::Offers& ShopWindowScript::OffersOf(ShopCategory category) {
    return category == ShopCategory::Heroes ? currentHeroRewards : currentRewards;
}

void ShopWindowScript::LoadOffers(ShopCategory category) {
    const auto fetch = category == ShopCategory::Heroes ? Player::GetHeroShopRewards : Player::GetShopRewards;
    fetch(WhileAlive([this, category](const Player::PlayerShopRewards& offers) {
        // Fresher offers do not replace the cards under the player's finger.
        const bool awaited = currentCategory == category && !OffersOf(category);
        // Stored after `awaited` is worked out, because the store ends the wait. When two requests
        // for a tab are on their way, the first reply draws the cards and the second is just kept
        // for the next drawing. A reply for a tab that is not open is also just kept.
        OffersOf(category) = offers;
        if (awaited) RenderRewardCategory(category);
    }));
}

void ShopWindowScript::AwaitOffers() {
    // A request that fails does not call back.
    treasuresPage->Set("showing", std::string("waiting"));
    // The timer is set before the request goes out, so that drawing the reply finds it and stops
    // it. A reply after the 8 seconds is still drawn if the tab is open.
    awaitingOffers = After(SecondsToWaitForOffers, [this] { treasuresPage->Set("showing", std::string("nothing")); });
    LoadOffers(currentCategory);
}

void ShopWindowScript::UpdatePrices() {
    numRAroz->SetText(FormatN0(PlayerVUviro::GetNumOfVUviro()));
    paying->SetActive(Checkout::IsBusy());
    for (const auto& card : treasuresPage->GetObject().GetAllInChildren<SubCategoryItemScript>())
        card->SetPriceIconColor();
}

void ShopWindowScript::ShowPurchase() {
    if (!instance || instance->currentCategory == ShopCategory::None) return;
    // Both positions are read first, because drawing the tab again empties the shelves and scrolls
    // them back to 0.
    const float upper = instance->upperShelf->Position();
    const float lower = instance->lowerShelf->Position();
    instance->RenderRewardCategory(instance->currentCategory);
    instance->upperShelf->SetPosition(upper);
    instance->lowerShelf->SetPosition(lower);
}

void ShopWindowScript::ShowHeroBadgeIfNeeded() {
    const bool badge = Session::Read<ShopState>().shouldShowHeroShopBadge;
    treasuresBadge->SetActive(badge);
    heroesBadge->SetActive(badge);
}
