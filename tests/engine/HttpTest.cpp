/*
 * Sends requests through Http to scripted peers, then compares the response with what the peer
 * recorded. Ask turns the callback into a return value: it sends, lets time run until things
 * settle and hands back the single answer. An exchange that brings no whole answer shows up as
 * status 0 with an error text, not as an exception.
 */
#include "engine/http/Http.h"

#include "support/RealTime.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

using namespace testing;
using Reply = ScriptedPeer::Reply;

struct HttpTest : Test {
    // Send has to return before it answers, so the list is still empty right after the call. If no
    // answer came, at(0) throws and ends the test instead of reading past the list.
    Http::Response Ask(Http::Request request) {
        std::vector<Http::Response> answers;
        Http::Send(std::move(request), [&](const Http::Response& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty()) << "answered inside the call";
        EXPECT_TRUE(time.Settle());
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    RealTime time;
    ScriptedPeer peer;
};

TEST_F(HttpTest, SendsAnyVerbWithItsBodyAndHeadersInOrder) {
    const std::string large(300'000, 'x');
    peer.On("*", {.body = std::string("a\0b", 3)});
    for (const auto& [verb, body] : {std::pair{"DELETE", std::string("é")}, {"PATCH", large}, {"POST", ""}}) {
        // The URL already holds escapes: %2F must not turn into a path separator, nor %26 into a
        // second query parameter.
        const auto answer = Ask({verb, peer.Url("a%2Fb?q=1%262"), {{"Zebra", "1"}, {"Apple", "2"}}, body});
        EXPECT_EQ(answer.body, std::string("a\0b", 3));
        auto seen = peer.Requests().back();
        EXPECT_EQ(seen.method + " " + seen.path + "?" + seen.query, verb + std::string(" /a%2Fb?q=1%262"));
        EXPECT_TRUE(seen.body == body);
        // Drops the headers that the caller did not give, so that the order of the two given ones
        // can be compared: Zebra stays for its value 1, Apple for its name.
        std::erase_if(seen.headers, [](const auto& header) { return header.second != "1" && header.first != "Apple"; });
        EXPECT_THAT(seen.headers, ElementsAre(Key("Zebra"), Key("Apple")));
    }
}

TEST_F(HttpTest, ErrorBodiesCanBeRead) {
    for (const int status : {400, 401, 404, 418, 500, 503}) {
        peer.On("*", {.status = status, .body = "why", .headers = {{"WWW-Authenticate", "Bearer"}}});
        const auto answer = Ask({"POST", peer.Url(), {{"Authorization", "JWT t"}}, "{}"});
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, "why");
        EXPECT_FALSE(answer.Succeeded());
    }
    // Six statuses, six requests: neither 401 nor 503 makes the client try again.
    EXPECT_EQ(peer.Count(), 6);
}

TEST_F(HttpTest, NoWholeAnswerIsStatusZero) {
    peer.On("/dropped", Reply::Drop());
    peer.On("/cut", {.body = "half of it", .truncated = true});
    peer.On("/silent", {.held = true});
    // The temporary peer is gone at the end of this statement, so its address has no listener
    // left.
    const std::string nobody = ScriptedPeer().Url();
    for (const std::string& url : {peer.Url("dropped"), peer.Url("cut"), nobody}) {
        const auto answer = Ask({.url = url});
        EXPECT_EQ(answer.status, 0) << url;
        EXPECT_NE(answer.error, "");
    }
    EXPECT_EQ(Ask({.url = peer.Url("silent"), .patience = std::chrono::milliseconds(50)}).error, "Request timeout");
}

TEST_F(HttpTest, ABodyIsNotSentAgainWhenItsAnswerIsLost) {
    // The front passes requests on to the peer, which counts 1 although the client gets status 0:
    // the request arrived and its answer was lost on the way back. Sending it again would make the
    // count 2.
    ScriptedPeer front(peer.Port());
    peer.On("*", {.body = "done"});
    front.Once("POST /buy", Reply::Lost());
    EXPECT_EQ(Ask({"POST", front.Url("buy"), {}, "{}"}).status, 0);
    EXPECT_EQ(peer.Count(), 1);
    EXPECT_EQ(Ask({"POST", front.Url("buy"), {}, "{}"}).body, "done");
}

TEST_F(HttpTest, RefusesOtherSchemesLineBreaksAndDotSegments) {
    peer.On("*", {});
    for (const Http::Request& request : {Http::Request{.url = "file:///etc/passwd"},
                                         {.url = "data:,hello"},
                                         {.url = ""},
                                         {.url = peer.Url("class/" + PercentEncode("..") + "/admin")},
                                         {.url = peer.Url(), .headers = {{"userid", "1\r\nAdmin: yes"}}}}) {
        EXPECT_EQ(Ask(request).status, 0) << request.url;
    }
    EXPECT_EQ(peer.Count(), 0);
}

TEST_F(HttpTest, CredentialsFollowARedirectOnlyWithinTheirOrigin) {
    ScriptedPeer other;
    // 307 keeps method and body, so /b is asked with POST; 303 turns the request into a GET. The
    // credentials reach /b, which shares the origin of /a, but not the other peer.
    peer.On("/a", {.status = 307, .headers = {{"Location", "/b"}}});
    peer.On("/b", {.status = 303, .headers = {{"Location", other.Url("c")}}});
    other.On("GET /c", {.body = "there"});
    EXPECT_EQ(Ask({"POST", peer.Url("a"), {{"Authorization", "JWT t"}, {"Api-Key", "k"}}, "{}"}).body, "there");
    EXPECT_EQ(peer.Requests("POST /b").at(0).Header("Authorization"), "JWT t");
    EXPECT_EQ(other.Requests().at(0).Header("Authorization"), std::nullopt);
    EXPECT_EQ(other.Requests().at(0).Header("Api-Key"), std::nullopt);

    for (const char* target : {"/a", "file:///etc/passwd"}) {
        peer.On("/a", {.status = 302, .headers = {{"Location", target}}});
        EXPECT_EQ(Ask({.url = peer.Url("a")}).status, 0) << target;
    }
}

TEST_F(HttpTest, AHeldAnswerHoldsUpNoOther) {
    std::vector<std::string> bodies;
    const auto note = [&](const Http::Response& answer) { bodies.push_back(answer.body); };
    peer.On("/slow", {.body = "slow", .held = true});
    peer.On("/form", {.body = "quick"});
    Http::Get(peer.Url("slow"), note);
    Http::PostForm(peer.Url("form"), {{"text", "a&b"}}, note);
    // Without the second condition, Release could run before the slow request has arrived to be
    // held.
    ASSERT_TRUE(time.Until([&] { return !bodies.empty() && peer.Held() == 1; }));
    peer.Release();
    ASSERT_TRUE(time.Settle());
    EXPECT_THAT(bodies, ElementsAre("quick", "slow"));
    EXPECT_EQ(peer.Requests("/form").at(0).body, "text=a%26b");
}
