#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "engine/crypto/Base64.h"
#include "questions/QuestionManager.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"
#include "support/Journey.h"
#include "tutorial/DialogController.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"

#include <csignal>

using testing::HasSubstr;

namespace {

class Tutorial : public Journey {
protected:
    explicit Tutorial(const Driver::Options& options = {})
        : Journey(options), width(options.width), height(options.height) {}

    /// Where a cell is drawn, also off the screen: the grid is flat, so the hall's neighbours give its axes.
    Vector2 ScreenOfCell(float x, float z) {
        const Vector3 hall = SceneItems::GetViziduVuzi()->GetCenterPosition();
        const Vector2 origin = driver.LocateCell(hall.x, hall.z);
        const Vector2 alongX = driver.LocateCell(hall.x + 1, hall.z) - origin;
        const Vector2 alongZ = driver.LocateCell(hall.x, hall.z + 1) - origin;
        return origin + alongX * (x - hall.x) + alongZ * (z - hall.z);
    }

    bool Within(Vector2 point) const {
        return point.x > 0 && point.y > 0 && point.x < width && point.y < height * 0.6f;
    }

    void EnterAsNewcomer(const Json& settings = Json::object()) {
        AddPlayer(server::BaseKind::Newcomer);
        Start(settings);
        if (!driver.WaitUntil([] { return UIController::current() == "MainMenu"; }))
            throw Driver::Failure("no sign-in view");
        driver.Wait(0.5f);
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

    void Collect(int mineId) {
        const auto mine = SceneItems::FindOneItemById(mineId);
        if (!mine) throw Driver::Failure(fmt::format("no mine {}", mineId));
        const Vector3 centre = mine->GetCenterPosition();
        // On a small screen the child first drags the mine into view, above the guide's box.
        const Vector2 middle{width / 2.f, height / 3.f};
        for (int drags = 0; drags < 10; ++drags) {
            const Vector2 at = ScreenOfCell(centre.x, centre.z);
            if (Within(at)) break;
            const Vector2 way = middle - at;
            const float share = std::min(1.f, 250 / std::max(1.f, std::hypot(way.x, way.y)));
            driver.Drag(middle, middle + way * share);
            driver.Wait(0.3f);
        }
        driver.TapAt(ScreenOfCell(centre.x, centre.z));
        driver.Wait(0.5f);
    }

    /// Opens the tutorial's question from the HUD, and answers it.
    void AnswerTheGuidesQuestion(bool rightly) {
        if (!driver.Shows("#QuestionWindow")) driver.Tap("#Read");
        driver.Until("#QuestionWindow");
        const auto question = TutorialView::GetQuestion().question;
        const int right = ParseJson(Base64Decode(question.answers.correct).value_or("[0]")).at(0).get<int>();
        if (driver.Shows("QUESTION")) driver.Tap("QUESTION");
        driver.Tap(question.answers.options.at(rightly ? right : (right + 1) % 3));
        driver.Tap("#Button-Answer");
        driver.Wait(rightly ? 0.5f : 3.5f);
    }

    /// From the opening of the second step to its end.
    void PlayStepTwo(const std::string& shots = "") {
        TapThroughDialogue(shots.empty() ? "" : shots + "-mines");
        Collect(TutorialUtilities::ZodevTreeId);
        Collect(TutorialUtilities::RidiravurevWellId);
        // The talk of VUviro leads straight into the one of reading.
        EXPECT_EQ(TapThroughDialogue(shots.empty() ? "" : shots + "-vuviro").size(), 5);
        if (!shots.empty()) Show(shots + "-question-button");
        AnswerTheGuidesQuestion(false);
        EXPECT_EQ(TutorialView::CurrentStep, 2) << "a wrong answer keeps the step";
        AnswerTheGuidesQuestion(true);
    }

    const int width;
    const int height;

    /// From the opening of the third step to the guide's praise for the finished Taleweaver.
    void PlayStepThree(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        TapThroughDialogue(shot("collect"));
        Collect(TutorialUtilities::ZodevTreeId);
        Collect(TutorialUtilities::RidiravurevWellId);
        TapThroughDialogue(shot("build"));
        driver.Tap("#Shop");
        driver.Tap("#ShopBuildings");
        driver.Tap("#Taleweaver");
        TapThroughDialogue(shot("place"));
        driver.Tap("#Add");
        TapThroughDialogue(shot("time"));
        AnswerTheGuidesQuestion(true);
        driver.Until("#Button-Next", 5);
        driver.Tap("#Button-Next");
        driver.Wait(0.5f);
        AnswerTheGuidesQuestion(true);
        driver.UntilGone("#QuestionWindow", 5);
        TapThroughDialogue(shot("praise"));
    }

    /// The tutorial ends, and the base is loaded again without it.
    void AwaitOrdinaryBase() {
        if (!driver.WaitUntil([] { return !TutorialView::Instance; })) throw Driver::Failure("the tutorial goes on");
        driver.Wait(1);
        AwaitBase();
    }

    std::vector<int> StepsSent() {
        std::vector<int> steps;
        for (const auto& request : network.Requests("POST /player/tutorialstep"))
            steps.push_back(ParseJson(request.body).at("step").get<int>());
        return steps;
    }
};

} // namespace

TEST_F(Tutorial, ANewcomerPlaysEveryBuiltStepByTaps) {
    EnterAsNewcomer();
    TapThroughDialogue();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 2; }));
    PlayStepTwo("tutorial-two");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 3; }));
    PlayStepThree("tutorial-three");
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(2, 3, -1));
    EXPECT_EQ(SceneItems::CountItems(TutorialUtilities::TaleweaverId), 1) << "the base is the one the tutorial built";
}

TEST_F(Tutorial, ANewcomerIsGreetedByNameAndTheServerHearsOfTheNextStep) {
    EnterAsNewcomer();
    ASSERT_TRUE(TutorialView::Instance);
    EXPECT_EQ(TutorialView::CurrentStep, 1);
    EXPECT_FALSE(TutorialView::FinishedPartOne());

    const auto lines = TapThroughDialogue("tutorial-welcome");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), HasSubstr(Username));
    for (const auto& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr("%@")));
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 2; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 2);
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
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 2; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 2);
}

TEST_F(Tutorial, AChildKilledWhileCollectingStartsTheSecondStepAgainWithEmptyMines) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        TapThroughDialogue();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep == 2; })) throw Driver::Failure("no step two");
        TapThroughDialogue();
        Collect(TutorialUtilities::ZodevTreeId);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    EXPECT_EQ(TutorialView::CurrentStep, 2);
    driver.Wait(0.5f);
    for (const int mine : {TutorialUtilities::ZodevTreeId, TutorialUtilities::RidiravurevWellId})
        EXPECT_EQ(SceneItems::FindOneItemById(mine)->resourcesToCollect, 0) << mine;
    PlayStepTwo();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 3; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 3);
}

TEST_F(Tutorial, AChildKilledAfterPlacingTheTaleweaverPlacesItAgain) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        TapThroughDialogue();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep == 2; })) throw Driver::Failure("no step two");
        PlayStepTwo();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep == 3; })) throw Driver::Failure("no step three");
        TapThroughDialogue();
        Collect(TutorialUtilities::ZodevTreeId);
        Collect(TutorialUtilities::RidiravurevWellId);
        TapThroughDialogue();
        driver.Tap("#Shop");
        driver.Tap("#ShopBuildings");
        driver.Tap("#Taleweaver");
        TapThroughDialogue();
        driver.Tap("#Add");
        driver.Wait(3);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    EXPECT_EQ(TutorialView::CurrentStep, 3);
    driver.Wait(0.5f);
    EXPECT_EQ(SceneItems::CountItems(TutorialUtilities::TaleweaverId), 0) << "the Taleweaver is placed again";
    EXPECT_EQ(SceneState::numberOfGoldInStorage, 500);
    EXPECT_EQ(SceneState::goldStorageCapacity, 2500);
    PlayStepThree();
    AwaitOrdinaryBase();
    EXPECT_EQ(SceneItems::CountItems(TutorialUtilities::TaleweaverId), 1);
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
}

TEST_F(Tutorial, TheExperimentalTutorialGivesAHutAndAPetAndEndsOnceThePetIsSaved) {
    const std::string code = server->AddClass({.nickname = "Owls"});
    server->SetClassTutorial(code, "experimental");
    server->AddPlayer(
        {.username = Username, .password = Password, .base = server::BaseKind::Newcomer, .classCode = code});
    Launch();
    SignIn();
    driver.Until("#PetSelectionWindow", 15);
    EXPECT_TRUE(TutorialView::FinishedPartOne());
    EXPECT_EQ(SceneItems::CountItems(TutorialUtilities::TaleweaverId), 1);
    Show("tutorial-experimental-pet");
    driver.Tap("#PetCard12");
    driver.Tap("#ConfirmButton");
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
    const Json base = StoredBase();
    ASSERT_EQ(base.at("petProgress").size(), 1u);
    EXPECT_EQ(base.at("petProgress")[0].at("id"), 12);
    EXPECT_EQ(base.at("resources").at("gold"), 500) << "the base held 1000";
    EXPECT_EQ(SceneItems::CountItems(TutorialUtilities::TaleweaverId), 1);
}

TEST_F(Tutorial, EachChildOfTheExperimentMeetsAnIntroductionOnceAndAnotherChildHasTheirOwn) {
    const std::string code = server->AddClass({.nickname = "Owls"});
    server->SetClassTutorial(code, "experimental");
    for (const char* name : {Username, "QuietHeron7"}) {
        server->AddPlayer(
            {.username = name, .password = Password, .base = server::BaseKind::Newcomer, .classCode = code});
    }
    // Past the tutorial, and out of the experiment.
    server->AddPlayer({.username = "TallPine3", .password = Password});
    Launch();
    for (const std::string name : {Username, "QuietHeron7", "TallPine3"}) {
        const bool inExperiment = name != "TallPine3";
        SignIn(name);
        if (inExperiment) {
            driver.Until("#PetSelectionWindow", 15);
            driver.Tap("#PetCard12");
            driver.Tap("#ConfirmButton");
            AwaitOrdinaryBase();
        }
        for (const bool first : {true, false}) {
            UIManager::CloseAllMenus();
            const Vector3 hut = SceneItems::FindOneItemById(TutorialUtilities::TaleweaverId)->GetCenterPosition();
            driver.TapAt(ScreenOfCell(hut.x, hut.z));
            driver.Wait(0.5f);
            ASSERT_EQ(SceneItems::selectedItem, SceneItems::FindOneItemById(TutorialUtilities::TaleweaverId));
            EXPECT_EQ(driver.Shows("#IntroductoryDialogWindow"), first && inExperiment) << name;
            if (driver.Shows("#IntroductoryDialogWindow")) {
                EXPECT_THAT(driver.TextOf("#Content"), HasSubstr("Taleweaver"));
                Show("tutorial-introduction-" + name);
                driver.Tap("Got it!");
                EXPECT_TRUE(driver.Shows("#ItemOptionsWindow")) << "the building's options come back";
            }
            SceneItems::DeselectSelected();
            driver.Wait(0.5f);
        }
        UIManager::CloseAllMenus();
        driver.Tap("#Settings");
        driver.Until("#SettingsWindow");
        driver.Wait(0.3f);
        driver.Tap("#LogoutButton");
        driver.Tap("#ConfirmLogoutButton");
        driver.Until("#SignIn");
    }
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
    PlayStepTwo("tutorial-small-two");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 3; }));
    PlayStepThree("tutorial-small-three");
}

TEST_F(Tutorial, WithTheOlderWindowTheGuidesQuestionIsMarkedOnTheDeviceAndAWrongChoiceTriedAgain) {
    EnterAsNewcomer({{"question_window", "older"}});
    TapThroughDialogue();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 2; }));
    TapThroughDialogue();
    Collect(TutorialUtilities::ZodevTreeId);
    Collect(TutorialUtilities::RidiravurevWellId);
    TapThroughDialogue();
    std::vector<int> steps;
    const Owner listener;
    QHEventManger::OnAdvanceGameClock.Add(&listener, [&steps] { steps.push_back(SceneState::mostRecentTimePassed); });

    driver.Tap("#Read");
    driver.Until("#QuestionWindowScript");
    const auto question = TutorialView::GetQuestion();
    EXPECT_EQ(QuestionManager::instance->currentQuestion->question.id, question.question.id) << "the guide's own";
    EXPECT_EQ(driver.TextOf("#Title"), question.passage->name);
    EXPECT_FALSE(driver.Shows("#Button-Close")) << "the tutorial's question is answered before the base";
    Show("older-tutorial-passage");
    driver.Tap("#ActionButton");
    const int right = ParseJson(Base64Decode(question.question.answers.correct).value()).at(0).get<int>();
    const auto row = [&](int option) {
        const auto& shown = QuestionManager::instance->currentQuestion->question.answers.newOptions;
        const auto at = std::ranges::find(shown, option, &AnswerStructure::index) - shown.begin();
        return fmt::format("#Option{}/Card", at);
    };
    driver.Tap(row((right + 1) % 3));
    driver.Tap("#SubmitButton");
    driver.Wait(0.3f);
    EXPECT_TRUE(driver.Shows("Try Again!"));
    Show("older-tutorial-try-again");
    driver.Wait(2.5f);
    EXPECT_FALSE(driver.Shows("Try Again!"));
    EXPECT_TRUE(driver.Shows("#QuestionWindowScript")) << "a wrong choice leaves the question open";
    EXPECT_EQ(TutorialView::CurrentStep, 2);
    EXPECT_TRUE(steps.empty());

    driver.Tap(row(right));
    driver.Tap("#SubmitButton");
    driver.UntilGone("#QuestionWindowScript", 5);
    EXPECT_THAT(steps, testing::ElementsAre(60)) << "one step of the clock for the right answer";
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 3; }));
    EXPECT_EQ(network.Count("POST /v2.1/questions"), 0) << "nothing of the tutorial is sent";
    EXPECT_EQ(network.Count("POST /v3/questions"), 0);
}
