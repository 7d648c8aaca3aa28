/*
 * Checks who hears of each outcome of a request, in what order and with which text. A test sets
 * the peer's reply, sends a request, and steps or waits on the driver before it looks at the
 * result. The fixture is itself the proxy of its service, so proxy calls and callback notes land
 * in one list whose order can be compared. The last test uses QuillhavenResponseProxy instead and
 * looks at dialogs and logged errors.
 */
#include "net/RestAPIService.h"

#include "net/APIUtils.h"
#include "net/NetTest.h"
#include "net/QuillhavenResponseProxy.h"

using testing::ElementsAre;
using testing::IsEmpty;

struct Score {
    int points = 5;
    JSON_FIELDS(Score, points)
};

struct ServiceTransport : NetTest, IResponseProxy {
    void OnError(const BrimwoldError&) override { calls.push_back("proxy"); }

    RestAPIService::ErrorCallback NoteError() {
        return [this](const BrimwoldError& error) {
            calls.push_back(fmt::format("{} {} [{}] [{}]", error.HttpCode, EnumName(error.WebRequestResult),
                                        error.ErrorMessage, error.ErrorResponse.value_or("none")));
        };
    }
    std::function<void(const Score&)> NoteScore() {
        return [this](const Score& score) { calls.push_back(std::to_string(score.points)); };
    }
    // Requests are answered only once the driver steps. Emptying the list here lets each
    // expectation see just the calls since the last one.
    std::vector<std::string> Outcome() {
        driver.Step();
        return std::exchange(calls, {});
    }

    std::vector<std::string> calls;
    RestAPIService service{this};
};

TEST_F(ServiceTransport, TheProxySeesAFailureFirstAndOnlyPostAndPatchKeepTheAnswer) {
    peer.On("*", {.status = 404, .body = "why"});
    const std::string refused = "404 ProtocolError [HTTP/1.1 404 NotFound] ";
    service.Patch(peer.Url(), "{}", {}, NoteError());
    EXPECT_THAT(Outcome(), ElementsAre("proxy", refused + "[why]"));
    service.Put(peer.Url(), "{}", {}, NoteError());
    EXPECT_THAT(Outcome(), ElementsAre("proxy", refused + "[none]"));
    // With no error callback given, the proxy still hears of the failure.
    service.Delete(peer.Url(), std::nullopt, {}, {});
    EXPECT_THAT(Outcome(), ElementsAre("proxy"));

    peer.On("*", ScriptedPeer::Reply::Drop());
    // This service has no proxy, so only the callback is noted. It is also a temporary that is
    // gone before the driver steps, and the answer must arrive all the same.
    RestAPIService().Get<Score>(peer.Url(), NoteScore(), NoteError());
    EXPECT_THAT(Outcome(), ElementsAre(testing::StartsWith("0 ConnectionError")));
}

TEST_F(ServiceTransport, AnUnreadableAnswerIsAFailure) {
    for (const std::string body : {"", "null", "<html>", R"({"points":null})"}) {
        peer.On("*", {.body = body});
        service.Get<Score>(peer.Url(), NoteScore(), NoteError());
        EXPECT_THAT(Outcome(), ElementsAre("proxy", "200 Success [Couldn't parse JSON " + body + "] [none]"));
    }
    // The peer still gives the last body of the loop, {"points":null}. Post leaves the body out of
    // its message, where Get quotes it.
    service.Post<Score>(peer.Url(), "{}", NoteScore(), NoteError());
    EXPECT_THAT(Outcome(), ElementsAre("proxy", "200 Success [Couldn't parse JSON] [none]"));
    // The same body is accepted when the last argument is true: the null is passed over and points
    // keeps its initial 5.
    service.Get<Score>(peer.Url(), NoteScore(), NoteError(), {}, true);
    EXPECT_THAT(Outcome(), ElementsAre("5"));
}

TEST_F(ServiceTransport, AnAudioPostRejectsWithoutTheProxy) {
    // A status of 200 is no success by itself here, because the body is not audio.
    for (const int status : {401, 200}) {
        peer.On("*", {.status = status, .body = "no sound"});
        service.PostAudio(peer.Url(), "{}").Catch([this](const Error&) { calls.push_back("rejected"); });
        EXPECT_THAT(Outcome(), ElementsAre("rejected"));
    }
}

TEST_F(ServiceTransport, AnAnswerFromAnEndedSignInReachesNobody) {
    peer.On("/score", {.body = R"({"points":9})"});
    service.Get<Score>(peer.Url("score"), NoteScore(), NoteError(), {{"Authorization", Token(1)}});
    service.Get<Score>(peer.Url("missing"), NoteScore(), NoteError(), {{"Authorization", Token(1)}});
    // The sign-in ends after both requests are sent but before the driver steps. Neither the
    // score, the error callback nor the proxy may then be called.
    APIUtils::EndSignIn();
    EXPECT_THAT(Outcome(), IsEmpty());
}

TEST_F(ServiceTransport, A401EndsTheSessionUnlessItIsASignInOrTheLogService) {
    EnterBase();
    const RestAPIService client(QuillhavenResponseProxy::GetInstance());
    // The slash at the end matters: authenticate/ is exempt from ending the session, while
    // authenticate without it brings up the dialog below.
    QuillhavenResponseProxy::GetInstance()->WhitelistEndpoint(peer.Url("authenticate/"));
    peer.On("*", {.status = 401, .body = R"({"username":"mia"})"});

    // Watching starts before the first request. The one to the log service must leave no error
    // behind, so the list holds a single entry.
    const LogWatch errors(Log::Level::Error);
    client.Post(peer.Url("log/v1"), "{}", {}, {});
    client.Post(peer.Url("authenticate/"), "{}", {}, {});
    driver.Wait(1);
    EXPECT_EQ(ExpiredDialogs(), 0);
    EXPECT_THAT(errors.messages,
                ElementsAre(testing::EndsWith("authenticate/ - | Status: 401 | Message: HTTP/1.1 401 Unauthorized | "
                                              R"(Response: {"username":"masked-value"})")));

    client.Post(peer.Url("authenticate"), "{}", {}, {});
    driver.Wait(1);
    EXPECT_EQ(ExpiredDialogs(), 1);
}
