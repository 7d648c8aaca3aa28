#pragma once

#include "api/Player.h"
#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "records/Common.h"

/// The shop. Its front page leads to the buildings, which cost Zodev or Ridiravurev, and to the heroes, rewards and
/// pets, which cost VUviro. The window only lays out pages, tabs and cards; each card carries its own purchase. The
/// page of rewards is in ShopRewardsPage.cpp.
class ShopWindowScript : public WindowScript {
public:
    static inline Ref<ShopWindowScript> instance;

    /// None is the front page; the other two are Buildings and Treasures.
    void ShowPage(Common::ShopCategory category);
    /// Fills the page of buildings.
    void RenderSubCategories(Common::ShopCategory category);
    void UpdatePrices();
    void ShowBuildingsArrow(bool active) { buildingArrow->SetActive(active); }

    /// Something has been bought: a shop that is open on its rewards shows them anew, scrolled as they were.
    static void ShowPurchase();
    static void Track(const std::string& key);
    static void ReportItem(const std::string& itemId, const std::string& itemType, bool wasBought, int cost,
                           Common::Resource currency);

private:
    using Offers = std::optional<Player::PlayerShopRewards>;

    void Awake() override;
    void WireButtons();
    void DressFrontPage();
    void ChooseShop(const std::string& shop);
    void ShowBuildingCategories();
    void ClickBuildingTab(Common::ShopCategory category);
    void OpenTab(Common::ShopCategory category);
    void ClearItemsList();

    void RenderRewardCategory(Common::ShopCategory category);
    void RenderOffers(const Player::PlayerShopRewards& offers);
    void RenderPets();
    Offers& OffersOf(Common::ShopCategory category);
    void LoadOffers(Common::ShopCategory category);
    void AwaitOffers();
    void ShowHeroBadgeIfNeeded();

    /// The tab on show on the page of rewards.
    Common::ShopCategory currentCategory = Common::ShopCategory::None;
    Offers currentRewards;
    Offers currentHeroRewards;
    RoutineHandle awaitingOffers;

    Child<Label> title{this, "Title"};
    Child<Button> backButton{this, "Back"};
    Child<Object> mainPage{this, "MainPage"};
    Child<Object> buildingArrow{this, "ShopBuildings/Arrow"};
    Child<Object> treasuresBadge{this, "ShopRewards/New"};

    Child<Object> buildingsPage{this, "BuildingsPage"};
    Child<ProgressPanelScript> zodev{this, "ShopZodev"};
    Child<ProgressPanelScript> ridiravurev{this, "ShopRidiravurev"};
    Child<ScrollView> buildingsList{this, "BuildingsList"};

    Child<Element> treasuresPage{this, "TreasuresPage"};
    Child<Object> heroesBadge{this, "HeroesTab/New"};
    Child<Label> numRAroz{this, "ShopVUviro"};
    Child<ScrollView> upperShelf{this, "UpperShelf"};
    Child<ScrollView> lowerShelf{this, "LowerShelf"};
    Child<Object> paying{this, "Paying"};
};
