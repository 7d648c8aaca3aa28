#include "BattleJourney.h"
#include "api/Player.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/windows/UIManager.h"
#include "driver/Pupil.h"
#include "engine/crypto/Base64.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "support/Journey.h"
#include "tutorial/DialogController.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/guidance/GuidanceManager.h"
#include "tutorial/steps/TutorialStepSevenAction.h"
#include "tutorial/steps/TutorialStepSixAction.h"

#include <csignal>

using testing::HasSubstr;

namespace {

class Tutorial : public BattleJourney {
protected:
    explicit Tutorial(const Driver::Options& options = {})
        : BattleJourney(options), width(options.width), height(options.height) {}

    /// Where a cell is drawn, also off the screen: the grid is flat, so the hall's neighbours give its axes when the
    /// cell is out of view.
    Vector2 ScreenOfCell(float x, float z) {
        try {
            return driver.LocateCell(x, z);
        } catch (const Driver::Failure&) {
        }
        const Vector3 hall = SceneItems::GetViziduVuzi()->GetCenterPosition();
        const Vector2 origin = driver.LocateCell(hall.x, hall.z);
        const Vector2 alongX = driver.LocateCell(hall.x + 1, hall.z) - origin;
        const Vector2 alongZ = driver.LocateCell(hall.x, hall.z + 1) - origin;
        return origin + alongX * (x - hall.x) + alongZ * (z - hall.z);
    }

    bool Within(Vector2 point) const {
        return point.x > 0 && point.y > 0 && point.x < width && point.y < height * 0.6f;
    }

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

// The sixth and seventh steps: the figments, a question, the first challenge, the prize and the end.
namespace {

class TutorialBattle : public Tutorial {
protected:
    using Tutorial::Tutorial;

    /// A child whose base is as the first five steps leave it, at the sixth step; `members` change the stored base.
    void EnterAtStepSix(const std::function<Json()>& members = {}) {
        server->AddPlayer({.username = Username, .password = Password, .base = server::BaseKind::Armed});
        if (members) ChangeStoredBase(members());
        Launch();
        SignIn();
        if (!driver.WaitUntil([] { return TutorialView::Instance && TutorialView::CurrentStep == 6; }))
            throw Driver::Failure("not at the sixth step");
    }

    /// The stored base's buildings, with so much Zodev ready on the tree.
    Json TreeWith(int zodev) {
        Json buildings = StoredBase().at("buildings");
        for (Json& building : buildings)
            if (building.at("itemId") == TutorialUtilities::ZodevTreeId) building["resourcesToCollect"] = zodev;
        return {{"buildings", buildings}};
    }

    bool GuidanceCounts() { return GuidanceManager::requiredAmountOfTroops == 10; }

    static bool Unlocked(const char* hudButton) {
        return Object::Root().Require(fmt::format("GameOverlayWindow/{}", hudButton)).Get<Button>()->IsInteractable();
    }

    Pupil pupil{driver};

    /// From the Hatch's highlight to the tenth figment in its queue.
    void GrowTenFigments(const std::string& shots = "") {
        if (!driver.WaitUntil([this] { return GuidanceCounts(); })) throw Driver::Failure("no training guidance");
        // The camera's way to the Hatch.
        driver.Wait(2.2f);
        if (!shots.empty()) Show(shots + "-hatch");
        Collect(TutorialUtilities::HatchId);
        driver.Until("#ItemOptionsWindow", 2);
        driver.Tap("#Train");
        driver.Until("#TrainTroopsWindow", 3);
        if (!shots.empty()) Show(shots + "-grow");
        for (int figment = 0; figment < 10; ++figment) driver.Tap("#CardKo");
        driver.UntilGone("#TrainTroopsWindow", 5);
    }

    /// The step up to the question's guidance, by taps.
    void PlayUpToTheQuestion(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        // The guide's three talks follow each other, with a collection between them when the child is short.
        TapThroughDialogue(shot("guide"));
        if (!GuidanceCounts()) {
            Collect(TutorialUtilities::RidiravurevWellId);
            TapThroughDialogue(shot("hatch"));
        }
        GrowTenFigments(shots);
    }

    /// The question, the challenge window and a battle with every figment that has hatched.
    void AnswerAndChallenge(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!shots.empty()) Show(shot("read"));
        pupil.Read();
        driver.Until("#Challenge/Arrow", 20);
        if (!shots.empty()) Show(shot("challenge-button"));
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow", 5);
        if (!shots.empty()) Show(shot("challenge-window"));
        driver.Tap("#AttackButton");
        AwaitBattle();
        if (!shots.empty()) Show(shot("battle"));
        Deploy("#CardKo", 10);
        driver.Until("#ResultWindow", 200);
        if (!shots.empty()) Show(shot("result"));
        driver.Tap("#HomeButton");
    }

    /// From the chest of a won battle to the end, equipping the guide's head or only closing the inventory.
    void PlayStepSeven(bool won, bool equip, const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep == 7; })) throw Driver::Failure("no step seven");
        driver.UntilGone("#SceneEnteringWindow", 20);
        if (won) {
            driver.Until("#StandardChest", 10);
            driver.Wait(1);
            if (!shots.empty()) Show(shot("chests"));
            driver.Tap("#StandardChest");
            driver.Until("Vuzad Head", 10);
            if (!shots.empty()) Show(shot("chest"));
            driver.UntilGone("#RewardWindow", 10);
        }
        TapThroughDialogue(shot("prize"));
        driver.Until("#Rewards/Arrow", 5);
        EXPECT_TRUE(Unlocked("Rewards"));
        for (const char* away : {"Shop", "Settings", "Challenge", "Read"}) EXPECT_FALSE(Unlocked(away)) << away;
        driver.Tap("#Rewards");
        driver.Until("#RewardsMenuWindow", 5);
        driver.Wait(0.5f);
        if (!shots.empty()) Show(shot("inventory"));
        if (equip) {
            driver.Tap("#Equip");
        } else {
            driver.Tap("#RewardsMenuWindow/Close");
        }
        driver.UntilGone("#RewardsMenuWindow", 5);
        TapThroughDialogue(shot("farewell"));
    }
};

} // namespace

TEST_F(TutorialBattle, AChildGrowsFigmentsWinsTheFirstChallengeAndPutsOnThePrize) {
    const auto expectTheTutorialsBase = [] {
        for (const int id : {TutorialUtilities::TaleweaverId, TutorialUtilities::HatchId, TutorialUtilities::GrumbolId,
                             TutorialUtilities::FigmentPoolId})
            EXPECT_EQ(SceneItems::CountItems(id), 1) << id;
    };
    if (InFirstRun()) {
        EnterAtStepSix();
        ASSERT_TRUE(driver.WaitUntil([this] { return Speaking(); }));
        for (const char* away : {"Shop", "Rewards", "Settings", "Challenge", "Read"})
            EXPECT_FALSE(Unlocked(away)) << away << " leads away from the step";
        PlayUpToTheQuestion("tutorial-six");
        AnswerAndChallenge("tutorial-six");
        PlayStepSeven(true, true, "tutorial-seven");
        AwaitOrdinaryBase();
        EXPECT_THAT(StepsSent(), testing::ElementsAre(7, -1));
        expectTheTutorialsBase();
        EXPECT_EQ(StoredBase().at("avatarData").at("head"), "avatartext-25") << "the guide's head is worn";
        return;
    }
    Launch();
    SignIn();
    EXPECT_FALSE(TutorialView::Instance);
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    expectTheTutorialsBase();
    EXPECT_EQ(StoredBase().at("avatarData").at("head"), "avatartext-25");
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u);
}

TEST_F(TutorialBattle, AnAchievementWonWhileTheFigmentsAreGrownDoesNotStopTheCount) {
    // The tree is full, and its first harvest is an achievement that this child has not won yet.
    EnterAtStepSix([this] { return TreeWith(200); });
    TapThroughDialogue();
    ASSERT_TRUE(driver.WaitUntil([this] { return GuidanceCounts(); }));
    const int before = network.Count("POST /player/achievement");
    Collect(TutorialUtilities::ZodevTreeId);
    ASSERT_TRUE(driver.WaitUntil([&] { return network.Count("POST /player/achievement") > before; }));
    EXPECT_TRUE(GuidanceCounts()) << "the count goes on";
    GrowTenFigments();
    AnswerAndChallenge();
    PlayStepSeven(true, true);
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(7, -1));
}

TEST_F(TutorialBattle, AChildShortOfZodevCanLeaveTheChallengeWindowAndComeBack) {
    EnterAtStepSix([this] {
        Json members = TreeWith(100);
        members["resources"] = {{"gold", 5}, {"intGold", 5}, {"elixir", 300}, {"intElixir", 300}};
        return members;
    });
    PlayUpToTheQuestion();
    pupil.Read();
    driver.Until("#Challenge/Arrow", 20);
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow", 5);
    driver.Tap("#AttackButton");
    driver.Until(MatchmakingWindowScript::NotEnoughZodev, 3);
    Show("tutorial-six-short-of-zodev");
    driver.Tap("#MatchmakingWindow/Close");
    driver.UntilGone("#MatchmakingWindow", 3);
    Collect(TutorialUtilities::ZodevTreeId);
    driver.Tap("#Challenge");
    driver.Until("#MatchmakingWindow", 5);
    driver.Tap("#AttackButton");
    AwaitBattle();
    Deploy("#CardKo", 10);
    driver.Until("#ResultWindow", 200);
    driver.Tap("#HomeButton");
    PlayStepSeven(true, true);
    AwaitOrdinaryBase();
}

TEST_F(TutorialBattle, AChildKilledBeforeChoosingAChestHasNoPrizeToPutOnAndStillFinishes) {
    if (InRunThatIsKilled()) {
        EnterAtStepSix();
        PlayUpToTheQuestion();
        AnswerAndChallenge();
        driver.Until("#StandardChest", 20);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 7; }));
    EXPECT_FALSE(DataBaseManager::GetRewards().HasAvatarReward(TutorialStepSevenAction::RewardToEquip, true));
    PlayStepSeven(false, false, "tutorial-no-prize");
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
    EXPECT_NE(StoredBase().at("avatarData").at("head"), "avatartext-25");
}

TEST_F(TutorialBattle, AChildKilledWhileGrowingFigmentsGrowsThemAgainAndFinishes) {
    if (InRunThatIsKilled()) {
        EnterAtStepSix();
        TapThroughDialogue();
        if (!driver.WaitUntil([this] { return GuidanceCounts(); })) throw Driver::Failure("no training guidance");
        driver.Wait(2.2f);
        Collect(TutorialUtilities::HatchId);
        driver.Tap("#Train");
        driver.Until("#TrainTroopsWindow", 3);
        for (int figment = 0; figment < 4; ++figment) driver.Tap("#CardKo");
        driver.Wait(3);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 6; }));
    driver.Wait(0.5f);
    EXPECT_TRUE(DataBaseManager::GetTroopQueue().empty()) << "the figments are grown again";
    EXPECT_EQ(SceneState::totalTroopCount, 0);
    PlayUpToTheQuestion();
    AnswerAndChallenge();
    PlayStepSeven(true, true);
    AwaitOrdinaryBase();
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
}

TEST_F(TutorialBattle, AChildKilledInTheInventoryClosesItAndTheTutorialStillEnds) {
    if (InRunThatIsKilled()) {
        EnterAtStepSix();
        PlayUpToTheQuestion();
        AnswerAndChallenge();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep == 7; })) throw Driver::Failure("no step seven");
        driver.UntilGone("#SceneEnteringWindow", 20);
        driver.Until("#StandardChest", 20);
        driver.Tap("#StandardChest");
        driver.UntilGone("#RewardWindow", 10);
        TapThroughDialogue();
        driver.Tap("#Rewards");
        driver.Until("#RewardsMenuWindow", 5);
        driver.Wait(1);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    PlayStepSeven(false, false);
    AwaitOrdinaryBase();
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
}

TEST_F(TutorialBattle, AChildWhoSignsOutBeforeTheChallengeFinishesWithOneStepSeven) {
    EnterAtStepSix();
    PlayUpToTheQuestion();
    pupil.Read();
    driver.Until("#Challenge/Arrow", 20);
    // The settings are locked in this step; the session ends as it does when it runs out.
    SceneManager::Logout(true);
    driver.Until("#SignIn", 10);
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep == 6; }));
    PlayUpToTheQuestion();
    AnswerAndChallenge();
    PlayStepSeven(true, true);
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(7, -1)) << "the first sign-in's step ended with it";
}

namespace {

class TutorialBattleOnASmallScreen : public TutorialBattle {
protected:
    TutorialBattleOnASmallScreen() : TutorialBattle({.width = 1024, .height = 600}) {}
};

} // namespace

TEST_F(TutorialBattleOnASmallScreen, EveryLineOfTheLastTwoStepsFitsItsBox) {
    EnterAtStepSix();
    PlayUpToTheQuestion("tutorial-small-six");
    AnswerAndChallenge("tutorial-small-six");
    PlayStepSeven(true, true, "tutorial-small-seven");
    AwaitOrdinaryBase();
}
