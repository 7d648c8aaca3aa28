/*
 * Checks the challenge window before any battle begins: what it shows, what it sells and when it
 * refuses. Each test arranges a stored base first, then enters and taps, and compares the window's
 * text with the session, the preferences or the server's answers. The parametrised Refusal runs
 * one body over three bases that each lack one thing.
 */
#include "HudJourney.h"
#include "api/PlayerVUviro.h"
#include "battle/AttackManager.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/Session.h"
#include "engine/storage/Preferences.h"
#include "state/TutorialState.h"
#include "support/BaseCounters.h"
#include "support/LogWatch.h"

using Challenge = HudJourney;

namespace {

// The order here is gold, attacks, figments, all plain ints, while BattleJourney::Army takes
// figments first, so a call carried over from there would compile with its numbers in the wrong
// places. Without figments the troop list stays empty instead of holding an entry of quantity 0.
Json Army(int gold, int attacks, int figments) {
    Json members = {{"resources", {{"gold", gold}, {"elixir", 0}, {"intGold", gold}, {"intElixir", 0}}},
                    {"attackData", {{"numOfAttacks", attacks}, {"minsTillAttack", 130}, {"enemiesSeen", 0}}}};
    members["troops"] = Json::array();
    if (figments > 0) members["troops"].push_back({{"quantity", figments}, {"itemId", 1}, {"spineSkin", "default"}});
    return members;
}

} // namespace

TEST_F(Challenge, ShowsTheChallengesThePriceAndTheDifficultyThatItKeeps) {
    Arrange(4, ReadyForChallenges(), Army(500, 3, 6));
    Enter();
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    EXPECT_EQ(driver.TextOf("#AttackSlider"), "3/5");
    EXPECT_EQ(driver.TextOf("#MatchCost"), "110") << "the cost at Vizidu Vuzi level 4";
    Snapshots("challenge");

    driver.Tap("#Diff3");
    EXPECT_EQ(Session::Read<SceneState>().matchmakingDiff, 3);
    EXPECT_EQ(Preferences::GetInt(MatchmakingWindowScript::GetDiffCacheKey(), 0, "difficulty"), 3);
    // The session is set to 1 and the preferences to 5, so the value found after reopening tells
    // which of the two the window went by.
    BaseCounters().matchmakingDiff = 1;
    Preferences::SetInt(MatchmakingWindowScript::GetDiffCacheKey(), 5, "difficulty");
    UIManager::CloseAllMenus();
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    EXPECT_EQ(Session::Read<SceneState>().matchmakingDiff, 1) << "a stored difficulty out of range is ignored";
}

TEST_F(Challenge, ABoughtChallengeIsPaidInVUviroOnceADay) {
    Arrange(4, ReadyForChallenges(), Army(500, 2, 6));
    Enter();
    const auto balance = [&] { return int(AskServer("GET", "player/vuviro").at("numOfCoins")); };
    // The goals that the base meets as it loads pay their VUviro 3.5 s apart; they are all in before the count.
    driver.Wait(8);
    // Adjusts by the difference, so the balance is brought to 120 whatever the goals have paid:
    // from 80 it adds 40. That covers the price of 50.
    PlayerVUviro::AdjustCoinData(120 - balance(), false);
    driver.Wait(0.5f);
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    EXPECT_EQ(driver.TextOf("#AttackSlider"), "2/5");

    const int before = balance();
    const LogWatch log(Log::Level::Info);
    driver.Tap("#PurchaseAttackButton");
    driver.Tap("#Yes");
    driver.Wait(1);
    EXPECT_THAT(log.messages, testing::Contains("Spending 50 VUviro on Challenge: Attacks Left-2"));
    EXPECT_EQ(driver.TextOf("#AttackSlider"), "3/5");
    EXPECT_EQ(balance(), before - 50);

    // No #Yes follows this tap: the refusal comes in place of the question, and the balance must
    // stay where the first purchase left it.
    driver.Tap("#PurchaseAttackButton");
    EXPECT_TRUE(driver.Shows("You can only purchase 1 challenge a day! Come back tomorrow to purchase another!"));
    EXPECT_EQ(balance(), before - 50);
}

TEST_F(Challenge, TheRankingsButtonRanksEveryPlayerByShards) {
    server->AddPlayer({"Ben", Password});
    Arrange(4, ReadyForChallenges(), Army(500, 3, 6));
    Enter();
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    driver.Tap("#ShardRankingsButton");
    driver.Until("Top Players", 5);
    driver.UntilGone("#LoadingOverlay", 10);
    EXPECT_TRUE(driver.Shows("Ben"));
    EXPECT_TRUE(driver.Shows(Username));
    Snapshots("shard-rankings", 600);
}

class Refusal : public HudJourney, public testing::WithParamInterface<std::tuple<int, int, int, const char*>> {};

TEST_P(Refusal, ChargesNothingAndLetsAGuidedChildLeave) {
    const auto [gold, attacks, figments, refusal] = GetParam();
    Arrange(4, ReadyForChallenges(), Army(gold, attacks, figments));
    Enter();
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow");
    // Set once the window is open, so the check for false at the end proves that the refusal
    // cleared it and that the child can close the window.
    Session::CurrentPart<GuidanceState>()->DisableClose = true;
    driver.Tap("#AttackButton");
    driver.Until(refusal, 2);
    EXPECT_EQ(Session::Read<SceneState>().gameMode, Common::GameMode::NORMAL);
    EXPECT_FALSE(Session::Read<GuidanceState>().DisableClose);
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, gold);
}

// The rows lack figments, then challenges, then gold, where 50 is less than the 110 that a match
// costs at level 4. The last field is whatever driver.Until can find, a control or a text.
INSTANTIATE_TEST_SUITE_P(Challenge, Refusal,
                         testing::Values(std::tuple{500, 3, 0, "#HelpfulAlertWindow"},
                                         std::tuple{500, 0, 6, "#HelpfulAlertWindow"},
                                         std::tuple{50, 3, 6, "You don't have enough Zodev."}));
