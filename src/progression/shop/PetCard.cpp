/*
 * Shows a pet as owned, free to unlock or for sale, and starts its purchase on a tap. Ownership is
 * asked anew at each refresh and each tap, so a pet gained meanwhile is not offered again.
 */
#include "progression/shop/PetCard.h"

#include "api/PlayerVUviro.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "progression/pets/PetPurchaseAction.h"
#include "progression/shop/ShopWindowScript.h"
#include "state/DataBaseManager.h"
#include "state/heroes/HeroManager.h"

void PetCard::SetSubCategory(const TroopCollection::ItemData& offered) {
    pet = &offered;
    card->Rename(pet->name);
    card->SetText(ToUpper(pet->name));
    card->Set("about", pet->description);
    card->OnClick.Add(this, &PetCard::ClickPet);
    thumbnail->SetTroopSkin(*pet, "1");
    SetPriceIconColor();
}

bool PetCard::IsOwned() const {
    // Either source is enough: the pet among the heroes, or progress saved for it.
    return HeroManager::HasPet(pet->id) || DataBaseManager::GetPetProgressById(pet->id);
}

void PetCard::SetPriceIconColor() {
    const auto show = [this](const std::string& text, const std::string& icon, int lacking) {
        price->SetText(text);
        price->Set("icon", icon);
        card->Set("lacking", lacking > 0 ? FormatN0(lacking) : "");
    };
    card->Set("owned", IsOwned());
    if (IsOwned()) return show("OWNED", "check", 0);
    // A first pet is free, so neither its price nor its purchasable flag is looked at.
    if (!DataBaseManager::HasAPet()) return show("UNLOCK", "", 0);
    // A price of 500 with a balance of 350 shows 150 lacking; a balance that covers it gives zero
    // or less, and the text stays empty.
    show(FormatN0(pet->rarozPrice), "vuviro", pet->rarozPrice - PlayerVUviro::GetNumOfVUviro());
    card->Set("locked", !pet->purchasable);
    if (!pet->purchasable) card->Set("note", pet->reasonForNotPurchasable);
}

void PetCard::ClickPet() {
    ShopWindowScript::Track("ClickItem:" + card->Text());
    if (!IsOwned()) PetPurchaseAction().AttemptPurchasePet(*pet, ShopWindowScript::ShowPurchase);
}
