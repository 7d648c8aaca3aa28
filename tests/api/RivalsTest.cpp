/*
 * Tests what a player has to do with others: enemies to attack, the defence log, campaign levels,
 * clans and friends. The fixture signs a player in before each test, and the scripted peer
 * supplies the replies, which take effect during Settle. Beside the models' state, the tests look
 * at base.calls, which records being sent home, and at the messages that the driver finds on
 * screen.
 */
#include "api/Attack.h"
#include "api/Clan.h"
#include "api/FriendsList.h"
#include "api/World.h"
#include "support/ModelTest.h"

namespace {

using testing::ElementsAre;
using Reply = ScriptedPeer::Reply;

const std::string Enemy = R"({"buildings":[{"itemId":2496}],"shardsToEarn":7,"avatarData":{"head":"head 3"}})";

class Rivals : public ModelTest {
protected:
    void SetUp() override { SignIn(); }

    // Loads a world whose only listed level is 2, while the progress counts badges for level 1.
    // The argument thus sets how far the player is from the prize at 48 badges before playing.
    void LoadWorld(int badgesElsewhere) {
        auto world = R"({"world": {"worldId": 1, "halfBadges": {"avatar": [{"id": 48}]}},
                         "levels": [{"level": 2, "name": "Moss", "gold": 900, "rewards": {"troop": [{"id": 1}]}}],
                         "worldProgress": {"levelProgress": [{"levelId": 1}]}})"_json;
        world["worldProgress"]["levelProgress"][0]["badgesEarned"] = badgesElsewhere;
        peer.On("GET /world/1", {.body = ToText(world)});
        peer.On("GET /world/level/*", {.body = Enemy});
        World::GetWorld(1, [](int, const std::string&) {});
        Settle();
    }

    // True only if the callback ran, which it does not when the level cannot be started.
    bool StartLevel(int level) {
        bool started = false;
        World::StartLevel(level, [&] { started = true; });
        Settle();
        return started;
    }
};

// Any 2xx status with a usable scene is accepted, here 201. A dropped connection, an empty body,
// an empty object, or a 404 with a perfectly good scene leaves no enemy, skips the callback and
// sends the player home.
TEST_F(Rivals, AnEnemyThatCannotBeHadTakesThePlayerHome) {
    for (const auto& [reply, found] : {std::pair{Reply{201, Enemy}, true},
                                       {Reply::Drop(), false},
                                       {Reply{200, ""}, false},
                                       {Reply{200, "{}"}, false},
                                       {Reply{404, Enemy}, false}}) {
        bool answered = false;
        peer.On("POST /scene/enemy", reply);
        Attack::GetSpecificEnemyScene("Ben", [&] { answered = true; });
        Settle();
        EXPECT_EQ(answered, found);
        EXPECT_EQ(Attack::Read().enemySceneData != nullptr, found);
        // Empties the record as it checks it, so that a trip home in one round is not counted in
        // the next.
        EXPECT_EQ(std::exchange(base.calls, {}).empty(), found);
    }
    EXPECT_EQ(Attack::Read().shardsToEarn, 7);
    EXPECT_EQ(Attack::Read().avatarData.head, "head 3");
}

TEST_F(Rivals, NewDefencesArePutInFrontOnce) {
    peer.Once("GET /attack", {.body = R"({"attacks":[{}],"defenses":[{"_id":"d1","seen":true}]})"});
    peer.On("GET /attack", {.body = R"({"defenses":[{"_id":"d3"},{"_id":"d2"}]})"});
    Attack::GetAttacks();
    Settle();
    // Two calls before any reply is handled, and the script offers d3 and d2 to both. They must
    // still be added only once.
    Attack::GetAttacks();
    Attack::GetAttacks();
    Settle();
    // The newest defence already held tells the server where to continue.
    EXPECT_EQ(peer.Requests("GET /attack").back().query, "lastdef=d1");
    ASSERT_EQ(Attack::Read().logData.defenses.size(), 3u);
    EXPECT_EQ(Attack::Read().logData.defenses[0]._id, "d3");
    // The later replies have no attacks field, and the attack known from the first one is kept.
    EXPECT_EQ(Attack::Read().logData.attacks.size(), 1u);
    // Only d1 came marked as seen, so d3 and d2 count.
    EXPECT_EQ(Attack::GetUnseenAttackNum(), 2);
    Attack::SeeDefenses();
    EXPECT_EQ(Attack::GetUnseenAttackNum(), 0);
}

// With 46 badges elsewhere, the first win brings 47 and pays the prize for beating the level. The
// second win reaches 48 and pays the badge prize. The third finds both already paid and has no
// title, which leaves two rewards in all.
TEST_F(Rivals, ACampaignLevelPaysItsPrizesOnceAndItsLootUntilItIsGone) {
    LoadWorld(46);
    ASSERT_TRUE(StartLevel(2));
    World::SubmitLevelAttempt(true, 1, 300, 0);
    EXPECT_EQ(World::Read().currentRewardTitle, "You Beat Moss!");
    ASSERT_TRUE(StartLevel(2));
    // The first attempt took 300 of the level's 900 gold, and only the rest is offered again.
    EXPECT_EQ(Attack::Read().enemySceneData->GetGold(), 600);
    World::SubmitLevelAttempt(true, 2, 0, 0);
    EXPECT_EQ(World::Read().currentRewardTitle, "You Earned 48 Badges!");
    World::SubmitLevelAttempt(true, 3, 0, 0);
    Settle();
    EXPECT_EQ(World::Read().currentRewardTitle, "");
    EXPECT_EQ(DataBaseManager::GetRewards().GetList().size(), 2u);
    EXPECT_EQ(Bodies("POST /world/attempt/1").at(0)["userId"], "p1");
}

TEST_F(Rivals, AnEmptyWorldOrAnUnknownLevelIsAFailure) {
    std::vector<int> statuses;
    const auto note = [&](int status, const std::string&) { statuses.push_back(status); };
    // A reply without a body is reported as status 0.
    peer.Once("GET /world/1", {});
    World::GetWorld(1, note);
    Settle();
    LoadWorld(0);
    // No Settle follows: the world that LoadWorld fetched is held, so the 200 is reported within
    // the call.
    World::GetWorld(1, note);
    EXPECT_THAT(statuses, ElementsAre(0, 200));

    EXPECT_FALSE(StartLevel(99));
    EXPECT_THAT(base.calls, ElementsAre("home"));
    driver.Until("There was a problem starting the level");
}

// The server's own message is shown if the body has one at details.message. A body that is not
// JSON, like the HTML here, falls back to the game's wording.
TEST_F(Rivals, AClanFailureShowsTheServersWordsOrOurOwn) {
    std::vector<bool> created;
    const auto create = [&](const Reply& reply) {
        peer.On("POST /clan/create", reply);
        Clan::CreateClan("Owls", Clan::Constants::joinTypeOpen, [&](bool success) { created.push_back(success); });
        Settle();
    };
    create({409, R"({"details":{"message":"That name is taken."}})"});
    EXPECT_TRUE(driver.Shows("That name is taken."));
    create({502, "<html>"});
    EXPECT_TRUE(driver.Shows("There was a problem creating the clan."));
    create({});
    EXPECT_THAT(created, ElementsAre(false, false, true));
    EXPECT_EQ(Bodies("POST /clan/create").back()["defaultJoinStatus"], "Active");

    // Optional, so that an answer of no clan is told apart from no answer. An empty object means
    // that the player has no clan.
    std::optional<bool> hasClan;
    peer.On("GET /clan", {.body = "{}"});
    Clan::GetMyClan([&](const auto& clan) { hasClan = clan.has_value(); });
    Settle();
    EXPECT_EQ(hasClan, false);
}

// Several buildings of one kind are reduced to the highest level, so 2, 5 and 3 give 5 whatever
// their order. Troop ids arrive as text keys and become numbers, an empty avatar gets defaults,
// and the consumable is left out of the rewards.
TEST_F(Rivals, AFriendsRecordIsSummedUp) {
    peer.Once("GET /friend/info/Ben", {.body = R"({"avatarData":{}, "troopLevels":{"1":3},
        "buildings":[{"itemId":7,"level":2},{"itemId":7,"level":5},{"itemId":7,"level":3}],
        "rewards":{"world":[{"id":2}],"consumable":[{"id":9}]}, "resources":{"gold":1,"elixir":2,"vevada":3}})"});
    int answers = 0;
    FriendsList::GetFriendInfo("Ben", [&] { ++answers; });
    Settle();
    // A copy, because the second request below clears the stored record.
    const auto ben = FriendsList::Read().friendData.value();
    EXPECT_EQ(ben.buildingLevels, (std::map<int, int>{{7, 5}}));
    EXPECT_EQ(ben.troopLevels, (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(ben.avatarData->dance, "dance 4");
    ASSERT_EQ(ben.rewards.size(), 1u);
    EXPECT_EQ(ben.rewards[0]->category, Common::RewardCategory::World);
    // The three resources have different values, so 2 shows that this one is read from elixir.
    EXPECT_EQ(ben.ridiravurev, 2);

    // The reply was scripted for one request. The failure removes the old record instead of
    // leaving it on show, and the callback is not run.
    FriendsList::GetFriendInfo("Ben", [&] { ++answers; });
    Settle();
    EXPECT_FALSE(FriendsList::Read().friendData);
    EXPECT_EQ(answers, 1);
}

} // namespace
