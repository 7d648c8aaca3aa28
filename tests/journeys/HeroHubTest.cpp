/*
 * Plays the Hero Hub from a tap on its building to the answer of the server: raising heroes,
 * completing a half-owned one, filling slots and getting a price back after a failure. The fixture
 * writes the hero pieces into the stored base and the XP and VUviro into the account before the
 * game is entered, then OpenHub brings the window up. What the window shows is compared with what
 * the Server helpers read straight from the server, so a change made on the screen alone does not
 * pass.
 */
#include "HudJourney.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "scene/SceneTimeManager.h"
#include "state/heroes/HeroManager.h"

using namespace Constants;

namespace {

// The ids double as the names of the tiles in the window: Amara is pressed as #Hero2, Kenji as
// #Hero3 and Zuri as #Hero5.
constexpr int Amara = 2, Kenji = 3, Zuri = 5;
constexpr auto RaiseLevel = "POST /hero/lvl/*";
// Paying and paying back go through this same route, so a failed raise that is refunded adds two
// requests here.
constexpr auto Wallet = "POST /player/vuviro";
constexpr auto Account = "PUT /hero/player";

Json Piece(int heroId, bool head) {
    // Type 3 is the head and type 4 the other piece. A hero with both can be levelled; one with
    // the head alone must first be completed.
    return {{"type", head ? 3 : 4}, {"id", heroId}, {"category", 0}, {"isHeroReward", true}};
}

/// Away from the counters along the top and the buttons along the bottom.
bool WellInView(Vector3 point) {
    // On a screen of 1920 by 1080 this accepts x from 560 to 1620 and y from 300 to 780, both ends
    // excluded. The margins above and below are equal, so it does not matter from which end y is
    // counted.
    const Vector2 drawn = Camera::Main()->WorldToScreen(point);
    const Vector2 size = Screen::Size();
    // Clear of the HUD's column of buttons and the achievements beside it, too.
    return drawn.x > 560 && drawn.x < size.x - 300 && drawn.y > 300 && drawn.y < size.y - 300;
}

class HeroHubJourney : public HudJourney {
protected:
    /// A hall of this level with the Hero Hub; Amara and Kenji owned whole, Zuri by her head alone.
    void Arrange(int hallLevel, int xp, int vuviro) {
        // This Arrange hides the inherited one, which is why the call names its class.
        HudJourney::Arrange(hallLevel, {}, Stock(1000, 1000));
        ChangeStoredBase({{"rewards",
                           {{"avatar",
                             {Piece(Amara, true), Piece(Amara, false), Piece(Kenji, true), Piece(Kenji, false),
                              Piece(Zuri, true)}}}}});
        // At zero the request is left out and the account keeps what it has.
        if (xp > 0) AskServer("PUT", "hero/player", {{"action", 1}, {"value", xp}, {"choice", -1}});
        if (vuviro > 0) AskServer("POST", "player/vuviro", {{"change", vuviro}});
    }

    void OpenHub() {
        driver.UntilGone("#Toast", 10);
        // The hub stands beyond the far edge of the grid.
        const Vector3 hub = SceneItems::Live().heroHub->GetCenterPosition();
        // Pulls the view 200 pixels right and 500 down at a time, six times at most. If the hub is
        // still out of view after that, the loop gives up and the failure shows in Select.
        for (int drag = 0; drag < 6 && !WellInView(hub); ++drag) driver.Drag({960, 300}, {1160, 800});
        driver.Wait(0.5f);
        Select(SceneItems::Live().heroHub);
        Press("#Hero");
        driver.Until("#HeroWindow", 2);
        driver.Wait(1.5f);
    }

    int ServerLevel(int heroId) { return AskServer("GET", fmt::format("hero/lvl/{}", heroId)).at("lvl"); }
    int ServerXp() { return AskServer("GET", "hero/player").at("currentXp"); }
    int ServerVUviro() { return AskServer("GET", "player/vuviro").at("numOfCoins"); }
};

TEST_F(HeroHubJourney, OneHeroRisesWithXpAndAnotherWithVUviro) {
    Arrange(4, 200, 50);
    Enter();
    OpenHub();
    EXPECT_EQ(driver.TextOf("#CurrentXp"), "200");
    // The day's login reward brings VUviro too.
    const int vuviro = ServerVUviro();
    EXPECT_EQ(driver.TextOf("#CurrentVuviro"), std::to_string(vuviro));
    Press("#Hero2");
    ASSERT_EQ(driver.TextOf("#HeroName"), "Amara");
    EXPECT_EQ(driver.TextOf("#LevelText"), "LEVEL 1");
    EXPECT_EQ(driver.TextOf("#LvlUpXp"), "35");
    EXPECT_EQ(driver.TextOf("#LvlUpRAroz"), "4");
    Snapshots("hero-hub", 600);

    // The first level costs 35 XP, so 200 becomes 165. The details, the tile, the counter and the
    // server must agree on the result.
    Press("#UpgradeWithXPBtn");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#LevelText"), "LEVEL 2");
    EXPECT_EQ(driver.TextOf("#Hero2/LvlText"), "2");
    EXPECT_EQ(driver.TextOf("#CurrentXp"), "165");
    EXPECT_EQ(ServerLevel(Amara), 2);
    EXPECT_EQ(ServerXp(), 165);

    // Another hero is raised with the other currency. The price of 4 doubles to 8 for the next
    // level, and the server must have taken 4.
    Press("#Hero3");
    Press("#UpgradeWithRArozBtn");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#LevelText"), "LEVEL 2");
    EXPECT_EQ(driver.TextOf("#LvlUpRAroz"), "8");
    EXPECT_EQ(ServerLevel(Kenji), 2);
    EXPECT_EQ(ServerVUviro(), vuviro - 4);
}

TEST_F(HeroHubJourney, AHalfOwnedHeroIsCompletedForVUviro) {
    Arrange(4, 0, 300);
    Enter();
    OpenHub();
    const int vuviro = ServerVUviro();
    Press("#Hero7");
    EXPECT_FALSE(driver.Shows("#CompleteHeroButton")) << "Mateo has no piece";
    EXPECT_TRUE(driver.Shows("#UnlockTip"));
    EXPECT_FALSE(driver.IsEnabled("#EquipButton"));
    Press("#Hero2");
    // The account was arranged with no XP, so the raise is refused in the window and the server
    // still has Amara at level 1.
    Press("#UpgradeWithXPBtn");
    EXPECT_TRUE(driver.Shows("Not enough XP. Earn more by challenging other Havens!"));
    EXPECT_EQ(ServerLevel(Amara), 1);
    Press("#Hero5");
    EXPECT_TRUE(driver.Shows("#CompleteHeroButton"));
    EXPECT_FALSE(driver.Shows("#UpgradeWithXPBtn")) << "a half-owned hero cannot be levelled";
    EXPECT_FALSE(driver.IsEnabled("#EquipButton"));
    EXPECT_EQ(driver.TextOf("#CompletePrice"), "270");
    Snapshots("hero-half", 600);
    Press("#CompleteHeroButton");
    Press("#Yes");
    driver.Wait(1);
    EXPECT_EQ(ServerVUviro(), vuviro - 270);
    EXPECT_FALSE(driver.Shows("#CompleteHeroButton"));
    EXPECT_TRUE(driver.IsEnabled("#EquipButton"));
    // The window could change without anything being kept, so the stored base is read for the
    // piece of type 4 that Zuri did not have.
    const Json avatar = StoredBase().at("rewards").at("avatar");
    EXPECT_TRUE(
        std::ranges::any_of(avatar, [](const Json& piece) { return piece.at("id") == Zuri && piece.at("type") == 4; }));
}

TEST_F(HeroHubJourney, TheThirdSlotOpensWithTheHall) {
    Arrange(3, 0, 0);
    Enter();
    OpenHub();
    EXPECT_EQ(Object::Root().Require("Slot3").Get<Element>()->GetText("toolTip"),
              "Unlock this Hero Slot at Vizidu Vuzi Level 4!");
    // Tapped by its place on the screen, because a locked slot must still answer with the reason
    // why it is locked.
    driver.TapAt(driver.Locate("#Slot3"));
    driver.Wait(0.3f);
    EXPECT_TRUE(driver.Shows("Unlock this Hero Slot at Vizidu Vuzi Level 4!"));
    Snapshots("hero-slots-locked", 600);
    Press("#Close");

    // Loaded while the fourth level is still being built: the saved base holds level 4 already.
    Find(ViziduVuziId)->UpgradeBuildingLevel();
    Reload();
    driver.Wait(1);
    UIManager::CloseAllMenus();
    // Level 4 and work in progress must both hold here. Without the first the slot would be locked
    // for the plain reason of a low level, and without the second it would rightly be open.
    ASSERT_EQ(Find(ViziduVuziId)->level, 4);
    ASSERT_TRUE(Find(ViziduVuziId)->IsInProgress());
    OpenHub();
    EXPECT_EQ(Object::Root().Require("Slot3").Get<Element>()->GetText("toolTip"),
              "Unlock this Hero Slot at Vizidu Vuzi Level 4!");
    Press("#Hero2");
    Press("#EquipButton");
    ASSERT_TRUE(driver.Shows("#ConfirmSlotPopup"));
    EXPECT_FALSE(driver.IsEnabled("#ChooseSlot3"));
    Snapshots("hero-slots-locked-upgrading", 600);
    Press("#CloseConfirm");
    Press("#Close");

    // Takes the time still left and 60 seconds more, so the level is finished whatever the reload
    // has used up of it.
    SceneTimeManager::AdvanceGameClock(Find(ViziduVuziId)->buildPointsRemaining + 60);
    driver.Wait(1);
    UIManager::CloseAllMenus();
    ASSERT_FALSE(Find(ViziduVuziId)->IsInProgress());
    OpenHub();
    Press("#Hero2");
    Press("#EquipButton");
    ASSERT_TRUE(driver.Shows("#ConfirmSlotPopup"));
    Snapshots("hero-choose-slot", 600);
    Press("#ChooseSlot3");
    driver.Wait(1.5f);
    EXPECT_EQ(AskServer("GET", "hero/player").at("selectedHero3"), Amara);
    EXPECT_TRUE(driver.Shows("#UnEquipButton"));
    EXPECT_TRUE(driver.Shows("#EquippedHero2")) << "the section of equipped heroes";
}

TEST_F(HeroHubJourney, WithEverySlotEmptyTheFirstEquipBringsTheEquippedSection) {
    Arrange(4, 0, 0);
    // As though the starting heroes had been taken out of their slots.
    ChangeStoredBase({{"queues", {{"build_help", 1}, {"upgradebuilding_help", 1}, {"has_selected_heroes", 1}}}});
    Enter();
    OpenHub();
    EXPECT_FALSE(driver.Shows("#SectionEQUIPPED"));
    EXPECT_EQ(driver.TextOf("#HeroName"), "Explorer") << "with no hero in a slot, hero 0 is shown";
    Press("#Hero2");
    Press("#EquipButton");
    Press("#ChooseSlot1");
    driver.Wait(1.5f);
    ASSERT_TRUE(driver.Shows("#EquippedHero2"));
    // The order of the children of Content is the order of the sections, so the new section has to
    // be the front one, not merely present.
    EXPECT_EQ(Object::Root().Require("Content").Children().front()->Name(), "SectionEQUIPPED") << "it comes first";
}

// The parameter says whether the window is closed while the request for the raise is still on its
// way.
class FailedRaise : public HeroHubJourney, public testing::WithParamInterface<bool> {};

TEST_P(FailedRaise, GivesThePriceBackOnceEvenWithTheWindowClosed) {
    const bool closeWindow = GetParam();
    Arrange(4, 100, 20);
    Enter();
    OpenHub();
    const int vuviro = ServerVUviro();
    // Counted after entering the hub, so that requests made earlier do not disturb the difference
    // of two expected below.
    const auto walletRequests = network.Requests(Wallet).size();
    Press("#Hero2");
    // The reply is held back until Release, which leaves time to close the window or tap again
    // before the failure arrives.
    network.Once(RaiseLevel, {.status = 500, .body = "{}", .held = true});
    Press("#UpgradeWithRArozBtn");
    // Set up for a second raise, should the next tap send one. The request count below shows that
    // such a tap costs nothing more.
    network.Once(RaiseLevel, {.status = 500, .body = "{}", .held = true});
    if (closeWindow) {
        Press("#Close");
    } else {
        driver.TapAt(driver.Locate("#UpgradeWithRArozBtn"));
        driver.Wait(0.3f);
    }
    network.Release();
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("VUviro added back to account"));
    EXPECT_EQ(ServerVUviro(), vuviro);
    EXPECT_EQ(network.Requests(Wallet).size(), walletRequests + 2) << "paid once and paid back once";
    EXPECT_EQ(ServerLevel(Amara), 1);
    driver.UntilGone("VUviro added back to account", 5);

    if (closeWindow) OpenHub();
    // Drops the second rule if it was not used up, so that it cannot answer the raise with XP that
    // follows.
    network.ClearRules();
    network.Once(RaiseLevel, {.status = 500, .body = "{}", .held = closeWindow});
    Press("#Hero3");
    const auto accountRequests = network.Requests(Account).size();
    Press("#UpgradeWithXPBtn");
    if (closeWindow) Press("#Close");
    network.Release();
    driver.Wait(1);
    EXPECT_EQ(ServerXp(), 100);
    // One request takes the XP and one returns it, which leaves the account at the 100 it began
    // with.
    EXPECT_EQ(network.Requests(Account).size(), accountRequests + 2);
}

INSTANTIATE_TEST_SUITE_P(, FailedRaise, testing::Bool());

} // namespace
