#include "Reading.h"
#include "api/Player.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Numbers.h"
#include "scene/SceneManager.h"

using testing::Contains;

namespace {

struct PlayerMenu : Reading {
    void OpenMenu() {
        driver.Tap("#PlayerMenu");
        driver.Until("#HomeBtn");
        driver.Wait(0.4f);
    }

    /// Answers the parental gate on screen, rightly or wrongly.
    void AnswerGate(bool rightly) {
        driver.Until("#answer-buttons");
        const std::string question = driver.TextOf("#Question");
        int one = 0;
        int two = 0;
        ASSERT_EQ(std::sscanf(question.c_str(), "WHAT IS %d + %d?", &one, &two), 2) << question;
        const int sum = one + two;
        driver.Tap(fmt::format("#answer-{}", rightly ? sum : sum == 8 ? 1 : sum + 1));
        driver.Wait(0.2f);
    }

    std::string Page(const char* name) const {
        return StringField(ParseJson(server->ClientConfiguration()), fmt::format("page_{}", name));
    }
};

TEST_F(PlayerMenu, OpensFromTheAvatarPlateWithItsPages) {
    Play();
    OpenMenu();
    EXPECT_FALSE(driver.Shows("#FriendsListBtn"));
    Show("player-menu-home");
    driver.Tap("#ObjectivesBtn");
    driver.Until("Daily Challenges");
    EXPECT_TRUE(driver.Shows("Weekly Challenges"));
    Show("player-menu-challenges");
    driver.Tap("#LoginChallengeBtn");
    driver.Until("DAY 1");
    Show("player-menu-login-reward");
    driver.Tap("#HomeBtn");
    driver.Until("#JoinClassButton");
    driver.Tap("#Close");
    driver.UntilGone("#HomeBtn");
}

TEST_F(PlayerMenu, AChangedGradeChoosesTheNextQuestion) {
    Play();
    OpenMenu();
    driver.Tap("#GradeButton");
    driver.Until("#SubmitGrade");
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
    EXPECT_THAT(titles, Contains(driver.TextOf("#Panel-Passage/Title")));
}

TEST_F(PlayerMenu, EveryWayOutOfTheGameAsksAGrownUp) {
    Play();
    driver.Tap("#Settings");
    driver.Until("#SettingsWindow");
    driver.Tap("#SupportButton");
    driver.Until("#tandcButton");
    Show("settings-help");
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
        if (std::string_view(page) == "feedback") expected.back() += Player::playerID;
        EXPECT_EQ(driver.openedLinks, expected);
        EXPECT_TRUE(driver.Shows(button));
    }
    EXPECT_THAT(expected[2], testing::StartsWith(server->Url() + "pages/"));
    driver.Tap("#Close");
    driver.UntilGone("#SettingsWindow");

    OpenMenu();
    driver.Tap("#ChronicleBtn");
    AnswerGate(false);
    EXPECT_EQ(driver.openedLinks.size(), expected.size());
    driver.Tap("#ChronicleBtn");
    AnswerGate(true);
    EXPECT_EQ(driver.openedLinks.back(), Page("newsletter"));
}

TEST_F(PlayerMenu, ARenamedPlayerIsToldTheNewNameOnce) {
    AddPlayer();
    server->RenamePlayer(Username, "WiseOwl12");
    Launch();
    SignIn("WiseOwl12");
    driver.Until("#btnGotIt");
    EXPECT_THAT(driver.TextOf("#textOldUserName"), testing::HasSubstr(Username));
    Show("username-fix");
    driver.Tap("#btnGotIt");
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

    SceneManager::ShowUsernameChangePopup();
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Shows("#btnGotIt"));
    SceneManager::Logout(true);
    SignIn("WiseOwl12");
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows("#btnGotIt"));
}

} // namespace
