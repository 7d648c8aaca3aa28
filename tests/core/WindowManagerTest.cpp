#include "CoreFixture.h"
#include "core/QHEventManger.h"
#include "core/windows/SceneEnteringWindowScript.h"
#include "core/windows/WindowRoles.h"
#include "support/LogWatch.h"

namespace {

struct WindowManager : CoreFixture {
    WindowManager() { EnterBase(); }
};

TEST_F(WindowManager, CountsMenusAndDropsTheShadowWithTheLast) {
    Offer("ShopWindow");
    Offer("PlayerMenu");
    Session& session = *this->session;
    int closes = 0;
    session.events.OnWindowClose.AddForever([&] { ++closes; });
    UIManager::ShowOverlay();
    UIManager::ShowShopWindow("base");
    UIManager::ShowPlayerMenu();
    // A menu that is already open is not counted again, so three calls give two menus.
    UIManager::ShowPlayerMenu();
    EXPECT_EQ(UIManager::MenusOpen(), 2);

    const Ref<WindowScript> shop = UIManager::Find("ShopWindow");
    shop->Close();
    // Closing twice must count once: taking off 2 here would leave 0 and drop the shadow while the
    // player menu is still open.
    shop->Close();
    EXPECT_TRUE(UIManager::MenuOpen());
    EXPECT_TRUE(UIManager::Find("ShadowOverlay"));

    UIManager::Find("PlayerMenu")->Close();
    EXPECT_FALSE(UIManager::MenuOpen());
    EXPECT_FALSE(UIManager::Find("ShadowOverlay"));
    EXPECT_EQ(closes, 2);
}

TEST_F(WindowManager, AWindowThatDoesNotComeUpLeavesTheBaseTappable) {
    struct ClosesAtOnce : WindowScript {
        // This window is gone before Open returns, so it must not be counted afterwards as if it
        // were there.
        void Awake() override { Close(); }
    };
    struct MissesAChild : WindowScript {
        Child<Object> missing{this, "Missing"};
    };
    Offer<ClosesAtOnce>("InfoWindow");
    Offer<MissesAChild>("ClanWindow");
    const ExpectedExceptions exceptions;

    // Three ways to fail: nothing is offered as HelpMenu, InfoWindow closes while it wakes, and
    // ClanWindow lacks a child it needs. Each must leave the count at 0, or the base would stay
    // blocked.
    for (const char* name : {"HelpMenu", "InfoWindow", "ClanWindow"}) {
        EXPECT_FALSE(UIManager::Open(name)) << name;
        EXPECT_FALSE(UIManager::MenuOpen()) << name;
        EXPECT_EQ(UIManager::MenusOpen(), 0) << name;
    }
    EXPECT_EQ(exceptions.messages.size(), 1u);
}

TEST_F(WindowManager, ClosingAllSparesTheUntrackedAndWhatTheClosingOpens) {
    struct LeadsOn : WindowScript {
        // Opens another window in the middle of CloseAllMenus, so the set of open windows changes
        // while it is being closed; the newcomer must survive.
        void Close() override {
            WindowScript::Close();
            UIManager::ShowRewardWindow();
        }
    };
    Offer<LeadsOn>("ShopWindow");
    for (const char* name : {"GameOverlayWindow", "TutorialOverlay", "RewardWindow"}) Offer(name);
    UIManager::ShowTutorial();
    UIManager::ShowGameOverlayWindow();
    UIManager::ShowShopWindow("base");
    const Object& tutorial = UIManager::Find("TutorialOverlay")->GetObject();
    // The tutorial stays last among its siblings although two windows were opened after it.
    EXPECT_EQ(tutorial.Parent()->Children().back(), &tutorial);

    UIManager::CloseAllMenus();
    EXPECT_TRUE(UIManager::Find("GameOverlayWindow"));
    EXPECT_TRUE(UIManager::Find("RewardWindow"));
    EXPECT_TRUE(UIManager::MenuOpen());

    // Goes further than CloseAllMenus and takes the game overlay as well, but still leaves the
    // tutorial.
    UIManager::CloseAllWindows();
    EXPECT_FALSE(UIManager::Find("GameOverlayWindow"));
    EXPECT_TRUE(UIManager::Find("TutorialOverlay"));
    EXPECT_FALSE(UIManager::MenuOpen());
}

TEST_F(WindowManager, TheNextPlayerInheritsNoOpenMenu) {
    Offer("ShopWindow");
    UIManager::ShowShopWindow("base");
    base->Destroy();
    // With the base gone there is no window manager, and the call has to pass without effect.
    UIManager::ShowShopWindow("base");
    EnterBase();
    UIManager::ShowShopWindow("base");
    // One close must bring the count to 0; a menu left over from the destroyed base would keep it
    // at 1.
    UIManager::Find("ShopWindow")->Close();
    EXPECT_FALSE(UIManager::MenuOpen());
}

TEST_F(WindowManager, ASplashClosesItselfAndNotALaterWindow) {
    Offer("ShopWindow");
    UIManager::ShowBuildersBusyWindow();
    UIManager::ShowShopWindow("base");
    Snapshot("builders-busy");
    // Together with the snapshot 0.9 seconds have passed, enough for the splash to end. It must
    // close itself and not whichever window is newest.
    driver.Wait(0.5f);
    EXPECT_FALSE(UIManager::Find("BuildersBusyWindow"));
    EXPECT_TRUE(UIManager::Find("ShopWindow"));
}

TEST_F(WindowManager, GatesKeepTheirWindowsShut) {
    struct Locked : Owner, HeroMenuGate {
        std::optional<int> LevelStillRequired() const override { return 3; }
    } locked;
    // The gate answers with the level still needed, 3, which the message repeats in place of
    // opening the window.
    answers.heroMenu = &locked;
    Offer("HeroWindow");
    UIManager::ShowHeroWindow();
    EXPECT_TRUE(driver.Shows("Hero Hub unlocked at Vizidu Vuzi Lvl 3!"));

    Offer("LeaderboardWindow");
    // Step 4 is the last that keeps the leaderboard shut and 5 the first that opens it. The count
    // of 0 also shows that the hero window stayed away.
    SignedIn().playerResponse.emplace().tutorialStep = 4;
    UIManager::ShowLeaderboardWindow();
    EXPECT_EQ(UIManager::MenusOpen(), 0);
    SignedIn().playerResponse->tutorialStep = 5;
    UIManager::ShowLeaderboardWindow();
    EXPECT_EQ(UIManager::MenusOpen(), 1);
}

TEST_F(WindowManager, CloudsToldToLeaveEarlyStillCloseAndStay) {
    float coverAtChange = 0;
    UIManager::ShowSceneEnteringWindow(
        [&] { coverAtChange = SceneEnteringWindowScript::instance->GetObject().Get<Element>()->GetNumber("cover"); });
    // Told to leave before they have closed, and told twice: the clouds must still cover the scene
    // fully, run the change at cover 1, and only then part.
    UIManager::HideSceneEnteringWindow();
    UIManager::HideSceneEnteringWindow();
    Snapshot("clouds");
    driver.Wait(0.8f);
    EXPECT_EQ(coverAtChange, 1);
    // About 1.2 seconds in, the clouds are still there, so the early call has not cut their stay
    // short.
    EXPECT_TRUE(SceneEnteringWindowScript::instance);
    Snapshot("clouds-leaving");
    driver.UntilGone("#SceneEnteringWindow", 1);
}

} // namespace
