/*
 * Plays through the shop: buildings are bought or refused, guidance arrows lead to them, and
 * rewards and pets cost VUviro. A test arranges the base before signing in, because the game reads
 * it on entry, and then presses its way to a shelf. Stock and balance are often set to a price or
 * to one below it, so that a limit is met from both sides. Outcomes are read from the window, the
 * live state and what was saved. Scripted replies make payment and saving fail or arrive late.
 */
#include "RewardJourney.h"
#include "api/Player.h"
#include "core/Session.h"
#include "driver/Pupil.h"
#include "engine/ui/Screen.h"
#include "hud/guidance/GuidanceManager.h"
#include "progression/shop/Checkout.h"
#include "progression/shop/ShopWindowScript.h"
#include "state/ShopState.h"
#include "state/TutorialState.h"
#include "state/heroes/HeroManager.h"
#include "tutorial/TutorialView.h"

#include <numbers>

namespace {

constexpr int ZodevTreeId = 3265;
constexpr int GrumbolId = 1712;
constexpr int PoolId = 2728;
constexpr const char* BuildingTabs[] = {"ResourcesTab", "ArmyTab", "DefensesTab"};

// These helpers go through the visible buttons, so a shelf that cannot be reached by hand fails
// the test too. SetBalance is the exception and changes the coins directly.
class Shop : public RewardJourney {
protected:
    void OpenBuildings() {
        Press("#Shop");
        Press("#ShopBuildings");
    }

    void OpenRewards(const std::string& tab = "#RewardsTab") {
        Press("#Shop");
        Press("#ShopRewards");
        Press(tab);
    }

    /// Taps a card, expects advice that says `reason`, and waits for it to go.
    void ExpectRefusal(const std::string& card, const std::string& reason) {
        Press(card);
        ASSERT_TRUE(driver.Shows("#HelpfulAlertWindow/Action")) << card;
        EXPECT_TRUE(driver.Shows(reason)) << driver.TextOf("#Message") << " / " << driver.TextOf("#Directions");
        // A refused card must not leave a building waiting to be placed, and the shop has to be
        // there still once the advice has gone.
        EXPECT_FALSE(SceneItems::Live().previewedItem);
        driver.UntilGone("#HelpfulAlertWindow");
        EXPECT_TRUE(driver.Shows("#ShopWindow"));
    }

    void SetBalance(int amount) {
        // The call takes a difference, not a total: going from 120 to 500 passes 380, and going
        // from 500 to 0 passes -500.
        PlayerVUviro::AdjustCoinData(amount - Balance(), false);
        driver.Wait(0.2f);
        ASSERT_EQ(Balance(), amount);
    }

    static int PriceOf(const std::string& name) {
        // Stays -1 when no standard reward has this name or no offers have been seen yet, so the
        // shelves must have been filled before a test relies on the price.
        int price = -1;
        // The offers last seen come at once; the fresh ones, later, find nothing to write to.
        const Owner asking;
        Player::GetShopRewards(asking.WhileAlive([&](const Player::PlayerShopRewards& offers) {
            for (const auto& offer : offers.standardRewards)
                if (offer->name == name) price = offer->price;
        }));
        return price;
    }

    void Buy(const std::string& name) {
        Press("#" + name);
        Press("#Yes");
    }

    // Counting, rather than searching, also catches a reward that was delivered twice.
    long Stored(const std::string& name) { return std::ranges::count(SavedRewards(), name); }

    static Rect CanvasRectOf(const std::string& path) {
        return Object::Root().Require(path).GetOrAdd<Element>()->CanvasRect();
    }

    /// What a guide's arrow covers as far as it bobs: it bobs away from what it points at, which is down before it is
    /// turned. The canvas counts upwards.
    static Rect ReachOf(const std::string& path) {
        const auto arrow = Object::Root().Require(path).GetOrAdd<Element>();
        const Rect box = arrow->CanvasRect();
        const double turn = arrow->GetNumber("rotation") * std::numbers::pi / 180;
        // A square turned by an angle needs a wider upright box: the factor is 1 at 0 or 90
        // degrees and about 1.41 at 45.
        const double turnedSize = arrow->GetNumber("size") * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
        // Box width over turned size gives the canvas units for one unit of the arrow. With size
        // 40, a quarter turn, a box 20 wide and a bob of 10, the bob covers 10 * 20 / 40 = 5 on
        // the canvas.
        const double bob = arrow->GetNumber("bob") * box.width / turnedSize;
        const float across = float(bob * std::sin(turn));
        const float up = float(bob * std::cos(turn));
        // The box grows only towards the bob. A shift of 5 to the right adds 5 to the width; a
        // shift of -5 also moves the left edge by 5, so that the right edge stays where it was.
        return {box.x + std::min(across, 0.0f), box.y + std::min(up, 0.0f), box.width + std::abs(across),
                box.height + std::abs(up)};
    }

    /// The arrow of a tab of the buildings stands whole in the window, clear of every card, the other tabs, the title
    /// and the stock.
    void ExpectTheTabsArrowClear(const std::string& tab) {
        ASSERT_TRUE(driver.Shows(fmt::format("#{}/Arrow", tab))) << tab;
        const Rect arrow = ReachOf(tab + "/Arrow");
        const Vector2 screen = Screen::CanvasSize();
        EXPECT_TRUE(arrow.x >= 0 && arrow.y >= 0 && arrow.Right() <= screen.x && arrow.Top() <= screen.y) << tab;
        const auto expectClearOf = [&](const Rect& area, const std::string& name) {
            EXPECT_FALSE(arrow.Overlaps(area)) << "the arrow of " << tab << " covers " << name;
        };
        for (const auto& card : Object::Root().Require("BuildingsList").Children())
            expectClearOf(card->GetOrAdd<Element>()->CanvasRect(), card->Name());
        // The tab pointed at is left out. As one side is a std::string, the names are compared by
        // their text and not by address.
        for (const char* other : BuildingTabs)
            if (other != tab) expectClearOf(CanvasRectOf(other), other);
        for (const char* part : {"ShopWindow/Title", "ShopWindow/Back", "ShopZodev", "ShopRidiravurev"})
            expectClearOf(CanvasRectOf(part), part);
    }
};

TEST_F(Shop, ABuildingIsBoughtPlacedAndBuiltByReading) {
    Arrange(1, {}, Stock(1000, 1000));
    Enter();
    Press("#Shop");
    Snapshots("shop-front");
    Press("#ShopBuildings");
    EXPECT_EQ(driver.TextOf("#Zodev Tree/Amount"), "Built 0 / 2");
    EXPECT_EQ(driver.TextOf("#Zodev Tree/Price"), "150");
    Press("#Zodev Tree/About");
    Press("#InfoWindow/Close");

    Press("#Zodev Tree");
    EXPECT_FALSE(driver.Shows("#ShopWindow"));
    // Choosing the card closes the shop but takes nothing yet. The stock falls by the price of
    // 150, from 1000 to 850, once the building is placed.
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 1000);
    driver.Wait(1);
    Press("#Add");
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 850);
    ASSERT_EQ(Saved(ZodevTreeId).size(), 1u);
    EXPECT_GT(Saved(ZodevTreeId)[0].at("buildPointsRemaining"), 0);

    // Reading does the building work: the points that were still owed in the saved base are gone
    // afterwards.
    Pupil(driver).Read(1);
    EXPECT_EQ(Saved(ZodevTreeId)[0].at("buildPointsRemaining"), 0);
}

TEST_F(Shop, EachRefusalSaysWhatWouldMendIt) {
    // With 149 in stock and a price of 150 the tree lacks exactly 1. The Grumbol that already
    // stands uses up what this level allows, which gives the defenses a different reason to
    // refuse.
    Arrange(1, {{.itemId = GrumbolId, .posX = 10, .posZ = 10}}, Stock(1000, 149));
    Enter();
    OpenBuildings();
    Snapshots("shop-resources");
    EXPECT_EQ(driver.TextOf("#Zodev Tree/Lacking"), "Need 1 more");
    ExpectRefusal("#Zodev Tree", "Ridiravurev");

    Press("#DefensesTab");
    Snapshots("shop-defenses");
    // A card that has reached its limit shows a note in place of its price.
    EXPECT_FALSE(driver.Shows("#Grumbol/Price"));
    EXPECT_EQ(driver.TextOf("#Grumbol/Note"), "Upgrade your Vizidu Vuzi to Lvl 2 to build more!");
    EXPECT_FALSE(driver.Shows("#Crystal Tower/Amount"));
    ExpectRefusal("#Grumbol", "Lvl 2 to build more");
    ExpectRefusal("#Crystal Tower", "Level 4");

    Press("#ArmyTab");
    EXPECT_FALSE(driver.Shows("#Avatar Lodge"));
    // This time the advice is followed instead of left to fade: its button closes the shop and
    // marks Upgrade as the option to highlight.
    Press("#Temple");
    Press("#HelpfulAlertWindow/Action");
    EXPECT_FALSE(driver.Shows("#ShopWindow"));
    EXPECT_EQ(Session::Read<GuidanceState>().itemOptionToHighlight, Common::ItemOptions::Upgrade);
}

TEST_F(Shop, WithoutAFreeBuilderTheAdviceLeadsToReading) {
    // The 120 points left on the Grumbol keep the builder busy. The stock is ample, so lack of
    // means cannot be the reason for the refusal.
    Arrange(1, {{.itemId = GrumbolId, .posX = 10, .posZ = 10, .buildPointsRemaining = 120}}, Stock(1000, 1000));
    Enter();
    OpenBuildings();
    ExpectRefusal("#Zodev Tree", "All Taleweavers are busy!");
    // ExpectRefusal has waited for the advice to go, so the card is pressed again to get a button
    // that can be followed.
    Press("#Zodev Tree");
    Press("#HelpfulAlertWindow/Action");
    driver.Until("#QuestionWindow");
    EXPECT_FALSE(driver.Shows("#ShopWindow"));
}

TEST_F(Shop, TheGuidancePointsTheWayToOneBuildingAndSellsNoOther) {
    Arrange(1, {}, Stock(1000, 1000));
    Enter();
    // The guidance is set before the shop opens and is then followed step by step: the way to the
    // buildings, the army tab, the card itself.
    GuidanceManager::GuideToBuildBuilding(PoolId);
    Press("#Shop");
    EXPECT_TRUE(driver.Shows("#ShopBuildings/Arrow"));
    Snapshots("shop-front-guided");
    Press("#ShopBuildings");
    EXPECT_TRUE(driver.Shows("#ArmyTab/Arrow"));
    EXPECT_FALSE(driver.IsEnabled("#Zodev Tree"));
    Snapshots("shop-tab-guided");
    Press("#ArmyTab");
    Snapshots("shop-guided");
    EXPECT_TRUE(driver.Shows("#Figment Pool/Arrow"));
    // The guided card moves to the front of its shelf, ahead of the Hatch.
    EXPECT_LT(driver.Locate("#Figment Pool").x, driver.Locate("#Hatch").x);
    Press("#Figment Pool");
    driver.Wait(1);
    Press("#Add");
    EXPECT_EQ(Saved(PoolId).size(), 1u);

    // Placing the building ends the guidance, so the other cards can be bought again and the arrow
    // is gone.
    OpenBuildings();
    EXPECT_TRUE(driver.IsEnabled("#Zodev Tree"));
    EXPECT_FALSE(driver.Shows("#ArmyTab/Arrow"));
}

TEST_F(Shop, AGuidedTabsArrowCoversNoCardTabOrTitleAtEitherEndOfTheSizes) {
    Arrange(1, {}, Stock(1000, 1000));
    Enter();
    // The buildings open on the resources; an arrow shows on a tab other than the open one.
    for (const auto& [building, open, pointed] : {std::tuple{PoolId, "", "ArmyTab"},
                                                  {ZodevTreeId, "#ArmyTab", "ResourcesTab"},
                                                  {GrumbolId, "", "DefensesTab"}}) {
        GuidanceManager::GuideToBuildBuilding(building);
        OpenBuildings();
        // An empty path means that no tab is pressed. The Zodev Tree needs the army opened first,
        // because its own tab is the one the shop opens on and would show no arrow.
        if (*open) Press(open);
        for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 600}}) {
            driver.Resize(width, height);
            driver.Wait(0.3f);
            ExpectTheTabsArrowClear(pointed);
        }
        // Both the window and the guidance are ended here, so that the next round meets no arrow
        // but its own.
        Press("#ShopWindow/Close");
        GuidanceManager::EndCurrentGuidance();
    }
}

TEST_F(Shop, TheNextChildOnTheSameComputerFindsNoArrowThatTheTutorialLeftInTheShop) {
    constexpr auto Brother = "QuietFox7";
    server->AddPlayer(
        {.username = Brother, .password = Password, .base = server::BaseKind::Newcomer, .tutorialStep = 5});
    Arrange(1, {}, Stock(1000, 1000));
    Launch();
    SignIn(Brother);
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 5; }));
    driver.Wait(2);
    // His shop leads to the army, which has nothing of his yet.
    OpenBuildings();
    // Makes sure that there is something to leak: without this state the checks after the second
    // sign-in would prove nothing.
    ASSERT_EQ(Session::Read<ShopState>().HighlightShopCategory, Common::ShopCategory::Army);
    Press("#ShopWindow/Close");

    SignInAgain();
    OpenBuildings();
    for (const char* tab : BuildingTabs) EXPECT_FALSE(driver.Shows(fmt::format("#{}/Arrow", tab))) << tab;
    // The open tab shows no arrow, so one left on the resources would have stayed hidden in the
    // first pass. Opening the army brings it to light.
    Press("#ArmyTab");
    for (const char* tab : BuildingTabs) EXPECT_FALSE(driver.Shows(fmt::format("#{}/Arrow", tab))) << tab;
}

TEST_F(Shop, AGuidanceCutOffBySigningOutPointsTheNextChildNowhere) {
    Arrange(1, {}, Stock(1000, 1000));
    Enter();
    GuidanceManager::GuideToBuildBuilding(PoolId);
    Press("#Shop");
    ASSERT_TRUE(driver.Shows("#ShopBuildings/Arrow"));
    // The shop is closed halfway, with the building not yet bought, so the guidance is still
    // running at sign-out.
    Press("#ShopWindow/Close");

    SignInAgain();
    Press("#Shop");
    EXPECT_FALSE(driver.Shows("#ShopBuildings/Arrow"));
    EXPECT_FALSE(driver.Shows("#Shop/Arrow"));
}

TEST_F(Shop, ARewardIsRefusedAtOneShortAndSoldAtItsExactPrice) {
    Arrange(1);
    Enter();
    OpenRewards("#HeroesTab");
    Snapshots("shop-heroes");
    Press("#RewardsTab");
    const int price = PriceOf("Twirl");
    SetBalance(price - 1);
    Snapshots("shop-rewards");
    Press("#Twirl");
    EXPECT_TRUE(driver.Shows("Not enough VUviro!"));
    EXPECT_FALSE(driver.Shows("#Yes"));
    driver.UntilGone("Not enough VUviro!");

    SetBalance(price);
    Press("#Twirl");
    // Declining must cost nothing; the purchase that follows takes the balance from the exact
    // price to 0.
    Press("#No");
    EXPECT_EQ(Balance(), price);
    const Vector2 place = driver.Locate("#Twirl");
    Buy("Twirl");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(driver.TextOf("#ShopVUviro"), "0");
    EXPECT_EQ(driver.TextOf("#Twirl/CountInfo"), "Owned");
    EXPECT_NEAR(driver.Locate("#Twirl").x, place.x, 1);
    EXPECT_EQ(Stored("Twirl"), 1);

    // The balance is filled up again so that ownership, and not a lack of VUviro, is what stops a
    // second purchase.
    SetBalance(price);
    Press("#Twirl");
    EXPECT_FALSE(driver.Shows("#Yes"));
}

TEST_F(Shop, WhateverFailsTheChildEndsWithTheRewardOrWithTheirVUviro) {
    using Reply = ScriptedPeer::Reply;
    // A payment that fails or is dropped leaves the child with the VUviro. If the payment's answer
    // is Lost, or the save of the base goes wrong, the reward must still arrive. The order of the
    // rows matters: the Flower Bed is refused twice before it is delivered, and the refused rows
    // expect none in store.
    const struct {
        const char* reward;
        const char* route;
        Reply reply;
        bool arrives;
    } cases[] = {
        {"Flower Bed", Wallet, {.status = 500}, false},      {"Flower Bed", Wallet, Reply::Drop(), false},
        {"Flower Bed", Wallet, Reply::Lost(), true},         {"Pinwheel", "PUT /scene/*", {.status = 500}, true},
        {"Story Flag", "PUT /scene/*", Reply::Lost(), true},
    };
    Arrange(1);
    Enter();
    OpenRewards();
    for (const auto& [reward, route, reply, arrives] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, status {}", reward, route, reply.status));
        SetBalance(500);
        network.Once(route, reply);
        Buy(reward);
        EXPECT_EQ(driver.Shows("Couldn't buy this right now"), !arrives);
        driver.UntilGone("Couldn't buy this right now");
        // The flag counts as 0 or 1, so this asks for exactly one copy or none.
        EXPECT_EQ(Stored(reward), arrives);
        EXPECT_EQ(Balance(), arrives ? 500 - PriceOf(reward) : 500);
    }
}

TEST_F(Shop, ASlowPaymentCannotBeMadeTwiceAndArrivesAfterTheShopHasClosed) {
    Arrange(1);
    Enter();
    SetBalance(500);
    OpenRewards();
    network.Once(Wallet, ScriptedPeer::Reply::Late());
    Buy("Pinwheel");
    // While the payment is held the card cannot be tapped. Closing and opening the shop must not
    // lift that, or the child could pay twice.
    EXPECT_THROW(driver.Tap("#Pinwheel"), Driver::Failure);
    Press("#ShopWindow/Close");
    OpenRewards();
    EXPECT_THROW(driver.Tap("#Pinwheel"), Driver::Failure);
    Press("#ShopWindow/Close");

    // The answer comes with the shop closed, so the delivery must not depend on the window that
    // began it.
    network.Release();
    ASSERT_TRUE(driver.WaitUntil([] { return !Checkout::IsBusy(); }));
    EXPECT_EQ(Stored("Pinwheel"), 1);
    EXPECT_EQ(Balance(), 500 - PriceOf("Pinwheel"));
}

TEST_F(Shop, ShelvesThatCannotBeFilledSaySoAndAreFilledAtTheNextVisit) {
    Arrange(1);
    // Unlike a rule for one reply, this one holds until it is cleared. It is set before entering,
    // so no earlier answer from this route can fill the shelves.
    network.On("GET /rewardbox/shop2/*", {.status = 404});
    Enter();
    OpenRewards();
    driver.Until("The shelves are empty right now", 10);
    Snapshots("shop-empty");
    network.ClearRules();
    Press("#HeroesTab");
    EXPECT_TRUE(driver.Shows("#Zuri Head"));
}

TEST_F(Shop, TheFirstPetIsFreeAndTheNextCostsVUviro) {
    // The base gets an empty list of pets, which is what makes the first one free.
    Arrange(3, {}, {{"petProgress", Json::array()}});
    Enter();
    ASSERT_FALSE(DataBaseManager::HasAPet());
    OpenRewards("#PetsTab");
    EXPECT_FALSE(driver.Shows("#Hoot"));
    EXPECT_EQ(driver.TextOf("#Cinder/Price"), "UNLOCK");
    Snapshots("shop-first-pet");
    // The first pet leaves the 800 untouched and the second takes all of it, so the last pet is
    // refused with a balance of 0.
    SetBalance(800);
    Buy("Cinder");
    EXPECT_EQ(Balance(), 800);
    EXPECT_EQ(driver.TextOf("#Cinder/Price"), "OWNED");
    driver.UntilGone("Congratulations");

    Buy("Hoot");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(StoredBase().at("petProgress").size(), 2u);
    EXPECT_EQ(SceneItems::Live().petInstances.Values().size(), 2u);
    driver.UntilGone("Congratulations");
    Snapshots("shop-pets");
    Press("#Frost");
    EXPECT_TRUE(driver.Shows("You don't have enough VUviro!"));
}

} // namespace
