#include <sys/resource.h>

#include "ServerTest.h"
#include "engine/crypto/Base64.h"
#include "engine/text/Strings.h"
#include "server/auth/Token.h"
#include "server/services/Services.h"

namespace server {
namespace {

/// Enough for the server's connections and as many of the client's.
bool MayOpenManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= 2000;
}

/// Walks the server's own route table, so a new route is tried without being added here.
class ServerHostileClient : public ServerTest {
protected:
    /// The route's address with that child's ids in it.
    std::string PathFor(const Route& route, const Bot& child) {
        const std::pair<const char*, std::string> values[] = {
            {"{player}", child.playerId},
            {"{scene}", child.sceneId},
            {"{learner}", std::to_string(child.learnerId)},
            {"{id}", "10000"},
            {"{worldId}", "1"},
            {"{levelId}", "1"},
            {"{passageId}", "1"},
            {"{step}", "2-5"},
            {"{project}", child.configuration["analytics_project"]},
        };
        std::string path(route.path);
        for (const auto& [name, value] : values) path = ReplaceAll(path, name, value);
        return fmt::format("{}?playerId={}", path, child.learnerId);
    }

    Fields Credentials(const Route& route) {
        const std::string key = ada->configuration["platform_key"];
        const std::string staff = Json::parse(ReadWholeFile(folder / "keys.json"))["staff"];
        return {{"Authorization", route.access == Access::Key     ? key
                                  : route.access == Access::Staff ? staff
                                                                  : ada->token},
                {"Api-Key", ada->configuration["log_key"]},
                {"userid", std::to_string(ada->learnerId)}};
    }

    /// Opens the campaign's first level for Ada, by reading its passage right.
    void OpenFirstLevel() {
        const Json question = ada->ReadPassage(1).Document();
        ASSERT_EQ(ada->AnswerPassage(1, Bot::RightAnswer(question)).status, 200);
    }

    /// The client takes anything but exactly 200 (201 for the audit trail), or an empty body, for a failure.
    static void ExpectSuccess(const Reply& reply, const Route& route) {
        EXPECT_EQ(reply.status, route.path.starts_with("audit") && route.method == "POST" ? 201 : 200)
            << route.method << ' ' << route.path << ": " << reply.body;
        EXPECT_THAT(reply.body, AllOf(Not(testing::IsEmpty()), testing::Ne("null"))) << route.path;
    }

    /// So that a test on a busy machine knows that none is let go for having waited too long.
    void HoldIdleConnections() {
        options.idleTime = 1min;
        running.emplace(options);
        ada.emplace(Stranger());
        ASSERT_EQ(ada->SignIn("Ada", Password).status, 200);
    }

    static void ExpectError(const Reply& reply, testing::Matcher<int> status) {
        EXPECT_THAT(reply.status, status);
        const Json error = reply.Document();
        EXPECT_EQ(error.value("code", 0), reply.status);
        EXPECT_TRUE(error.contains("/details/message"_json_pointer));
    }
};

TEST_F(ServerHostileClient, OnlyRoutesThatKnowNoPlayerAreOpenToAnyone) {
    const std::array open{"version",
                          "remote-config",
                          "loginchallenge",
                          "rewardbox/full",
                          "class/{code}",
                          "api/sw/class/",
                          "asset/",
                          "bundles/",
                          "images/",
                          "player/achievement/all/",
                          "realtime/socket.io",
                          "events/",
                          "collect/",
                          "log/",
                          "api/chat.",
                          "pages/",
                          "api/user/",
                          "class/user/"};
    for (const Route& route : AllRoutes()) {
        const bool listed = std::ranges::any_of(open, [&](const char* start) { return route.path.starts_with(start); });
        EXPECT_EQ(route.access == Access::Anyone, listed) << route.path;
    }
    EXPECT_EQ(ada->Send("GET", "loginchallenge", "", {{"Authorization", "JWT stale"}}).status, 200);
}

TEST_F(ServerHostileClient, EveryPrivateRouteChecksItsCaller) {
    const std::string expired = ada->token;
    Pass(TokenLifetime);
    ada->SignIn("Ada", Password);
    const Bot ben = Join({"Ben", Password});
    const auto hers = Split(ada->token, '.');
    const auto his = Split(ben.token, '.');
    const std::vector<std::string> badTokens{
        "",
        "JWT ..",
        expired,
        hers[0] + '.' + his[1] + '.' + hers[2],
        "JWT " + Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + '.' + hers[1] + '.',
        IssueToken(ada->playerId, ada->learnerId, ada->configuration["signing_key"].get<std::string>(), now.load()),
    };
    const std::string before = Dump();

    for (const Route& route : AllRoutes()) {
        SCOPED_TRACE(route.path);
        if (route.access == Access::Anyone) continue;
        const auto send = [&](const Bot& owner, const std::string& credential) {
            return ada->Send(route.method, PathFor(route, owner), R"({"xp": 7, "data": {"grade": "1"}})",
                             {{"Authorization", credential}});
        };
        // A wrong key must not look like an ended session.
        for (const std::string& token : badTokens)
            ExpectError(send(*ada, token), route.access == Access::Player ? 401 : 403);
        if (route.access != Access::Player) continue;
        ExpectError(send(*ada, ada->configuration["platform_key"]), 401);
        const bool namesAPlayer = std::ranges::any_of(std::array{"{player}", "{scene}", "{learner}", "leaderboards"},
                                                      [&](const char* id) { return Contains(route.path, id); });
        if (namesAPlayer) ExpectError(send(ben, ada->token), 403);
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(ServerHostileClient, IdsInABodyAreNotBelieved) {
    Bot ben = Join({"Ben", Password});
    const Json hisBase = ben.Get("scene/default");
    EXPECT_EQ(ada->Save({{"_id", ben.sceneId}, {"xp", 777}}).status, 200);
    Json progress = ben.Get("season")["progress"];
    progress["totalSeasonAmulets"] = 1;
    EXPECT_EQ(ada->AsPlayer("PUT", "season/progress", progress).status, 200);
    const Json question = ben.NextQuestion();
    ada->learnerId = ben.learnerId;
    EXPECT_EQ(ada->Submit(ada->SignedAnswer(question, Bot::RightAnswer(question))).status, 403);

    EXPECT_EQ(ben.Get("scene/default"), hisBase);
    EXPECT_EQ(ben.Get("season")["progress"]["totalSeasonAmulets"], 0);
    EXPECT_EQ(ben.Get("player")["numOfQuestions"], 0);
}

TEST_F(ServerHostileClient, MalformedAndHugeBodiesStoreNothing) {
    const std::string deep = R"({"a":)" + std::string(20000, '[') + std::string(20000, ']') + '}';
    const std::string huge(5'000'000, ' ');
    const std::string before = Dump();
    // These read no body: what they name does not exist.
    const std::set<std::pair<std::string_view, std::string_view>> bodiless{
        {"PATCH", "realtime/mailboxes/{learner}/messages/{id}/read"},
        {"DELETE", "realtime/mailboxes/{learner}/messages/{id}"},
        {"DELETE", "clan"}};
    for (const Route& route : AllRoutes()) {
        SCOPED_TRACE(route.path);
        const auto send = [&](std::string_view body) {
            return ada->Send(route.method, PathFor(route, *ada), body, Credentials(route));
        };
        ExpectError(send(huge), 413);
        if (route.method == "GET") continue;
        const int status = Contains(route.path, "chat")                    ? 403
                           : bodiless.contains({route.method, route.path}) ? 404
                                                                           : 400;
        for (const std::string& body :
             std::vector<std::string>{"", "null", "7", R"({"xp":)", "{\"a\":\"\xff\"}", deep}) {
            ExpectError(send(body), status);
        }
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "telemetry.jsonl"));
}

TEST_F(ServerHostileClient, AMemberOfTheWrongTypeStoresNothing) {
    const Json challenge = ada->Get("season")["challengeData"]["challenges"][0];
    Json good = R"({
        "api/sw/player/registeruser": {"lastname": "Q", "password": "abcde", "grade": "1", "parentEmail": "a@b.org"},
        "api-gateway/auth/player": {"username": "Ada"},
        "player/id/{player}": {"data": {"grade": "2", "password": "abcde"}},
        "player/{player}/class": {},
        "player/tutorialstep": {"step": 3},
        "player/vuviro": {"change": 5, "purchased": false},
        "audit-trail/players": {"event": "TAG"},
        "scene/{scene}": {"gameClock": 5, "xp": 5, "resources": {"gold": 1, "intGold": 1}, "queues": {"a": 1},
                          "buildings": [{"itemId": 2496, "posX": 1}], "rewards": {"pet": [{"id": 1, "name": "a"}]}},
        "scene/resetplayerscenetodefault": {"tutorialVersion": 2},
        "hero/player": {"action": 3, "value": 10000, "choice": 1},
        "hero/lvl/{id}": {"lvl": 2, "hasSeen": true},
        "hero/lvl/battle/{id}": {"damageDone": 1.5, "battlesWon": 1, "battlesLost": 1},
        "season/progress": {"seasonId": 1, "currentTierId": 1, "currentTierAmulets": 0, "totalSeasonAmulets": 9,
                            "lastStandardRewardsEarned": 0, "lastBonusRewardsEarned": 0, "claimedTiers": [1]},
        "season/challenge": {"progress": [{"seasonId": 2, "count": 1, "amuletsEarned": 0, "achieved": false}]},
        "v2.1/user": {"grade": "1"},
        "clan/create": {"name": "Night Owls", "joinType": 1},
        "v1/tts": {"text": "Hi", "voice": "Amy", "speed": "slow"}
    })"_json;
    good["api/sw/player/registeruser"]["educationUserId"] =
        ada->AsClient("POST", "v2.1/user", {{"grade", "1"}}).Document()["userId"];
    good["api-gateway/auth/player"]["password"] = Password;
    good["player/{player}/class"]["classCode"] = running->AddClass({"Owls"});
    good["season/challenge"]["progress"][0]["challengeId"] = challenge["challengeId"];
    good["attack"] = ada->RecordOf(ada->Get("scene/enemy?difficulty=1"), 1, 0.5F);
    good["world/{worldId}"] = R"({"levelId": 1, "passageId": 1, "correctInARow": 1, "unlocked": true})"_json;
    good["world/attempt/{worldId}"] =
        R"({"levelId": 1, "win": true, "badgesEarned": 2, "goldEarned": 10, "elixirEarned": 10})"_json;
    good["v2.1/single/{passageId}"] =
        R"({"passageTime": 12.5, "lessonTime": 0.1, "questionTime": 3.5, "clicks": 2, "answer": [0]})"_json;
    OpenFirstLevel();

    for (const Route& route : AllRoutes()) {
        if (route.method == "GET" || !good.contains(route.path)) continue;
        const bool isLevelUp = route.method == "POST" && route.path.starts_with("hero/");
        Json body = isLevelUp ? Json{{"xpSpent", 1}, {"rarozSpent", 0}} : good[route.path];
        const auto send = [&](const Json& sent) {
            return ada->Send(route.method, PathFor(route, *ada), sent.dump(), Credentials(route));
        };
        const std::string before = Dump();
        const Json leaves = body.flatten();
        for (const auto& [pointer, value] : leaves.items()) {
            for (const Json& wrong : {Json::object(), Json::array({1}), value.is_string() ? Json(1) : Json("x")}) {
                SCOPED_TRACE(fmt::format("{} {} = {}", route.path, pointer, wrong.dump()));
                Json bad = body;
                bad[Json::json_pointer(pointer)] = wrong;
                ExpectError(send(bad), 400);
            }
        }
        EXPECT_EQ(Dump(), before) << route.path;
        if (route.path.starts_with("audit")) body["details"] = Json::object();
        ExpectSuccess(send(body), route);
    }
}

TEST_F(ServerHostileClient, EveryReadingRouteAnswersExactly200WithABody) {
    const std::string code = running->AddClass({"Owls"});
    ASSERT_EQ(ada->AsPlayer("PUT", "player/" + ada->playerId + "/class", {{"classCode", code}}).status, 200);
    OpenFirstLevel();
    const Json attack =
        ada->AsPlayer("POST", "attack", ada->RecordOf(ada->Get("scene/enemy?difficulty=1"), 2, 1)).Document();
    const Json clan = ada->AsPlayer("POST", "clan/create", {{"name", "Night Owls"}, {"joinType", 1}}).Document();
    // Addresses of the routes that need more than the caller's ids.
    const std::map<std::string_view, std::string> addresses{
        {"rewardbox", "rewardbox?rewardBoxId=5"},
        {"rewardbox/full", "rewardbox/full?multi=true&category=4&"},
        {"class/nicknames", R"(class/nicknames?classCodes=[")" + code + "\"]"},
        {"class/{code}", "class/" + code},
        {"api/sw/class/{code}", "api/sw/class/" + code},
        {"asset/id/{id}", "asset/id/building-2496"},
        {"asset/{type}/{id}", "asset/building/2496"},
        {"asset/{type}/{id}/{skin}", "asset/building/2496/default"},
        {"bundles/*", "bundles/Android/Android"},
        {"images/*", "images/seasonicons/lanterns.svg"},
        {"pages/{page}", "pages/terms"},
        {"scene/enemy", "scene/enemy?difficulty=2"},
        {"attack/{id}", "attack/" + attack["_id"].get<std::string>()},
        {"friend/info/{username}", "friend/info/Ada"},
        {"friend/class/{code}", "friend/class/" + code},
        {"leaderboard/class/{code}", "leaderboard/class/" + code},
        {"leaderboard/{chunk}/{size}", "leaderboard/0/50"},
        {"clan/members/{id}", "clan/members/" + clan["_id"].get<std::string>()},
        {"clan/search/{name}", "clan/search/Owls"},
    };
    for (const Route& route : AllRoutes()) {
        if (route.method != "GET" || route.path.starts_with("realtime/socket.io")) continue;
        // Only a teacher's token reads a teacher's classes; the account tests try it.
        if (route.path == "class/user/{teacher}") continue;
        // Leaving a team is asked for with a GET, but changes what is stored; the team tests try it.
        if (route.path == "clan/leave") continue;
        const auto address = addresses.find(route.path);
        const std::string path = address == addresses.end() ? PathFor(route, *ada) : address->second;
        ExpectSuccess(ada->Send("GET", path, "", Credentials(route)), route);
    }
}

TEST_F(ServerHostileClient, FilesComeOnlyFromThePackedContent) {
    EXPECT_EQ(ada->Send("GET", "bundles/Android/Android", "").status, 200);
    for (const std::string& path : std::vector<std::string>{
             "bundles/../heroes.json", "images/%2e%2e/heroes.json", "bundles/Android/..%2f..%2fheroes.json",
             "bundles/" + ReplaceAll((folder / "keys.json").string(), "/", "%2f"), "bundles/Android/Android%00.png",
             "bundles/Android", "bundles/" + std::string(5000, 'a')}) {
        EXPECT_EQ(ada->Send("GET", path, "").status, 404) << path;
    }
}

TEST_F(ServerHostileClient, BrokenHttpIsRefused) {
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {"GET /version HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", 413},
        {"POST /events/a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n" + std::string(70000, ' '), 413},
        {"BREW /%ff%/%zz?%=% HTTP/1.1\r\n\r\n", 404},
    };
    for (const auto& [bytes, status] : cases) {
        Wire wire(ada->port);
        wire.Write(bytes);
        ExpectError(wire.ReadReply(), status);
    }
}

TEST_F(ServerHostileClient, StalledRequestsTimeOutWhileOthersAreServed) {
    options.patience = 1s;
    running.emplace(options);
    std::deque<Wire> stalled;
    stalled.emplace_back(running->Port()).Write("GET /vers");
    for (const Route& route : AllRoutes()) {
        stalled.emplace_back(running->Port())
            .Write(fmt::format("{} /{} HTTP/1.1\r\nAuthorization: {}\r\nContent-Length: 99\r\n\r\n{{\"xp\":1}}",
                               route.method, PathFor(route, *ada), ada->token));
    }
    const std::string before = Dump();
    EXPECT_NO_THROW(Stranger().Get("version"));
    for (Wire& wire : stalled) ExpectError(wire.ReadReply(), 408);
    EXPECT_EQ(Dump(), before);
}

TEST_F(ServerHostileClient, OneAddressCannotCrowdOutANewClient) {
    if (!MayOpenManyFiles()) GTEST_SKIP() << "this process may not open enough files";
    HoldIdleConnections();
    // More than the server would take from all addresses together.
    const std::deque<Wire> crowd = Crowd(ada->port, "127.0.0.2", 900);
    for (const char* address : {"127.0.0.3", "127.0.0.2"}) {
        std::vector<double> times;
        const auto timed = [&](auto request) {
            const auto begin = std::chrono::steady_clock::now();
            EXPECT_EQ(request().status, 200);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        };
        for (int i = 0; i < 10; ++i) {
            Bot child = Stranger(address);
            timed([&] { return child.SignIn("Ada", Password); });
            timed([&] { return child.Save({{"xp", i}}); });
        }
        // Well under 100 ms on a quiet machine, which `quillhaven-bench --benchmark_filter=ServerCrowded` measures.
        EXPECT_LT(std::ranges::max(times), 1000) << "from " << address << ": " << testing::PrintToString(times);
    }
}

TEST_F(ServerHostileClient, WhenTheServerIsFullTheGreediestAddressMakesRoom) {
    if (!MayOpenManyFiles()) GTEST_SKIP() << "this process may not open enough files";
    HoldIdleConnections();
    std::deque<Wire> school = Crowd(ada->port, "127.0.0.5", 31);
    std::vector<std::deque<Wire>> crowds;
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        crowds.push_back(Crowd(ada->port, address, 300));
    EXPECT_EQ(Stranger("127.0.0.6").SignIn("Ada", Password).status, 200);
    // The school's connections waited longest, yet they are all still open.
    for (std::size_t i = 0; i < school.size(); ++i) {
        Wire& wire = school[i];
        wire.WriteRequest("GET", "version", "", {});
        // Every second one has an answer waiting from before.
        for (std::size_t answer = i % 2; answer < 2; ++answer)
            EXPECT_NO_THROW(EXPECT_EQ(wire.ReadReply().status, 200)) << i;
    }
}

TEST_F(ServerHostileClient, ConnectionsThatTrickleTheirRequestsCannotKeepOthersOut) {
    if (!MayOpenManyFiles()) GTEST_SKIP() << "this process may not open enough files";
    options.patience = 1min;
    HoldIdleConnections();
    // Each has begun its request and sends no more of it, which to the server is a request that comes a byte a second.
    const auto trickle = [&](const std::string& from, int count) {
        std::deque<Wire> wires;
        for (int i = 0; i < count; ++i) {
            wires.emplace_back(ada->port, from)
                .Write(i % 2 ? "GET /version HTTP/1.1\r\nX-Slow: a"
                             : "POST /api-gateway/auth/player HTTP/1.1\r\nContent-Length: 99\r\n\r\n{\"user");
        }
        // Its answer shows that the server has met them all.
        Stranger("127.0.0.9").Get("version");
        return wires;
    };
    const auto signIn = [&](const std::string& from) { return Stranger(from).SignIn("Ada", Password).status; };

    std::deque<Wire> oneComputer = trickle("127.0.0.2", 256);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(signIn("127.0.0.2"), 200) << "another computer of that address, " << i;
    EXPECT_EQ(signIn("127.0.0.3"), 200);
    oneComputer.clear();

    std::vector<std::deque<Wire>> fourAddresses;
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"})
        fourAddresses.push_back(trickle(from, 200));
    for (const char* from : {"127.0.0.3", "127.0.0.6", "127.0.0.7"}) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(signIn(from), 200) << from << ", " << i;
    }
}

TEST_F(ServerHostileClient, TelemetryCannotFillTheDisk) {
    const std::string event = Json{{"padding", std::string(60000, 'a')}}.dump();
    for (int i = 0; i < 90; ++i) ASSERT_EQ(ada->Send("POST", "events/design", event).status, 200);
    EXPECT_LE(file_size(folder / "telemetry.jsonl"), Journal::MaxBytes);
    EXPECT_LE(file_size(folder / "telemetry.jsonl.old"), Journal::MaxBytes);
}

} // namespace
} // namespace server
