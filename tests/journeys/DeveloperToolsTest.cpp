/*
 * Signs in to a player's own base and works the developer panel, comparing what the screen says
 * with the live scene, the log and the server's requests. Two switches vary independently: debug
 * mode decides whether the panel and its key exist, while the developer flag on the account
 * decides what the server accepts. A test first calls PlayAs, because the other helpers need a
 * loaded scene. The panel's button folds and unfolds it by turns, so the order and number of its
 * taps matter throughout.
 */
#include "HudJourney.h"
#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "battle/devtools/DefenseTester.h"
#include "battle/devtools/PathfindingDebugger.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "gamedata/SceneData.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace {

class DeveloperTools : public HudJourney {
protected:
    // Stores both players before the game starts, then signs in from the main menu. Cid has a full
    // base and serves as the opponent for the finder tests.
    void PlayAs(bool developer, bool debugMode) {
        server->AddPlayer({.username = Username, .password = Password, .developer = developer});
        server->AddPlayer({.username = "Cid", .password = Password, .base = server::BaseKind::Full});
        ChangeStoredBase({{"attackData", {{"numOfAttacks", 3}, {"minsTillAttack", 300}, {"enemiesSeen", 0}}}});
        Start({{"debug_mode", debugMode}});
        ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
        driver.Wait(0.5f);
        SignIn();
        driver.Wait(1);
    }

    /// Selects the Vizidu Vuzi and presses "l", and tells its level afterwards.
    int UpgradeByKey() {
        // Keeps the item selected before the key press and reads the level from it half a second
        // later, so callers can compare with a level they read beforehand.
        const Item hall = SceneItems::Live().GetViziduVuzi();
        Select(hall);
        driver.Key("L");
        driver.Wait(0.5f);
        return hall->GetLevel();
    }

    // The window found is dereferenced at once, so this is for tests that run in debug mode.
    static Object& Panel() { return UIManager::Find("DeveloperTools")->GetObject(); }
    /// The running test, if any.
    static Ref<DefenseTester> Tester() {
        // Without a stage there is no test running, and the empty reference says so; the defence
        // test uses this to see that its second tap has ended the fight.
        const Ref<Object> stage = Panel().Find("DefenseTester");
        return stage ? stage->Get<DefenseTester>() : Ref<DefenseTester>{};
    }
    static Ref<Pathfinding::PathfindingDebugger> Paths() { return Panel().Get<Pathfinding::PathfindingDebugger>(); }

    // Expects the panel to be folded, since its first tap would otherwise close it. It does not
    // wait for the outcome.
    void FindAndAttack(const std::string& name) {
        driver.Tap("#DevToolsToggle");
        driver.Tap("#OpenFindUser");
        driver.Fill("#FindUserName", name);
        driver.Tap("#FindUserAttack");
    }

    // Also starts from a folded panel. The second at the end leaves time for the server's answer.
    void SaveLevel(const std::string& level) {
        driver.Tap("#DevToolsToggle");
        driver.Fill("#LevelInput", level);
        driver.Tap("#SaveLevel");
        driver.Wait(1);
    }
};

} // namespace

TEST_F(DeveloperTools, WorkInDebugModeAndTheServerTakesADevelopersLevel) {
    PlayAs(true, true);
    const int before = SceneItems::Live().GetViziduVuzi()->GetLevel();
    EXPECT_EQ(UpgradeByKey(), before + 1) << "a forced upgrade finishes at once";
    SaveLevel("1");
    Snapshots("developer-tools", 600);
    EXPECT_TRUE(driver.Shows("Level Saved"));
    // The typed level becomes the end of the path, and one tap sends one request.
    EXPECT_EQ(network.Count("PUT /world/level/save/1"), 1);
}

TEST_F(DeveloperTools, AnOrdinaryPlayersLevelIsRefused) {
    PlayAs(false, true);
    // Must exist before the save, so that it is listening when the refusal is logged.
    const LogWatch errors(Log::Level::Error);
    SaveLevel("1");
    EXPECT_FALSE(driver.Shows("Level Saved"));
    EXPECT_THAT(errors.messages, testing::Contains(testing::HasSubstr("Error Saving Level: 403")));
}

TEST_F(DeveloperTools, AreAbsentOutsideDebugMode) {
    // The account is a developer's, so the missing panel is down to debug mode alone.
    PlayAs(true, false);
    EXPECT_FALSE(driver.Shows("#DevToolsToggle"));
    const int before = SceneItems::Live().GetViziduVuzi()->GetLevel();
    EXPECT_EQ(UpgradeByKey(), before) << "the key does nothing";
}

TEST_F(DeveloperTools, TheDefenceTesterTurnsItsDefenceOnTheFigmentAfterTwoSeconds) {
    PlayAs(true, true);
    // Counted before the tester adds its defence, for comparison once the test has been stopped.
    const std::size_t onTheBase = SceneItems::Live().itemInstances.Values().size();
    driver.Tap("#DevToolsToggle");
    driver.Tap("#TestDefence");
    // Stops inside the two seconds of grace, so the health read below is still the health before
    // the first shot.
    driver.Wait(1.5f);
    const Ref<DefenseTester> tester = Tester();
    ASSERT_TRUE(tester && tester->IsFighting()) << (tester ? tester->Status() : "no tester");
    ASSERT_TRUE(tester->defenseItem && tester->targetItem);
    EXPECT_EQ(tester->defenseItem->fullItemData->id, 1712);
    EXPECT_EQ(tester->targetItem->fullTroopData->id, 1);
    const float full = tester->targetItem->healthPoints;
    // Copied now because the item itself goes with the test, while the number is still needed for
    // the last check.
    const int defence = tester->defenseItem->instanceId;
    EXPECT_GT(Distance(tester->targetItem->GetPosition(), tester->defenseItem->GetCenterPosition()), 9.f)
        << "out of the Grumbol's reach";
    EXPECT_FALSE(driver.Shows("#TestDefence")) << "the panel folds away from the fight";
    driver.Tap("#DevToolsToggle");
    EXPECT_TRUE(driver.Shows("The defence shoots in two seconds."));
    driver.Tap("#DevToolsToggle");

    // Together with the 1.5 seconds above this makes about four, two past the moment the shooting
    // starts.
    driver.Wait(2.5f);
    Snapshots("defence-tester", 600);
    EXPECT_LT(tester->targetItem->healthPoints, full) << "shot wherever it stood";
    driver.Tap("#DevToolsToggle");
    EXPECT_TRUE(driver.Shows("The defence is shooting at the figment."));
    driver.Wait(20);
    // Either winner will do; what matters is that the fight ends and the panel says so.
    EXPECT_TRUE(driver.Shows("The defence has won.") || driver.Shows("The figment has won."));

    // The same button that started the test now ends it.
    driver.Tap("#TestDefence");
    driver.Wait(0.5f);
    EXPECT_FALSE(Tester());
    EXPECT_EQ(SceneItems::Live().itemInstances.Values().size(), onTheBase) << "the defence goes with the test";
    // Looks in the stored base as well as the live scene, as a defence left there would outlast
    // the test.
    for (const ItemData& building : DataBaseManager::GetSceneData()->buildings)
        EXPECT_NE(building.instanceId, defence) << "the own base never held it";
}

TEST_F(DeveloperTools, TheFinderAttacksANamedPlayerAndSaysWhenItCannot) {
    PlayAs(true, true);
    FindAndAttack("Nobody");
    driver.Wait(3);
    EXPECT_TRUE(driver.Shows("There is no player of that name to attack."));
    EXPECT_EQ(Session::Read<SceneState>().gameMode, Common::GameMode::NORMAL) << "back home";

    // Opens the finder directly, because FindAndAttack begins with the toggle and would fold a
    // panel that is already open.
    Panel().Require("FindUser").SetActive(true);
    // Typed in lower case on purpose: "cid" must find "Cid".
    driver.Fill("#FindUserName", "cid");
    driver.Tap("#FindUserAttack");
    driver.Until("#AttackOverlayWindow", 20);
    // Stops the test here if no enemy was loaded, before the next line reads through it.
    ASSERT_TRUE(Attack::Read().enemySceneData);
    EXPECT_EQ(Attack::Read().enemySceneData->username, "Cid");
}

TEST_F(DeveloperTools, AnOrdinaryPlayerFindsOnlyWhomToTakeRevengeOn) {
    PlayAs(false, true);
    driver.Tap("#DevToolsToggle");
    driver.Tap("#OpenFindUser");
    driver.Tap("#FindUserAttack");
    EXPECT_TRUE(driver.Shows("Type the name of the player to attack.")) << "no name, no random opponent";
    driver.Tap("#FindUserClose");
    EXPECT_FALSE(driver.Shows("#FindUserName"));
    driver.Tap("#OpenFindUser");
    // Cid exists and could be attacked by a developer, as the test above shows, so the refusal
    // comes from who is asking.
    driver.Fill("#FindUserName", "Cid");
    Snapshots("player-finder", 600);
    driver.Tap("#FindUserAttack");
    driver.Wait(3);
    EXPECT_TRUE(driver.Shows("You can only challenge your friends, or take revenge on a player who attacked you."));
    EXPECT_EQ(Session::Read<SceneState>().gameMode, Common::GameMode::NORMAL);
}

TEST_F(DeveloperTools, ThePathOverlayShowsWhatTheSearchLookedAtOnTheWayToTheSelection) {
    PlayAs(true, true);
    driver.Tap("#DevToolsToggle");
    driver.Tap("#ShowPaths");
    // The overlay has to go on working with the panel folded.
    driver.Tap("#DevToolsToggle");
    const Ref<Pathfinding::PathfindingDebugger> paths = Paths();
    driver.Wait(0.2f);
    EXPECT_TRUE(paths->Cards().empty()) << "nothing selected, nothing to show";

    const Item hall = SceneItems::Live().GetViziduVuzi();
    Select(hall);
    driver.Wait(0.2f);
    ASSERT_FALSE(paths->Cards().empty());
    const Vector3 from = SceneManager::instance->AvatarInstance->GetPosition();
    // Asks the game for its own path to compare with. The start is cut down to whole cells, so an
    // avatar at x 12.7 starts from 12.
    const auto expected =
        GroundManager::instance->GetPath({float(int(from.x)), 0, float(int(from.z))}, hall->GetPosition(), true);
    int onTheWay = 0;
    for (const auto& card : paths->Cards()) {
        const Pathfinding::Node& node = card->Owner();
        EXPECT_EQ(node.fCost(), node.gCost + node.hCost);
        // Nodes sit on a cell's corner and cards in its middle: a node at (4, 0, 7) has its card
        // at (4.5, 0, 7.5).
        EXPECT_EQ(card->GetObject().position, (node.WorldPosition() + Vector3{0.5f, 0, 0.5f}));
        const bool listed = std::ranges::find(expected.nodes, node.WorldPosition()) != expected.nodes.end();
        // Counts one for each card on the expected way. Cards off the way are allowed, since the
        // overlay also shows cells the search merely looked at; the total below proves that none
        // of the way is missing.
        onTheWay += listed;
        if (listed) EXPECT_TRUE(node.onPath);
    }
    EXPECT_EQ(onTheWay, int(expected.nodes.size())) << "every cell of the game's own way is shown";
    Snapshots("path-overlay", 600);

    driver.Tap("#DevToolsToggle");
    driver.Tap("#ShowPaths");
    driver.Wait(0.2f);
    EXPECT_TRUE(paths->Cards().empty());
}

TEST_F(DeveloperTools, BuildingFreelyLiftsTheLimitsUntilItIsSwitchedOff) {
    PlayAs(true, true);
    driver.Tap("#DevToolsToggle");
    driver.Tap("#LevelBuilderMode");
    driver.Tap("#DevToolsToggle");
    EXPECT_TRUE(SceneManager::instance->isLevelBuilder);
    Select(SceneItems::Live().GetViziduVuzi());
    // Checked on the Vizidu Vuzi, the building the fixture also uses for upgrades.
    EXPECT_TRUE(driver.Shows("#Remove")) << "the level builder may take anything away";
    Snapshots("level-builder", 600);

    driver.Tap("#DevToolsToggle");
    // The mode is a switch, so the second tap must clear the flag the first one set.
    driver.Tap("#LevelBuilderMode");
    EXPECT_FALSE(SceneManager::instance->isLevelBuilder);
}
