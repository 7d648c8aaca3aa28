/*
 * Checks the HUD over a running base: its layout at several screen sizes, its counters and badges,
 * the leaderboard points, the buttons locked behind a hall level, and a hint that gives way to a
 * more urgent dialog. The tests change the game through its clock, its events or scripted replies,
 * and then read the controls by name. Windows that open a button are registered before the HUD is
 * built, by Enter or by Reload, since the buttons depend on them.
 */
#include "HudJourney.h"
#include "api/Player.h"
#include "core/Session.h"
#include "engine/runtime/Time.h"
#include "hud/gates/FeatureGateButton.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneTimeManager.h"
#include "state/QueuesController.h"
#include "support/BaseCounters.h"

using namespace Constants;
using Hud = HudJourney;
using Overlay = GameOverlayWindowScript;

TEST_F(Hud, ShowsTheBaseAndKeepsItsMiddleClearAtEverySize) {
    Play();
    driver.Wait(1);
    UIManager::CloseAllMenus();
    EXPECT_EQ(driver.TextOf("#Username"), Username);
    EXPECT_EQ(driver.TextOf("#Zodev"), "1,000");
    EXPECT_EQ(driver.TextOf("#Builders"), "1/1");
    EXPECT_EQ(driver.Shows("#Challenge"), UIManager::HasWindow("MatchmakingWindow"));
    Snapshots("hud");

    for (const char* window : {"MatchmakingWindow", "AchievementWindow", "AttackLogWindow", "FriendsListWindow",
                               "SeasonMenuWindow", "SettingsWindow"})
        Provide(window);
    // Enters the game anew with the windows registered, so that the fullest HUD is the one
    // measured.
    Reload();
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(1);
    UIManager::CloseAllMenus();
    for (const auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}, {1024, 600}, {2520, 1080}}) {
        driver.Resize(width, height);
        driver.Wait(0.1f);
        Snapshot(fmt::format("hud-full-{}x{}", width, height));
        // The middle half of the width and of the height. At 1920 by 1080 that is x from 480 to
        // 1440 and y from 270 to 810.
        const Rect middle{width * 0.25f, height * 0.25f, width * 0.5f, height * 0.5f};
        const auto area = [](const Driver::Control& control) { return control.rect.width * control.rect.height; };
        // Allows one pixel of rounding. With a from 0 to 100, a neighbour that starts at 99 does
        // not count as overlapping, while one at 98 does.
        const auto overlap = [](Rect a, Rect b) {
            return a.x + 1 < b.x + b.width && b.x + 1 < a.x + a.width && a.y + 1 < b.y + b.height &&
                   b.y + 1 < a.y + a.height;
        };
        const auto controls = driver.Controls();
        // Compares by area and expects the reading button to be the largest control.
        EXPECT_THAT(std::ranges::max(controls, {}, area).name, testing::EndsWith("Read"));
        for (const auto& control : controls) {
            EXPECT_FALSE(overlap(control.rect, middle)) << control.name;
            // A control would overlap itself, so it is told apart by its address rather than by
            // its name.
            for (const auto& other : controls)
                EXPECT_TRUE(&other == &control || !overlap(control.rect, other.rect)) << control.name << other.name;
        }
    }
}

TEST_F(Hud, CountersAndBadgesFollowTheGame) {
    Arrange(1, {{.itemId = TaleWeaverId, .posX = 30, .posZ = 30},
                {.itemId = ZodevTreeId, .posX = 14, .posZ = 20, .buildPointsRemaining = 60},
                {.itemId = WallId, .posX = 14, .posZ = 14, .buildPointsRemaining = 60}});
    for (const char* window : {"MatchmakingWindow", "SeasonMenuWindow"}) Provide(window);
    Enter();
    EXPECT_EQ(driver.TextOf("#Builders"), "1/2") << "a wall takes no builder";
    // The tree needed 60 seconds, so after 240 its builder is free again and the count goes from 1
    // to 2 of 2.
    SceneTimeManager::AdvanceGameClock(240);
    EXPECT_EQ(driver.TextOf("#Builders"), "2/2");
    EXPECT_EQ(ResourceOverlay::instance->TimeTillAttack->Value(), 4);
    SceneTimeManager::AdvanceGameClock(60);
    EXPECT_EQ(driver.TextOf("#Challenge/Count"), "x2");

    // The shield ends one second from now: it still reads ON after half a second and OFF after one
    // and a half.
    BaseCounters().shieldEndTime = float(Time::Now()) + 1;
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#Shield"), "ON");
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("#Shield"), "OFF");

    Overlay::ShowSeasonButton(true);
    // The count must stop at zero. If it went down to -50, adding 2 below would give -48 instead
    // of the badge 2.
    Overlay::AdjustSeasonClaimAlert(-50);
    EXPECT_FALSE(driver.Shows("#Season/Count"));
    Overlay::AdjustSeasonClaimAlert(2);
    EXPECT_EQ(driver.TextOf("#Season/Count"), "2");

    SocketIOWrapper::OnMailReceived().Raise();
    EXPECT_TRUE(driver.Shows("#Mailbox/Count"));
    Overlay::instance->Close();
    // The mailbox keeps listening for the whole run; the HUD that has gone must not hear it.
    SocketIOWrapper::OnMailReceived().Raise();
    driver.Wait(0.1f);
}

TEST_F(Hud, LeaderboardPointsAreZeroUnlessTheServiceHasARecord) {
    Arrange(1);
    Enter();
    // The first record counts when there are several. A failure of the service, an empty list and
    // a body that is not JSON each give 0.
    const std::pair<ScriptedPeer::Reply, int> cases[] = {{{.body = R"([{"score":340},{"score":1}])"}, 340},
                                                         {{.status = 500}, 0},
                                                         {{.body = "[]"}, 0},
                                                         {{.body = "<"}, 0}};
    for (const auto& [reply, points] : cases) {
        // Adds points before each request so that 0 has to come from the reply. After the first
        // case 340 becomes 347, and the failed request must bring it to 0.
        Overlay::AddLeaderboardPoints(7);
        network.Once("GET /realtime/leaderboards/*", reply);
        Overlay::GetLeaderboardPoints();
        driver.Wait(0.2f);
        EXPECT_EQ(driver.TextOf("#Points"), std::to_string(points));
        EXPECT_EQ(Player::Read().playerResponse->leaderboardPoints, points);
    }
}

TEST_F(Hud, AGatedButtonOpensOnlyWhenTheUpgradeHasFinished) {
    Arrange(3, {}, Stock(0, 0));
    Enter();
    // Borrows the time boost button and gives it the Chronicle's feature, so that the lock itself
    // is tested on a plain button of the HUD.
    const auto gate = Overlay::instance->GetObject().Require("TimeBoost").Get<FeatureGateButton>();
    gate->feature = FeatureGates::FEATURE::CHRONICLE;
    Find(ViziduVuziId)->UpgradeBuildingLevel();
    Overlay::UpdateFeatureGateButtons();
    // The hall already counts as level 4 here, but its upgrade is still running, and that must
    // keep the button locked.
    EXPECT_FALSE(driver.IsEnabled("#TimeBoost"));
    driver.MoveTo(driver.Locate("#TimeBoost"));
    driver.Until("Unlock this at Vizidu Vuzi Level 4!", 1);
    // The gates are not refreshed by hand this time; the end of the upgrade has to unlock the
    // button.
    SceneTimeManager::AdvanceGameClock(600);
    EXPECT_TRUE(driver.IsEnabled("#TimeBoost"));
}

TEST_F(Hud, TheChronicleOpensOnlyWhenTheFourthLevelHasFinished) {
    Arrange(3, {}, Stock(0, 0));
    Enter();
    // Closes the menu before opening it, so each look at the button is at a menu opened after the
    // last change.
    const auto openMenu = [&] {
        UIManager::CloseAllMenus();
        Press("#PlayerMenu");
        driver.Until("#ChronicleBtn", 2);
    };
    // Loaded while the fourth level is still being built.
    Find(ViziduVuziId)->UpgradeBuildingLevel();
    Reload();
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(1);
    ASSERT_EQ(Find(ViziduVuziId)->level, 4);
    openMenu();
    EXPECT_FALSE(driver.IsEnabled("#ChronicleBtn"));
    // A tap on the locked button explains the lock and goes no further. The same answer buttons
    // must be absent here and present once the hall is finished.
    driver.TapAt(driver.Locate("#ChronicleBtn"));
    driver.Until("Unlock The Chronicle at Vizidu Vuzi Level 4!", 1);
    Snapshots("player-menu-chronicle-locked");
    EXPECT_FALSE(driver.Shows("#answer-buttons")) << "the grown-up's gate to the newsletter";

    SceneTimeManager::AdvanceGameClock(Find(ViziduVuziId)->buildPointsRemaining + 60);
    ASSERT_FALSE(Find(ViziduVuziId)->IsInProgress());
    openMenu();
    EXPECT_TRUE(driver.IsEnabled("#ChronicleBtn"));
    Press("#ChronicleBtn");
    EXPECT_TRUE(driver.Shows("#answer-buttons"));
}

TEST_F(Hud, TheNoInternetWindowHidesTheHintBelowItUntilItGoes) {
    Arrange(1, {});
    Enter();
    QueuesController::Events().OnHelpDue.Raise(Common::StepSets::BuildBuildings);
    driver.Until("DRAG IT TO A SPOT AND TAP BUILD");
    UIManager::ShowInternetWindow();
    driver.Until("No Internet");
    EXPECT_FALSE(driver.Shows("Building")) << "the hint's ribbon would stand above the smaller dialog's";
    EXPECT_FALSE(driver.Shows("Got it!"));

    driver.Tap("Try Again");
    driver.Until("Keep Playing");
    driver.Tap("Keep Playing");
    driver.UntilGone("No Internet");
    // The hint was raised just once, so it must have been hidden, not closed, while the other
    // window was up.
    EXPECT_TRUE(driver.Shows("Building"));
    driver.Tap("Got it!");
    EXPECT_FALSE(UIManager::MenuOpen());
}
