#include "BattleJourney.h"
#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "engine/ui/Screen.h"

namespace {

using Battle = BattleJourney;

TEST_F(Battle, ItsReplayEndsAsTheAttackDid) {
    ArrangeArmy();
    Enter();
    FindAHaven();
    Show("battle-countdown");
    Deploy("Ko", 6);
    driver.Wait(8);
    Show("battle-fight");
    driver.Wait(60);
    Show("battle-later");
    driver.Until("#ResultWindow", 200);
    Show("battle-result");
    const AttackRecord sent = AttackManager::instance->Record();
    driver.Tap("#HomeButton");
    driver.Until("#GameOverlayWindow", 20);
    driver.UntilGone("#SceneEnteringWindow", 20);
    UIManager::CloseAllMenus();
    driver.Tap("#AttackLog");
    driver.Until("#AttackLogWindow");
    driver.Tap("#AttackButton");
    driver.Wait(1);
    Show("battle-log");
    driver.Tap("#Log1/ReplayButton");
    driver.Until("#ReplayOverlayWindow", 20);
    driver.UntilGone("#SceneEnteringWindow", 20);
    driver.Wait(20);
    Show("battle-replay");
    driver.Until("The replay is over", 240);
    Show("battle-replay-over");
    EXPECT_EQ(AttackManager::instance->Record().percentDamage, sent.percentDamage);
    EXPECT_EQ(AttackManager::instance->Record().numberOfStars, sent.numberOfStars);
    EXPECT_EQ(AttackManager::instance->Record().goldGained, sent.goldGained);

    driver.Tap("#WatchAgainButton");
    driver.Until("#ReplayOverlayWindow", 20);
    driver.UntilGone("The replay is over", 5);
    driver.Until("The replay is over", 240);
    EXPECT_EQ(AttackManager::instance->Record().percentDamage, sent.percentDamage) << "watched again, the same";
    EXPECT_EQ(AttackManager::instance->Record().numberOfStars, sent.numberOfStars);
}

TEST_F(Battle, ASkipCostsGoldAndTheCountdownAndTheFirstFigmentSpendOneChallenge) {
    ArrangeArmy(10, 1000);
    Enter();
    FindAHaven();
    EXPECT_EQ(SceneState::numberOfGoldInStorage, 1000 - 110) << "the match cost at level 4";
    driver.Tap("#NextButton");
    AwaitBattle();
    EXPECT_EQ(SceneState::numberOfGoldInStorage, 1000 - 110 - 110);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 3) << "a skip spends no challenge";

    driver.Wait(31);
    EXPECT_TRUE(AttackManager::instance->IsStarted()) << "the countdown has run out";
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 2);
    Deploy("Ko", 2);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 2) << "the first figment does not start it again";
    EXPECT_NEAR(AttackManager::instance->Record().attackStartSeconds, 29, 0.1);
    driver.Tap("#HomeButton");
    driver.Until("#ResultWindow", 5);
    EXPECT_EQ(SavedBase()["attackData"]["numOfAttacks"], 2);
}

} // namespace
