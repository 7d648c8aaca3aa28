/*
 * Covers signing in from the first launch to logging out: failures at the form, a server that is
 * down, a version that is too old, and what is remembered for the next time. The fixture adds the
 * player before each test, so sign-in has an account to find. Scripted replies hold or spoil
 * single requests, and the counts of requests show whether the server was asked at all. Stored
 * tokens and preferences are read directly, since the form alone cannot show what was kept.
 */
#include "account/login/LoginModulePrefs.h"
#include "api/Player.h"
#include "core/media/SoundManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"
#include "scene/SceneManager.h"
#include "support/AccountJourney.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr auto WrongPassword = "User Not Found: Incorrect Username or Password";

struct SigningIn : AccountJourney {
    SigningIn() { AddPlayer(); }

    void Submit(const std::string& username, const std::string& password) {
        driver.Fill("#Username", username);
        driver.Fill("#Password", password);
        driver.Tap("#SignIn");
    }

    void AwaitForm() {
        // The button can exist while the loading screen still covers it, so the form counts as
        // ready only when that has gone.
        driver.Until("#SignIn");
        driver.UntilGone("#LoadingScreen");
        driver.Wait(0.3f);
    }

    void PlayRemembered() {
        Launch();
        // The box has to be ticked before the sign-in, because that is when it is decided what to
        // keep.
        driver.Tap("Remember me");
        SignIn();
    }

    void LogOut() {
        SceneManager::Logout(true);
        AwaitForm();
    }
};

TEST_F(SigningIn, TheRightPasswordLeadsToTheBaseWithoutAWarning) {
    // Watching begins before the launch, so warnings from starting up count as well.
    const LogWatch warnings(Log::Level::Warning);
    Launch();
    EXPECT_FALSE(driver.Shows("#login-providers"));
    network.Once(SignInRoute, ScriptedPeer::Reply::Late());
    Submit(Username, Password);
    Show("signing-in");
    EXPECT_FALSE(driver.IsEnabled("#SignIn"));
    EXPECT_FALSE(driver.IsEnabled("New Player"));
    // Waits until the request is really held; releasing earlier could let go of nothing.
    ASSERT_TRUE(driver.WaitUntil([&] { return network.Held() == 1; }));
    network.Release();
    AwaitBase();

    EXPECT_EQ(Player::GetUsername(), Username);
    // Remember me was not ticked, so no token may be saved.
    EXPECT_EQ(LoginModulePrefs::GetSavedJWTToken(), "");
    EXPECT_THAT(warnings.messages, IsEmpty());
    EXPECT_GT(network.Count("/events/*"), 0);
}

TEST_F(SigningIn, EveryFailureIsExplainedAndLeavesTheFormUsable) {
    Start({{"support_email", "help@haven.test"}});
    AwaitForm();
    driver.Tap("#SignIn");
    EXPECT_EQ(Message(), "The username field cannot be empty.");
    Submit(Username, "");
    EXPECT_EQ(Message(), "The password field cannot be empty.");
    EXPECT_EQ(network.Count(SignInRoute), 0);

    typed.push_back("round-stone-8");
    Submit(Username, "round-stone-8");
    EXPECT_EQ(Message(), WrongPassword);
    Show("wrong-password");

    // The rows go from plain status codes to answers that arrive but cannot be used. The token
    // "a.b" has two parts where a JWT has three. The last message ends with the support address
    // given at the start.
    const std::vector<std::pair<ScriptedPeer::Reply, testing::Matcher<std::string>>> failures{
        {{.status = 501}, "Login Failed with status code NotImplemented"},
        {ScriptedPeer::Reply::Drop(), "Login Failed with status code 0"},
        {{.body = "<html>"}, StartsWith("Login Failed")},
        {{.body = R"({"token": "a.b"})"}, AllOf(StartsWith("Login Failed: "), EndsWith(". Error Code: LM-TKN001"))},
        {{.status = 502}, AllOf(HasSubstr("while connecting"), EndsWith("contact help@haven.test"))},
    };
    // The password is filled in once for all the rows, so each further try also shows that a
    // failure has not emptied the field.
    driver.Fill("#Password", Password);
    for (const auto& [reply, message] : failures) {
        network.Once(SignInRoute, reply);
        driver.Key("Return");
        EXPECT_THAT(Message(), message);
    }
    Show("no-connection");
    // The scripted replies are used up, so the same key now reaches the server and the sign-in
    // works.
    driver.Key("Return");
    AwaitBase();
    EXPECT_GT(network.Count("/log/*"), 0);
}

TEST_F(SigningIn, AServerThatIsDownCanBeTriedAgain) {
    Start();
    StopServer();
    driver.Until("Can't reach the server!");
    driver.UntilGone("#Splash");
    driver.Tap("Retry");
    // The first retry meets a server that is still down and must not bring up the form.
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows("#SignIn"));
    StartServer();
    driver.Tap("Retry");
    SignIn();
}

TEST_F(SigningIn, AVersionThatIsTooOldNeverSeesTheForm) {
    // Starts from the server's own answer and changes two members, so the rest of it stays valid.
    Json version = AskServer("GET", "version");
    version.update({{"minimumAndroidVersion", "99.0.0"}, {"playStoreLink", "https://store.test/quillhaven"}});
    network.On("GET /version", {.body = ToText(version)});
    Start();
    driver.Until("Please update the game to play.");
    driver.UntilGone("#Splash");
    driver.Tap("Update");
    driver.Wait(2);
    EXPECT_THAT(driver.openedLinks, testing::ElementsAre("https://store.test/quillhaven"));
    EXPECT_FALSE(driver.Shows("#SignIn"));
}

TEST_F(SigningIn, AnExpiredTokenGivesOneDialogAndIsThenForgotten) {
    constexpr auto Expired = "Your session has expired. Please log in again.";
    PlayRemembered();
    Time::SetVirtualWall(Time::Wall() + std::chrono::days(31));
    driver.Until(Expired, 120);
    // Leaves time for a second dialog to turn up before they are counted.
    driver.Wait(50);
    EXPECT_EQ(std::ranges::count(driver.Texts(), Expired), 1);
    driver.Tap("OK");
    AwaitForm();

    // The expired session must not be used again: this attempt ends as a failed sign-in, without
    // the dialog, and the stored token is gone.
    driver.Tap("#SignIn");
    EXPECT_EQ(Message(), WrongPassword);
    EXPECT_FALSE(driver.Shows(Expired));
    EXPECT_FALSE(Credentials::Has("JWTAccessToken"));
    // Type names no field, so the cursor must already be in the password after the failure.
    driver.Type(Password);
    driver.Tap("#SignIn");
    AwaitBase();
    EXPECT_FALSE(driver.Shows(Expired));
}

TEST_F(SigningIn, TheSaveAtLogoutStillGoesWithTheTokenThatLogoutForgets) {
    constexpr auto SaveRoute = "PUT /scene/*";
    Launch();
    SignIn();
    // The base may have been saved before, so the save at logout is measured against this count.
    const int saves = network.Count(SaveRoute);
    network.Once(SaveRoute, ScriptedPeer::Reply::Late());
    SceneManager::Logout(true);
    ASSERT_TRUE(driver.WaitUntil([&] { return network.Held() == 1; }));
    EXPECT_EQ(network.Count(SaveRoute), saves + 1);
    EXPECT_THAT(network.Requests(SaveRoute).back().Header("Authorization"), testing::Optional(HasSubstr(TokenStart)));
    // The token is already gone from storage while the save is still held, so the request must
    // have taken its own copy beforehand.
    EXPECT_FALSE(Credentials::Has("auth_token"));
    network.Release();
    AwaitForm();
    Json sent = ParseJson(network.Requests(SaveRoute).back().body);
    // An empty save would let the loop below pass without comparing anything.
    ASSERT_FALSE(sent.empty());
    const Json stored = StoredBase();
    // Shields and heroes' battles come from attacks, which the server keeps; a save cannot change them.
    for (const char* ownedByTheServer : {"shieldMins", "heroProgress"}) sent.erase(ownedByTheServer);
    for (const auto& [member, value] : sent.items()) EXPECT_EQ(stored.value(member, Json()), value) << member;
}

TEST_F(SigningIn, ARememberedSignInServesItsOwnerAlone) {
    server->AddPlayer({.username = "LittleSister10", .password = Password});
    PlayRemembered();
    LogOut();
    Show("remembered");
    driver.Tap("#password-toggle-icon");
    EXPECT_EQ(Message(), "For security reasons we cannot reveal a saved password.");
    driver.Tap("#SignIn");
    AwaitBase();
    // Still one request, from the first sign-in: the remembered entry reached the base without
    // another.
    EXPECT_EQ(network.Count(SignInRoute), 1);

    LogOut();
    // Another username must not inherit the saved password, so the form asks for one.
    driver.Fill("#Username", "LittleSister10");
    driver.Tap("#SignIn");
    EXPECT_EQ(Message(), "The password field cannot be empty.");
    SignIn("LittleSister10", Password);
    EXPECT_EQ(Player::GetUsername(), "LittleSister10");

    LogOut();
    // Tapping the box again drops the saved password but keeps the username.
    driver.Tap("Remember me");
    driver.Tap("#SignIn");
    EXPECT_EQ(Message(), "The password field cannot be empty.");
    EXPECT_EQ(LoginModulePrefs::GetSavedUsername(), "LittleSister10");
}

TEST_F(SigningIn, AKeyringThatAnswersLateStillFillsTheForm) {
    Launch();
    // The access data is stored after the launch, so the form has to pick it up late.
    LoginModulePrefs::SetAccessData(FetchToken(Username, Password), Username, Password);
    driver.Wait(0.1f);
    EXPECT_TRUE(driver.Shows(Username));
    driver.Tap("#SignIn");
    AwaitBase();
}

TEST_F(SigningIn, TheMusicBeginsOnceTheFormIsThere) {
    Start();
    driver.Until("#SignIn");
    driver.UntilGone("#LoadingScreen");
    EXPECT_FALSE(SoundManager::MusicPlaying()) << "the form's first picture does not wait for the music";
    driver.Wait(0.5f);
    EXPECT_TRUE(SoundManager::MusicPlaying());
}

TEST_F(SigningIn, TheSoundSwitchIsKept) {
    Start();
    // The value is set in lower case, while the switch writes "True" and "False"; reading must
    // accept both spellings.
    Preferences::SetString("SoundEnabled", "false");
    AwaitForm();
    EXPECT_FALSE(SoundManager::MusicPlaying());
    driver.Tap("#sound-toggle");
    EXPECT_TRUE(SoundManager::MusicPlaying());
    EXPECT_EQ(Preferences::GetString("SoundEnabled"), "True");
    driver.Tap("#sound-toggle");
    EXPECT_FALSE(SoundManager::MusicPlaying());
    EXPECT_EQ(Preferences::GetString("SoundEnabled"), "False");
}

} // namespace
