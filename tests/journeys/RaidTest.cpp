/*
 * Plays one raid from both sides against the class server: the attacker fights and goes home, then
 * the defender signs in, reads the log, watches the replay and strikes back. The attack record
 * copied at the end of the battle is the yardstick for what follows, since the defender's storage,
 * the log line and the replay are all compared with it. The order is fixed: the haven and army are
 * arranged and the clock is moved before the attacker enters, and the defender signs in only after
 * the attacker has signed out.
 */
#include "BattleJourney.h"
#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "core/Session.h"
#include "engine/runtime/Time.h"

namespace {

constexpr auto Defender = "QuietFox7";

/// Two children of one class server: one raids the other's haven, the other finds the defence and takes revenge.
using Raid = BattleJourney;

TEST_F(Raid, TheDefenderLosesWhatWasTakenSeesItInTheLogWatchesItAndTakesRevenge) {
    ArrangeDefender(Defender, 5000, 5000);
    Arrange(4, ReadyForChallenges(), Army(40));
    // Zuri, a hero whose spell is lightning, in the third battle slot.
    AskServer("PUT", "hero/lvl/5", {{"lvl", 1}});
    AskServer("PUT", "hero/player", {{"action", 3}, {"value", 5}, {"choice", 3}});
    // Long enough after the arranging that the defender is not playing, and so loses what is taken.
    Time::SetVirtualWall(Time::Wall() + std::chrono::minutes(20));
    Enter();

    FindAHaven(2);
    driver.Tap("#NextButton");
    AwaitBattle();
    // An assertion that stops the test, because every later check on losses and the log needs this
    // very haven to be the one raided.
    ASSERT_EQ(AttackManager::instance->Record().defenderUsername, Defender);
    Show("raid-defender");
    Deploy("Zuri", 2);
    Deploy("Ko", 40);
    driver.Until("#ResultWindow", 200);
    Show("raid-result");
    // Copied by value: the replay further down is read through the same instance, and the two
    // records must exist side by side to be compared.
    const AttackRecord sent = AttackManager::instance->Record();
    EXPECT_GT(sent.numberOfStars, 0);
    EXPECT_TRUE(sent.townHallDestroyed);
    const auto& placed = sent.troopPlacements;
    // The hero and the hero's spell share skin "5", the hero chosen above, so only isSpell tells
    // the two placements apart.
    EXPECT_TRUE(std::ranges::any_of(placed, [](const auto& p) { return p.spineSkin == "5" && !p.isSpell; }));
    EXPECT_TRUE(std::ranges::any_of(placed, [](const auto& p) { return p.spineSkin == "5" && p.isSpell; }))
        << "the hero's spell";
    driver.Tap("#HomeButton");
    driver.Until("#RewardWindow", 30);
    Show("raid-chests");
    // The shards that the raid won complete the first achievement of shards, once.
    driver.Wait(10);
    constexpr int FirstShards = 33;
    const Json achievements = AskServer("GET", "player/achievement").at("achievements");
    EXPECT_TRUE(std::ranges::any_of(achievements, [](const Json& record) {
        return record.at("achievementId") == FirstShards && record.at("isComplete") == true;
    }));
    // The server's state shows that the achievement is complete, while the number of requests
    // shows that it was reported once. A body without an id counts as 0 and so never matches.
    const auto completions = network.Requests("POST /player/achievement");
    EXPECT_EQ(std::ranges::count_if(
                  completions,
                  [](const auto& request) { return ParseJson(request.body).value("achievementId", 0) == FirstShards; }),
              1);
    UIManager::CloseAllMenus();
    driver.Wait(1);
    SignOut();

    SignIn(Defender, Password);
    driver.Until("#DefensePopupWindow", 10);
    Show("raid-defences");
    EXPECT_EQ(driver.TextOf("#DefensePopupWindow/Row1/Username"), Username);
    driver.Tap("#DefensePopupWindow/Close");
    UIManager::CloseAllMenus();
    // Both stores began at 5000, so a raid that gained 300 gold must leave 4700 here.
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 5000 - sent.goldGained);
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 5000 - sent.elixirGained);
    EXPECT_NE(Session::Read<SceneState>().GetHrsOfShield(), "OFF");
    driver.Tap("#AttackLog");
    driver.Until("#AttackLogWindow");
    driver.Until("#Log1", 10);
    EXPECT_TRUE(driver.Shows("#Log1/Alert")) << "the new defence is marked";
    EXPECT_EQ(driver.TextOf("#Log1/Username"), Username);
    EXPECT_EQ(driver.TextOf("#Log1/PercentDamage"), fmt::format("{}%", sent.percentDamage));
    Show("raid-log");
    driver.Tap("#Log1/ReplayButton");
    driver.Until("#ReplayOverlayWindow", 20);
    driver.Until("The replay is over", 260);
    const AttackRecord& replayed = AttackManager::instance->Record();
    // The replay has to reach the same result as the battle itself, so a difference here means
    // that the two have drifted apart.
    EXPECT_EQ(replayed.percentDamage, sent.percentDamage);
    EXPECT_EQ(replayed.numberOfStars, sent.numberOfStars);
    Show("raid-replay");
    driver.Tap("#ExitButton");
    driver.Until("#GameOverlayWindow", 30);
    driver.UntilGone("#SceneEnteringWindow", 20);
    UIManager::CloseAllMenus();
    driver.Tap("#AttackLog");
    driver.Until("#Log1", 10);
    driver.Tap("#Log1/RevengeButton");
    AwaitBattle();
    EXPECT_EQ(AttackManager::instance->Record().defenderUsername, Username);
    EXPECT_FALSE(driver.Shows("#NextButton")) << "no skip in a revenge";
}

} // namespace
