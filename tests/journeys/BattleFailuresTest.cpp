/*
 * Cuts battles short by a stopped server, a quit or a search that finds no enemy, then compares
 * what the server has stored with what the battle used up. The tests that fight go through
 * StartABattle, which notes how many figments went down, so that the stored army can be checked
 * against the ten it began with. A test that stops the server starts it again before it reads
 * stored values.
 */
#include "BattleJourney.h"
#include "battle/AttackManager.h"
#include "core/Session.h"
#include "state/saving/SavedBases.h"

namespace {

/// Battles that the network or the player cut short: the record reaches the server once, one challenge is spent, and
/// nothing of the own base is lost.
class BattleFailure : public BattleJourney {
protected:
    /// Into a battle that has started, with some figments down.
    void StartABattle() {
        ArrangeArmy(10, 1000);
        Enter();
        FindAHaven();
        Deploy("Ko", 4);
        driver.Wait(3);
        ASSERT_TRUE(AttackManager::instance->IsStarted());
        // Taken from the battle's record and not from the four taps, since a tap need not land a
        // figment. With 4 down, the stored army must come to 10 - 4 = 6.
        placed = AttackManager::instance->Record().troopsPlaced;
        ASSERT_GT(placed, 0);
    }

    int StoredChallenges() { return StoredBase().at("attackData").at("numOfAttacks").get<int>(); }
    // Adds up the quantities of every troop entry, so a kind split over several entries still
    // counts in full, and an empty list gives 0.
    int StoredFigments() {
        const Json base = StoredBase();
        int count = 0;
        for (const Json& troop : base.at("troops")) count += troop.at("quantity").get<int>();
        return count;
    }
    int placed = 0;

    size_t StoredAttacks() { return AskServer("GET", "attack").at("attacks").size(); }
};

TEST_F(BattleFailure, AnAttackThatEndsWhileTheServerIsDownArrivesOnceItIsBack) {
    StartABattle();
    EXPECT_EQ(StoredChallenges(), 2) << "the start is saved at once";
    StopServer();
    driver.Tap("#HomeButton");
    driver.Until("#ResultWindow", 5);
    const int gold = Session::Read<SceneState>().numberOfGoldInStorage;
    driver.Wait(5);
    StartServer();
    // Two save intervals leave time for a save to fall due after the server is back; the equal
    // wait that follows gives a second copy of the record time to show itself.
    driver.Wait(float(Session::CurrentRules().secondsBetweenSaves) * 2);
    EXPECT_EQ(StoredAttacks(), 1u);
    driver.Wait(float(Session::CurrentRules().secondsBetweenSaves) * 2);
    EXPECT_EQ(StoredAttacks(), 1u) << "a record that was sent is not sent again";
    EXPECT_EQ(StoredChallenges(), 2);
    EXPECT_EQ(StoredFigments(), 10 - placed);

    driver.Tap("#HomeButton");
    driver.Until("#GameOverlayWindow", 30);
    driver.UntilGone("#SceneEnteringWindow", 20);
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, gold);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 2);
}

TEST_F(BattleFailure, QuittingInTheMiddleOfAnAttackEndsItAsASurrenderThatIsSaved) {
    StartABattle();
    driver.Quit();
    EXPECT_EQ(StoredAttacks(), 1u);
    EXPECT_EQ(StoredChallenges(), 2);
    EXPECT_EQ(StoredFigments(), 10 - placed) << "the figments that were down are spent";
}

TEST_F(BattleFailure, QuittingBeforeTheStartSpendsNothing) {
    ArrangeArmy(10, 1000);
    Enter();
    FindAHaven();
    driver.Quit();
    EXPECT_EQ(StoredAttacks(), 0u);
    EXPECT_EQ(StoredChallenges(), 3);
    EXPECT_EQ(StoredFigments(), 10);
    EXPECT_EQ(StoredBase().at("resources").at("gold"), 1000 - 110) << "the match cost was paid";
}

TEST_F(BattleFailure, ABattleThatCannotBeginForWantOfTheServerLeavesTheBaseAsItWas) {
    ArrangeArmy(10, 1000);
    Enter();
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    // The server goes down between the opening of the window and the tap, so the search itself is
    // what fails.
    StopServer();
    driver.Tap("#AttackButton");
    driver.Wait(20);
    EXPECT_NE(Session::Read<SceneState>().gameMode, Common::GameMode::ATTACK) << "no enemy came, so the way leads home";
    StartServer();
    driver.Wait(float(Session::CurrentRules().secondsBetweenSaves) * 2);
    EXPECT_EQ(StoredBase().at("resources").at("gold"), 1000 - 110) << "the match cost, saved once the server is back";
    EXPECT_EQ(StoredChallenges(), 3);
    EXPECT_EQ(StoredFigments(), 10);
    EXPECT_EQ(StoredAttacks(), 0u);
}

} // namespace
