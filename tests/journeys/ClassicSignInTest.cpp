/*
 * Plays the classic sign-in front end as a user would, through taps and typed text, and checks
 * both the words on the screen and the requests that reach the server. The journeys cover a
 * teacher bringing a new child into a class, refused sign-ins, links behind the grown-ups' gate,
 * and a sign-in that leaves for the browser. Server data must be in place before the launch, and
 * the form must be clear of the loading screen before the first tap. Single failures are injected
 * through the network just before the tap that should meet them, and the same tap is then repeated
 * to show recovery.
 */
#include "api/Player.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "support/AccountJourney.h"
#include "support/GateAnswers.h"
#include "support/Keyring.h"

using testing::HasSubstr;

namespace {

constexpr auto PlayerRoute = "POST /api/sw/player/registeruser";
/// Without the flag "NewAuthenticationFlow", the classic form signs in through the first generation.
constexpr auto SignInV1 = "POST /api/sw/player/authenticate*";
// Appears only in negative checks: neither a refused password nor a good sign-in may be told as a
// lapsed session.
constexpr auto Expired = "Your session has expired. Please log in again.";
constexpr auto TeacherPassword = "chalk-board-3";
constexpr auto ChildPassword = "green-frog-5";

/// The classic front end, which the configuration chooses.
struct ClassicSignIn : AccountJourney {
    // Assigns the whole list; the tests append strings that come later, such as the username made
    // for the child.
    ClassicSignIn() { typed = {"Wilhelmina", TeacherPassword, ChildPassword}; }

    // The form can exist while the loading screen still covers it, hence the second wait before
    // anything is tapped.
    void LaunchClassic() {
        Start({{"sign_in", "classic"}});
        driver.Until("#signInForm");
        driver.UntilGone("#LoadingScreen");
        driver.Wait(0.3f);
    }

    // Reads the text before the pause of 3.1 seconds, so the result does not depend on how long
    // the message stays up. The pause keeps one call apart from the next, as the tests provoke
    // several messages in a row.
    std::string Error() {
        driver.Until("#textError", 10);
        const std::string message = driver.TextOf("#textError/Error-Message");
        driver.Wait(3.1f);
        return message;
    }

    // Fills both fields every time, so nothing is left over from the attempt before.
    void Passwords(const std::string& first, const std::string& second) {
        driver.Fill("#PasswordInput", first);
        driver.Fill("#ConfirmPasswordInput", second);
        driver.Tap("#NextBtn");
    }
};

TEST_F(ClassicSignIn, ATeachersClassGetsANewChildWhoIsRememberedAfterARestart) {
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    // The run after the restart takes this branch. It uses the same home folder and fills in
    // neither username nor password: the remembered child needs one tap to reach the base.
    if (!InFirstRun()) {
        const Keyring keyring(home);
        LaunchClassic();
        const std::string username = driver.TextOf("#inputUsername");
        EXPECT_THAT(username, testing::StartsWith(""));
        EXPECT_FALSE(username.empty());
        driver.Tap("#SignIn");
        AwaitBase();
        EXPECT_EQ(Player::GetUsername(), username);
        EXPECT_EQ(Player::GetClassCode(), "OWLS42");
        return;
    }
    const Keyring keyring(home);
    server->AddClass({.nickname = "Owls", .code = "OWLS42"});
    server->AddClass({.nickname = "Larks", .code = "LARKS1"});
    // Each teacher has one class, so the list after signing in can prove that ms.reed sees Owls
    // and not Larks.
    server->AddTeacher({"ms.reed", TeacherPassword, {"OWLS42"}});
    server->AddTeacher({"mr.hale", TeacherPassword, {"LARKS1"}});
    LaunchClassic();
    Show("classic-sign-in");

    driver.Tap("#teacher");
    driver.Fill("#inputTeacherUsername", "ms.reed");
    // Differs from the real password in its last digit only. The username stays in the form, so
    // the second attempt fills the password alone.
    driver.Fill("#inputTeacherPassword", "chalk-board-4");
    driver.Tap("#teacherSignIn");
    EXPECT_EQ(Error(), "Invalid e-mail or password.");
    Show("classic-teacher");
    driver.Fill("#inputTeacherPassword", TeacherPassword);
    driver.Tap("#teacherSignIn");
    driver.Until("Owls - OWLS42");
    EXPECT_FALSE(driver.Shows("Larks - LARKS1"));
    Show("classic-classes");
    driver.Tap("Owls - OWLS42");
    driver.Until("#nextClassCode");
    EXPECT_EQ(driver.TextOf("#inputClassCode"), "OWLS42");
    Show("classic-class-code");
    driver.Tap("#nextClassCode");

    driver.Until("#FirstNameInput");
    driver.Tap("#NextBtn");
    EXPECT_EQ(Error(), "Enter your first name and last initial.");
    driver.Fill("#FirstNameInput", "Wilhelmina");
    driver.Fill("#LastNameInput", "K");
    Show("classic-name");
    driver.Tap("#NextBtn");
    driver.Until("#PasswordInput");
    // The cases also fix the order of the checks. "abc def" with "abc dex" breaks two rules, the
    // mismatch and the space, and must be told the mismatch; the empty pair is also too short, but
    // is told that nothing was entered. "abcd" is one character under the minimum of five.
    for (const auto& [first, second, refusal] :
         {std::tuple{"", "", "Password not entered."},
          {"abcd", "abcd", "Password must contain at least 5 characters."},
          {"abc def", "abc dex", "Passwords do not match."},
          {"abc def", "abc def", "Your password can't contain spaces."},
          {"abc\"def", "abc\"def", "Your password can't contain quotation marks."}}) {
        Passwords(first, second);
        EXPECT_EQ(Error(), refusal) << first;
        // A refusal stays on the password page, which the next case needs for its own attempt.
        EXPECT_TRUE(driver.Shows("#PasswordInput"));
    }
    Passwords(ChildPassword, ChildPassword);
    driver.Until("#grade3");
    driver.Tap("#NextBtn");
    EXPECT_EQ(Error(), "Please select your grade level.");
    driver.Tap("#grade3");
    Show("classic-grade");

    // The wizard moves on only once the server has made the account.
    network.Once(PlayerRoute, {.status = 500});
    driver.Tap("#NextBtn");
    EXPECT_EQ(Error(), "The account could not be made. Please try again later.");
    EXPECT_TRUE(driver.Shows("#grade3"));
    EXPECT_FALSE(driver.Shows("#AccountUser"));
    // The 500 was for one request only, so the same tap now succeeds with the grade still
    // selected.
    driver.Tap("#NextBtn");
    driver.Until("#AccountUser");
    const std::string username = driver.TextOf("#AccountUser");
    typed.push_back(username);
    // One star for each character: "green-frog-5" must show as twelve.
    EXPECT_EQ(driver.TextOf("#AccountPass"), std::string(std::string_view(ChildPassword).size(), '*'));
    Show("classic-account");
    // The last request is the one that made the account, after the failed attempt.
    const Json sent = ParseJson(network.Requests(PlayerRoute).back().body);
    EXPECT_EQ(sent.at("classCode"), "OWLS42");
    EXPECT_EQ(sent.at("grade"), "3");

    driver.Tap("#letsPlay");
    driver.Until("#signInForm");
    EXPECT_EQ(driver.TextOf("#inputUsername"), username);
    driver.Fill("#inputPassword", ChildPassword);
    driver.Tap("Remember me");
    driver.Until("#rememberYes");
    Show("classic-remember");
    driver.Tap("#rememberYes");
    driver.Tap("#SignIn");
    AwaitBase();
    EXPECT_EQ(Player::GetUsername(), username);
    EXPECT_EQ(Player::GetClassCode(), "OWLS42");
    // The remembered password belongs in the credential store and must not turn up among the plain
    // preferences.
    EXPECT_FALSE(Preferences::GetString("password").size());
    EXPECT_EQ(Credentials::Get("password"), ChildPassword);
}

TEST_F(ClassicSignIn, SignInFailuresAreExplainedAndLinksAskAGrownUp) {
    AddPlayer();
    LaunchClassic();
    driver.Tap("#SignIn");
    EXPECT_EQ(Error(), "Invalid username or password");
    driver.Fill("#inputUsername", Username);
    typed.push_back("round-stone-8");
    driver.Fill("#inputPassword", "round stone-8");
    driver.Tap("#SignIn");
    EXPECT_EQ(Error(), "Invalid username or password");
    // The space is dropped before sending: "round stone-8" leaves as "roundstone-8". It is still a
    // wrong password, so the refusal above is the ordinary one.
    EXPECT_THAT(network.Requests(SignInV1).back().body, HasSubstr(R"("password":"roundstone-8")"));
    EXPECT_FALSE(driver.Shows(Expired));
    network.Once(SignInV1, {.status = 503});
    driver.Fill("#inputPassword", Password);
    // Username and password are both right here, so the message can come only from the 503. They
    // stay in the form for the successful tap at the end of the test.
    driver.Tap("#SignIn");
    EXPECT_EQ(Error(), "There was an unexpected server error, please try again later.");

    driver.Tap("#termsLink");
    driver.Until("#answer-buttons");
    Show("classic-gate");
    driver.Tap("#GateClose");
    driver.Tap("#privacyLink");
    AnswerGate(driver, false);
    // A wrong answer closes the gate and opens nothing.
    EXPECT_TRUE(driver.openedLinks.empty());
    EXPECT_FALSE(driver.Shows("#answer-buttons"));
    driver.Tap("#privacyLink");
    AnswerGate(driver, true);
    // Exactly one link in the whole test: the closed gate and the wrong answer have added none.
    EXPECT_THAT(driver.openedLinks, testing::ElementsAre(server->Url() + "pages/privacy"));

    driver.Tap("#atHome");
    driver.Fill("#inputParentEmail", "mum@home");
    driver.Tap("#parentEmailNext");
    EXPECT_EQ(Error(), "Invalid e-mail address.");
    driver.Fill("#inputParentEmail", "mum@home.test");
    driver.Tap("#parentEmailNext");
    driver.Until("#FirstNameInput");
    driver.Tap("#BackBtn");
    driver.Until("#inputParentEmail");
    driver.Tap("#parentEmailBack");

    driver.Tap("#SignIn");
    AwaitBase();
    EXPECT_FALSE(driver.Shows(Expired));
}

TEST_F(ClassicSignIn, AnAbandonedBrowserGivesTheFormBackAndOnlyAWaitedLinkCounts) {
    AddPlayer();
    Start({{"sign_in", "classic"}, {"google", network.Url("google")}});
    driver.Until("#googleButton");
    driver.UntilGone("#LoadingScreen");
    const std::string token = ReplaceAll(FetchToken(Username, Password), "JWT ", "");
    // The token is stripped of its "JWT " prefix and gets it back as "JWT+", since a plus stands
    // for a space in a query.
    const std::string link = "quillhaven://login/google?token=JWT+" + token;

    driver.Tap("#googleButton");
    ASSERT_EQ(driver.openedLinks.size(), 1u);
    EXPECT_FALSE(driver.IsEnabled("#SignIn"));
    // Losing and regaining focus without a link stands for a user who comes back from the browser
    // without signing in.
    Platform::OnFocusChanged().Raise(false);
    Platform::OnFocusChanged().Raise(true);
    driver.Wait(0.1f);
    EXPECT_TRUE(driver.IsEnabled("#SignIn"));
    // Nobody is waiting for a link now, so it must be ignored. The identical link signs in below,
    // which shows that the waiting decides and not the link's content.
    DeepLinks::OnActivated().Raise(link);
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Shows("#signInForm"));

    driver.Tap("#googleButton");
    DeepLinks::OnActivated().Raise(link);
    AwaitBase();
    EXPECT_EQ(Player::GetLoginMethod(), "LoggedInWithGoogle");
    EXPECT_EQ(Player::GetUsername(), Username);
    // The screen has gone, and with it its listeners.
    DeepLinks::OnActivated().Raise(link);
    driver.Wait(0.2f);
}

} // namespace
