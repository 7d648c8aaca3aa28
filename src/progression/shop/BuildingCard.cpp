/*
 * Fills a shop card from a building's first level and turns a tap into placing it. SetSubCategory
 * stores the building, then sets its price, any guidance and its limit. SetLimitInfo compares the
 * number built with the number allowed and may leave a reason in gate; ClickBuilding shows that
 * reason instead of starting to place. Stocks, counts and guidance are read from the session at
 * the time of each call, so the card shows them as they were then.
 */
#include "progression/shop/BuildingCard.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "hud/HudState.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/info/InfoWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/prices/Currency.h"
#include "progression/shop/ShopWindowScript.h"
#include "scene/SceneItems.h"
#include "state/SceneState.h"

namespace {

/// A list that ends early holds its last amount for the levels beyond.
int MaxAtLevel(const std::vector<int>& amounts, int townHallLvl) {
    // Also keeps the clamp below valid, as it needs an upper bound of at least 1. For amounts of
    // 1, 2, 2, level 5 uses the third entry and gives 2, while level 0 uses the first and gives 1.
    if (amounts.empty()) return 0;
    return std::max(0, amounts[std::size_t(std::clamp(townHallLvl, 1, int(amounts.size())) - 1)]);
}

} // namespace

void BuildingCard::Awake() {
    card->OnClick.Add(this, &BuildingCard::ClickBuilding);
    infoButton->OnClick.Add(this, &BuildingCard::ClickInfo);
}

void BuildingCard::SetSubCategory(const ItemsCollection::ItemData& building) {
    // Just the address is kept, so the building's record must outlive the card.
    fullItemData = &building;
    card->Rename(building.name);
    card->SetText(ToUpper(building.name));
    thumbnail->SetBuildingSkin(building);
    buildTime->SetValueByMinutes(building.GetLevel(1).buildPoints);
    SetPriceIconColor();
    FollowGuidance();
    // Last, because it may destroy the card.
    SetLimitInfo();
}

void BuildingCard::SetPriceIconColor() {
    const auto& level = fullItemData->GetLevel(1);
    price->SetText(FormatN0(level.buildCost));
    price->Set("icon", CurrencyIcon(level.costResource));
    // A cost in anything but elixir is measured against the gold in storage.
    const int stock = level.costResource == Common::Resource::Elixir
                          ? Session::Read<SceneState>().numberOfElixirInStorage
                          : Session::Read<SceneState>().numberOfGoldInStorage;
    // A cost of 500 with 320 in stock shows 180; an empty text means that nothing is lacking.
    card->Set("lacking", level.buildCost > stock ? FormatN0(level.buildCost - stock) : "");
}

void BuildingCard::SetLimitInfo() {
    const int allowed = MaxAtLevel(fullItemData->maxAmountPerTownhallLvl, Session::Read<SceneState>().townHallLvl);
    const int built = Session::Read<SceneState>().GetCurrentBuildingAmount(fullItemData->id);
    amount->SetText(fmt::format("{} / {}", built, allowed));
    amount->SetActive(allowed > 0);
    infoButton->SetActive(allowed > 0);
    buildTime->SetActive(built < allowed);
    // Past this point no more can be built at this level; before it, gate stays empty and the card
    // is open.
    if (built < allowed) return;

    if (fullItemData->keyBuildingType == Common::KeyBuildingType::Hub) return Destroy();
    if (allowed == 0) {
        thumbnail->GrayOutAsset();
        gate = fmt::format("Unlock this at Vizidu Vuzi Level {}!", fullItemData->GetLevel(1).townHallRequired);
    } else if (const int next = fullItemData->GetNextVCLvlToBuild(built); next > 0) {
        gate = fmt::format("Upgrade your Vizidu Vuzi to Lvl {} to build more!", next);
    }
    card->Set("locked", gate.has_value());
    card->Set("note", gate.value_or("You have built them all!"));
}

void BuildingCard::FollowGuidance() {
    const int wanted = Session::Read<HudState>().restrictedItem;
    // Zero or less means no guidance, and all cards keep their place and stay tappable.
    if (wanted <= 0) return;
    const bool isWanted = wanted == fullItemData->id;
    arrow->SetActive(isWanted);
    card->SetInteractable(isWanted);
    if (isWanted) GetObject().SetSiblingIndex(0);
}

void BuildingCard::ClickBuilding() {
    ShopWindowScript::Track("ClickItem:" + card->Text());
    if (gate) return HelpfulErrorWindowScript::ShowNeedUpgradeViziduVuzi(gate);
    if (const auto news = UIManager::Find("NotificationWindow")) news->Close();

    // On a refusal the shop stays open and the attempt is reported as not bought.
    if (!SceneItems::Live().AttemptAddItem(fullItemData->id, false)) {
        Log::Info("Can't add Item");
        const auto& level = fullItemData->GetLevel(1);
        return ShopWindowScript::ReportItem(std::to_string(fullItemData->id), "Building", false, level.buildCost,
                                            level.costResource);
    }
    QHEventManger::Raise<&GameEvents::OnPlayerPlacingBuilding>(fullItemData->id);
    GameOverlayWindowScript::HideShopArrow();
    // Closed last, since the card itself belongs to the shop.
    if (const auto shop = GetObject().GetInParents<ShopWindowScript>()) shop->Close();
}

void BuildingCard::ClickInfo() {
    SceneItems::Live().DeselectSelected();
    if (const auto info = UIManager::Open<InfoWindowScript>("InfoWindow")) info->RenderShopInfo(*fullItemData);
}
