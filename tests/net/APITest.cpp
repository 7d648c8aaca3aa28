/*
 * Sends HTTP requests to a scripted peer and checks what reaches the callers, the analytics list,
 * the expired session dialog and the game rules. A network test scripts its replies first, then
 * sends, then steps or waits on the driver, and reads results only after that, because answers
 * arrive while the driver runs. The fixture gathers statuses by path and reports whether a version
 * document was accepted. The last test needs no network and compares version strings directly.
 */
#include "net/API.h"

#include "core/Session.h"
#include "net/APIUtils.h"
#include "net/ExpiredSessionHandler.h"
#include "net/NetTest.h"
#include "net/Version.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct GameTransport : NetTest {
    void Get(const std::string& path, const std::string& token, LateAnswer late = LateAnswer::Dropped) {
        const auto headers = token.empty() ? Http::Headers() : Http::Headers{{"Authorization", token}};
        // The path is captured by value because the answer can come after Get has returned.
        const auto note = [this, path](int status, const std::string&) { answers[path] = status; };
        API::sendRaw(peer.Url(path), HttpMethod::GET, headers, note, false, late);
    }

    // The result stays empty if the callback does not run within the single step, so comparing it
    // with true or false also proves that it ran.
    std::optional<bool> FetchVersion(ScriptedPeer::Reply reply) {
        peer.On("GET /version", std::move(reply));
        std::optional<bool> stored;
        Version::GetVersions([&](bool result) { stored = result; });
        driver.Step();
        return stored;
    }

    // A path without an entry had no answer delivered, which is how a dropped answer shows up.
    std::map<std::string, int> answers;
};

TEST_F(GameTransport, ShapesTheAnswer) {
    struct Case {
        ScriptedPeer::Reply reply;
        std::string tree, text;
    };
    // An object passes through unchanged, while the array [1,2] becomes a string under msg and
    // leaves the plain text empty. The 404 markup gives an empty object but keeps its text.
    for (const auto& [reply, tree, text] : {Case{{.body = R"({"a":1})"}, R"({"a":1})", R"({"a":1})"},
                                            {{.body = "[1,2]"}, R"({"msg":"[1,2]"})", ""},
                                            {{.status = 404, .body = "<p>{</p>"}, "{}", "<p>{</p>"},
                                            {ScriptedPeer::Reply::Drop(), R"({"msg":""})", ""}}) {
        peer.On("*", reply);
        // A callback that never runs leaves its key out, so even an expected empty text shows that
        // the call was answered.
        std::map<std::string, std::string> got;
        API::send(peer.Url(), HttpMethod::GET, {}, [&](int, const Json& json) { got["tree"] = ToText(json); });
        API::sendRaw(peer.Url(), HttpMethod::GET, {}, [&](int, const std::string& raw) { got["text"] = raw; });
        API::sendRaw(peer.Url(), HttpMethod::GET, {}, [&](int, const std::string& raw) { got["any"] = raw; }, true);
        driver.Step();
        EXPECT_EQ(got, (decltype(got){{"tree", tree}, {"text", text}, {"any", reply.body}}));
    }
}

TEST_F(GameTransport, ReportsServerErrorsOfTextRequestsWithoutNames) {
    peer.On("*", {.status = 503});
    API::send(peer.Url("scene"), HttpMethod::PUT, {}, Json::object());
    Get("friend/info/mia", "");
    driver.Step();
    // ElementsAre accepts exactly one entry, so the failed PUT must add none, and mia must appear
    // as masked-value.
    EXPECT_THAT(analytics, ElementsAre(HasSubstr(R"(info/masked-value","requestMethod":"GET","ErrorCode":503)")));
    EXPECT_EQ(answers["friend/info/mia"], 503);
}

TEST_F(GameTransport, OnlyAnExpiredTokenOpensTheDialogAndOnlyOne) {
    EnterBase();
    peer.On("*", {.status = 401});
    // None of these three 401 answers may open the dialog: an asset path, a key not built by
    // Token, and a token with a far larger number. Only the last is logged, as malformed.
    Get("asset/1", Token(1));
    Get("learner", "school-key");
    Get("hero/7", Token(99'999'999'999));
    driver.Step();
    EXPECT_EQ(ExpiredDialogs(), 0);
    EXPECT_THAT(analytics, ElementsAre(testing::MatchesRegex("Malformed token: http:/[^/]+/hero/masked-value")));

    // Both requests fail with the same token, yet they share one dialog and b still receives its
    // 401.
    Get("a", Token(1));
    Get("b", Token(1));
    driver.Wait(1);
    EXPECT_EQ(ExpiredDialogs(), 1);
    EXPECT_THAT(analytics.back(), testing::StartsWith("Expired token: "));
    EXPECT_EQ(answers["b"], 401);

    int logouts = 0;
    ExpiredSessionHandler::OnLogoutRequested().AddForever([&] { ++logouts; });
    driver.Tap("#OK");
    driver.UntilGone(ExpiredText);
    EXPECT_EQ(logouts, 1);
    // Closing the dialog must allow a later expired answer to open it again.
    Get("c", Token(1));
    driver.Until(ExpiredText);
}

// EnterBase is not called here, so the caller gets the 401 but no text appears on screen.
TEST_F(GameTransport, AnExpiredTokenAwayFromTheBaseShowsNothing) {
    peer.On("*", {.status = 401});
    Get("player", Token(1));
    driver.Wait(1);
    EXPECT_EQ(answers["player"], 401);
    EXPECT_THAT(driver.Texts(), IsEmpty());
}

TEST_F(GameTransport, AnAnswerFromAnEndedSignInIsDropped) {
    EnterBase();
    peer.On("*", {.status = 401});
    APIUtils::setCurrentAuthToken(Token(1));
    Get("player", Token(1));
    Get("last-save", Token(1), LateAnswer::Delivered);
    Get("version", "");
    // The sign-in ends before the driver runs, so the answers come too late for it. The player
    // answer is dropped, last-save asked for late delivery, and version carried no token and
    // arrives anyway.
    APIUtils::EndSignIn();
    driver.Wait(1);

    EXPECT_EQ(answers, (decltype(answers){{"last-save", 401}, {"version", 401}}));
    EXPECT_EQ(ExpiredDialogs(), 0);
    Http::Headers headers;
    APIUtils::addAuthHeader(headers);
    EXPECT_TRUE(headers.empty()) << "the token outlived the sign-in";
}

TEST_F(GameTransport, TheVersionDocumentSetsAddressesAndPositiveTunables) {
    ASSERT_EQ(FetchVersion({.body = R"({"minimumAndroidVersion":"99.0.0","serviceEndpoints":{"clan":"http://clans/"},
        "educationEndpoints":{"register":"http://learn"},
        "constants":{"secondsBetweenSaves":0,"maxAttacks":8,"percentToLoot":0.35,"triesToUpdate":-1}})"}),
              true);
    EXPECT_FALSE(Version::HasMinimumVersion());
    EXPECT_EQ(Version::GetEndpoint(Version::Data().serviceEndpoints.clan), "http://clans/");
    EXPECT_EQ(Version::GetEndpoint(Version::Data().serviceEndpoints.world), peer.Url());
    EXPECT_EQ(Version::Data().educationEndpoints.registerLearner, "http://learn");
    // Only positive values replace the defaults: 8 and 0.35 are taken, while 0 and -1 leave 45 and
    // 3 in place.
    EXPECT_EQ(std::tuple(Session::NextRules().secondsBetweenSaves, Session::NextRules().maxAttacks,
                         Session::NextRules().percentToLoot, Session::NextRules().triesToUpdate),
              std::tuple(45.f, 8, 0.35f, 3));

    // Each failed fetch reports false and must leave the earlier minimum version untouched.
    for (const auto& failure : {ScriptedPeer::Reply{.body = ""},
                                {.body = "<style>p {}</style>"},
                                {.status = 500, .body = "{}"},
                                ScriptedPeer::Reply::Drop()}) {
        EXPECT_EQ(FetchVersion(failure), false) << failure.body;
        EXPECT_EQ(Version::MinVersion().GetString(), "99.0.0");
    }

    // An empty object counts as success: it lifts the minimum version, but maxAttacks keeps the 8
    // set earlier.
    EXPECT_EQ(FetchVersion({.body = "{}"}), true);
    EXPECT_TRUE(Version::HasMinimumVersion());
    EXPECT_EQ(Session::NextRules().maxAttacks, 8);
}

TEST_F(GameTransport, AGameKeepsTheRulesOfItsSignInAndALaterDocumentIsForTheNext) {
    ASSERT_EQ(FetchVersion({.body = R"({"constants":{"maxAttacks":8}})"}), true);
    auto session = std::make_unique<Session>(Session::NextRules());
    ASSERT_EQ(FetchVersion({.body = R"({"constants":{"maxAttacks":9,"minsTillAttack":60}})"}), true);
    // The running session still has 8 attacks and the default 300, although the second document
    // has already set 9 and 60 for the next one.
    EXPECT_EQ(std::pair(Session::CurrentRules().maxAttacks, Session::CurrentRules().minsTillAttack), std::pair(8, 300));

    session.reset();
    EXPECT_EQ(std::pair(Session::CurrentRules().maxAttacks, Session::CurrentRules().minsTillAttack), std::pair(9, 60));
}

TEST(VersionData, ComparesByNumber) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2.0.0", "1.9.9", true},  {"1.10.0", "1.9.0", true}, {"1.2.3", "1.2.3.9", true},
        {"1.2.2", "1.2.3", false}, {"1.2.9", "1.3.0", false}, {"1.2.0", "1.2.1-beta", false},
        {"1.0.0", "soon", true}};
    for (const auto& [running, minimum, passes] : cases) {
        Marrowbright::API::VersionData a, b;
        a.InitVersion(running);
        b.InitVersion(minimum);
        EXPECT_EQ(a.IsGreaterThan(b), passes) << running << " against " << minimum;
    }
}
