#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "support/Journey.h"
#include "tutorial/DialogController.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"

#include <csignal>

using testing::HasSubstr;

namespace {

class Tutorial : public Journey {
protected:
    explicit Tutorial(const Driver::Options& options = {}) : Journey(options) {}

    void EnterAsNewcomer() {
        AddPlayer(server::BaseKind::Newcomer);
        Launch();
        SignIn();
        if (!driver.WaitUntil([] { return bool(TutorialView::Instance); })) throw Driver::Failure("no tutorial");
    }

    void ExpectLineFitsItsBox() {
        const auto overlay = UIManager::Find("TutorialOverlay");
        ASSERT_TRUE(overlay);
        const auto line = overlay->GetObject().Require("DialogText").Get<Label>();
        const auto speaker = overlay->GetObject().Require("Speaker").Get<Label>();
        EXPECT_LE(line->GetNumber("contentHeight"), line->Size().y + 1) << line->Text();
        EXPECT_LE(line->GetNumber("contentWidth"), line->Size().x + 1) << line->Text();
        EXPECT_LE(speaker->GetNumber("implicitWidth"), speaker->Size().x + 1) << speaker->Text();
    }

    bool Speaking() { return DialogController::Instance && DialogController::Instance->isInProgress(); }

    /// Taps the box on through every line, and returns them.
    std::vector<std::string> TapThroughDialogue(const std::string& shotPrefix = "") {
        std::vector<std::string> lines;
        if (!driver.WaitUntil([this] { return Speaking(); })) throw Driver::Failure("the guide says nothing");
        for (int shown = 0; Speaking(); ++shown) {
            if (shown > 20) throw Driver::Failure("the dialogue does not end");
            lines.push_back(driver.TextOf("#DialogText"));
            ExpectLineFitsItsBox();
            if (!shotPrefix.empty()) Show(fmt::format("{}-{}", shotPrefix, shown + 1));
            driver.Tap("#Advance");
            driver.Wait(0.2f);
        }
        return lines;
    }

    std::vector<int> StepsSent() {
        std::vector<int> steps;
        for (const auto& request : network.Requests("POST /player/tutorialstep"))
            steps.push_back(ParseJson(request.body).at("step").get<int>());
        return steps;
    }
};

} // namespace

TEST_F(Tutorial, ANewcomerIsGreetedByNameAndThenHasTheOrdinaryBase) {
    EnterAsNewcomer();
    ASSERT_TRUE(TutorialView::Instance);
    EXPECT_EQ(TutorialView::CurrentStep, 1);
    EXPECT_FALSE(TutorialView::FinishedPartOne());

    const auto lines = TapThroughDialogue("tutorial-welcome");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), HasSubstr(Username));
    for (const auto& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr("%@")));

    ASSERT_TRUE(driver.WaitUntil([] { return !TutorialView::Instance; }));
    AwaitBase();
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    EXPECT_FALSE(Player::IsInTutorial());
}

TEST_F(Tutorial, AChildKilledDuringTheGreetingIsGreetedAgainAndCanGoOn) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        if (!driver.WaitUntil([this] { return Speaking(); })) throw Driver::Failure("the guide says nothing");
        driver.Tap("#Advance");
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    EXPECT_EQ(TutorialView::CurrentStep, 1);
    EXPECT_THAT(TapThroughDialogue().front(), HasSubstr(Username)) << "the greeting starts again from its beginning";
    ASSERT_TRUE(driver.WaitUntil([] { return !TutorialView::Instance; }));
    AwaitBase();
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
}

TEST_F(Tutorial, AClassWithoutTheTutorialGoesStraightToTheOrdinaryBase) {
    const std::string code = server->AddClass({.nickname = "Owls"});
    server->SetClassTutorial(code, "none");
    server->AddPlayer(
        {.username = Username, .password = Password, .base = server::BaseKind::Newcomer, .classCode = code});
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([this] { return !StepsSent().empty(); }));
    AwaitBase();
    EXPECT_FALSE(Player::IsInTutorial());
    EXPECT_FALSE(TutorialView::Instance);
    EXPECT_FALSE(Speaking());
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
}

class TutorialOnASmallScreen : public Tutorial {
protected:
    TutorialOnASmallScreen() : Tutorial({.width = 1024, .height = 600}) {}
};

TEST_F(TutorialOnASmallScreen, EveryLineOfTheGuideFitsItsBox) {
    EnterAsNewcomer();
    EXPECT_FALSE(TapThroughDialogue("tutorial-small-welcome").empty());
}
