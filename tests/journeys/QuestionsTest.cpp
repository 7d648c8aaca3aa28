/*
 * Plays whole reading runs: opening a question, answering it, and checking the verdict, the
 * request sent, the clock and the saved base. Most questions come from the real server; those
 * built with Served or ServedChoice bring their own key, and their verdicts are mostly scripted
 * through the Submission route. Minutes earned in a run are gathered while its window is open and
 * reach the clock in one step, so clockSteps is usually read after the window has closed. The last
 * tests go through the question files grade by grade and check the layout on a small screen.
 */
#include "Reading.h"
#include "api/Scene.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "hud/rewards/RewardWindowScript.h"
#include "questions/QuestionSession.h"
#include "questions/TutorialQuestions.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "support/BaseCounters.h"
#include "tutorial/TutorialView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The contrast of a text's colour on an element's, as the accessibility guidelines reckon it.
double ContrastOf(const std::string& text, const std::string& background) {
    // Counts back from the end of the text, so whatever stands before the last six digits is
    // passed over. In #FF8000 the offsets 1, 3 and 5 give FF, 80 and 00, each brought to a share
    // of 255 before it is weighted.
    const auto luminance = [](const std::string& path) {
        const std::string hex = Object::Root().Require(path).GetOrAdd<Element>()->GetText("color");
        double total = 0;
        for (const auto [at, weight] : {std::pair{1, 0.2126}, {3, 0.7152}, {5, 0.0722}}) {
            const double channel = std::stoi(hex.substr(hex.size() - 7 + at, 2), nullptr, 16) / 255.0;
            total += weight * (channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
        }
        return total;
    };
    // Sorting the two makes the order of the arguments irrelevant: black and white give 1.05 /
    // 0.05, or 21, either way round.
    const double one = luminance(text), other = luminance(background);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

} // namespace

TEST_F(Reading, ThreeRightAnswersMoveTheClockInOneStepOnClosing) {
    Play();
    // Gathers warnings and worse from here on; a smooth run must leave it empty.
    const LogWatch problems(Log::Level::Warning);
    const int before = StoredBase().at("gameClock");
    pupil.Open();
    Snapshot("passage");
    for (int answer = 1; answer <= 3; ++answer) {
        pupil.Answer();
        EXPECT_TRUE(driver.Shows(fmt::format("Correct Answers: {}/5", answer)));
        // The bonus comes with the second right answer in a row, not the first.
        EXPECT_EQ(driver.Shows("+50"), answer > 1);
        pupil.Next();
    }
    // Three hours are earned but not yet given, as the window is still open. Closing it must bring
    // 3 × 60 in one step, not three.
    EXPECT_THAT(clockSteps, IsEmpty());
    pupil.Leave();
    EXPECT_THAT(clockSteps, ElementsAre(180));

    const Json saved = SavedBase();
    EXPECT_EQ(saved.at("gameClock"), before + 180);
    EXPECT_EQ(saved.at("qStreak").at("current"), 3);
    EXPECT_THAT(problems.messages, IsEmpty());
}

TEST_F(Reading, EveryTypeIsAnsweredRightAndWrongAndTheServerAgrees) {
    Play();
    driver.Use(Driver::Device::Finger);
    pupil.Open();
    std::map<std::string, int> seen;
    std::set<std::string> seenTwice;
    // Runs until six types have come up twice. Which type comes next is the server's choice, so
    // the number of rounds is not fixed.
    for (int streak = 0; seenTwice.size() < 6; pupil.Next()) {
        const std::string type = pupil.LookUp().at("type");
        SCOPED_TRACE(type);
        if (++seen[type] == 2) seenTwice.insert(type);
        // Wrong on a type's second turn only, right on all others. The returned verdict drives the
        // streak, not the one asked for, since the two need not agree for every type.
        const bool correct = pupil.Answer(seen[type] != 2);
        streak = correct ? streak + 1 : 0;

        EXPECT_EQ(driver.TextOf("#Verdict"), type == "Open-Ended" ? "THANK YOU!" : correct ? "CORRECT" : "INCORRECT");
        EXPECT_GE(ContrastOf("Verdict", "Panel-CorrectAnswerFeedback"), 4.5) << "the verdict reads on its banner";
        // The flame shows the server's count, which only its own verdict raises.
        ASSERT_EQ(driver.TextOf("#Flame/Streak"), std::to_string(streak));
        // Takes pictures of the first two turns only. A slash in the type's name would read as a
        // folder, so it becomes a dash.
        if (seen[type] <= 2) Snapshot(fmt::format("{}-{}", ReplaceAll(type, "/", "-"), seen[type]));
    }
}

TEST_F(Reading, ABoostDoublesTheMinutesUntilItIsUsedUpAndAWrongAnswerUsesItToo) {
    Play();
    // Enough for two answers. The wrong one uses up the first, the next right one earns 120
    // minutes with the second, and the last is back to 60.
    BaseCounters().StartTimeBoost(2);
    pupil.Open();
    ASSERT_FALSE(pupil.Answer(false));
    pupil.Next();
    pupil.Answer();
    EXPECT_TRUE(driver.Shows("+2 hours"));
    pupil.Next();
    pupil.Answer();
    pupil.Leave();
    EXPECT_THAT(clockSteps, ElementsAre(120 + 60));
}

TEST_F(Reading, TwoStreakBoxesOpenOneAfterTheOther) {
    Play();
    pupil.Open();
    for (int answer = 1; answer <= 10; ++answer) {
        if (answer > 1) pupil.Next();
        pupil.Answer();
        // The button appears with the fifth answer and stays while the run goes on to ten.
        EXPECT_EQ(driver.Shows("#OpenBox"), answer >= 5);
    }
    // Ten answers fill the counter twice, so it is back at 0.
    EXPECT_TRUE(driver.Shows("Correct Answers: 0/5"));
    driver.Tap("#OpenBox");
    // Opening the boxes also ends the run, which gives its 10 × 60 minutes at once.
    EXPECT_THAT(clockSteps, ElementsAre(600));
    for (int box = 0; box < 2; ++box) {
        driver.Wait(1);
        // Exactly one window at a time: the second box must wait until the first is closed.
        ASSERT_EQ(Object::Root().GetAllInChildren<RewardWindowScript>().size(), 1);
        UIManager::Find("RewardWindow")->Close();
    }
    driver.Wait(1);
    EXPECT_FALSE(UIManager::Find("RewardWindow"));
}

TEST_F(Reading, TheDebugClockShowsTheBuildersAndLeadsToAQuestion) {
    AddPlayer();
    Start({{"debug_mode", true}});
    ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
    SignIn();
    // Two right answers give the 120 minutes that come first in the clock's steps, and the high
    // score of 2.
    pupil.Read(2);
    // Gives a builder something to do, so that the window has a building to list; the shield set
    // next is what turns its entry ON.
    SceneItems::Live().GetViziduVuzi()->UpgradeBuildingLevel();
    Scene::Read().sceneData->shieldMins = 30;
    driver.Tap("#DebugClock");
    driver.Wait(1.5f);
    Snapshot("time-movement");
    EXPECT_TRUE(driver.Shows("Highscore: 2"));
    EXPECT_TRUE(driver.Shows("#BuildingTimeItem/Level"));
    EXPECT_EQ(driver.TextOf("#NextAttack/Progress"), "3");
    EXPECT_EQ(driver.TextOf("#TimeMovement/Shield"), "ON");
    EXPECT_THAT(clockSteps, ElementsAre(120, 1, 0));
    driver.Tap("Next Question");
    driver.Until("#QuestionWindow");
    EXPECT_FALSE(driver.Shows("#TimeMovement"));
}

TEST_F(Reading, QuittingInTheMiddleOfARunKeepsItsMinutes) {
    Play();
    const int before = StoredBase().at("gameClock");
    pupil.Open();
    pupil.Answer();
    // Quits with the window still open, so the minutes have to be saved on the way out.
    driver.Quit();
    EXPECT_EQ(StoredBase().at("gameClock"), before + 60);
}

TEST_F(Reading, TheArrowLeadsToTheEndOfALongPassage) {
    Play();
    Json question = ServedChoice();
    question["passage"]["text"] = Join(std::vector<std::string>(20, "The otter swam on."), "\n\n") + "\n\nThe end.";
    network.Once(Fetch, {.body = ToText(question)});
    pupil.Open();
    int taps = 0;
    // Steps once before the first look, so the arrow has had a chance to appear. The limit of ten
    // taps ends the loop if it never goes away.
    for (driver.Step(); driver.Shows("#More") && taps < 10; ++taps, driver.Wait(0.5f)) driver.Tap("#More");
    EXPECT_FALSE(driver.Shows("#More"));
    EXPECT_GT(Object::Root().Require("Panel-Passage/Scroll").Get<ScrollView>()->Position(), 0.95f);
}

TEST_F(Reading, ChoicesCanBeChangedAndAreMarkedAndTimed) {
    Play();
    // The question is made up here, so its verdict is scripted too.
    network.On(Submission, {.body = R"({"streak":0})"});
    network.Once(Fetch, {.body = ToText(ServedChoice())});
    pupil.Open();
    driver.Wait(4);
    driver.Tap("QUESTION");
    driver.Wait(6);
    driver.Tap("A stick");
    // A second tap takes the choice back, which leaves nothing to check and the button disabled.
    driver.Tap("A stick");
    EXPECT_FALSE(driver.IsEnabled("#Button-Answer"));
    driver.Tap("A stone");
    // Replaces "A stone", as only one choice can stand. That is why the answer sent is 2 alone.
    driver.Tap("A shell");
    Snapshot("question");
    driver.Tap("CHECK ANSWER");
    driver.Until("#Button-Next");
    EXPECT_THAT((std::array{Mark(0), Mark(1), Mark(2)}), ElementsAre("Normal", "Correct", "Wrong"));
    const Json sent = LastSubmitted();
    EXPECT_EQ(sent.at("answer"), Json::array({2}));
    // Both page and choice taps count: QUESTION, "A stick" twice, "A stone", "A shell" and CHECK
    // ANSWER.
    EXPECT_EQ(sent.at("clicks"), 6);
    EXPECT_NEAR(sent.at("passageTime"), 4, 0.5);
    // Counted from the opening, so the 4 seconds on the passage are in it along with the 6 on the
    // question.
    EXPECT_NEAR(sent.at("questionTime"), 10, 1);
    pupil.Leave();

    // The key lists Paws before Fur, and order does not matter here. Fur is right, Wings wrong,
    // and Paws is marked as a right choice that was missed.
    Ask(Served("Select All", {"Fur", "Wings", "Paws"}, "[2,0]"));
    driver.Tap("Wings");
    driver.Tap("Fur");
    pupil.Check();
    driver.Until("#Button-Next");
    EXPECT_THAT((std::array{Mark(0), Mark(1), Mark(2)}), ElementsAre("Correct", "Wrong", "NotSelectedCorrect"));
    EXPECT_EQ(LastSubmitted().at("answer"), Json::array({0, 1}));
}

TEST_F(Reading, CardsAreSwappedLinkedAndUnlinked) {
    Play();
    network.On(Submission, {.body = R"({"streak":1})"});
    Ask(Served("Drag and Drop", {"Second", "Third", "First"}, "[2,0,1]"));
    // Dropped away from the other cards, so the order must stay as it was.
    driver.Drag(driver.Locate("Second"), {900, 40});
    driver.Wait(0.3f);
    // The key wants First, Second, Third. Swapping these two gives First, Third, Second, and the
    // button on slot 1 then exchanges the last two.
    driver.Drag(driver.Locate("First"), driver.Locate("Second"));
    driver.Tap("#Slot1/Swap");
    pupil.Check();
    EXPECT_EQ(driver.TextOf("#Verdict"), "CORRECT");
    pupil.Leave();

    // The key joins cold with chilly and damp with wet. Cold is first linked to wet on purpose, so
    // damp is refused; once cold moves to chilly, wet is free again.
    Ask(Served("Pair", {"cold", "wet", "damp", "chilly"}, "[3,1]"));
    driver.Tap("wet");
    driver.Drag(driver.Locate("cold"), driver.Locate("wet"));
    driver.Tap("damp");
    driver.Tap("wet");
    EXPECT_FALSE(driver.IsEnabled("#Button-Answer")) << "a partner that is taken cannot be had";
    driver.Tap("cold");
    driver.Tap("chilly");
    driver.Drag(driver.Locate("damp"), driver.Locate("wet"));
    pupil.Check();
    EXPECT_EQ(driver.TextOf("#Verdict"), "CORRECT");
    pupil.Leave();

    Ask(Served("Open-Ended", {}, ""));
    driver.Type("Nine sign");
    // Nine characters are too few; the tenth enables the button.
    EXPECT_FALSE(driver.IsEnabled("#Button-Answer"));
    driver.Type("s");
    driver.Tap("SUBMIT ANSWER");
    driver.Until("#Button-Next");
    EXPECT_EQ(LastSubmitted().at("answer"), Json::array({"Nine signs"}));
}

TEST_F(Reading, AnAssignmentShowsItsProgressUnlessItsDateCannotBeRead) {
    Play();
    network.On(Submission, {.body = R"({"streak":1})"});
    Json question = ServedChoice();
    // Four are left after this one, so 10 - 4 - 1 = 5 are done when it opens, and answering makes
    // it 6.
    question.update({{"totalQuestions", 10}, {"questionsLeft", 4}, {"assignmentEndDate", "2027-03-12T15:00:00"}});
    Ask(question);
    EXPECT_TRUE(driver.Shows("Due Date: 3/12/2027 3:00 PM"));
    EXPECT_TRUE(driver.Shows("5 / 10"));
    driver.Tap("A stone");
    pupil.Check();
    driver.Until("6 / 10");
    Snapshot("assignment");
    pupil.Leave();

    // An unreadable date hides the whole progress panel, and a question without a passage has no
    // passage page to turn to.
    question.update({{"assignmentEndDate", "soon"}, {"passage", nullptr}});
    Ask(question);
    EXPECT_FALSE(driver.Shows("#Container-Assignment"));
    EXPECT_FALSE(driver.IsEnabled("#Button-Passage"));
}

TEST_F(Reading, WithAutoCloseTheWindowLeavesByItself) {
    network.On("GET /remote-config", {.body = R"({"QWAutoClose":"1","FeatureFlags":"{\"features\":[]}"})"});
    Play();
    for (const auto& [rightly, seconds] : {std::pair{true, 3.f}, {false, 5.f}}) {
        network.On(Submission, {.body = R"({"streak":1})"});
        Ask(ServedChoice());
        driver.Tap(rightly ? "A stone" : "A stick");
        pupil.Check();
        // Half a second before the time is up the window must still stand: 3 seconds after a right
        // answer, 5 after a wrong one.
        driver.Wait(seconds - 0.5f);
        EXPECT_TRUE(pupil.SeesQuestion());
        EXPECT_FALSE(driver.Shows("#Button-Next"));
        driver.UntilGone("#QuestionWindow", 1);
    }
    // The server's reply is the same in both rounds, yet only the right answer earns its hour.
    EXPECT_THAT(clockSteps, ElementsAre(60));
}

TEST_F(Reading, ATutorialQuestionIsTriedAgainAndNeverSubmitted) {
    Play();
    // The question is put straight into the session, so no fetch is needed.
    Session::CurrentPart<TutorialQuestions>()->questions = {FromJson<Brimwold::Education::Question>(ServedChoice())};
    QuestionSession::ShowNewQuestionWindowTutorial();
    driver.Wait(0.1f);
    EXPECT_FALSE(driver.Shows("#Button-Close"));
    driver.Tap("QUESTION");
    driver.Tap("A stick");
    pupil.Check();
    EXPECT_EQ(driver.TextOf("#Verdict"), "TRY AGAIN");
    // The verdict goes but the window stays, which lets the child choose again.
    driver.UntilGone("#Verdict", 3);
    driver.Tap("A stone");
    pupil.Check();
    // Given already at the right answer, while the window is still open.
    EXPECT_THAT(clockSteps, ElementsAre(60));
    driver.UntilGone("#QuestionWindow", 3);
    EXPECT_EQ(network.Count(Submission), 0);
    EXPECT_EQ(Session::Read<TutorialQuestions>().questionIndex, 1);
    pupil.Open();
}

TEST_F(Reading, ACampaignQuestionEarnsAnHourAndAFailedOneSpoilsNothing) {
    Play();
    // Nothing has been scripted for this question yet, so the fetch fails and only the alert
    // appears.
    QuestionSession::ShowSinglePlayerQuestionWindow(12);
    driver.Until("Cannot load the next question");
    driver.UntilGone("Cannot load the next question");

    Json question = Served("Open-Ended", {}, "");
    question["question"]["text"] = "Why a stone?";
    network.On("GET /v2.1/single/12", {.body = ToText(question)});
    network.On("POST /v2.1/single/12", {.body = R"({"correctInARow":1})"});
    QuestionSession::ShowSinglePlayerQuestionWindow(12);
    driver.Until("The Otter");
    driver.Tap("QUESTION");
    EXPECT_TRUE(driver.Shows("Why a stone?"));
    driver.Type("To crack clams");
    pupil.Check();
    driver.UntilGone("#QuestionWindow", 4);
    // An open answer in the campaign is sent as 0 and not as the child's words.
    EXPECT_EQ(ParseJson(network.Requests("POST /v2.1/single/12").at(0).body).at("answer"), Json::array({0}));

    pupil.Read();
    // The campaign's hour and the ordinary run's hour are separate steps.
    EXPECT_THAT(clockSteps, ElementsAre(60, 60));
}

namespace {

// The parameter is the grade, which names both the question file and the player's grade.
struct WholeBank : Reading, testing::WithParamInterface<int> {
    WholeBank() : Reading({.width = 1024, .height = 600}) {}
};

} // namespace

TEST_P(WholeBank, CanBeReadOnASmallScreenAndItsKeysAreAccepted) {
    const auto file = Application::SharedFolder() / fmt::format("content/questions/{}.json", GetParam());
    std::set<int> unanswered;
    for (const Json& passage : ParseJson(ReadFile(file).value()))
        for (const Json& question : passage.at("questions")) unanswered.insert(question.at("id").get<int>());
    // With no questions the loop below would not run and the test would pass without having read
    // anything.
    ASSERT_FALSE(unanswered.empty());

    AddPlayer(server::BaseKind::Starter, std::to_string(GetParam()));
    Play();
    pupil.Open();
    for (int streak = 1; !unanswered.empty(); ++streak, pupil.Next()) {
        const Json& question = pupil.LookUp();
        SCOPED_TRACE(ToText(question.at("text")));
        // Fails on a question that is repeated or not in the file, which also keeps the loop from
        // running on forever.
        ASSERT_EQ(unanswered.erase(question.at("id").get<int>()), 1);
        // A picture may take a moment to arrive, but never stays loading.
        constexpr float PictureArrivesSeconds = 5;
        EXPECT_TRUE(driver.WaitUntil([&] { return !driver.Shows("#ReadingPicture/Loading"); }, PictureArrivesSeconds));
        ExpectAllInReach("Panel-Passage");
        driver.Tap("QUESTION");
        ExpectAllInReach("Panel-Question");
        pupil.Answer();
        // Not compared with CORRECT, because an open answer is thanked instead.
        EXPECT_NE(driver.TextOf("#Verdict"), "INCORRECT");
        ASSERT_EQ(driver.TextOf("#Flame/Streak"), std::to_string(streak));
    }
}

// Range leaves out its end, so this covers grades 1 to 6.
INSTANTIATE_TEST_SUITE_P(Grade, WholeBank, testing::Range(1, 7));

TEST_F(Reading, TheVerdictLeavesEveryCardOfALongOrderInSight) {
    driver.Resize(1024, 600);
    Play();
    network.On(Submission, {.body = R"({"streak":1})"});
    // The cards are checked as they lie. Only Second is in its place, so this is the verdict on a
    // wrong order.
    Ask(Served("Drag and Drop", {"Fourth", "Second", "Fifth", "First", "Third"}, "[3,1,4,0,2]"));
    pupil.Check();
    driver.Until("#Button-Next");
    driver.Wait(1);
    Show("order-verdict");
    const Element& page = *Object::Root().Require("Panel-Question").Require("Scroll").Get<Element>();
    // Compares the upper and lower edges only; a card cut off at the side would pass.
    const auto expectWhole = [&](const std::string& path) {
        const Rect area = Object::Root().Require(path).Get<Element>()->CanvasRect();
        const Rect view = page.CanvasRect();
        EXPECT_TRUE(area.y >= view.y && area.Top() <= view.Top()) << path;
    };
    for (int card = 0; card < 5; ++card) expectWhole(fmt::format("Answer{}", card));
    // What is left above them is whole too: the question, and no half line.
    expectWhole("Panel-Question/ReadingParagraph");
    if (driver.Shows("#Description")) expectWhole("Panel-Question/Description");
}
