/*
 * Walks through the player menu, the settings window and the renamed-player popup as a child
 * would, tapping and filling elements by selector. Each check looks at the screen, at the requests
 * that reached the network, or at the player's saved state. Replies and players that sign-in
 * depends on are set up before Play or SignIn, since the game may ask for them on its way in.
 * Waiting for an element to appear or go is what keeps the next tap from landing on the wrong
 * window.
 */
#include "Reading.h"
#include "api/Player.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Numbers.h"
#include "scene/SceneManager.h"
#include "support/GateAnswers.h"

using testing::Contains;

namespace {

/// Joining a class, and nothing else, changes a player with PUT.
constexpr auto JoinRoute = "PUT /player/*";

struct PlayerMenu : Reading {
    // The leading :: is needed: without it the name finds this one-argument member and the call
    // does not compile.
    void AnswerGate(bool rightly) { ::AnswerGate(driver, rightly); }

    // Expects the avatar plate in view with no window over it. It returns only once the home
    // button is there and a further 0.4 seconds have passed, so callers tap straight away.
    void OpenMenu() {
        driver.Tap("#PlayerMenu");
        driver.Until("#HomeBtn");
        driver.Wait(0.4f);
    }

    // Looks the address up in the server's own configuration, "terms" under the key page_terms, so
    // the expected links follow the server's settings instead of being repeated here.
    std::string Page(const char* name) const {
        return StringField(ParseJson(server->ClientConfiguration()), fmt::format("page_{}", name));
    }
};

TEST_F(PlayerMenu, OpensFromTheAvatarPlateWithItsPages) {
    Play();
    OpenMenu();
    EXPECT_TRUE(driver.Shows("#FriendsListBtn"));
    Show("player-menu-home");
    driver.Tap("#ObjectivesBtn");
    driver.Until("Daily Challenges");
    EXPECT_TRUE(driver.Shows("Weekly Challenges"));
    Show("player-menu-challenges");
    driver.Tap("#LoginChallengeBtn");
    driver.Until("DAY 1");
    Show("player-menu-login-reward");
    // The home button is in view on the login page too, so its presence proves nothing here; the
    // join button tells that the home page is back.
    driver.Tap("#HomeBtn");
    driver.Until("#JoinClassButton");
    driver.Tap("#Close");
    driver.UntilGone("#HomeBtn");
}

TEST_F(PlayerMenu, WithoutASeasonThePagesStayEmpty) {
    // Both routes must fail before Play, or a season fetched during sign-in would fill the pages.
    for (const char* route : {"GET /season*", "GET /api/sw/season*"}) network.On(route, {.status = 500});
    Play();
    OpenMenu();
    EXPECT_FALSE(driver.Shows("#SeasonProgress"));
    driver.Tap("#ObjectivesBtn");
    driver.Until("There are no challenges right now. Come back when the next season begins!");
    EXPECT_FALSE(driver.Shows("Daily Challenges"));
    Show("player-menu-no-season");
}

TEST_F(PlayerMenu, TheHomePageJoinsAClassByItsCode) {
    server->AddClass({.nickname = "Owls", .code = "OWLS42"});
    Play();
    OpenMenu();
    driver.Tap("#JoinClassButton");
    // Five characters, one short of the code. It is refused without asking the server, which the
    // count of 0 class requests shows.
    driver.Fill("#UpdateClassField", "owls4");
    driver.Tap("#UpdateConfirm");
    EXPECT_EQ(driver.TextOf("#UpdateClassErrorText"), "Class Code Incorrect");
    EXPECT_EQ(network.Count("GET /api/sw/class/*"), 0);
    // Typed in small letters, yet the request and the stored class code both carry OWLS42.
    driver.Fill("#UpdateClassField", "owls42");
    driver.Tap("#UpdateConfirm");
    driver.Until("You joined the class!");
    // Has to stop the test on a mismatch, because back() on an empty list of requests is
    // undefined.
    ASSERT_EQ(network.Count(JoinRoute), 1);
    EXPECT_THAT(network.Requests(JoinRoute).back().body, testing::HasSubstr("OWLS42"));
    EXPECT_EQ(Player::GetClassCode(), "OWLS42");
}

TEST_F(PlayerMenu, AChangedGradeChoosesTheNextQuestion) {
    Play();
    OpenMenu();
    driver.Tap("#GradeButton");
    driver.Until("#SubmitGrade");
    // Nothing is chosen yet, so this must only bring the warning and leave the window open for the
    // tap on a grade.
    driver.Tap("#SubmitGrade");
    EXPECT_TRUE(driver.Shows("Select a grade first!"));
    driver.Tap("#Grade5");
    Show("select-grade");
    driver.Tap("#SubmitGrade");
    driver.UntilGone("#SubmitGrade");
    EXPECT_EQ(Player::GetGrade(), "5");
    EXPECT_EQ(AskServer("GET", "player")["grade"], "5");

    driver.Tap("#Close");
    driver.UntilGone("#HomeBtn");
    pupil.Open();
    const Json grade5 = ParseJson(ReadFile(Application::SharedFolder() / "content/questions/5.json").value_or(""));
    std::vector<std::string> titles;
    for (const Json& passage : grade5) titles.push_back(passage.at("name"));
    // The server may serve any passage of the grade, so the title only has to be among those in
    // the grade's file.
    EXPECT_THAT(titles, Contains(driver.TextOf("#Panel-Passage/Title")));
}

TEST_F(PlayerMenu, TheAccountWindowChangesThePasswordOnlyEarlyInASession) {
    constexpr auto NewPassword = "tall-tree-9";
    Play();
    OpenMenu();
    driver.Tap("#AccountButton");
    driver.Until("#ShowResetPassword");
    driver.Tap("#ShowResetPassword");
    driver.Fill("#pass1", NewPassword);
    driver.Fill("#pass2", "tall-tree-8");
    driver.Tap("#ConfirmResetPassword");
    driver.Until("Passwords do not match.");
    // Only the second field is filled again: the first keeps its text after the mismatch.
    driver.Fill("#pass2", NewPassword);
    driver.Tap("#ConfirmResetPassword");
    driver.Until("Password Updated Successfully!");
    // A token had with the new password shows that the server took the change, not just that the
    // window said so.
    EXPECT_NE(FetchToken(Username, NewPassword), "");

    // 300 seconds are the 5 minutes the message speaks of, so the session is now too old for a
    // change.
    driver.Wait(300);
    driver.Tap("#ShowResetPassword");
    driver.Until("You have to do this in your first 5 minutes of a session. Logout and Login to change your password!");
    EXPECT_FALSE(driver.Shows("#pass1"));
}

TEST_F(PlayerMenu, EveryWayOutOfTheGameAsksAGrownUp) {
    // The news button tapped further down is disabled for a player at the first level, so this one
    // gets a full base.
    AddPlayer(server::BaseKind::Full);
    Play();
    driver.Tap("#Settings");
    driver.Until("#SettingsWindow");
    driver.Tap("#SupportButton");
    driver.Until("#tandcButton");
    Show("settings-help");
    // Grows by one address a round. After a wrong answer the opened links must still equal it, so
    // in the first round they must be empty.
    std::vector<std::string> expected;
    for (const auto& [button, page] : {std::pair{"#tandcButton", "terms"},
                                       {"#ppolicyButton", "privacy"},
                                       {"#deleteAccButton", "deletion"},
                                       {"#givefeedbackButton", "feedback"}}) {
        driver.Tap(button);
        if (expected.empty()) Show("parental-gate");
        AnswerGate(false);
        EXPECT_FALSE(driver.Shows("#answer-buttons"));
        EXPECT_EQ(driver.openedLinks, expected) << page;
        driver.Tap(button);
        AnswerGate(true);
        expected.push_back(Page(page));
        // The feedback address ends in the player's ID; the other three are opened as configured.
        if (std::string_view(page) == "feedback") expected.back() += Player::Read().playerID;
        EXPECT_EQ(driver.openedLinks, expected);
        EXPECT_TRUE(driver.Shows(button));
    }
    EXPECT_THAT(expected[2], testing::StartsWith(server->Url() + "pages/"));
    driver.Tap("#Close");
    driver.UntilGone("#SettingsWindow");

    OpenMenu();
    driver.Tap("#ChronicleBtn");
    AnswerGate(false);
    // Still four links after the wrong answer; the right one below adds the fifth.
    EXPECT_EQ(driver.openedLinks.size(), expected.size());
    driver.Tap("#ChronicleBtn");
    AnswerGate(true);
    EXPECT_EQ(driver.openedLinks.back(), Page("newsletter"));

    // With no browser to take the page, the grown-up who passed the gate is told so.
    Platform::SetUrlOpener([](const std::string&) { return false; });
    driver.Tap("#LoginChallengeBtn");
    driver.Until("DAY 1");
    driver.Tap("#ChronicleBtn");
    AnswerGate(true);
    driver.Until("The news page can't be opened on this device.", 2);
    Show("news-unavailable");
}

TEST_F(PlayerMenu, TheNewsWaitForTheFourthLevel) {
    Play();
    OpenMenu();
    ASSERT_TRUE(driver.Shows("#ChronicleBtn"));
    // In view but disabled, which is why both are checked: a missing button would be a different
    // failure.
    EXPECT_FALSE(driver.IsEnabled("#ChronicleBtn")) << "the first level's Vizidu Vuzi";
}

TEST_F(PlayerMenu, ARenamedPlayerIsToldTheNewNameOnce) {
    AddPlayer();
    // Renamed on the server before the launch, so Username holds the old name from here on and
    // signing in takes the new one.
    server->RenamePlayer(Username, "WiseOwl12");
    Launch();
    SignIn("WiseOwl12");
    driver.Until("#btnGotIt");
    EXPECT_THAT(driver.TextOf("#textOldUserName"), testing::HasSubstr(Username));
    Show("username-fix");
    driver.Tap("#btnGotIt");
    // One differs only in case, the other only by a trailing space. Both are refused, so the name
    // must match exactly; "check again" leads back to the field.
    for (const char* typo : {"wiseowl12", "WiseOwl12 "}) {
        driver.Fill("#inputFieldUsername", typo);
        driver.Tap("#btnCheckUsername");
        driver.Until("#btnCheckUsernameAgain");
        driver.Tap("#btnCheckUsernameAgain");
    }
    driver.Fill("#inputFieldUsername", "WiseOwl12");
    driver.Tap("#btnCheckUsername");
    driver.Until("#btnDone");
    Show("username-fix-right");
    driver.Tap("#btnDone");
    driver.UntilGone("#btnDone");

    // Asks for the popup outright, then through a fresh sign-in: once confirmed, it must stay away
    // both times.
    SceneManager::ShowUsernameChangePopup();
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Shows("#btnGotIt"));
    SceneManager::Logout(true);
    SignIn("WiseOwl12");
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows("#btnGotIt"));
}

} // namespace
