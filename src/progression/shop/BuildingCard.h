#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/boost/TimeValue.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/shop/SubCategoryItemScript.h"
#include "records/ItemsCollection.h"

/// Offers a building (ShopCard.qml), or says which level of the Vizidu Vuzi would allow it. A tap starts the placing;
/// nothing is paid until the player confirms the place.
class BuildingCard : public SubCategoryItemScript {
public:
    /// The hub's card destroys itself when no hub can be built.
    void SetSubCategory(const ItemsCollection::ItemData& building);
    void SetPriceIconColor() override;

private:
    void Awake() override;
    void SetLimitInfo();
    void FollowGuidance();
    void ClickBuilding();
    void ClickInfo();

    const ItemsCollection::ItemData* fullItemData = nullptr;
    /// Why a higher level of the Vizidu Vuzi is needed, when one is.
    std::optional<std::string> gate;

    Child<Button> card{this, ""};
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<Label> price{this, "Price"};
    Child<Label> amount{this, "Amount"};
    Child<TimeValue> buildTime{this, "BuildTime"};
    Child<Button> infoButton{this, "About"};
    Child<Object> arrow{this, "Arrow"};
};
