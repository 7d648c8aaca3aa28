/*
 * Runs the shop window's pages and tabs, and fills the list of buildings. ShowPage switches
 * between the front page, the buildings and the rewards, emptying every list and forgetting the
 * open tab of rewards. RenderSubCategories or RenderRewardCategory then fills one tab, and both
 * mark it through OpenTab. The page has to come first, since ShowPage also resets the title and
 * the back button that RenderSubCategories sets. ChooseShop keeps the name of the shop entered,
 * which ReportItem later sends along with an item.
 */
#include "progression/shop/ShopWindowScript.h"

#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "hud/HudState.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/shop/BuildingCard.h"
#include "progression/shop/Checkout.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/ShopState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsDispatcher.h"

using Common::BuildingType;
using Common::ShopCategory;

namespace {

/// In this step of the tutorial the player buys from the army's buildings.
constexpr int TutorialArmyStep = 5;

// One row of the table that drives the tabs. A building type of None marks a tab of the rewards
// page, and decides which handler a click goes to.
struct Tab {
    ShopCategory category;
    std::string_view name;
    BuildingType buildingType = BuildingType::None;
};

constexpr Tab Tabs[] = {
    {ShopCategory::Resources, "Resources", BuildingType::Resources},
    {ShopCategory::Army, "Army", BuildingType::Army},
    {ShopCategory::Defenses, "Defenses", BuildingType::Defenses},
    {ShopCategory::Heroes, "Heroes"},
    {ShopCategory::Treasures, "Rewards"},
    {ShopCategory::Pets, "Pets"},
};

// The name gives the object to look up: "Army" leads to "ArmyTab", and the Treasures category,
// named "Rewards", to "RewardsTab". Renaming a row therefore needs the same change in the window's
// layout, and changes the key that is tracked.
Ref<Button> ButtonOf(const Tab& tab, const Object& window) {
    return window.Require(fmt::format("{}Tab", tab.name)).GetOrAdd<Button>();
}

BuildingType GetBuildingTypeFromShopCategory(ShopCategory category) {
    // Decorations have no tab, and show only as the HUD's preset.
    if (category == ShopCategory::Decorations) return BuildingType::Decorations;
    // Heroes, Treasures and Pets are found here but carry None; a category without a row gives
    // None as well. RenderSubCategories takes None as a sign to leave the page alone.
    const auto* tab = std::ranges::find(Tabs, category, &Tab::category);
    return tab == std::end(Tabs) ? BuildingType::None : tab->buildingType;
}

void ShowStock(ProgressPanelScript& bar, int stock, int capacity) {
    bar.SetMaxValue(float(capacity));
    bar.SetValue(float(stock));
}

} // namespace

void ShopWindowScript::Awake() {
    WireButtons();
    DressFrontPage();
    QHEventManger::Listen<&GameEvents::OnVUviroBalance>(this, &ShopWindowScript::UpdatePrices);
    QHEventManger::Listen<&GameEvents::OnCheckoutChanged>(this, &ShopWindowScript::UpdatePrices);

    if (GameOverlayWindowScript::instance) {
        // Asked for ahead of need. No tab of rewards is open yet, so a reply is just stored,
        // unless the player has reached its tab and is waiting by then.
        LoadOffers(ShopCategory::Treasures);
        LoadOffers(ShopCategory::Heroes);
        const ShopCategory preset = Session::Read<HudState>().presetCategory;
        // No preset opens the front page, and any preset the page of buildings. With Army preset,
        // the buildings page is shown here and the next line fills it with the army's tab.
        ShowPage(preset == ShopCategory::None ? preset : ShopCategory::Buildings);
        if (preset != ShopCategory::None) RenderSubCategories(preset);
        ShowHeroBadgeIfNeeded();
    }
    instance = this;
    if (Session::Read<ShopState>().pointAtBuildings) ShowBuildingsArrow(true);
    QHEventManger::Raise<&GameEvents::OnShopOpen>();
    if (SceneItems::Live().selectedItem) SceneItems::Live().DeselectSelected();
}

void ShopWindowScript::WireButtons() {
    Object& window = GetObject();
    backButton->OnClick.Add(this, [this] { ShowPage(ShopCategory::None); });
    window.Require("ShopBuildings").GetOrAdd<Button>()->OnClick.Add(this, &ShopWindowScript::ShowBuildingCategories);
    window.Require("ShopRewards").GetOrAdd<Button>()->OnClick.Add(this, [this] {
        ChooseShop("Rewards");
        ShowPage(ShopCategory::Treasures);
    });
    for (const Tab& tab : Tabs) {
        const Ref<Button> button = ButtonOf(tab, window);
        const bool sellsBuildings = tab.buildingType != BuildingType::None;
        // The handler outlives this loop, so it captures copies of the tab and the button rather
        // than references to them.
        button->OnClick.Add(this, [=, this] {
            // A tap on the open tab does nothing: the list keeps its scroll position, and no click
            // is tracked.
            if (button->IsSelected()) return;
            Track(fmt::format("ClickTab:{}", tab.name));
            sellsBuildings ? ClickBuildingTab(tab.category) : RenderRewardCategory(tab.category);
        });
    }
}

void ShopWindowScript::DressFrontPage() {
    const auto show = [this](const char* place, int itemId, int level) {
        // An item that the catalogue does not have leaves its place on the front page as it was.
        if (const auto* building = Items::GetItem(itemId))
            mainPage->Require(place).GetOrAdd<AssetThumbnail>()->SetBuildingSkin(*building, "default", "default",
                                                                                 level);
    };
    show("LeftShowpiece", SceneState::GetMineId(Common::Resource::Gold), 5);
    show("MiddleShowpiece", Constants::ViziduVuziId, 6);
    show("RightShowpiece", SceneState::GetMineId(Common::Resource::Elixir), 5);
}

void ShopWindowScript::ShowPage(ShopCategory category) {
    ClearItemsList();
    // With None here, ShowPurchase does nothing and offers that arrive are stored without being
    // drawn. The rewards page sets its own tab again further down.
    currentCategory = ShopCategory::None;
    title->SetText("SHOP");
    mainPage->SetActive(category == ShopCategory::None);
    buildingsPage->SetActive(category == ShopCategory::Buildings);
    treasuresPage->SetActive(category == ShopCategory::Treasures);
    backButton->SetActive(category != ShopCategory::None);

    if (category == ShopCategory::Buildings) {
        QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::ShopBuildings, false);
    } else if (category == ShopCategory::Treasures) {
        QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::ShopRewards, false);
        // Treasures names the whole page here, not its tab of that category: the page opens on the
        // heroes.
        RenderRewardCategory(ShopCategory::Heroes);
    }
}

void ShopWindowScript::ChooseShop(const std::string& shop) {
    AnalyticsController::StoreChosen(shop);
    Track("ClickBtn:" + shop);
    if (ShopState* state = Session::CurrentPart<ShopState>()) state->currentShop = shop;
}

void ShopWindowScript::ShowBuildingCategories() {
    ChooseShop("Buildings");
    ShowPage(ShopCategory::Buildings);
    // Called after ShowPage, which would empty the list and put "SHOP" back as the title. In step
    // 5 of the tutorial the army's tab opens, otherwise the resources.
    RenderSubCategories(Session::Read<TutorialState>().CurrentStep == TutorialArmyStep ? ShopCategory::Army
                                                                                       : ShopCategory::Resources);
}

// During the tutorial, tabs answer with an alert outside the army step, and the tab that was open
// stays open and selected.
void ShopWindowScript::ClickBuildingTab(ShopCategory category) {
    if (Player::IsInTutorial() && Session::Read<TutorialState>().CurrentStep != TutorialArmyStep)
        return UIManager::ShowAlert("You don't need that part of the shop right now.", 3);
    RenderSubCategories(category);
}

void ShopWindowScript::RenderSubCategories(ShopCategory category) {
    const BuildingType type = GetBuildingTypeFromShopCategory(category);
    if (type == BuildingType::None) return;
    // ShowPage has just shown the back button for this page; in the tutorial it is hidden again,
    // so that the player stays among the buildings.
    backButton->SetActive(!Player::IsInTutorial());
    ShowStock(*zodev, Session::Read<SceneState>().numberOfGoldInStorage,
              Session::Read<SceneState>().goldStorageCapacity);
    ShowStock(*ridiravurev, Session::Read<SceneState>().numberOfElixirInStorage,
              Session::Read<SceneState>().elixirStorageCapacity);
    OpenTab(category);
    title->SetText(ToUpper(EnumName(type)));

    ClearItemsList();
    for (const auto* building : Items::GetBuildingsOfType(type)) {
        // A level builder also sees the buildings that are kept out of the shop.
        if (building->ShouldShowInShop() || SceneManager::instance->isLevelBuilder)
            Templates::Create<BuildingCard>("ShopCard", &buildingsList->GetObject())->SetSubCategory(*building);
    }
}

// Goes over the tabs of both pages, so opening Heroes also takes the selection off Army. The arrow
// points at the highlighted tab until that tab is the open one: with Defenses highlighted, it
// shows while Army is open and goes when Defenses opens.
void ShopWindowScript::OpenTab(ShopCategory category) {
    for (const Tab& tab : Tabs) {
        const Ref<Button> button = ButtonOf(tab, GetObject());
        button->SetSelected(tab.category == category);
        button->GetObject().Require("Arrow").SetActive(
            tab.category == Session::Read<ShopState>().HighlightShopCategory && tab.category != category);
    }
    // Analytics know the heroes' tab by an older name.
    AnalyticsController::ReportShopTabVisit(category == ShopCategory::Heroes ? ShopCategory::Avatar : category);
}

void ShopWindowScript::ClearItemsList() {
    // All three lists are emptied whichever page is on show, so that no cards stay behind on a
    // page that is left.
    for (ScrollView* shelf : {&*buildingsList, &*upperShelf, &*lowerShelf}) {
        shelf->GetObject().DestroyChildren();
        shelf->SetPosition(0);
    }
}

void ShopWindowScript::Track(const std::string& key) {
    AnalyticsDispatcher::TrackWindowEvent("ShopWindow", key);
}

void ShopWindowScript::ReportItem(const std::string& itemId, const std::string& itemType, bool wasBought, int cost,
                                  Common::Resource currency) {
    AnalyticsController::ClickStoreItem(itemId, itemType, wasBought, cost, EnumName(currency),
                                        Session::Read<ShopState>().currentShop);
}
