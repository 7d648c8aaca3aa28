/*
 * Signs in through Google, Clever and Apple, from the tap on a button to the base. The provider's
 * page is scripted and answers with a link, which a second copy of the game is started with; that
 * copy passes the link to the running game and ends. Google and Clever links carry the token
 * itself, whereas Apple's carries a credential that is first exchanged with the server. Each test
 * tries the refusals before the sign-in that works, since that one leaves the form.
 */
#include "api/Player.h"
#include "engine/crypto/Base64.h"
#include "engine/http/Http.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Platform.h"
#include "support/AccountJourney.h"
#include "support/DrivenGame.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr auto AppleExchange = "POST /api/user/authenticate/apple";
constexpr auto AppleCredential = "id_token=apple-secret&user=u-17&given_name=Wilhelmina";

/// The pages are scripted. The way back is the real one: a second copy of the game, started with the link.
struct SingleSignOn : AccountJourney {
    void SetUp() override {
        typed = {"apple-secret", "Wilhelmina"};
        AddPlayer();
        // Google's address has a query of its own, which must be replaced: SignOn expects the same
        // query for all three providers.
        Start({{"google", pages.Url("google?old=1")}, {"apple", pages.Url("apple")}, {"clever", pages.Url("clever")}});
        ASSERT_TRUE(DeepLinks::Listen());
        DeepLinks::OnActivated().Add(&listener, [this] { ++linksTaken; });
        driver.Until("#SignIn");
        driver.Wait(0.5f);
        // The links spell the prefix themselves as JWT+, so only the bare token is kept.
        token = ReplaceAll(FetchToken(Username, Password), "JWT ", "");
    }

    // Starts a second copy on the same data folder and waits until the running game has received
    // the link. Because receipt is counted even for links that are then ignored, a test that
    // expects no effect is not merely looking too early.
    void Follow(const std::string& link) {
        const int before = linksTaken;
        ASSERT_EQ(ChildProcess({Program("quillhaven"), "--data-dir", folder / "game", link}).Wait(), 0);
        ASSERT_TRUE(driver.WaitUntil([&] { return linksTaken > before; }));
        driver.Wait(0.2f);
    }

    /// Taps a provider's button, and then does as a browser would with a page that leads to a link with this query.
    void SignOn(const std::string& button, const std::string& query) {
        const std::string provider = ToLower(button);
        pages.Once("GET /" + provider, {.body = fmt::format("quillhaven://login/{}?{}", provider, query)});
        driver.Tap(button);
        std::optional<std::string> link;
        Http::Get(driver.openedLinks.back(), [&](const Http::Response& page) { link = page.body; });
        ASSERT_TRUE(driver.WaitUntil([&] { return link.has_value(); }));
        EXPECT_EQ(pages.Requests().back().query, "target=quillhaven&platform=web");
        Follow(*link);
    }

    // With all three false, the player must be signed in by some other method, as with a password.
    void ExpectSignedIn(bool google, bool apple, bool clever) {
        AwaitBase();
        EXPECT_EQ(Player::GetUsername(), Username);
        EXPECT_EQ(std::tuple(Player::GetLoginMethod() == "LoggedInWithGoogle",
                             Player::GetLoginMethod() == "LoggedInWithApple",
                             Player::GetLoginMethod() == "LoggedInWithClever"),
                  std::tuple(google, apple, clever));
    }

    ScriptedPeer pages;
    std::string token;
    Owner listener;
    int linksTaken = 0;
};

// An empty token, an error word and a text without dots all end in the same message.
TEST_F(SingleSignOn, Google) {
    Show("providers");
    for (const char* refusal : {"", "USER_NOT_FOUND", "no-dots"}) {
        SignOn("Google", std::string("token=JWT+") + refusal);
        EXPECT_EQ(Message(), "Google SSO Login Failed") << refusal;
    }
    // A doubled prefix and a trailing # are both removed before the token is used.
    SignOn("Google", "token=JWT+JWT+" + token + "#");
    ExpectSignedIn(true, false, false);
}

// Each refusal stops at a later step: no token, two parts where three are needed, and a middle
// part that is not Base64.
TEST_F(SingleSignOn, Clever) {
    for (const auto& [sent, message] : {std::pair{"", "Clever token is empty string."},
                                        {"a.b", "Clever token is not a valid JWT(split by '.' != 3)"},
                                        {"a.!!.c", "Could not decode base 64."}}) {
        SignOn("Clever", std::string("token=JWT+") + sent);
        EXPECT_THAT(Message(), StartsWith(message));
    }
    SignOn("Clever", "token=JWT+" + token);
    ExpectSignedIn(false, false, true);
}

TEST_F(SingleSignOn, Apple) {
    // The result must be Base64, and this one cannot be decoded.
    network.Once(AppleExchange, {.body = R"({"result": "%%"})"});
    // In turn: the player cancelled, the id_token is absent, and a full credential meets the
    // undecodable result. All three show the same general message.
    for (const char* query : {"error=Canceled", "user=u-17", AppleCredential}) {
        SignOn("Apple", query);
        EXPECT_THAT(Message(), StartsWith("There was an unexpected error. Please try again later.")) << query;
    }
    network.Once(AppleExchange, {.status = 401});
    SignOn("Apple", AppleCredential);
    EXPECT_THAT(Message(), HasSubstr("while connecting to the server"));
    Show("providers-failed");

    // The exchange wraps its answer twice: the result is Base64 text, and inside it is JSON with
    // the token.
    network.Once(AppleExchange, {.body = ToText({{"result", Base64Encode(ToText({{"token", token}}))}})});
    SignOn("Apple", AppleCredential);
    ExpectSignedIn(false, true, false);
    // The link has no family name, and the request then sends an empty lastName instead of leaving
    // it out.
    EXPECT_EQ(network.Requests(AppleExchange).back().body,
              R"({"appleIdToken":"apple-secret","appleUserId":"u-17","firstName":"Wilhelmina","lastName":"",)"
              R"("forceCreateNewAccount":true,"selectedGrade":1})");
}

// The same valid Google link is followed before any button is tapped, while Clever is awaited,
// after a cancel, and after a password sign-in. It must change nothing each time.
TEST_F(SingleSignOn, ALinkCountsOnlyWhileThePlayerWaitsForIt) {
    const std::string google = "quillhaven://login/google?token=JWT+" + token;
    Follow(google);
    driver.Tap("Clever");
    Follow(google);
    // The window that waits for Clever must still be open after the Google link.
    Show("browser");
    driver.Tap("Cancel");
    driver.Tap("Google");
    driver.Tap("Cancel");
    Follow(google);

    // If the browser cannot be opened, the failure is shown at once, as no link will come to end
    // the wait.
    Platform::SetUrlOpener([](const std::string&) { return false; });
    driver.Tap("Google");
    EXPECT_EQ(Message(), "Google SSO Login Failed");

    SignIn();
    Follow(google);
    // The late link must not change how the player is recorded as having signed in.
    ExpectSignedIn(false, false, false);
}

} // namespace
