/*
 * Checks which game events sent over the realtime channel earn leaderboard points and which earn
 * none. Where a test needs play, the bot first answers questions and saves buildings over the
 * network. Open then takes the server down and puts a bare Backend on the same data folder and
 * clock, and the test hands packets to a Conversation itself. So whatever needs the bot's requests
 * has to come before the first Open, and LoadScore, which reads through that Backend, after it.
 * The first test keeps the server up instead, because a real client run by node has to reach it.
 */
#include "ServerTest.h"
#include "server/auth/Secrets.h"
#include "server/auth/Token.h"
#include "server/services/Services.h"
#include "server/store/DataFolder.h"
#include "server/store/Points.h"

namespace server {
namespace {

class ServerRealtime : public ServerTest {
protected:
    // Waits for node to end and reads the JSON it printed. A refused login must also end with
    // status 0, since the refusal is part of that JSON. The quotes keep a token with a space in
    // it, such as "JWT forged", one argument.
    Json SendWithReferenceClient(const std::string& token) {
        const auto output = folder / "node.json";
        const std::string command =
            fmt::format("node '{}/game-event.js' {} '{}' > '{}'", INTEROP_DIR, running->Url(), token, output.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Json::parse(ReadWholeFile(output));
    }

    Json Score() {
        // With top=0 no best players are asked for, so the first row is the caller's own.
        const auto path =
            fmt::format("realtime/leaderboards/quillhaven?playerId={}&top=0&period=biweekly", ada->learnerId);
        return ada->Get(path).at(0).at("score");
    }

    /// Answers in a row, as the game sends them: the rightly answered carry the streak on, and a wrong one ends it.
    void Answer(std::initializer_list<bool> rightly) {
        for (const bool right : rightly) {
            Json question = ada->NextQuestion();
            while (question["questionType"] == "Open-Ended") question = ada->NextQuestion();
            const Json answer = right ? Json(Bot::RightAnswer(question)) : Json{99};
            // A failed ASSERT returns from this helper alone; the calling test goes on.
            ASSERT_EQ(ada->Submit(ada->SignedAnswer(question, answer)).status, 200);
        }
    }

    /// The protocol alone, on the server's data but without its network.
    std::unique_ptr<Conversation> Open(const std::string& token) {
        // The server has to let go of the data folder before a Backend opens it. On a second call
        // there is no server left to stop, and the Backend is kept, so later conversations share
        // its state.
        running.reset();
        if (!backend) backend.emplace(options);
        Request upgrade{.headers = {{"authorization", token}}};
        upgrade.SetTarget("/realtime/socket.io/?EIO=4&transport=websocket");
        return OpenRealtime(*backend, upgrade);
    }

    int LoadScore() {
        int score = 0;
        backend->database.Transact(
            [&] { score = LoadStanding(backend->database, ada->playerId, backend->clock()).score; });
        return score;
    }

    std::optional<Backend> backend;
};

TEST_F(ServerRealtime, TheReferenceClientEarnsPointsThatLastAFortnight) {
    EXPECT_EQ(SendWithReferenceClient("JWT forged"), (Json{{"refused", "Please log in again."}}));
    EXPECT_EQ(Score(), 0);
    // The first right answer begins the streak and the next two carry it on, so two events can
    // score: the first client run brings 50 points, the second makes it 100.
    Answer({true, true, true});
    SendWithReferenceClient(ada->token);
    const Json expected{{"playerId", ada->learnerId},
                        {"event", "STREAK_INCREMENTED_BEYOND_5"},
                        {"value", true},
                        {"points", 50},
                        {"score", 100},
                        {"position", 1}};
    EXPECT_EQ(SendWithReferenceClient(ada->token), expected);
    EXPECT_EQ(Score(), 100);
    // The clock goes from 6 to 20 January, past the fortnight that ends on 10 January, so the
    // score starts again from 0.
    Pass(14 * 24h);
    EXPECT_EQ(Score(), 0);
}

TEST_F(ServerRealtime, OnlyAWellFormedEventOfALiveSessionScores) {
    const std::string event =
        R"(42/quillhavenLeaderboard,7["game-event",{"message":{"event":"STREAK_INCREMENTED_BEYOND_5","value":true}}])";
    // Two right answers leave exactly one that carried a streak on, enough to pay for one event.
    Answer({true, true});
    const auto channel = Open(ada->token);
    EXPECT_EQ(channel->Receive(event), std::nullopt) << "the namespace has not been joined";
    EXPECT_THAT(*channel->Receive("40/secret,"), testing::StartsWith("44/secret,"));
    EXPECT_THAT(*channel->Receive("40/quillhavenLeaderboard"),
                testing::StartsWith("40/quillhavenLeaderboard,{\"sid\""));

    // Taken after the join, so that a difference can come only from the junk packets below.
    const std::string before = Dump();
    for (const char* junk : {"", "4", "42", "4/", "40{", "40[1]", "42/quillhavenLeaderboard,1",
                             "42/quillhavenLeaderboard,1{}", R"(42/quillhavenLeaderboard,1["game-event",7])",
                             R"(42/quillhavenLeaderboard,1["game-event",{"message":{"event":"FREE_POINTS"}}])"}) {
        channel->Receive(junk);
    }
    EXPECT_EQ(Dump(), before);
    // The 7 of the event comes back behind 43, which marks the acknowledgement. The 50 points also
    // show that neither the event sent before the join nor the junk used up the one scoring
    // answer.
    EXPECT_THAT(*channel->Receive(event),
                AllOf(testing::StartsWith("43/quillhavenLeaderboard,7[{"), HasSubstr("\"points\":50")));
    Pass(TokenLifetime);
    EXPECT_THAT(*channel->Receive(event), HasSubstr("\"points\":0"));
}

TEST_F(ServerRealtime, AStreakScoresOnlyForAnswersThatTheServerMarkedOnAStreak) {
    // Two answers carry a streak on; the first of a streak, and a wrong one, do not.
    Answer({true, true, true, false, true});
    const auto channel = Open(ada->token);
    channel->Receive("40/quillhavenLeaderboard");
    int paid = 0;
    // A hundred events meet two scoring answers, so two of them pay 50 and the other 98 must pay
    // 0.
    for (int event = 0; event < 100; ++event) {
        const std::string reply = *channel->Receive(
            R"(42/quillhavenLeaderboard,1["game-event",{"message":{"event":"STREAK_INCREMENTED_BEYOND_5","value":true}}])");
        // The acknowledgement's array starts at the first bracket. A reply without points counts
        // as -1, which would spoil the sum.
        paid += Json::parse(reply.substr(reply.find('['))).at(0).value("points", -1);
    }
    EXPECT_EQ(paid, 100);
    EXPECT_EQ(LoadScore(), 100);
}

TEST_F(ServerRealtime, UpgradesScoreInTheirBuildTimeAfterTheLevelBelowAndWinsOnlyAgainstAChild) {
    const Bot ben = Join({"Ben", Password});
    Json buildings = ada->Get("scene/default")["buildings"];
    // Changes the first building with that item id in the local copy; the server learns of it with
    // the next Save.
    const auto setLevel = [&](int itemId, int level) {
        const auto found = std::ranges::find_if(buildings, [&](const Json& item) { return item["itemId"] == itemId; });
        ASSERT_NE(found, buildings.end()) << itemId;
        (*found)["level"] = level;
    };
    constexpr int Hall = 2496, Well = 4856, Tank = 2090;
    // The base is saved unchanged first, so that the later saves are rises from levels the server
    // has stored.
    ASSERT_EQ(ada->Save({{"buildings", buildings}}).status, 200);
    // One right answer moves the clock on by two hours at most: the hall's level 2 takes two, the well's one.
    Answer({true});
    setLevel(Hall, 2);
    setLevel(Well, 2);
    setLevel(Tank, 4);
    // This second well comes last in the list, so setLevel(Well, 3) below still finds the first
    // one. It appears at level 20 at once, and that level must not score.
    buildings.push_back({{"instanceId", 900}, {"itemId", Well}, {"level", 20}, {"posX", 1}, {"posZ", 1}});
    ASSERT_EQ(ada->Save({{"buildings", buildings}}).status, 200);
    // Level 3 follows at once, in no time at all.
    setLevel(Hall, 3);
    setLevel(Well, 3);
    ASSERT_EQ(ada->Save({{"buildings", buildings}}).status, 200);

    const auto channel = Open(ada->token);
    channel->Receive("40/quillhavenLeaderboard");
    const auto points = [&](const char* event, const Json& value) {
        const Json message{{"event", event}, {"value", value}};
        const std::string reply = *channel->Receive("42/quillhavenLeaderboard,1" +
                                                    Json::array({"game-event", {{"message", message}}}).dump());
        return Json::parse(reply.substr(reply.find('['))).at(0).value("points", -1);
    };
    EXPECT_EQ(points("UPGRADE_COMPLETED", 1'000'000'000), 0);
    // These levels were all claimed without the building having been raised to them step by step
    // in its build time; the server takes the saves but pays nothing.
    for (int level : {1, 3, 4, 20}) EXPECT_EQ(points("UPGRADE_COMPLETED", level), 0) << level;
    EXPECT_EQ(points("UPGRADE_COMPLETED", 2), 50);
    EXPECT_EQ(points("UPGRADE_COMPLETED", 2), 50);
    EXPECT_EQ(points("UPGRADE_COMPLETED", 2), 0) << "the hall and the well have scored their level 2";
    EXPECT_EQ(points("CHALLENGE_WON", true), 0) << "no attack has been won";

    // A base of the content has no defender: winning there, even with three stars, is no challenge won.
    const auto attack = [&](bool won, const std::string& defender) {
        // An empty defender is stored as NULL, which marks an attack on a base of the content.
        // Code and digest are random, so repeated attacks are separate rows.
        backend->database.Transact([&] {
            backend->database.Run("INSERT INTO attacks (code, attacker, defender, digest, record, created, spared)"
                                  " VALUES (?, ?, nullif(?, ''), ?, ?, 0, 0)",
                                  RandomHex(12), ada->playerId, defender, RandomHex(12),
                                  Json{{"attackerVictory", won}, {"numberOfStars", won ? 3 : 0}}.dump());
        });
    };
    attack(true, "");
    attack(false, ben.playerId);
    attack(true, ben.playerId);
    attack(true, ben.playerId);
    EXPECT_EQ(points("CHALLENGE_WON", true), 200);
    EXPECT_EQ(points("CHALLENGE_WON", true), 200);
    EXPECT_EQ(points("CHALLENGE_WON", true), 0) << "each win scores once, the lost attack and the practice not at all";
    // Two upgrades at 50 and two wins at 200 make 500; the single right answer began a streak and
    // adds nothing.
    EXPECT_EQ(LoadScore(), 100 + 400);
}

TEST_F(ServerRealtime, SilentAndAnonymousConnectionsAreDropped) {
    const auto anonymous = Open("");
    EXPECT_THAT(*anonymous->Receive("40"), testing::StartsWith("44"));
    // The refused login leaves the connection open at first; the next beat ends it.
    anonymous->Beat();
    EXPECT_TRUE(anonymous->IsOver());

    const auto channel = Open(ada->token);
    channel->Receive("40");
    EXPECT_EQ(channel->Beat(), "2");
    // The "3" answers the ping of the first beat, so the second beat passes and sends a new one.
    // Nothing answers that, and the third beat ends the conversation.
    channel->Receive("3");
    channel->Beat();
    EXPECT_FALSE(channel->IsOver());
    channel->Beat();
    EXPECT_TRUE(channel->IsOver());
}

} // namespace
} // namespace server
