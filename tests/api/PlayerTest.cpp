/*
 * Drives the player's models, from sign-in to rewards and logs, against a peer that answers HTTP
 * requests from a script. A test scripts its replies, calls SignIn, starts a model call, and then
 * runs Settle so that pending replies reach the model before anything is checked. The models keep
 * their state in statics, so results are read through getters and Read(), while Bodies and Count
 * show what was sent. A reply set with Once serves one request and one set with On stays, which
 * lets a test make a later request fail.
 */
#include "api/Attack.h"
#include "api/AuditTrails.h"
#include "api/FriendsList.h"
#include "api/LoginChallenge.h"
#include "api/PlayerVUviro.h"
#include "api/RewardBox.h"
#include "api/World.h"
#include "support/ModelTest.h"

namespace {

using Db = DataBaseManager;
using PlayerModel = ModelTest;
using testing::ElementsAre;

// Six calls give six answers. Without a token Init fails with status 0; a status of 300, an empty
// body and a body without _id all fail although the last two came with 200; 299 with an _id
// succeeds, so the whole 2xx range counts.
TEST_F(PlayerModel, TheProfileIsFetchedOnceAndOnlyAProfileCounts) {
    std::vector<std::pair<bool, int>> answers;
    const auto init = [&] {
        Player::Init([&](bool success, int status) { answers.emplace_back(success, status); });
        Settle();
    };
    init();
    APIUtils::setCurrentAuthToken("JWT ada");
    const std::string profile = R"({"_id":"p1"})";
    for (const ScriptedPeer::Reply& reply :
         {ScriptedPeer::Reply{300, profile}, {200, ""}, {200, R"({"username":"x"})"}, {299, profile}}) {
        peer.Once("GET /player", reply);
        init();
    }
    // The profile is held by now, so this call reports success with 200 and sends nothing. That is
    // why six calls make only four requests.
    init();
    using testing::Pair;
    EXPECT_THAT(answers, ElementsAre(Pair(false, 0), Pair(false, 300), Pair(false, 200), Pair(false, 200),
                                     Pair(true, 299), Pair(true, 200)));
    EXPECT_EQ(peer.Count("GET /player"), 4);
}

// An empty list leaves the nickname from the profile, Owls, in place; a list with an entry
// replaces it with Otters.
TEST_F(PlayerModel, TheNicknameComesFromAListThatMayBeEmpty) {
    peer.On("GET /class/nicknames", {.body = "[]"});
    SignIn(Json::object(), {{"classCode", "AB12CD"}, {"classNickname", "Owls"}});
    EXPECT_EQ(Player::GetClassNickname(), "Owls");
    peer.On("GET /class/nicknames", {.body = R"([{"nickname":"Otters"}])"});
    Player::UpdateClassNickname();
    Settle();
    EXPECT_EQ(Player::GetClassNickname(), "Otters");
}

// Fills each model for one player, logs out, and signs in another, who must find defaults
// everywhere. Settings are the exception: they are kept per player and come back when the first
// one returns.
TEST_F(PlayerModel, NothingOfOnePlayerIsLeftForTheNext) {
    // Held back until Release, which runs after the second player has signed in, so this answer to
    // the first player's request arrives late and must be dropped.
    peer.On("GET /class/nicknames", {.body = R"([{"nickname":"Otters"}])", .held = true});
    peer.On("GET /player/vuviro", {.body = R"({"numOfCoins":50})"});
    peer.On("GET /rewardbox/*", {.body = R"({"id":1,"weeklyRewardWeek":3})"});
    // Only one of these two counts as pending, because the status is compared with regard to case.
    peer.On("GET /friend", {.body = R"({"received":[{"status":"pending"},{"status":"Pending"}]})"});
    peer.On("POST /scene/enemy", {.body = R"({"buildings":[{"itemId":2496}],"shardsToEarn":7})"});
    peer.On("GET /world/1", {.body = R"({"levels":[{"level":1}]})"});
    SignIn(Json::object(), {{"classCode", "AB12CD"}});
    Player::SetPlayerSettings({0, 0});
    RewardBox::GetNextReward();
    RewardBox::GetWeeklyReward();
    FriendsList::GetFriendRequests({});
    Attack::GetSpecificEnemyScene("Cid", [] {});
    World::GetWorld(1, [](int, const std::string&) {});
    Settle();
    EXPECT_EQ(FriendsList::GetPendingRequestsNum(), 1);
    EXPECT_EQ(PlayerVUviro::GetNumOfVUviro(), 50);
    EXPECT_EQ(Attack::Read().shardsToEarn, 7);
    ASSERT_TRUE(World::CurrentWorld());

    Player::Logout();
    EXPECT_EQ(Player::GetUsername(), "Marrowbright");
    EXPECT_EQ(PlayerVUviro::GetNumOfVUviro(), 0);
    SignIn(Json::object(), {{"_id", "p2"}, {"username", "Ben"}});
    // Lets the late nickname through while Ben is signed in. Ben has no class, so any nickname
    // seen afterwards would be the first player's.
    peer.Release();
    Settle();
    EXPECT_EQ(Player::GetClassNickname(), "");
    EXPECT_EQ(Player::GetPlayerSettings().musicOn, 1);
    EXPECT_EQ(FriendsList::GetPendingRequestsNum(), 0);
    EXPECT_FALSE(RewardBox::Read().currentStandardReward || RewardBox::Read().currentMemberReward ||
                 RewardBox::Read().currentWeeklyReward);
    EXPECT_FALSE(Attack::Read().enemySceneData);
    EXPECT_EQ(Attack::Read().shardsToEarn, 0);
    EXPECT_FALSE(World::CurrentWorld());

    Player::Logout();
    // The same player as at the start, whose music setting of 0 was stored before the logout and
    // is read back here.
    SignIn();
    EXPECT_EQ(Player::GetPlayerSettings().musicOn, 0);
}

// The base is at step 3 while the profile says -2. The base decides that the tutorial is on, and
// the profile is then brought to step 1 by a single POST.
TEST_F(PlayerModel, ABaseInTheTutorialStartsItForAProfileWithoutAStep) {
    SignIn({{"tutorialStep", 3}}, {{"tutorialStep", -2}});
    EXPECT_TRUE(Player::IsInTutorial());
    Settle();
    EXPECT_THAT(Bodies("POST /player/tutorialstep"), ElementsAre(Json{{"step", 1}}));
}

// An offer's own price wins, so the first costs 5 and not 9. The second has none and takes 7 from
// the same index of standardPrices. The third has neither and is left out, and the member offer
// takes 3 from its own list.
TEST_F(PlayerModel, EveryShopOfferHasAPrice) {
    SignIn();
    peer.Once("GET /rewardbox/shop2/False", {.body = R"({"standardRewards":[{"price":5},{},{}],"standardPrices":[9,7],
                                                         "memberRewards":[{}],"memberPrices":[3]})"});
    std::vector<int> prices;
    const auto ask = [&] {
        Player::GetShopRewards([&](const Player::PlayerShopRewards& offers) {
            for (const auto& list : {offers.standardRewards, offers.bonusRewards})
                for (const auto& offer : list) prices.push_back(offer->price);
        });
        Settle();
        // Hands over the prices and empties the list, so that each ask shows only its own offers.
        return std::exchange(prices, {});
    };
    // The scripted reply serves this first ask alone. The second is answered from the cache while
    // its own request fails, which leaves nothing for the third.
    EXPECT_THAT(ask(), ElementsAre(5, 7, 3));
    EXPECT_THAT(ask(), ElementsAre(5, 7, 3)) << "from the cache, which the failure then clears";
    EXPECT_THAT(ask(), ElementsAre());
}

// A spend is sent as a negative change, but the balance is not lowered ahead of the answer: after
// the failed POST all 50 are still there. A failed refresh, in contrast, sets the balance to 0.
TEST_F(PlayerModel, TheBalanceIsWhatTheServerLastSaid) {
    peer.Once("GET /player/vuviro", {.body = R"({"numOfCoins":50})"});
    SignIn();
    // Starts as true so that the check below fails if the callback does not run.
    bool spent = true;
    PlayerVUviro::UseVUviro(30, [&](bool success) { spent = success; }, PlayerVUviro::Source::Shop, {});
    Settle();
    EXPECT_EQ(Bodies("POST /player/vuviro").at(0)["change"], -30);
    EXPECT_FALSE(spent);
    EXPECT_TRUE(PlayerVUviro::HasEnoughVUviro(50));
    PlayerVUviro::GetRArozData();
    Settle();
    EXPECT_EQ(PlayerVUviro::GetNumOfVUviro(), 0);
}

// Streak 1 earns day 1. Streak 9 earns day 2, as a count that begins again after seven days gives
// (9 - 7 = 2). Streak 7 earns nothing because the list has no day 7, and neither does a login that
// is not the day's first.
TEST_F(PlayerModel, TheLoginRewardFollowsTheStreakOnceADay) {
    peer.On("GET /loginchallenge",
            {.body = R"({"loginRewards":[{"day":1,"reward":{"id":11}},{"day":2,"reward":{"id":22}}]})"});
    LoginChallenge::FetchLoginRewards();
    const struct {
        bool firstToday;
        int streak;
        std::vector<int> granted;
    } cases[] = {{true, 1, {11}}, {true, 9, {22}}, {false, 1, {}}, {true, 7, {}}};
    for (const auto& c : cases) {
        SignIn(Json::object(), {{"firstDailyLogin", c.firstToday}, {"daysInARow", c.streak}});
        LoginChallenge::EarnTodaysReward(true);
        // The repeated call must add nothing, since each case expects one grant at most.
        LoginChallenge::EarnTodaysReward(true);
        Settle();
        std::vector<int> granted;
        for (const auto& reward : Db::GetRewards().GetList()) granted.push_back(reward->id);
        EXPECT_EQ(granted, c.granted) << c.streak;
        Player::Logout();
    }
}

// The first four answers grant nothing, the fifth grants one avatar reward, and the sixth and
// seventh leave it at one even though the same weekly reward is fetched again each time.
TEST_F(PlayerModel, TheFifthAnswerEarnsTheWeeklyRewardOnce) {
    SignIn();
    peer.On("GET /rewardbox/weekly", {.body = R"({"id":4,"weeklyRewardWeek":23,"weeklyRewardYear":2024})"});
    for (int answer = 1; answer <= 7; ++answer) {
        RewardBox::GetWeeklyReward();
        Settle();
        RewardBox::IncrementWeeklyReward();
        EXPECT_EQ(Db::GetRewards().avatar.size(), answer < 5 ? 0u : 1u);
    }
    // The first save already holds both the reward and its mark, whose key joins the week and the
    // year of the reward. The two must travel together, or a reload could grant the reward again.
    const auto saved = Bodies("PUT /scene/*").at(0);
    EXPECT_EQ(saved["queues"]["week-23-2024"], 1);
    EXPECT_EQ(saved["rewards"]["avatar"].size(), 1u);
}

// Before any reward has been fetched the result is a placeholder with id -1, not null. A premium
// reward is returned for a standard chest, so that it can be shown, but it is added to the owned
// rewards only when the member chest asks.
TEST_F(PlayerModel, AStandardChestDoesNotGrantAPremiumReward) {
    SignIn();
    EXPECT_EQ(RewardBox::GetAndSaveReward(true)->id, -1);
    peer.On("GET /rewardbox/battle/reward", {.body = R"({"id":4,"isPremium":true})"});
    RewardBox::GetNextRewardIfNeeded(false);
    Settle();
    EXPECT_EQ(RewardBox::GetAndSaveReward(false)->id, 4);
    EXPECT_TRUE(Db::GetRewards().avatar.empty());
    RewardBox::GetAndSaveReward(true);
    EXPECT_EQ(Db::GetRewards().avatar.size(), 1u);
}

// At this tutorial step the fetched name gives way to the guide's head for both kinds of chest,
// and opening three of them still stores a single reward.
TEST_F(PlayerModel, TheGuidesHeadIsOwnedOnceHoweverManyChestsTheTutorialOpens) {
    SignIn({{"tutorialStep", 6}}, {{"tutorialStep", 6}});
    peer.On("GET /rewardbox/battle/reward", {.body = R"({"id":4,"name":"Amara Head"})"});
    RewardBox::GetNextRewardIfNeeded(true);
    Settle();
    for (const bool member : {false, true, false}) EXPECT_EQ(RewardBox::GetAndSaveReward(member)->name, "Vuzad Head");
    EXPECT_EQ(Db::GetRewards().avatar.size(), 1u);
}

TEST_F(PlayerModel, TimeOutOfFocusIsTakenOffAQuestion) {
    SignIn();
    *PlayerMetrics::Question() = {.totalQuestionTimeOutOfFocus = 2.5f,
                                  .totalPassageTimeOutOfFocus = 3.5f,
                                  .currentQuestion = {.questionSecs = 10, .passageSecs = 10, .contentType = 2}};
    PlayerMetrics::SendQuestionLog();
    Settle();
    const auto log = Bodies("POST /playermetrics/question").at(0);
    // 10 - 2.5 is 7.5 and goes out as 8, while 10 - 3.5 is 6.5 and goes out as 6: halves are
    // rounded to the even number.
    EXPECT_EQ(log["questionSecs"], 8);
    EXPECT_EQ(log["passageSecs"], 6);
    // Sending also resets the current question, so its times cannot leak into the next log.
    EXPECT_EQ(PlayerMetrics::CurrentQuestion()->contentType, -1);
}

// An empty list is a known answer of 0, whereas an empty body, broken JSON or an error status
// gives no value at all, noted here as -1. In the first case two of three events have the key A,
// and mixed types among the answers do no harm.
TEST_F(PlayerModel, AuditTrailsTellNoneFromUnknown) {
    SignIn();
    const std::pair<ScriptedPeer::Reply, int> cases[] = {
        {{.body = R"([{"event":"A","details":{"answers":[1,{}]}},{"event":"B"},{"event":"A"}])"}, 2},
        {{.body = "[]"}, 0},
        {{.body = ""}, -1},
        {{.body = "[{"}, -1},
        {{.status = 404}, -1},
    };
    for (const auto& [reply, expected] : cases) {
        // Differs from every expected value, so a callback that does not run is noticed.
        int found = -2;
        peer.On("GET /audit-trail/players", reply);
        AuditTrails::TryGetAuditTrailWithEventKey("players", "A",
                                                  [&](const auto& trails) { found = trails ? trails->size() : -1; });
        Settle();
        EXPECT_EQ(found, expected) << reply.body;
    }
}

} // namespace
