/*
 * Buys and uses up the time boost, and checks that its price and its effect stay together when the
 * server fails. EnterWith sets the balance that each test starts from; the scripted network then
 * decides how the wallet request behind a purchase ends. Balance asks the server, while SceneState
 * and the labels tell what the game believes, so a test can see whether the two agree.
 */
#include "HudJourney.h"
#include "api/PlayerVUviro.h"
#include "core/Session.h"
#include "driver/Pupil.h"
#include "hud/prices/RAroz.h"
#include "support/BaseCounters.h"

namespace {

constexpr auto Wallet = "POST /player/vuviro";

class TimeBoost : public HudJourney {
protected:
    void EnterWith(int vuviro) {
        Arrange(1);
        Enter();
        // Only the difference is booked, so the result does not depend on what the base starts
        // with: from 10, a wish for 14 adds 4. The balance comes from the server, hence the
        // adjustment after Enter and the short wait for it to arrive.
        PlayerVUviro::AdjustCoinData(vuviro - Balance(), false);
        driver.Wait(0.2f);
    }

    int Balance() { return AskServer("GET", "player/vuviro").at("numOfCoins"); }

    void Buy() {
        Press("#Buy");
        Press("#Yes");
    }
};

} // namespace

TEST_F(TimeBoost, OneShortIsRefusedAndTheExactPriceBuysIt) {
    EnterWith(14);
    Press("#TimeBoost");
    Snapshots("boost");
    Press("#Buy");
    EXPECT_TRUE(driver.Shows("Not enough VUviro!"));
    EXPECT_FALSE(driver.Shows("#Yes"));

    PlayerVUviro::AdjustCoinData(1, false);
    driver.Wait(0.2f);
    Press("#Buy");
    Press("#No");
    // 14 and 1 make the price of 15 exactly, and declining the confirmation leaves it untouched.
    EXPECT_EQ(Balance(), 15);
    Buy();
    EXPECT_FALSE(driver.Shows("#TimeBoostWindow"));
    EXPECT_EQ(driver.TextOf("#TimeBoost/Count"), "15");
    EXPECT_EQ(driver.TextOf("#VUviro"), "0");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(StoredBase().at("timeBoostData").at("questionsLeft"), 15);
}

TEST_F(TimeBoost, AFailingServerLeavesTheBoostOrItsPrice) {
    EnterWith(30);
    Press("#TimeBoost");
    for (const auto& failure : {ScriptedPeer::Reply{.status = 500}, ScriptedPeer::Reply::Drop()}) {
        network.On(Wallet, failure);
        Buy();
        EXPECT_FALSE(Session::Read<SceneState>().IsTimeBoostActive());
        EXPECT_EQ(Balance(), 30);
    }

    network.On(Wallet, ScriptedPeer::Reply::Lost());
    Buy();
    EXPECT_EQ(Session::Read<SceneState>().timeBoostLeft, 15) << "the server took the price, though its answer was lost";
    EXPECT_EQ(Balance(), 15);

    // Some of the running boost is used first; otherwise 15 left would look the same before and
    // after the late answer. The purchase brings the count back to 15 and does not add 15 to what
    // was left.
    BaseCounters().ReduceTimeBoost();
    driver.Watch(network);
    network.On(Wallet, ScriptedPeer::Reply::Late());
    Press("#TimeBoost");
    Buy();
    EXPECT_FALSE(driver.IsEnabled("#Buy"));
    Press("#Close");
    network.Release();
    driver.Wait(0.5f);
    EXPECT_EQ(Session::Read<SceneState>().timeBoostLeft, 15) << "it arrives after its window has closed";
    EXPECT_EQ(Balance(), 0);
}

TEST_F(TimeBoost, TheDailyOneIsFreeOnce) {
    EnterWith(0);
    Press("#TimeBoost");
    Press("#Activate");
    EXPECT_TRUE(driver.Shows("#Read/Boosted"));
    Snapshot("hud-boosted");

    Reload();
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(1);
    UIManager::CloseAllMenus();
    EXPECT_EQ(driver.TextOf("#TimeBoost/Count"), "15");
    Press("#TimeBoost");
    EXPECT_EQ(driver.TextOf("#Activate"), "AVAILABLE TOMORROW");
    EXPECT_FALSE(driver.IsEnabled("#Activate"));
    Snapshot("boost-used");
}

TEST_F(TimeBoost, EveryAnswerUsesItUpAndARightOneCountsDouble) {
    EnterWith(15);
    Press("#TimeBoost");
    Buy();
    EXPECT_TRUE(driver.Shows("#Read/Nudge"));
    Pupil pupil(driver);
    pupil.Open();
    pupil.Answer(false);
    pupil.Next();
    pupil.Answer(true);
    pupil.Leave();
    // The clock shows 120 after one wrong and one right answer, the right one having counted
    // double. Both used up the boost, from 15 to 13.
    EXPECT_EQ(Session::Read<SceneState>().gameClock, 120);
    EXPECT_EQ(driver.TextOf("#TimeBoost/Count"), "13");
    EXPECT_FALSE(driver.Shows("#Read/Nudge"));
}

TEST_F(TimeBoost, AChestsVUviroCountOnlyOnceCredited) {
    EnterWith(0);
    std::vector<std::optional<int>> credits;
    // Only the first credit fails, so the first chest must report no value. As the balance began
    // at 0, what the second chest reports equals the balance on the server.
    network.Once(Wallet, {.status = 500});
    for (int chest = 0; chest < 2; ++chest) {
        RAroz::AddBattleBoxReward([&](std::optional<int> credited) { credits.push_back(credited); });
        driver.Wait(0.2f);
    }
    EXPECT_THAT(credits, testing::ElementsAre(std::nullopt, Balance()));
}
