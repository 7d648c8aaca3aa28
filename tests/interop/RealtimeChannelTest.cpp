/*
 * Runs the game's realtime channel against a real Socket.IO server in a child process. A second
 * client, remote, tells that server to broadcast, to cut connections or to report the game events
 * it received. Each test connects through SocketIOWrapper, then waits in real time for banners,
 * handlers or the connected flag.
 */
#include "api/Player.h"
#include "core/Config.h"
#include "core/GameRun.h"
#include "core/Session.h"
#include "engine/http/SocketIOClient.h"
#include "net/APIUtils.h"
#include "net/SocketIOWrapper.h"
#include "support/ChildProcess.h"
#include "support/LogWatch.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

/// The game's channel against a stock server, which the test steers through a second client.
struct RealtimeChannel : testing::Test, Owner, PointsBanner {
    RealtimeChannel() {
        // The server's first line of output completes the address, so it has to be read before
        // anything can connect.
        const std::string address = "http://127.0.0.1:" + server.ReadLine() + "/";
        Config::Load(ToText({{"realtime", address}}));
        remote.Connect(address + "realtime/socket.io/");
        APIUtils::setCurrentAuthToken("JWT good");
        auto& profile = session.Part<Player::State>().playerResponse.emplace();
        profile.educationUserId = 7;
        profile.username = "mia";
        // Makes the fixture the banner on show, so that notifications end up in its list.
        session.Part<PointsBannerShown>().banner = this;
    }

    void DisplayNotification(const std::string& title, int points, std::optional<Vector3>) override {
        banners.push_back(fmt::format("{} +{}", title, points));
    }

    void Connect(const std::string& playerId) {
        // The watch starts before the connection, so that it catches each line the connection
        // logs.
        const LogWatch log;
        SocketIOWrapper::Connect(playerId, "OWL 42", "mia");
        const auto isJoin = [](const std::string& line) { return line.starts_with("SocketIO: Client connected"); };
        // Waits for four join lines, so that a test does not send before the channel is fully up.
        ASSERT_TRUE(time.Until([&] { return std::ranges::count_if(log.messages, isJoin) >= 4; }));
        // The class code passed in above must not reach the log.
        EXPECT_THAT(log.messages, testing::Each(testing::Not(testing::HasSubstr("OWL"))));
    }

    Json GameEvents() {
        Json events;
        // The answer comes later, and events stays null until then; that is what the wait below
        // looks for.
        remote.Emit("/", "game-events", {}, [&](const SocketIOClient::Arguments& answer) { events = answer.at(0); });
        EXPECT_TRUE(time.Until([&] { return events.is_array(); }));
        return events;
    }

    /// First, as the game makes it: it holds the game's channel, which it closes last.
    GameRun run;
    ChildProcess server{{"node", INTEROP_DIR "/reference-server.js"}};
    RealTime time;
    SocketIOClient remote;
    Session session;
    std::vector<std::string> banners;
};

TEST_F(RealtimeChannel, GameEventsEarnPointsInTheBanner) {
    Connect("7");
    SocketIOWrapper::SendLeaderboardEventNoNotification("STREAK_INCREMENTED_BEYOND_5", true);
    SocketIOWrapper::SendLeaderboardEvent("UPGRADE_COMPLETED", 1, "Building Upgraded");
    SocketIOWrapper::SendLeaderboardEvent("UPGRADE_COMPLETED", 3, "Building Upgraded");
    ASSERT_TRUE(time.Until([&] { return !banners.empty(); }));
    EXPECT_THAT(banners, ElementsAre("Building Upgraded +25")) << "the refused one earned nothing to show";

    // The third event, at index 2, is the upgrade with value 3. Finding it there shows that the
    // two before it also arrived, though they showed no banner.
    const Json sent = GameEvents().at(2);
    EXPECT_EQ(ToText(sent["envelope"]), R"({"message":{"playerId":7,"playerName":"mia","game":"quillhaven",)"
                                        R"("event":"UPGRADE_COMPLETED","value":3},"hmac":null})");
    EXPECT_EQ(sent["query"]["classCode"], "OWL 42");
    EXPECT_EQ(sent["token"], "JWT good");
}

TEST_F(RealtimeChannel, APendingConnectionEndsAtLogoutAndHandlersDoNotPileUp) {
    // Neither call is waited for, so the event is sent and the logout comes while the connection
    // is still pending.
    SocketIOWrapper::Connect("1", "", "mia");
    SocketIOWrapper::Connect("1", "", "mia");
    SocketIOWrapper::SendLeaderboardEvent("CHALLENGE_WON", true, "The last player's");
    SocketIOWrapper::Disconnect();
    ASSERT_TRUE(time.Settle());
    EXPECT_FALSE(SocketIOWrapper::IsConnected());

    SocketIOWrapper::Connect("2", "", "mia");
    Connect("2");
    int mails = 0;
    bool missionRuns = false;
    SocketIOWrapper::OnMailReceived().Add(this, [&] { ++mails; });
    SocketIOWrapper::OnClassMissionStatusChanged().Add(this, [&](bool runs) { missionRuns = runs; });
    // The mail goes out first and the wait ends on the mission update, which gives a second
    // delivery of the mail time to show up in the count.
    remote.Emit("/", "broadcast", {"/mailbox", "new-message", 1});
    remote.Emit("/", "broadcast", {"/notification", "class-mission-update", Json{{"isClassMissionRunning", true}}});
    ASSERT_TRUE(time.Until([&] { return missionRuns; }));
    EXPECT_EQ(mails, 1);
    // The event of the player who logged out must not be sent under the next one.
    EXPECT_TRUE(GameEvents().empty());
}

TEST_F(RealtimeChannel, ADroppedTransportClearsTheFlagUntilItIsBack) {
    Connect("7");
    remote.Emit("/", "cut", {});
    // The flag has to be seen down first, or the next wait could pass on its old value. The
    // channel then comes back without another call to Connect.
    EXPECT_TRUE(time.Until([] { return !SocketIOWrapper::IsConnected(); }));
    EXPECT_TRUE(time.Until(SocketIOWrapper::IsConnected));
}
