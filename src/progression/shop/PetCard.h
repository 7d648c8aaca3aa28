#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/shop/SubCategoryItemScript.h"
#include "records/TroopCollection.h"

/// Offers a pet (ShopCard.qml): for nothing to a player who has none, and otherwise for VUviro.
class PetCard : public SubCategoryItemScript {
public:
    void SetSubCategory(const TroopCollection::ItemData& offered);
    void SetPriceIconColor() override;

private:
    bool IsOwned() const;
    void ClickPet();

    const TroopCollection::ItemData* pet = nullptr;

    Child<Button> card{this, ""};
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Label> price{this, "Price"};
};
