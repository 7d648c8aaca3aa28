/*
 * Follows the start of the game from the splash scene through the version check to the menu, and
 * on to signing in and out. A scripted peer plays the server, so a test can delay, refuse or
 * change an answer before it loads the splash. The menu and main scenes are bare templates, which
 * keeps the checks on which scenes exist and what text is shown. Most tests reach the menu through
 * Launch and then call the controllers directly.
 */
#include "CoreFixture.h"
#include "core/Config.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/boot/UIRouteController.h"
#include "core/media/SoundManager.h"
#include "core/util/JwtDecoder.h"
#include "core/windows/WindowRoles.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"
#include "net/APIUtils.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"

namespace {

// Builds a token in three parts separated by dots; only the payload in the middle varies.
std::string Token(std::string_view payload) {
    return "JWT e30." + Base64UrlEncode(payload) + ".c2ln";
}

struct Boot : CoreFixture {
    Boot() {
        // The address has to be set before a scene loads, as the splash soon asks the server for
        // its version.
        Config::Load(ToText({{"api", peer.Url()}}));
        peer.On("GET /version", {.body = R"({"minimumAndroidVersion": "1.0.0"})"});
        peer.On("GET /loginchallenge", {.body = "[]"});
        driver.Watch(peer);
        Templates::Register("MainMenu", "");
        // The main scene gets a UIManager because tests raise alerts while signed in.
        Templates::Register("MainScene", "", [](Object& scene) { scene.Add<UIManager>(); });
    }

    void Launch() {
        Scenes::Load("Splash");
        AwaitMenu();
    }

    // The menu already exists while the loading screen covers it, so both conditions are needed. A
    // failed ASSERT in here leaves only this helper, not the test that called it.
    void AwaitMenu() {
        ASSERT_TRUE(driver.WaitUntil([&] { return Scenes::Find("MainMenu") && !driver.Shows("#LoadingScreen"); }, 2));
    }

    // Members are built before the constructor's body runs, so Url() can already be asked there.
    ScriptedPeer peer;
};

TEST_F(Boot, TheFormIsMadeBeneathTheGreetingAndTheMusicWaitsForIt) {
    Scenes::Load("Splash");
    // For a moment both scenes exist: the menu is made while the splash still covers it, and the
    // music must wait until that is gone.
    ASSERT_TRUE(driver.WaitUntil([] { return bool(Scenes::Find("MainMenu")); }));
    EXPECT_TRUE(Scenes::Find("Splash"));
    EXPECT_FALSE(SoundManager::MusicPlaying());
    ASSERT_TRUE(driver.WaitUntil([] { return !Scenes::Find("Splash"); }));
    EXPECT_FALSE(driver.Shows("#LoadingScreen"));
    EXPECT_TRUE(driver.WaitUntil(SoundManager::MusicPlaying, 1));
}

TEST_F(Boot, ASlowServerHoldsTheGreetingOnlyForAMomentAndThenSaysWhy) {
    // The answer is held back until Release, and Held() == 1 shows that the request has arrived.
    peer.Once("GET /version", {.body = R"({"minimumAndroidVersion": "1.0.0"})", .held = true});
    Scenes::Load("Splash");
    ASSERT_TRUE(driver.WaitUntil([&] { return peer.Held() == 1; }));
    ASSERT_TRUE(driver.WaitUntil([] { return !Scenes::Find("Splash"); }, 2));
    EXPECT_TRUE(driver.Shows("Checking for Updates..."));
    peer.Release();
    AwaitMenu();
}

TEST_F(Boot, AnUnreachableServerOffersARetry) {
    // Fails a single request; the retry gets the good answer set up in the constructor.
    peer.Once("GET /version", {.status = 503});
    Scenes::Load("Splash");
    Snapshot("splash");
    driver.Until("Can't reach the server!");
    Snapshot("unreachable");
    driver.Tap("Retry");
    AwaitMenu();
    EXPECT_FALSE(Scenes::Find("Splash"));
}

TEST_F(Boot, AVersionThatIsTooOldGetsNoFurtherThanTheStore) {
    peer.On("GET /version",
            {.body = R"({"minimumAndroidVersion": "99.0.0", "playStoreLink": "https://store.test/q"})"});
    Scenes::Load("Splash");
    driver.Until("Please update the game to play. Your current version is 1.");
    driver.Resize(1024, 768);
    Snapshot("too-old");
    driver.Tap("Update");
    EXPECT_THAT(driver.openedLinks, testing::ElementsAre("https://store.test/q"));
    EXPECT_FALSE(Scenes::Find("MainMenu"));
}

TEST_F(Boot, SigningInReplacesTheMenuUnderTheLoadingScreen) {
    // Watches from before the launch, so an error logged anywhere on the way to the menu fails the
    // test.
    const LogWatch errors(Log::Level::Error);
    Launch();
    EXPECT_THAT(errors.messages, testing::IsEmpty());
    // A bad token has to throw before anything is stored, hence the empty auth token afterwards.
    EXPECT_THROW(UIController::Login("not a token"), InvalidTokenException);
    EXPECT_EQ(APIUtils::getCurrentAuthToken(), "");

    UIController::Login(Token(R"({"educationUserId": "77"})"));
    // A request for the menu that comes after the login must not bring it back over the base.
    UIController::switchView("MainMenu");
    driver.Resize(1680, 720);
    Snapshot("getting-ready");
    EXPECT_EQ(APIUtils::getCurrentEducationUserId(), "77");
    EXPECT_TRUE(Scenes::Find("MainScene"));
    EXPECT_FALSE(Scenes::Find("MainMenu"));
    EXPECT_TRUE(driver.Shows("Getting Ready..."));
}

TEST_F(Boot, AMenuThatSignsInAtOnceDoesNotUncoverTheBase) {
    // Replaces the fixture's empty menu with one that signs in while it is being made, before the
    // splash has left.
    Templates::Register("MainMenu", "", [](Object&) { UIController::Login(Token("{}")); });
    Scenes::Load("Splash");
    ASSERT_TRUE(driver.WaitUntil([] { return bool(Scenes::Find("MainScene")); }));
    EXPECT_FALSE(Scenes::Find("MainMenu"));
    EXPECT_TRUE(driver.Shows("Getting Ready..."));
}

TEST_F(Boot, APageMessageSignsInOnlyWithAReadableToken) {
    Launch();
    // Each fails at a later stage: text that is not Base64, JSON without a token, and a token of
    // two parts instead of three.
    for (const std::string& bad : {std::string("%%%%"), Base64Encode("{}"), Base64Encode(R"({"token": "a.b"})")}) {
        // Set anew for each case, so that the check below shows a refused message putting the
        // method back.
        APIUtils::setSignInMethod("Google");
        EXPECT_FALSE(UIController::LoginWithBase64(bad)) << bad;
        EXPECT_EQ(Player::GetLoginMethod(), "LoggedInNormally") << bad;
    }
    EXPECT_TRUE(UIController::LoginWithBase64(Base64UrlEncode(ToText({{"token", Token("{}")}}))));
    EXPECT_EQ(APIUtils::getCurrentAuthToken(), Token("{}"));
}

TEST_F(Boot, EveryLogoutCanShowItsMessageWhateverAlertsCameBetween) {
    Launch();
    // The second round shows that a message still appears after an earlier logout has shown the
    // same one.
    for (int round = 0; round < 2; ++round) {
        UIController::Login(Token("{}"));
        driver.Wait(0.2f);
        // Lasts 60 s, so it is still up at logout and could stand in the way of the message.
        UIManager::ShowAlert("In the base", 60);
        EXPECT_FALSE(driver.Shows("Connection lost"));

        UIRouteController::SetErrorMessage("Connection lost");
        UIRouteController::GoTo_MainMenu();
        AwaitMenu();
        EXPECT_TRUE(driver.Shows("Connection lost"));
    }
    driver.UntilGone("Connection lost", 5);
    // No new message was set, so the old one must not show again.
    UIRouteController::GoTo_MainMenu();
    EXPECT_FALSE(driver.Shows("Connection lost"));
}

TEST_F(Boot, TimeOutOfFocusIsPutDownToThePartOnScreen) {
    // Stands in for the question window and reports its passage part, so the time must count for
    // the passage and not the question.
    struct Passage : Owner, QuestionOnScreen {
        bool IsAnswerPartShown() const override { return false; }
    } passage;
    // A question is only ever on screen in a signed-in game.
    Session session;
    // The session keeps a plain pointer to passage, which is declared earlier and so outlives it.
    session.Part<QuestionShown>().window = &passage;
    Launch();
    Platform::OnFocusChanged().Raise(true);
    // Losing focus starts the count and regaining it ends it, with 3 s between; the tolerance of
    // 0.1 allows for whole frames.
    Platform::OnFocusChanged().Raise(false);
    driver.Wait(3);
    Platform::OnFocusChanged().Raise(true);
    EXPECT_NEAR(PlayerMetrics::Run()->totalGameTimeOutOfFocus, 3, 0.1);
    EXPECT_NEAR(PlayerMetrics::Question()->totalPassageTimeOutOfFocus, 3, 0.1);
    EXPECT_EQ(PlayerMetrics::Question()->totalQuestionTimeOutOfFocus, 0);
}

} // namespace
