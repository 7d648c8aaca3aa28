/*
 * Runs the Socket.IO client against a reference server under Node, with a scripted peer in front
 * that counts the connections made and can answer one itself. The fixture subscribes before any
 * test connects, so `events` logs the connection events of three namespaces in the order they
 * arrive. Tests then connect, emit and wait on `time`, since answers come back later through
 * callbacks.
 */
#include "engine/http/SocketIOClient.h"

#include "support/ChildProcess.h"
#include "support/RealTime.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

using namespace testing;
using Arguments = SocketIOClient::Arguments;

struct ReferenceSocketIO : Test {
    ReferenceSocketIO() {
        // The server has no "/nowhere", so that namespace is there to report a refusal while the
        // other two join.
        for (const char* space : {"/", "/echo", "/nowhere"}) {
            for (const char* event : {"connect", "disconnect", "connect_error"}) {
                client.On(space, event,
                          [=, this](const Arguments&) { events.push_back(space + (" " + std::string(event))); });
            }
        }
    }

    // Waits for an exact count, so an event that has already come more often than `times` fails
    // the wait.
    bool UntilSeen(const std::string& event, int times = 1) {
        return time.Until([&] { return std::ranges::count(events, event) == times; });
    }

    // Turns the acknowledgement callback into a return value. Without an answer in time, `value()`
    // throws and ends the test there.
    Arguments Ask(const std::string& space, const std::string& event, Arguments arguments = {}) {
        std::optional<Arguments> answer;
        client.Emit(space, event, std::move(arguments), [&](const Arguments& values) { answer = values; });
        EXPECT_TRUE(time.Until([&] { return answer.has_value(); }));
        return answer.value();
    }

    // The order of these members matters: the server's first line of output is the port that
    // `front` needs, and `url` needs `front`.
    ChildProcess server{{"node", INTEROP_DIR "/reference-server.js"}};
    ScriptedPeer front{std::stoi(server.ReadLine())};
    std::string url = front.Url("realtime/socket.io/?classCode=A%26B");
    RealTime time;
    SocketIOClient client{std::chrono::milliseconds(10)};
    std::vector<std::string> events;
};

TEST_F(ReferenceSocketIO, JoinsNamespacesAndGetsAcknowledgements) {
    client.Connect(url, {{"Authorization", "JWT good"}});
    const Arguments values{"é,[1]", 42, Json{{"hmac", nullptr}}};
    EXPECT_EQ(Ask("/echo", "echo", values), values);

    const Arguments handshake = Ask("/", "handshake");
    EXPECT_EQ(handshake.at(0).at("classCode"), "A&B");
    EXPECT_EQ(handshake.at(1), "JWT good");
    EXPECT_THAT(events, UnorderedElementsAre("/ connect", "/echo connect", "/nowhere connect_error"));
}

TEST_F(ReferenceSocketIO, AnswersPings) {
    int pongs = 0;
    client.On("/", "pongs", [&](const Arguments& count) { pongs = count.at(0); });
    client.Connect(url);
    EXPECT_TRUE(time.Until([&] { return pongs >= 3; }));
}

TEST_F(ReferenceSocketIO, TriesAgainAfterAFailedStartAndAfterACut) {
    front.Once("*", {.status = 503});
    client.Connect(url);
    ASSERT_TRUE(UntilSeen("/echo connect"));
    EXPECT_EQ(events.front(), "/ connect_error");

    client.Emit("/", "cut", {});
    ASSERT_TRUE(UntilSeen("/echo connect", 2));
    EXPECT_THAT(events, Contains("/ disconnect").Times(1));
    // Parentheses make one argument with the value 7; braces would make two arguments, 1 and 7.
    EXPECT_EQ(Ask("/echo", "echo", Arguments(1, 7)).at(0), 7);
}

TEST_F(ReferenceSocketIO, ARefusalOrADismissalEndsTheConnection) {
    client.Connect(url, {{"Authorization", "JWT bad"}});
    ASSERT_TRUE(UntilSeen("/ connect_error"));
    client.Connect(url);
    client.Emit("/", "dismiss", {});
    ASSERT_TRUE(UntilSeen("/ disconnect"));

    // Three pongs of a second client give the first one time to come back, which a third
    // connection of its own would betray in the count.
    SocketIOClient witness;
    int pongs = 0;
    witness.On("/", "pongs", [&](const Arguments&) { ++pongs; });
    witness.Connect(url);
    ASSERT_TRUE(time.Until([&] { return pongs >= 3; }));
    EXPECT_EQ(front.Count(), 3);
}

TEST_F(ReferenceSocketIO, NothingOfAnEndedConnectionReachesTheNext) {
    client.Connect(url + "&playerId=1");
    client.Emit("/echo", "echo", {}, [](const Arguments&) { ADD_FAILURE() << "a stale event was sent"; });
    client.Disconnect();
    client.Connect(url + "&playerId=2");
    Ask("/echo", "echo");
    EXPECT_EQ(Ask("/", "handshake").at(0).at("playerId"), "2");
    EXPECT_THAT(events, Contains("/ connect").Times(1));
}
