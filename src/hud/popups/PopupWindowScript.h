#pragma once

#include "core/windows/WindowScript.h"

#include <optional>

/// Shows one downloaded picture: a season's announcement, a promotion, or the news that Vevada has become VUviro. Open
/// "SeasonPopupWindow", or call UIManager::ShowGeneralPopupWindow() and go on with `instance`.
class PopupWindowScript : public WindowScript {
public:
    static inline Ref<PopupWindowScript> instance;

    /// A season's start, end or tier picture, by the name that the season gives it.
    void ShowSeasonPopup(const std::string& picture);
    void ShowPromoPopup(const std::string& picture, const std::string& popupType, std::optional<int> daysLeft = {});
    void ShowRArozVevadaConversionPopup(const std::string& picture);
    /// "CLAIM" offers the seasonal avatar, and "STORE" leads to the shop.
    void DisplayButton(std::string_view buttonName);

private:
    void Awake() override;
    void LoadPicture(std::string_view folder, const std::string& name);
    void ShowPicture(bool loaded);
    void Claim(bool equip);
    void HandleOpenStore();

    Child<Image> popupImage{this, "Picture"};
    Child<Object> spinner{this, "Loading"};
    Child<Element> standIn{this, "StandIn"};
    Child<Label> daysLeftText{this, "DaysLeft"};
    Child<Button> mainButton{this, "ClaimAndWear"};
    Child<Button> smallButton{this, "Claim"};
    Child<Button> storeButton{this, "Store"};
    std::string promoPopupType;
};
