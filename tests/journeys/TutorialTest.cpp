/*
 * Plays the tutorial from the greeting to the ordinary base by taps, and kills, signs out or
 * expires the game at various points to see that it resumes properly. The fixture has one method
 * per step, each starting where the step before it ended, so a test can chain them or enter in the
 * middle. TapThroughDialogue carries most of them: it advances the guide's lines and checks the
 * layout on the way. What happened is read from the live scene, the stored base and the step
 * requests recorded by the network.
 */
#include "BattleJourney.h"
#include "api/Player.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "driver/Monkey.h"
#include "driver/Pupil.h"
#include "engine/crypto/Base64.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Renderers.h"
#include "questions/QuestionManager.h"
#include "questions/TutorialQuestions.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/GuidanceArrow.h"
#include "scene/overlays/UIScript.h"
#include "server/store/Database.h"
#include "social/mailbox/MailboxManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"
#include "support/Journey.h"
#include "tutorial/DialogController.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepFiveAction.h"
#include "tutorial/steps/TutorialStepSevenAction.h"
#include "tutorial/steps/TutorialStepSixAction.h"

#include <csignal>
#include <deque>
#include <fmt/ranges.h>
#include <regex>

using testing::HasSubstr;

namespace {

class Tutorial : public BattleJourney {
protected:
    // The window's size is copied from the options because Within, Collect and the sight checks
    // measure against it. The copies are constant: resizing the window during a test does not
    // change them.
    explicit Tutorial(const Driver::Options& options = {})
        : BattleJourney(options), width(options.width), height(options.height) {}

    /// Where the middle of a cell is drawn, also off the screen.
    static Vector2 ScreenOfCell(float x, float z) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) throw Driver::Failure("there is no grid on screen");
        const Vector2 point = camera->WorldToScreen({x + 0.5f, 0, z + 0.5f});
        // The camera counts y upwards from the bottom and taps count downwards from the top. In a
        // window 1080 high, a point at 700 becomes 380. Half a cell is added above because a
        // cell's coordinates name its corner.
        return {point.x, Screen::Size().y - point.y};
    }

    bool Within(Vector2 point) const {
        // Only the upper three fifths count, since the guide's box lies below: in a window 600
        // high a point at y 360 is already out. The borders themselves are excluded too.
        return point.x > 0 && point.y > 0 && point.x < width && point.y < height * 0.6f;
    }

    /// What the guide names stands in the window, above the guide's box.
    void ExpectInSight(const Ref<BaseItemScript>& item, const std::string& line) {
        ASSERT_TRUE(item) << line;
        const Vector3 at = item->isTroop ? item->GetPosition() : item->GetCenterPosition();
        // ScreenOfCell adds half a cell to reach a cell's middle, but this position is already the
        // exact point, so the half is taken off beforehand.
        EXPECT_TRUE(Within(ScreenOfCell(at.x - 0.5f, at.z - 0.5f))) << "out of sight at: " << line;
        // Nothing stands in front of it: a tap just above the ground where it stands would reach it first.
        const Vector2 above = Camera::Main()->WorldToScreen(at + Camera::Up * 0.4f);
        const auto seen = Collider::At(above, BaseItemScript::ColliderLayer);
        ASSERT_FALSE(seen.empty()) << line;
        // The collider may sit on a child object of the item, so the item is looked up through the
        // parents. The front entry is the one a tap would reach; another building there means that
        // the named one is hidden.
        EXPECT_EQ(seen.front()->GetObject().GetInParents<BaseItemScript>(), item) << "hidden at: " << line;
    }

    // The settings reach the game at its start, so a test can choose another question window here.
    // Each wait that runs out throws, because nothing after it could be played; a mere expectation
    // would let the test run on without a guide.
    void EnterAsNewcomer(const Json& settings = Json::object()) {
        AddPlayer(server::BaseKind::Newcomer);
        Start(settings);
        if (!driver.WaitUntil([] { return UIController::current() == "MainMenu"; }))
            throw Driver::Failure("no sign-in view");
        driver.Wait(0.5f);
        SignIn();
        if (!driver.WaitUntil([] { return bool(TutorialView::Instance); })) throw Driver::Failure("no tutorial");
    }

    /// A new child registers at home, and the game enters the base that the server made for them.
    void RegisterAtHome() {
        FillInAtHome();
        driver.Tap("Done");
        driver.Until("#username");
        // The name is not typed in but read from the screen, where the game shows it. It goes into
        // `player`, which later questions to the server about this child rely on.
        player = driver.TextOf("#username");
        driver.Tap("Let's Play!");
        AwaitBase();
    }

    void ExpectLineFitsItsBox() {
        const auto overlay = UIManager::Find("TutorialOverlay");
        ASSERT_TRUE(overlay);
        const auto line = overlay->GetObject().Require("DialogText").Get<Label>();
        const auto speaker = overlay->GetObject().Require("Speaker").Get<Label>();
        // The text's own size is held against its label, with one unit of slack for rounding. The
        // guide's line is checked in both directions because it wraps; for the speaker's name the
        // width is enough.
        EXPECT_LE(line->GetNumber("contentHeight"), line->Size().y + 1) << line->Text();
        EXPECT_LE(line->GetNumber("contentWidth"), line->Size().x + 1) << line->Text();
        EXPECT_LE(speaker->GetNumber("implicitWidth"), speaker->Size().x + 1) << speaker->Text();
    }

    /// After the game was killed: starts it again and signs in, into the tutorial at that step.
    void ComeBackToTheTutorialAt(int step) {
        // No player is added here: the account and its base are still with the server from the run
        // that was killed. The step is where the server left the child, so it also proves what had
        // been saved.
        Launch();
        SignIn();
        if (!driver.WaitUntil([] { return bool(TutorialView::Instance); })) throw Driver::Failure("no tutorial");
        EXPECT_EQ(TutorialView::CurrentStep(), step);
    }

    // Outside the tutorial there is no controller, and the answer is then no.
    bool Speaking() { return DialogController::Instance && DialogController::Instance->isInProgress(); }

    /// A chest that a streak of answers earned comes over the base, and the child opens it.
    void OpenChests() {
        // Does nothing when no reward window is up, so it can be called after any answer. Each
        // chest must have gone before the window is looked for again, or the same chest would be
        // counted twice; three are the most it opens in one call.
        for (int chests = 0; chests < 3 && driver.Shows("#RewardWindow"); ++chests) {
            driver.Until("#StandardChest", 10);
            driver.Tap("#StandardChest");
            driver.UntilGone("#RewardWindow", 15);
        }
    }

    /// Taps the box on through every line of this step, and returns them; `hear` looks at each line while it is
    /// shown. The next step may speak at once. A chest that comes first is opened first.
    std::vector<std::string> TapThroughDialogue(const std::string& shotPrefix = "",
                                                const std::function<void(const std::string&)>& hear = {}) {
        std::vector<std::string> lines;
        (void)driver.WaitUntil([this] { return Speaking() || driver.Shows("#RewardWindow"); });
        // A chest covers the guide, so it is opened between the two waits. The first wait ends for
        // either of them and may run out quietly; the second insists on speech, which is why the
        // returned list holds at least one line.
        OpenChests();
        if (!driver.WaitUntil([this] { return Speaking(); })) throw Driver::Failure("the guide says nothing");
        // The step is noted because the next one may start speaking without a pause. Its lines
        // would otherwise be tapped away here, and the method that plays that step would find the
        // guide silent.
        const int step = TutorialView::CurrentStep();
        for (int shown = 0; Speaking() && TutorialView::CurrentStep() == step; ++shown) {
            // A guard against a dialogue that repeats itself: 21 lines may be shown, and one more
            // ends the test.
            if (shown > 20) throw Driver::Failure("the dialogue does not end");
            lines.push_back(driver.TextOf("#DialogText"));
            ExpectLineFitsItsBox();
            // The line is looked at, measured and handed to `hear` before the tap, because the tap
            // replaces it. What `hear` checks therefore holds for the moment in which the guide
            // says the line.
            if (hear) hear(lines.back());
            if (!shotPrefix.empty()) Show(fmt::format("{}-{}", shotPrefix, shown + 1));
            driver.Tap("#Advance");
            driver.Wait(0.2f);
        }
        return lines;
    }

    // Despite the parameter's name this taps any building found by its id; the Hatch is opened
    // with it as well.
    void Collect(int mineId) {
        const auto mine = SceneItems::Live().FindOneItemById(mineId);
        if (!mine) throw Driver::Failure(fmt::format("no mine {}", mineId));
        const Vector3 centre = mine->GetCenterPosition();
        // On a small screen the child first drags the mine into view, above the guide's box.
        const Vector2 middle{width / 2.f, height / 3.f};
        for (int drags = 0; drags < 10; ++drags) {
            const Vector2 at = ScreenOfCell(centre.x, centre.z);
            if (Within(at)) break;
            const Vector2 way = middle - at;
            // One drag covers at most 250 pixels. With 600 to go the share is about 0.42 and
            // several drags follow; with 100 to go it is 1 and one drag is enough. The inner
            // maximum keeps a distance of zero from being divided by.
            const float share = std::min(1.f, 250 / std::max(1.f, std::hypot(way.x, way.y)));
            driver.Drag(middle, middle + way * share);
            driver.Wait(0.3f);
        }
        // The place is worked out again, since each drag has moved the camera. After ten drags the
        // tap is made wherever the building then is.
        driver.TapAt(ScreenOfCell(centre.x, centre.z));
        driver.Wait(0.5f);
    }

    /// Opens the tutorial's question from the HUD, and answers it.
    void AnswerTheGuidesQuestion(bool rightly) {
        // The window may still be open from the question before, as it is after a wrong answer or
        // after the next button. The HUD's button is tapped only when it is not.
        if (!driver.Shows("#QuestionWindow")) driver.Tap("#Read");
        driver.Until("#QuestionWindow");
        const auto question = Session::Read<TutorialQuestions>().Current().question;
        // The right answer is stored as a Base64 text holding a JSON list, whose first entry is an
        // index into the options. A text that cannot be decoded is taken as "[0]", the first
        // option.
        const int right = ParseJson(Base64Decode(question.answers.correct).value_or("[0]")).at(0).get<int>();
        if (driver.Shows("QUESTION")) driver.Tap("QUESTION");
        // A wrong choice is the option after the right one, wrapping round: with 2 right it is (2
        // + 1) % 3 = 0. This counts on three options.
        driver.Tap(question.answers.options.at(rightly ? right : (right + 1) % 3));
        driver.Tap("#Button-Answer");
        // A wrong answer gets the longer wait so that the question is ready to be answered again
        // when this returns; the second step asks for a right answer directly after a wrong one.
        driver.Wait(rightly ? 0.5f : 3.5f);
    }

    /// From the opening of the second step to its end.
    /// Where a window's part is drawn on the screen, which counts downwards where the canvas counts upwards.
    static Rect ScreenRectOf(const std::string& name) {
        const Rect canvas = Object::Root().Require(name).GetOrAdd<Element>()->CanvasRect();
        // The scale comes from the heights of window and canvas. With a canvas 1080 high in a
        // window of 600 it is about 0.56: a part whose top is at 300 on the canvas starts (1080 -
        // 300) * 0.56, about 433 pixels, from the window's top.
        const float scale = Screen::Size().y / Screen::CanvasSize().y;
        return {canvas.x * scale, (Screen::CanvasSize().y - canvas.Top()) * scale, canvas.width * scale,
                canvas.height * scale};
    }

    /// The mine and the bubble above it stand whole on the screen, below the counters and above the guide's box.
    void ExpectInSightAboveTheBox(int mineId) {
        const auto mine = SceneItems::Live().FindOneItemById(mineId);
        ASSERT_TRUE(mine);
        const Rect drawn = DrawnRect(*mine);
        const float boxTop = ScreenRectOf("DialogBox").y;
        // In this rectangle y counts downwards, so Top() is the lower edge of the drawing, and it
        // must not pass the upper edge of the guide's box.
        EXPECT_TRUE(drawn.x >= 0 && drawn.Right() <= float(width) && drawn.y >= 0 && drawn.Top() <= boxTop)
            << mineId << " is drawn at " << drawn.x << ", " << drawn.y << " to " << drawn.Right() << ", " << drawn.Top()
            << " on " << width << " x " << height << ", the box at " << boxTop;
        // Without a bubble there is nothing more to compare with the counters.
        if (!mine->UI || !mine->UI->collectNotificationUIInstance) return;
        // The bubble rises about a quarter of the mine's height above it.
        const Rect withBubble{drawn.x, drawn.y - 0.25f * drawn.height, drawn.width, 1.25f * drawn.height};
        for (const char* counter : {"Zodev", "Ridiravurev", "VUviro", "Points", "Shards", "Shield"})
            if (driver.Shows(fmt::format("#{}", counter)))
                EXPECT_FALSE(ScreenRectOf(counter).Overlaps(withBubble)) << mineId << "'s bubble is under " << counter;
    }

    void PlayStepTwo(const std::string& shots = "") {
        // While the guide speaks of them, the tree and the well are in sight.
        TapThroughDialogue(shots.empty() ? "" : shots + "-mines", [this](const std::string& line) {
            // The sight check belongs to this one line, in which the guide speaks of both mines.
            // At other lines the camera may be elsewhere, so they are passed over.
            if (!line.starts_with("They make the gold")) return;
            ExpectInSightAboveTheBox(TutorialUtilities::ZodevTreeId);
            ExpectInSightAboveTheBox(TutorialUtilities::RidiravurevWellId);
        });
        Collect(TutorialUtilities::ZodevTreeId);
        Collect(TutorialUtilities::RidiravurevWellId);
        // The talk of VUviro leads straight into the one of reading.
        EXPECT_EQ(TapThroughDialogue(shots.empty() ? "" : shots + "-vuviro").size(), 5);
        if (!shots.empty()) Show(shots + "-question-button");
        // The wrong answer comes first, to show that the step waits for a right one; the right one
        // then ends the step, and the caller waits for the third.
        AnswerTheGuidesQuestion(false);
        EXPECT_EQ(TutorialView::CurrentStep(), 2) << "a wrong answer keeps the step";
        AnswerTheGuidesQuestion(true);
    }

    const int width;
    const int height;

    /// From the opening of the third step to the Taleweaver placed.
    void PlaceTheTaleweaver(const std::string& shots = "") {
        // An empty name must stay empty, because TapThroughDialogue takes pictures for any other
        // prefix. Adding the dash alone would already switch them on.
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        TapThroughDialogue(shot("collect"), [this](const std::string& line) {
            if (!line.starts_with("Your tree and your well are full")) return;
            // The view glides to them while the child reads.
            driver.Wait(2);
            ExpectInSightAboveTheBox(TutorialUtilities::ZodevTreeId);
            ExpectInSightAboveTheBox(TutorialUtilities::RidiravurevWellId);
        });
        Collect(TutorialUtilities::ZodevTreeId);
        Collect(TutorialUtilities::RidiravurevWellId);
        TapThroughDialogue(shot("build"));
        driver.Tap("#Shop");
        driver.Tap("#ShopBuildings");
        driver.Tap("#Taleweaver");
        // The guide speaks again while the building is still a preview. The lines have to be
        // tapped through before the button that places it can be used.
        TapThroughDialogue(shot("place"));
        driver.Tap("#Add");
    }

    /// From the opening of the third step to the guide's praise for the finished Taleweaver.
    void PlayStepThree(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        PlaceTheTaleweaver(shots);
        TapThroughDialogue(shot("time"));
        // Two right answers finish the Taleweaver. After the first one the window offers the next
        // question; after the second it closes by itself, and the guide's praise follows on the
        // base.
        AnswerTheGuidesQuestion(true);
        driver.Until("#Button-Next", 5);
        driver.Tap("#Button-Next");
        driver.Wait(0.5f);
        AnswerTheGuidesQuestion(true);
        driver.UntilGone("#QuestionWindow", 5);
        TapThroughDialogue(shot("praise"));
    }

    /// From the greeting to the opening of the third step.
    void PlayUpToStepThree() {
        // The waits between the steps are needed because a step's last tap or answer does not
        // switch to the next step at once. A wait that runs out names the step that did not come.
        TapThroughDialogue();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; })) throw Driver::Failure("no step two");
        PlayStepTwo();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; })) throw Driver::Failure("no step three");
    }

    /// From the greeting to the opening of the fourth step.
    void PlayUpToStepFour() {
        PlayUpToStepThree();
        PlayStepThree();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 4; })) throw Driver::Failure("no step four");
    }

    /// From the opening of the fourth step to the guide's words about the pet of that card.
    void ChoosePet(int petCard, const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!driver.WaitUntil([this] { return Speaking(); })) throw Driver::Failure("the guide says nothing");
        // The banner is looked for only once the guide speaks. Checked earlier, the points of the
        // step before could still be on their way.
        ExpectNoPointsBanner();
        TapThroughDialogue(shot("pet"));
        driver.Until("#PetSelectionWindow", 5);
        if (!shots.empty()) Show(shots + "-choice");
        driver.Tap(fmt::format("#PetCard{}", petCard));
        if (!shots.empty()) Show(shots + "-chosen");
        driver.Tap("#ConfirmButton");
        // The number on a card is also the pet's troop id, so the same value finds the card, the
        // name in the catalogue and the pet on the base.
        const std::string name = Items::GetTroop(petCard)->name;
        const auto lines = TapThroughDialogue(shot("named"), [&](const std::string& line) {
            // Only lines that name the pet require it in sight, and they are checked while they
            // are on screen.
            if (line.find(name) != std::string::npos) ExpectInSight(PetOnTheBase(petCard), line);
        });
        EXPECT_THAT(lines.front(), HasSubstr(name)) << "the guide names the pet";
        // The guide's texts carry "%@" where a name goes in; one left over would mean that a line
        // was shown without its name.
        for (const auto& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr("%@")));
    }

    /// From the opening of the fourth step to the guide's leaving: a pet, and a look at the goals.
    void PlayStepFour(const std::string& shots = "", int petCard = 12) {
        ChoosePet(petCard, shots);
        LookAtTheGoals(shots);
    }

    static Rect CanvasRectOf(const std::string& path) {
        // These rectangles are in canvas units with y counting upwards. They can be compared with
        // each other, but not with the pixel rectangles of ScreenRectOf.
        return Object::Root().Require(path).GetOrAdd<Element>()->CanvasRect();
    }

    /// The arrow that points at the shop, when it does, leaves the buttons around the shop whole.
    void ExpectTheShopsArrowCoversNoButton() {
        if (!driver.Shows("#Shop/Arrow")) return;
        const Rect arrow = CanvasRectOf("Shop/Arrow");
        for (const auto* other : {"AttackLog", "Mailbox", "Settings", "HelpTopics", "TimeBoost", "Read"})
            if (driver.Shows(fmt::format("#{}", other))) EXPECT_FALSE(arrow.Overlaps(CanvasRectOf(other))) << other;
    }

    /// The arrow that points at a card stands whole inside the panel that holds the card, above the card's name, as
    /// far as it bobs.
    void ExpectTheArrowWholeAbove(const std::string& card, const std::string& panel) {
        ASSERT_TRUE(driver.Shows(fmt::format("#{}/Arrow", card)));
        const Rect arrow = CanvasRectOf(card + "/Arrow");
        const Rect room = CanvasRectOf(panel);
        const float bob = float(Object::Root().Require(card + "/Arrow").GetOrAdd<Element>()->GetNumber("bob"));
        // The bob is given in the arrow's own units, so it is scaled like the arrow itself. An
        // arrow of width 60 drawn 30 wide has a scale of 0.5, and a bob of 20 then adds 10 to the
        // highest point it reaches.
        const float scale =
            arrow.width / float(Object::Root().Require(card + "/Arrow").GetOrAdd<Element>()->GetNumber("width"));
        EXPECT_GE(arrow.x, room.x) << card;
        EXPECT_LE(arrow.Right(), room.Right()) << card;
        EXPECT_GE(arrow.y, room.y) << card;
        EXPECT_LE(arrow.Top() + bob * scale, room.Top()) << "the arrow over " << card << " is cut";
        EXPECT_FALSE(arrow.Overlaps(CanvasRectOf(card + "/Name"))) << "the arrow covers the name of " << card;
    }

    /// Each goal on the base shows its whole name above its count, also a name of two lines.
    void ExpectEveryGoalReadsWhole() {
        const auto strip = UIManager::Find("GameOverlayWindow");
        ASSERT_TRUE(strip);
        const auto cards = strip->GetObject().Require("AchievementContainer").Children();
        ASSERT_FALSE(cards.empty());
        for (const auto& card : cards) {
            const auto name = card->Require("Name").GetOrAdd<Label>();
            const Rect box = name->CanvasRect();
            // The canvas counts upwards: the lines end this far below the top of their box.
            const float linesEnd = box.Top() - float(name->GetNumber("contentHeight"));
            // The height of the text counts here, not that of its box, since two lines reach
            // further down than one. With the box's top at 200 and 40 of text, the lines end at
            // 160, and the count must not rise above that.
            EXPECT_LE(card->Require("Count").GetOrAdd<Element>()->CanvasRect().Top(), linesEnd) << name->Text();
        }
    }

    /// The banner of the points that the last step earned has gone up again.
    void ExpectNoPointsBanner() {
        driver.Wait(0.6f);
        EXPECT_FALSE(driver.Shows("#Banner")) << driver.TextOf("#AchievementName");
    }

    /// From the guide's words about the pet to the guide's leaving.
    void LookAtTheGoals(const std::string& shots = "") {
        if (!shots.empty()) Show(shots + "-goals-button");
        driver.Tap("#Achievements");
        driver.Until("#AchievementWindow", 5);
        if (!shots.empty()) Show(shots + "-goals");
        // Kept for comparison: a test can look at the same window again after the tutorial and
        // expect the same goals.
        goalsInTheTutorial = GoalsShown();
        driver.Tap("#AchievementWindow/Close");
        driver.UntilGone("#AchievementWindow", 5);
        // The step ends only some time after the window has been closed, when the guide has left;
        // hence the longer wait of 20 seconds.
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() != 4; }, 20))
            throw Driver::Failure("the guide does not leave");
    }

    /// Buys one building of the shop's tab, and places it where the game puts it.
    void BuyAndPlace(const std::string& tab, const std::string& building, const std::string& shot = "") {
        driver.Tap("#Shop");
        driver.Until("#ShopWindow", 5);
        if (!shot.empty()) Show(shot + "-shop");
        // The shop may open on its front page or already on the buildings, so the way in is tapped
        // only when it is shown. The tab must be chosen before the building's card can be.
        if (driver.Shows("#ShopBuildings")) driver.Tap("#ShopBuildings");
        // A tab's arrow leaves the cards below whole.
        if (driver.Shows(fmt::format("#{}/Arrow", tab))) {
            if (!shot.empty()) Show(shot + "-tab");
            const Rect arrow = CanvasRectOf(tab + "/Arrow");
            // The cards are measured before the tab is tapped, while its arrow is still there to
            // cover one.
            for (const auto& card : Object::Root().Require("BuildingsList").Children())
                EXPECT_FALSE(arrow.Overlaps(card->GetOrAdd<Element>()->CanvasRect()))
                    << tab << " over " << card->Name();
        }
        driver.Tap("#" + tab);
        if (!shot.empty()) Show(shot);
        driver.Tap("#" + building);
        if (!shot.empty()) Show(shot + "-placing");
        driver.Until("#Add", 5);
        driver.Tap("#Add");
        driver.Wait(0.5f);
    }

    /// From the opening of the fifth step to its end: the three buildings of an army, each finished by reading.
    void PlayStepFive(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!shots.empty()) Show(shots + "-hud");
        ExpectTheShopsArrowCoversNoButton();
        ExpectEveryGoalReadsWhole();
        // The order matters for the arrow checks below: the Grumbol comes last, so as long as none
        // is placed, the shop still holds something to buy.
        for (const auto& [tab, building, id] : {std::tuple{"ArmyTab", "Hatch", TutorialUtilities::HatchId},
                                                {"ArmyTab", "Figment Pool", TutorialUtilities::FigmentPoolId},
                                                {"DefensesTab", "Grumbol", TutorialUtilities::GrumbolId}}) {
            // A child who comes back to the step finds what was placed before.
            const bool placedNow = !SceneItems::Live().CountItems(id);
            // For a building from an earlier run, buying and its arrow checks are skipped. If it
            // is finished as well, the reading loop does not run either and the method goes
            // straight to the next one.
            if (placedNow) {
                BuyAndPlace(tab, building, shot(building));
                EXPECT_TRUE(driver.Shows("#Read/Arrow")) << "reading builds the " << building;
            }
            // From here on the child reads the bank's own questions, until the building stands.
            for (int read = 0; !TutorialStepFiveAction::IsBuilt(id); ++read) {
                // Three readings are allowed for each building; a fourth would mean that answers
                // no longer add to it.
                if (read == 3)
                    throw Driver::Failure(fmt::format("the {} is not built after {} answers", building, read));
                Pupil(driver).Read(1);
                driver.Wait(1);
                // A streak of answers can earn a chest, which would cover the HUD for the next
                // reading or purchase.
                OpenChests();
            }
            if (placedNow && !SceneItems::Live().CountItems(TutorialUtilities::GrumbolId)) {
                EXPECT_FALSE(driver.Shows("#Read/Arrow")) << building;
                EXPECT_TRUE(driver.Shows("#Shop/Arrow"))
                    << "the shop holds what is still missing after the " << building;
            }
        }
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() != 5; }, 10))
            throw Driver::Failure("the fifth step waits");
    }

    /// The tutorial ends, and the base is loaded again without it.
    void AwaitOrdinaryBase() {
        // The guide's view has to go first. Until then the tutorial's own base is still loaded and
        // could be taken for the ordinary one.
        if (!driver.WaitUntil([] { return !TutorialView::Instance; })) throw Driver::Failure("the tutorial goes on");
        driver.Wait(1);
        AwaitBase();
    }

    /// A new child signs in, of a class whose teacher chose this tutorial.
    void JoinAClassWith(const std::string& tutorial) {
        const std::string code = server->AddClass({.nickname = "Owls"});
        // The class gets its tutorial before the child is added and signs in, so that it is
        // already settled when the server is asked for the child's state.
        server->SetClassTutorial(code, tutorial);
        server->AddPlayer(
            {.username = Username, .password = Password, .base = server::BaseKind::Newcomer, .classCode = code});
        Launch();
        SignIn();
    }

    /// Up to the choice of a first pet.
    void JoinTheExperiment() {
        JoinAClassWith("experimental");
        // The experiment opens with the choice, so no line of the guide is tapped away before it.
        driver.Until("#PetSelectionWindow", 15);
    }

    /// Which ends the experiment's tutorial.
    void ChooseTheFirstPet() {
        driver.Tap("#PetCard12");
        driver.Tap("#ConfirmButton");
        AwaitOrdinaryBase();
    }

    /// The troop ids of the pets that walk on the base.
    static std::vector<int> PetsOnTheBase() {
        // Both registries are searched, and the map is keyed by the unit's instance, so a pet
        // listed in both counts once. The avatar passes the hero test too and is left out by its
        // id. Sorting makes the result independent of the order of the registries.
        std::map<int, int> pets;
        for (const auto* registry : {&SceneItems::Live().troopInstances, &SceneItems::Live().petInstances})
            for (const auto& unit : registry->Values())
                if (unit && Items::IsHero(unit->fullTroopData->id) && unit->fullTroopData->id != Constants::avatarId)
                    pets[unit->instanceId] = unit->fullTroopData->id;
        std::vector<int> ids;
        for (const auto& [unit, id] : pets) ids.push_back(id);
        std::ranges::sort(ids);
        return ids;
    }

    /// Where a piece of the world's art is drawn, in pixels from the lower left of the window.
    static Rect ScreenRectOf(const WorldRenderer& art) {
        const Ref<Camera> camera = Camera::Main();
        const ArtBounds plane = art.Placement(art.GetObject().WorldPosition())(art.Extent());
        const Vector2 eye = Camera::Project(camera->GetObject().WorldPosition());
        const float pixels = camera->PixelsPerUnit();
        // The plane's y runs down.
        return {(plane.left - eye.x) * pixels + Screen::Size().x / 2,
                (-plane.bottom - eye.y) * pixels + Screen::Size().y / 2, plane.Width() * pixels,
                plane.Height() * pixels};
    }

    /// The arrow over an item stands whole in the window, and nothing of the HUD or a notice lies over it.
    void ExpectTheArrowClearOfTheHud(const Ref<BaseItemScript>& item) {
        ASSERT_TRUE(item);
        const auto arrows = item->GetObject().GetAllInChildren<GuidanceArrow>();
        // Exactly one arrow is asked for, which catches a missing one as well as a second one left
        // over from an earlier highlight.
        ASSERT_EQ(arrows.size(), 1u) << "no arrow over the " << item->fullItemData->name;
        for (const auto& art : arrows.front()->GetObject().GetAllInChildren<SpriteRenderer>()) {
            const Rect box = ScreenRectOf(*art);
            EXPECT_TRUE(Rect({0, 0, Screen::Size().x, Screen::Size().y}).Contains(box.Center()))
                << item->fullItemData->name;
            // Nine points are sampled, at a tenth, the half and nine tenths in each direction,
            // because something may cover a corner of the arrow and leave its middle free.
            for (const float across : {0.1f, 0.5f, 0.9f})
                for (const float up : {0.1f, 0.5f, 0.9f})
                    EXPECT_FALSE(Screen::IsOverUi({box.x + box.width * across, box.y + box.height * up}))
                        << "the arrow over the " << item->fullItemData->name << " is covered at " << across << ", "
                        << up;
        }
    }

    // Gives an empty reference when no such pet is there, which ExpectInSight reports together
    // with the guide's line.
    static Ref<BaseItemScript> PetOnTheBase(int id) {
        for (const auto* registry : {&SceneItems::Live().troopInstances, &SceneItems::Live().petInstances})
            for (const auto& unit : registry->Values())
                if (unit && unit->fullTroopData && unit->fullTroopData->id == id) return unit;
        return {};
    }

    // Lists the steps in the order in which they were sent, for every child who played in this
    // process. A test with several children has to cut off the earlier ones, and one that comes
    // back after being killed sees only what was sent since.
    std::vector<int> StepsSent() {
        std::vector<int> steps;
        for (const auto& request : network.Requests("POST /player/tutorialstep"))
            steps.push_back(ParseJson(request.body).at("step").get<int>());
        return steps;
    }

    // The training guidance is recognised by its demand for ten figments, which is what
    // GrowTenFigments then queues.
    bool GuidanceCounts() { return Session::Read<GuidanceState>().requiredAmountOfTroops == 10; }

    static bool Unlocked(const char* hudButton) {
        // A button can be on show and still be locked; what counts here is whether it takes a tap.
        return Object::Root().Require(fmt::format("GameOverlayWindow/{}", hudButton)).Get<Button>()->IsInteractable();
    }

    /// The count of the goals window, and which of the two goals of collecting it shows as done.
    std::string GoalsShown() {
        // The result reads like "5/39, First Harvest, Drop by Drop": the window's count first,
        // then the finished ones among the two goals, in this fixed order, so that a test can
        // match its end.
        std::string shown = driver.TextOf("#AllTab/Count");
        for (const char* goal : {"First Harvest", "Drop by Drop"})
            if (driver.Shows(fmt::format("#{}/StaticCheckMark", goal))) shown += fmt::format(", {}", goal);
        return shown;
    }

    std::string goalsInTheTutorial;
    Pupil pupil{driver};

    /// From the Hatch's highlight to the tenth figment in its queue.
    void GrowTenFigments(const std::string& shots = "") {
        if (!driver.WaitUntil([this] { return GuidanceCounts(); })) throw Driver::Failure("no training guidance");
        // The camera's way to the Hatch.
        driver.Wait(2.2f);
        if (!shots.empty()) Show(shots + "-hatch");
        // The camera must have come to rest, since Collect works out once where to tap and a
        // moving view would carry the Hatch away from that point.
        Collect(TutorialUtilities::HatchId);
        driver.Until("#ItemOptionsWindow", 2);
        driver.Tap("#Train");
        driver.Until("#TrainTroopsWindow", 3);
        if (!shots.empty()) Show(shots + "-grow");
        ExpectTheArrowWholeAbove("CardKo", "TrainingShelf");
        for (int figment = 0; figment < 10; ++figment) driver.Tap("#CardKo");
        // Nothing closes the window here: it is expected to go by itself once the tenth figment is
        // queued.
        driver.UntilGone("#TrainTroopsWindow", 5);
    }

    /// The step up to the question's guidance, by taps.
    void PlayUpToTheQuestion(const std::string& shots = "") {
        ListenToTheGuide(shots);
        GrowTenFigments(shots);
    }

    /// The guide's talks of the sixth step, with a collection between them when the child is short, up to the
    /// training guidance.
    void ListenToTheGuide(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        // Where the guide sends the child to the Hatch, it is in sight.
        const auto hatchInSight = [this](const std::string& line) {
            // Passed to both talks, because either may be the one that sends the child to the
            // Hatch. A notice is looked for at each line, and the Hatch only at the lines that
            // name it.
            EXPECT_FALSE(driver.Shows("#Toast")) << "a notice lies over the base at: " << line;
            if (line.find("Tap the Hatch") != std::string::npos)
                ExpectInSight(SceneItems::Live().FindOneItemById(TutorialUtilities::HatchId), line);
        };
        TapThroughDialogue(shot("guide"), hatchInSight);
        const auto well = SceneItems::Live().FindOneItemById(TutorialUtilities::RidiravurevWellId);
        const auto wellPointedAt = [&well] { return well && well->highlighted; };
        // The camera goes to the Hatch before the third talk.
        (void)driver.WaitUntil([&] { return Speaking() || GuidanceCounts() || wellPointedAt(); }, 5);
        // Three things can follow the first talk: the guide speaks on, the training guidance is
        // already there, or the well is marked because the child is short. The wait above ends
        // with any of them, and only the last needs a collection.
        if (wellPointedAt() && !Speaking()) {
            // The camera's way to the well.
            driver.Wait(1.6f);
            if (!shots.empty()) Show(shot("well"));
            ExpectTheArrowClearOfTheHud(well);
            // The season's notice of a tier that the answers of the fifth step reached lies over the well for a while.
            if (!driver.WaitUntil([this] { return !driver.Shows("Claim your bonus reward!"); }, 10))
                throw Driver::Failure("the notice stays");
            // Tapping while the season's notice lies over the well would hit the notice, so it has
            // to be gone first.
            Collect(TutorialUtilities::RidiravurevWellId);
            // A notice that comes over the well as it is tapped takes the tap, and the child taps the well again.
            for (int tries = 1; tries < 4 && !driver.WaitUntil([this] { return Speaking(); }, 5); ++tries) {
                // Up to three further tries are made, each after five seconds without a word from
                // the guide. Closing the menus removes whatever took the tap before.
                UIManager::CloseAllMenus();
                Collect(TutorialUtilities::RidiravurevWellId);
            }
        }
        // With the guidance already counting there is no talk left, and tapping through one would
        // fail for want of speech.
        if (!GuidanceCounts()) TapThroughDialogue(shot("hatch"), hatchInSight);
    }

    /// The first battle tells the child to place the figments, and marks places where they may go, in sight and clear
    /// of the cards; the figments' card is chosen then.
    void ExpectToBeShownWhereFigmentsGo(const std::string& shot) {
        driver.Tap("#CardKo");
        driver.Wait(0.3f);
        if (!shot.empty()) Show(shot);
        EXPECT_TRUE(driver.Shows("Place Figments!"));
        std::vector<Ref<Object>> marks;
        // The marks are found by name among the scene's particles, where other effects may play at
        // the same time.
        for (const auto& effect : SceneManager::instance->ParticlesContainer->Children())
            if (effect->Name() == "effects/tap") marks.push_back(effect);
        EXPECT_EQ(marks.size(), 3u) << "each of the three places is marked";
        for (const auto& mark : marks) {
            const Vector3 at = mark->position;
            // A mark that looks right but lies where the battle refuses figments would mislead the
            // child, so the rule of the fight itself is asked.
            EXPECT_TRUE(AttackManager::instance->Fight()->CanDeployAt(at)) << at.x << ", " << at.z;
            const Vector2 screen = Camera::Main()->WorldToScreen(at);
            EXPECT_TRUE(Rect({0, 0, Screen::Size().x, Screen::Size().y}).Contains(screen)) << at.x << ", " << at.z;
            EXPECT_FALSE(Screen::IsOverUi(screen)) << at.x << ", " << at.z;
            for (const char* panel : {"BattleClock", "EnemyInfo", "DamagePanel", "ArmyButtonList"}) {
                const Rect area = CanvasRectOf(panel);
                const float scale = Screen::CanvasScale();
                // The panels are tested by their whole rectangle, not just at the point as above.
                // Canvas units are scaled to pixels without turning y over, since both sides count
                // upwards.
                EXPECT_FALSE(
                    Rect({area.x * scale, area.y * scale, area.width * scale, area.height * scale}).Contains(screen))
                    << panel << " covers the mark at " << at.x << ", " << at.z;
            }
            EXPECT_TRUE(Collider::At(screen, BaseItemScript::ColliderLayer).empty())
                << "a building hides the mark at " << at.x << ", " << at.z;
            // The arrow over the mark, as high as it bobs, stands clear of the panels and inside the window too.
            const Ref<Object> pointer = mark->Find("Pointer");
            ASSERT_TRUE(pointer) << "no arrow over the mark at " << at.x << ", " << at.z;
            const Ref<SpriteRenderer> arrow = pointer->Get<SpriteRenderer>();
            ASSERT_TRUE(arrow);
            const ArtBounds plane = arrow->Placement(mark->WorldPosition())(arrow->Extent());
            const Vector2 origin = Camera::Main()->WorldToScreen({});
            const float pixels = Camera::Main()->PixelsPerUnit();
            // The arrow's plane is laid out from the screen position of the world's origin, and
            // its y runs down, so bottom is subtracted: with the origin at 500, bottom at -1 and
            // 50 pixels a unit, the lower edge is at 550. The 0.4 added to the height is the room
            // the arrow needs to bob.
            const Rect drawn{origin.x + plane.left * pixels, origin.y - plane.bottom * pixels, plane.Width() * pixels,
                             (plane.Height() + 0.4f) * pixels};
            EXPECT_GE(drawn.x, 0) << at.x << ", " << at.z;
            EXPECT_LE(drawn.Right(), Screen::Size().x) << at.x << ", " << at.z;
            EXPECT_GE(drawn.y, 0) << at.x << ", " << at.z;
            EXPECT_LE(drawn.Top(), Screen::Size().y) << at.x << ", " << at.z;
            for (const char* panel : {"BattleClock", "EnemyInfo", "DamagePanel", "ArmyButtonList"}) {
                const Rect area = CanvasRectOf(panel);
                const float scale = Screen::CanvasScale();
                EXPECT_FALSE(
                    Rect({area.x * scale, area.y * scale, area.width * scale, area.height * scale}).Overlaps(drawn))
                    << "the arrow over the mark at " << at.x << ", " << at.z << " stands against " << panel;
            }
        }
    }

    /// The question, the challenge window and a battle with every figment that has hatched.
    void AnswerAndChallenge(const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!shots.empty()) Show(shot("read"));
        pupil.Read();
        // The arrow comes only some time after the right answer, which hatches the figments; a
        // chest earned by that answer can lie over the button and is opened before the tap.
        driver.Until("#Challenge/Arrow", 20);
        OpenChests();
        if (!shots.empty()) Show(shot("challenge-button"));
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow", 5);
        if (!shots.empty()) Show(shot("challenge-window"));
        driver.Tap("#AttackButton");
        AwaitBattle();
        if (!shots.empty()) Show(shot("battle"));
        ExpectToBeShownWhereFigmentsGo(shot("place"));
        Deploy("#CardKo", 10);
        {
            // The first building down shows on the stars panel and the loot left while the fight goes on.
            const AttackRecord& record = AttackManager::instance->Record();
            // The record is a reference to the running battle and changes while the test waits.
            // The labels are read straight after the first damage, so that they are compared with
            // the same state of the fight.
            ASSERT_TRUE(driver.WaitUntil([&record] { return record.percentDamage > 0; }, 100)) << "nothing fell";
            EXPECT_EQ(driver.TextOf("#OverallPercentage"), std::to_string(record.percentDamage) + "%");
            // The label shows what is still to be won: of 300 available with 45 gained, 255.
            EXPECT_EQ(driver.TextOf("#EnemyInfo/Gold"), FormatN0(record.goldAvailable - record.goldGained));
            if (!shots.empty()) Show(shot("fight"));
        }
        driver.Until("#ResultWindow", 200);
        EXPECT_THAT(driver.TextOf("#ResultText"), HasSubstr("Victory")) << "the figments of one answer win";
        if (!shots.empty()) Show(shot("result"));
        driver.Tap("#HomeButton");
    }

    /// From the chest of a won battle to the end, equipping the guide's head or only closing the inventory.
    void PlayStepSeven(bool won, bool equip, const std::string& shots = "") {
        const auto shot = [&](const std::string& name) { return shots.empty() ? "" : shots + "-" + name; };
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 7; })) throw Driver::Failure("no step seven");
        driver.UntilGone("#SceneEnteringWindow", 20);
        // Only a battle won in the same run brings its chest to the start of this step. After a
        // restart the caller passes false, or the wait for the chest would fail.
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
        // With the inventory as the one way on, the child cannot wander off in the middle of the
        // step.
        for (const char* away : {"Shop", "Settings", "Challenge", "Read"}) EXPECT_FALSE(Unlocked(away)) << away;
        driver.Tap("#Rewards");
        driver.Until("#RewardsMenuWindow", 5);
        driver.Wait(0.5f);
        if (!shots.empty()) Show(shot("inventory"));
        // A child who already wears the head, from a run before, has nothing to put on.
        if (equip && driver.IsEnabled("#Equip")) {
            EXPECT_TRUE(driver.Shows("#EquipArrow"));
            driver.Tap("#Equip");
        } else {
            driver.Tap("#RewardsMenuWindow/Close");
        }
        driver.UntilGone("#RewardsMenuWindow", 5);
        TapThroughDialogue(shot("farewell"));
    }

    /// From the opening of the sixth step to the end of the tutorial, with a battle won and its prize put on.
    void PlayStepsSixAndSeven(const std::string& shots = "") {
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 6; })) throw Driver::Failure("no step six");
        PlayUpToTheQuestion(shots.empty() ? "" : shots + "-six");
        AnswerAndChallenge(shots.empty() ? "" : shots + "-six");
        PlayStepSeven(true, true, shots.empty() ? "" : shots + "-seven");
    }
};

} // namespace

TEST_F(Tutorial, ANewcomerPlaysEveryBuiltStepByTaps) {
    EnterAsNewcomer();
    TapThroughDialogue();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; }));
    PlayStepTwo("tutorial-two");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; }));
    PlayStepThree("tutorial-three");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 4; }));
    PlayStepFour("tutorial-four");
    // The collections that the guide asked for count for the goals of collecting, and the window counts the same
    // goals as after the tutorial.
    const std::string total = "/39";
    EXPECT_THAT(goalsInTheTutorial,
                testing::AllOf(testing::HasSubstr(total), testing::EndsWith("First Harvest, Drop by Drop")));
    PlayStepFive("tutorial-five");
    PlayStepsSixAndSeven("tutorial");
    AwaitOrdinaryBase();
    Show("tutorial-end");
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 1) << "the welcome letter";
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "1");
    UIManager::CloseAllMenus();
    driver.Tap("#Achievements");
    driver.Until("#AchievementWindow", 5);
    EXPECT_THAT(GoalsShown(),
                testing::AllOf(testing::HasSubstr(total), testing::EndsWith("First Harvest, Drop by Drop")));
    driver.Tap("#AchievementWindow/Close");
    // Each finished step sends the number of the next one, so the list starts at 2, and -1 stands
    // for the end of the tutorial.
    EXPECT_THAT(StepsSent(), testing::ElementsAre(2, 3, 4, 5, 6, 7, -1));
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 1)
        << "the base is the one the tutorial built";
    // The season's tier that the answers of the tutorial reached is told now, and its notice and the points banner
    // take turns or stand apart.
    for (int look = 0; look < 80 && !driver.Shows("Season Tier 1 Achieved!"); ++look) {
        // The layout is compared only while both are on show. The loop looks every quarter of a
        // second for at most 20 seconds, or until the tier is told.
        if (driver.Shows("#Toast") && driver.Shows("#Banner"))
            EXPECT_FALSE(CanvasRectOf("Toast").Overlaps(CanvasRectOf("Banner"))) << driver.TextOf("#AchievementName");
        driver.Wait(0.25f);
    }
    EXPECT_TRUE(driver.Shows("Season Tier 1 Achieved!"));
    Show("tutorial-end-tier");
}

TEST_F(Tutorial, ANewChildRegistersPlaysTheWholeTutorialByTapsAndKeepsTheBaseItBuilt) {
    const auto notes = folder / "tutorial-run.json";
    // The test is played in two runs: the first plays the tutorial and writes down what it built,
    // the second starts a fresh game and compares. The notes carry the name as well, because
    // registration gives it and the second run could not know it.
    if (InFirstRun()) {
        Launch();
        RegisterAtHome();
        ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); })) << "a new child meets the guide";
        EXPECT_EQ(TutorialView::CurrentStep(), 1);
        EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 0)
            << "the default base, with no Taleweaver";
        TapThroughDialogue();
        ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; }));
        PlayStepTwo();
        ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; }));
        PlayStepThree();
        ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 4; }));
        PlayStepFour();
        PlayStepFive();
        PlayStepsSixAndSeven();
        AwaitOrdinaryBase();
        EXPECT_THAT(StepsSent(), testing::ElementsAre(2, 3, 4, 5, 6, 7, -1));
        for (const int id : {TutorialUtilities::TaleweaverId, TutorialUtilities::HatchId, TutorialUtilities::GrumbolId,
                             TutorialUtilities::FigmentPoolId})
            EXPECT_EQ(SceneItems::Live().CountItems(id), 1) << id << " is on the base that the tutorial built";
        const Json built = Summary().at("buildings");
        driver.Quit();
        // The server keeps that base; the decorations at the grid's edge are placed anew at each load.
        Json onTheGrid = Json::array();
        for (const Json& building : built)
            if (!std::regex_search(building.get<std::string>(), std::regex(" at \\d+,4[4-9] ")))
                onTheGrid.push_back(building);
        EXPECT_EQ(StoredHoldings().at("buildings"), onTheGrid);
        WriteFileAtomically(notes, ToText({{"player", player}, {"buildings", built}}));
        return;
    }
    const Json first = ParseJson(ReadFile(notes).value());
    player = first.at("player");
    Launch();
    SignIn(player, Password);
    EXPECT_FALSE(TutorialView::Instance) << "the tutorial is over";
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    EXPECT_EQ(Summary().at("buildings"), first.at("buildings"));
}

TEST_F(Tutorial, TheTaleweaverGoesWhereTheChildLeavesItWhileTheViewStillGlides) {
    EnterAsNewcomer();
    PlayUpToStepThree();
    TapThroughDialogue();
    Collect(TutorialUtilities::ZodevTreeId);
    Collect(TutorialUtilities::RidiravurevWellId);
    TapThroughDialogue();
    for (const char* button : {"#Shop", "#ShopBuildings", "#Taleweaver"}) driver.Tap(button);
    const Ref<BaseItemScript> preview = SceneItems::Live().previewedItem;
    ASSERT_TRUE(preview);
    // The view glides in on the middle of the base while the guide speaks; the child does not wait for it.
    const Vector3 from = preview->GetPosition(), to = from + Vector3{-3, 0, 2};
    // The drag starts while the camera is still moving towards the middle of the base. The two
    // seconds after it let that movement finish, so a view or a preview pulled back by it would
    // show in the position.
    driver.DragCell(int(from.x), int(from.z), int(to.x), int(to.z));
    driver.Wait(2);
    EXPECT_EQ(preview->GetPosition(), to) << "where the finger left it";
    ExpectInSight(preview, "after the drag");
    Show("tutorial-taleweaver-dragged");
    TapThroughDialogue();
    driver.Tap("#Add");
    const auto hut = SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId);
    ASSERT_TRUE(hut);
    // The position is checked again on the placed building, since the preview and what stands
    // after the confirmation need not agree.
    EXPECT_EQ(hut->GetPosition(), to);
}

TEST_F(Tutorial, ANewcomerWithoutAGradeChoosesOneBeforeTheGuideGoesOn) {
    AddPlayer(server::BaseKind::Newcomer);
    {
        server::Database database(folder / "server" / server::Database::FileName);
        // The grade is taken away in the database before the game starts, so the child signs in
        // without one. It belongs to the learner, not to the player, hence the look-up through the
        // players table.
        database.Run("UPDATE learners SET grade = '-1' WHERE id = (SELECT learner FROM players WHERE username = ?)",
                     Username);
    }
    Launch();
    SignIn();
    driver.Until("Which Grade Are You In?", 20);
    EXPECT_FALSE(driver.Shows("#SelectGradeWindow/Close")) << "the chooser cannot be put away without a grade";
    Show("tutorial-grade");
    driver.Tap("#Grade4");
    driver.Tap("#SubmitGrade");
    driver.UntilGone("Which Grade Are You In?", 10);
    EXPECT_FALSE(TapThroughDialogue().empty()) << "the guide goes on";
    EXPECT_EQ(Player::GetGrade(), "4");
}

TEST_F(Tutorial, ANewcomerIsGreetedByNameAndTheServerHearsOfTheNextStep) {
    EnterAsNewcomer();
    ASSERT_TRUE(TutorialView::Instance);
    EXPECT_EQ(TutorialView::CurrentStep(), 1);
    EXPECT_FALSE(TutorialView::FinishedPartOne());

    const auto lines = TapThroughDialogue("tutorial-welcome");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), HasSubstr(Username));
    for (const auto& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr("%@")));
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 2);
}

TEST_F(Tutorial, AChildKilledDuringTheGreetingIsGreetedAgainAndCanGoOn) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        if (!driver.WaitUntil([this] { return Speaking(); })) throw Driver::Failure("the guide says nothing");
        driver.Tap("#Advance");
        // A killed process could not report its failures. A run that has already failed therefore
        // ends normally, and only a clean one is killed; the other tests of this kind do the same.
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    ComeBackToTheTutorialAt(1);
    EXPECT_THAT(TapThroughDialogue().front(), HasSubstr(Username)) << "the greeting starts again from its beginning";
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 2);
}

TEST_F(Tutorial, AChildKilledWhileCollectingStartsTheSecondStepAgainWithEmptyMines) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        TapThroughDialogue();
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; })) throw Driver::Failure("no step two");
        // The first talk of the second step must be over before the tree can be tapped. The well
        // is left alone, so the kill falls between the two collections.
        TapThroughDialogue();
        Collect(TutorialUtilities::ZodevTreeId);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    ComeBackToTheTutorialAt(2);
    driver.Wait(0.5f);
    for (const int mine : {TutorialUtilities::ZodevTreeId, TutorialUtilities::RidiravurevWellId})
        EXPECT_EQ(SceneItems::Live().FindOneItemById(mine)->resourcesToCollect, 0) << mine;
    PlayStepTwo();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; }));
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 3);
}

TEST_F(Tutorial, AChildKilledAfterPlacingTheTaleweaverPlacesItAgain) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        PlayUpToStepThree();
        PlaceTheTaleweaver();
        // Gives the placed building time to reach the server. Killed sooner, the game might come
        // back without it merely because it had not been saved, and the removal would go untested.
        driver.Wait(3);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    ComeBackToTheTutorialAt(3);
    driver.Wait(0.5f);
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 0) << "the Taleweaver is placed again";
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 500);
    EXPECT_EQ(Session::Read<SceneState>().goldStorageCapacity, 2500);
    PlayStepThree();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 4; }));
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 1);
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], 4);
}

TEST_F(Tutorial, AChildKilledAfterChoosingAPetChoosesAgainAndKeepsOnlyTheNewOne) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        PlayUpToStepFour();
        ChoosePet(12);
        // The kill waits until the pet is in the stored base, since only a saved pet has to be
        // taken back on return. A test that killed earlier would find nothing to undo.
        if (!driver.WaitUntil([this] { return StoredBase().at("petProgress").size() == 1; }))
            throw Driver::Failure("the pet is not saved");
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    ComeBackToTheTutorialAt(4);
    ASSERT_TRUE(driver.WaitUntil([this] { return StoredBase().at("petProgress").empty(); }))
        << "the pet of the first try is taken back";
    EXPECT_THAT(PetsOnTheBase(), testing::IsEmpty());
    // Another pet is chosen the second time, so the expected 11 cannot be a remnant of the first
    // choice, 12.
    PlayStepFour("", 11);
    EXPECT_THAT(PetsOnTheBase(), testing::ElementsAre(11));
    const Json pets = StoredBase().at("petProgress");
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].at("id"), 11);
    EXPECT_EQ(AskServer("GET", "hero/player").at("selectedHero2"), 10011) << "the new pet goes into battle";
    PlayStepFive();
    PlayStepsSixAndSeven();
    AwaitOrdinaryBase();
    // The pets are counted once more after the end, because the base is loaded anew then and an
    // old pet could return from the server's copy.
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u);
    driver.Wait(1);
    EXPECT_THAT(PetsOnTheBase(), testing::ElementsAre(11)) << "the pet of the first try does not come back";
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
}

TEST_F(Tutorial, APetThatCannotBeSavedAtOnceIsTalkedAboutAndSavedLater) {
    EnterAsNewcomer();
    PlayUpToStepFour();
    network.On("PUT /scene/*", {.status = 500});
    ChoosePet(13);
    // Saving fails during the whole talk about the pet and works again from here. The child makes
    // no further choice, so the pet can reach the server only if the game saves it again by
    // itself.
    network.ClearRules();
    LookAtTheGoals();
    ASSERT_TRUE(driver.WaitUntil([this] { return StoredBase().at("petProgress").size() == 1; }, 10));
    EXPECT_EQ(StoredBase().at("petProgress")[0].at("id"), 13);
}

TEST_F(Tutorial, AChildKilledWhileBuildingTheArmyKeepsWhatStandsAndBuildsTheRest) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        PlayUpToStepFour();
        PlayStepFour();
        BuyAndPlace("ArmyTab", "Hatch");
        Pupil(driver).Read(1);
        if (!driver.WaitUntil([] { return TutorialStepFiveAction::IsBuilt(TutorialUtilities::HatchId); }))
            throw Driver::Failure("no Hatch");
        // Being built on the screen is not enough: the test wants to find the Hatch again after
        // the kill, so it checks that the server has it with no build points remaining.
        const Json saved = SavedBase();
        if (!std::ranges::any_of(saved.at("buildings"), [](const Json& item) {
                return item.at("itemId") == TutorialUtilities::HatchId && item.at("buildPointsRemaining") == 0;
            }))
            throw Driver::Failure("the Hatch is not saved");
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    ComeBackToTheTutorialAt(5);
    driver.Wait(1);
    EXPECT_TRUE(TutorialStepFiveAction::IsBuilt(TutorialUtilities::HatchId));
    EXPECT_TRUE(TutorialStepFiveAction::IsAchievementCompleted(TutorialUtilities::HatchId));
    EXPECT_TRUE(driver.Shows("#Shop"));
    EXPECT_FALSE(driver.Shows("#Read/Arrow")) << "nothing is going up";
    // The Hatch is skipped in here, as it is on the base and finished; the Figment Pool and the
    // Grumbol are bought and read up as usual.
    PlayStepFive();
    PlayStepsSixAndSeven();
    AwaitOrdinaryBase();
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::HatchId), 1) << "the Hatch is not bought twice";
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::FigmentPoolId), 1);
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::GrumbolId), 1);
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
}

TEST_F(Tutorial, AChildWhoSignsOutWhileTheHatchGoesUpIsShownToReadOnComingBack) {
    EnterAsNewcomer();
    PlayUpToStepFour();
    PlayStepFour();
    BuyAndPlace("ArmyTab", "Hatch");
    ASSERT_TRUE(driver.Shows("#Read/Arrow"));
    driver.UntilGone("#SceneEnteringWindow", 20);
    UIManager::CloseAllMenus();
    driver.Tap("#Settings");
    driver.Until("#SettingsWindow");
    driver.Tap("#LogoutButton");
    driver.Tap("#ConfirmLogoutButton");
    driver.Until("#SignIn");

    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    ASSERT_EQ(TutorialView::CurrentStep(), 5);
    driver.Wait(1);
    // Makes sure of the case under test: the Hatch must be placed but unfinished, or an arrow at
    // the reading button would mean nothing.
    ASSERT_FALSE(TutorialStepFiveAction::IsBuilt(TutorialUtilities::HatchId));
    Show("tutorial-back-while-building");
    EXPECT_TRUE(driver.Shows("#Read/Arrow")) << "reading still builds the Hatch";
    EXPECT_FALSE(driver.Shows("#Shop/Arrow"));
    PlayStepFive();
}

TEST_F(Tutorial, AChildWhoseSessionEndsLeavesNothingOfTheTutorialToTheNextNewcomer) {
    constexpr auto Expired = "Your session has expired. Please log in again.";
    constexpr auto Second = "QuietHeron7";
    constexpr auto Third = "TallPine3";
    for (const char* name : {Username, Second, Third})
        server->AddPlayer({.username = name, .password = Password, .base = server::BaseKind::Newcomer});
    Launch();
    const auto endSession = [&] {
        // The game's wall clock is moved on by 31 days, which outlasts the session without any
        // real waiting. The child is then thrown out to the sign-in view, and the guide must be
        // gone with them.
        Time::SetVirtualWall(Time::Wall() + std::chrono::days(31));
        driver.Until(Expired, 120);
        driver.Tap("OK");
        driver.Until("#SignIn", 10);
        driver.Wait(0.5f);
        EXPECT_FALSE(TutorialView::Instance);
    };

    // The first leaves while the Taleweaver is being built, the second once the pet is chosen.
    SignIn(Username);
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    PlayUpToStepThree();
    PlaceTheTaleweaver();
    TapThroughDialogue();
    endSession();

    // `player` has to follow the child who signs in, since the questions to the server about the
    // stored base go by it. It is set back to the second child at the end for the same reason.
    player = Second;
    SignIn(Second);
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    PlayUpToStepFour();
    ChoosePet(13);
    endSession();

    player = Third;
    const std::size_t earlier = StepsSent().size();
    SignIn(Third);
    ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
    PlayUpToStepFour();
    const std::vector<int> sent = StepsSent();
    // The first two children's steps are cut off, leaving the third one's. A listener left over
    // from an earlier child would send a step twice and show up here as a repeated number.
    EXPECT_THAT(std::vector(sent.begin() + long(earlier), sent.end()), testing::ElementsAre(2, 3, 4))
        << "each step ends once";
    PlayStepFour("", 12);
    const Json pets = StoredBase().at("petProgress");
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].at("id"), 12);
    EXPECT_THAT(PetsOnTheBase(), testing::ElementsAre(12));
    player = Second;
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u) << "the second child's pet is theirs alone";
}

TEST_F(Tutorial, EachChildOfARunHasTheSeasonButtonOnceTheFirstPartEnds) {
    Launch();
    // The first child's season picture comes late, as it may from a server that has only just started.
    for (const bool first : {true, false}) {
        RegisterAtHome();
        ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
        PlayUpToStepFour();
        // The picture is held back while the first child finishes the fourth step and for eight
        // seconds more, then released. The second child gets it without delay; both must end up
        // with the button.
        if (first) network.On("GET /images/seasonicons/*", ScriptedPeer::Reply::Late());
        PlayStepFour();
        driver.Wait(8);
        network.ClearRules();
        network.Release();
        driver.Wait(2);
        EXPECT_TRUE(driver.Shows("#Season")) << player;
        EXPECT_EQ(driver.TextOf("#Season/QuestionsAmount"), "0/3") << player;
        SignOut();
        driver.Wait(0.5f);
    }
}

TEST_F(Tutorial, TheExperimentalTutorialGivesAHutAndAPetAndEndsOnceThePetIsSaved) {
    JoinTheExperiment();
    EXPECT_TRUE(TutorialView::FinishedPartOne());
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 1);
    Show("tutorial-experimental-pet");
    ChooseTheFirstPet();
    // The guide's steps are not played in this tutorial, so a single message tells the server that
    // it is over.
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
    const Json base = StoredBase();
    ASSERT_EQ(base.at("petProgress").size(), 1u);
    EXPECT_EQ(base.at("petProgress")[0].at("id"), 12);
    EXPECT_EQ(base.at("resources").at("gold"), 500) << "the base held 1000";
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 1);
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
            ChooseTheFirstPet();
        }
        // The building is tapped twice: a child of the experiment meets the introduction the first
        // time and not the second. The third child, outside it, meets none at all.
        for (const bool first : {true, false}) {
            UIManager::CloseAllMenus();
            const Vector3 hut =
                SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId)->GetCenterPosition();
            driver.TapAt(ScreenOfCell(hut.x, hut.z));
            driver.Wait(0.5f);
            ASSERT_EQ(SceneItems::Live().selectedItem,
                      SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId));
            EXPECT_EQ(driver.Shows("#IntroductoryDialogWindow"), first && inExperiment) << name;
            if (driver.Shows("#IntroductoryDialogWindow")) {
                EXPECT_THAT(driver.TextOf("#Content"), HasSubstr("Taleweaver"));
                Show("tutorial-introduction-" + name);
                driver.Tap("Got it!");
                EXPECT_TRUE(driver.Shows("#ItemOptionsWindow")) << "the building's options come back";
            }
            // Without this the second round would tap a building that is already selected, which
            // is not the same as choosing it anew.
            SceneItems::Live().DeselectSelected();
            driver.Wait(0.5f);
        }
        SignOut();
    }
}

TEST_F(Tutorial, AfterTheShopsIntroductionTheBaseStillTakesTapsDragsAndTheWheel) {
    JoinTheExperiment();
    ChooseTheFirstPet();
    driver.Wait(1);

    driver.Tap("#Shop");
    driver.Until("#ShopBuildings");
    driver.Wait(0.5f);
    driver.Tap("#ShopBuildings");
    driver.Until("Something new!");
    Show("tutorial-introduction-shop");
    driver.Tap("Got it!");
    driver.UntilGone("Something new!");
    driver.Tap("#Close");
    driver.UntilGone("#ShopWindow");
    driver.Wait(0.5f);
    EXPECT_FALSE(UIManager::MenuOpen());

    const auto hut = SceneItems::Live().FindOneItemById(TutorialUtilities::TaleweaverId);
    const Vector3 centre = hut->GetCenterPosition();
    driver.TapAt(ScreenOfCell(centre.x, centre.z));
    driver.Wait(0.5f);
    EXPECT_EQ(SceneItems::Live().selectedItem, hut) << "a tap selects a building";
    // The Taleweaver has an introduction of its own, separate from the shop's. It must be put away
    // before the drag, or the drag would land on the window.
    driver.Tap("Got it!");
    driver.Wait(0.5f);
    SceneItems::Live().DeselectSelected();
    driver.Wait(0.5f);

    const Camera& camera = *Camera::Main();
    const Vector2 middle{float(width) / 2, float(height) / 2};
    const Vector3 before = camera.ScreenToGround(middle);
    driver.Drag(middle, middle + Vector2{300, 150});
    // The ground follows the finger: dragging to the right brings ground from further left under
    // the window's middle, so its x falls. The same point is measured before and after.
    EXPECT_GT(before.x - camera.ScreenToGround(middle).x, 1) << "a drag pans";
    const float zoom = camera.orthographicSize;
    driver.MoveTo(middle);
    driver.Wheel(4);
    driver.Wait(1);
    // The orthographic size is how much of the world the view spans, so a smaller one is closer
    // in. The camera is held by reference and gives its current value.
    EXPECT_LT(camera.orthographicSize, zoom) << "the wheel zooms";
}

TEST_F(Tutorial, AClassWithoutTheTutorialGoesStraightToTheOrdinaryBase) {
    JoinAClassWith("none");
    // The end is announced although no step was played; waiting for that message first lets the
    // checks below look at a settled state.
    ASSERT_TRUE(driver.WaitUntil([this] { return !StepsSent().empty(); }));
    AwaitBase();
    EXPECT_FALSE(Player::IsInTutorial());
    EXPECT_FALSE(TutorialView::Instance);
    EXPECT_FALSE(Speaking());
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
}

// Runs the steps in a window of 1024 x 600, where lines wrap sooner and less room is left above
// the guide's box. The checks themselves sit in TapThroughDialogue and the step methods, so the
// test only has to play.
class TutorialOnASmallScreen : public Tutorial {
protected:
    TutorialOnASmallScreen() : Tutorial({.width = 1024, .height = 600}) {}
};

TEST_F(TutorialOnASmallScreen, EveryLineOfTheGuideFitsItsBox) {
    EnterAsNewcomer();
    EXPECT_FALSE(TapThroughDialogue("tutorial-small-welcome").empty());
    PlayStepTwo("tutorial-small-two");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; }));
    PlayStepThree("tutorial-small-three");
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 4; }));
    PlayStepFour("tutorial-small-four");
    PlayStepFive("tutorial-small-five");
}

// The sixth and seventh steps: the figments, a question, the first challenge, the prize and the end.
namespace {

class TutorialBattle : public Tutorial {
protected:
    using Tutorial::Tutorial;

    /// A child whose base is as the first five steps leave it, at the sixth step; `members` change the stored base.
    void EnterAtStepSix(const std::function<Json()>& members = {}) {
        server->AddPlayer({.username = Username, .password = Password, .base = server::BaseKind::Armed});
        // The change is passed as a function because it may read the stored base, which exists
        // only once the player has been added. It is applied before the launch, so that the game
        // already loads the altered base.
        if (members) ChangeStoredBase(members());
        Launch();
        SignIn();
        if (!driver.WaitUntil([] { return TutorialView::Instance && TutorialView::CurrentStep() == 6; }))
            throw Driver::Failure("not at the sixth step");
    }

    /// The stored base's buildings, with so much Zodev ready on the tree.
    Json TreeWith(int zodev) {
        Json buildings = StoredBase().at("buildings");
        // The whole list of buildings is returned with one value changed, so the rest of the base
        // stays as it was.
        for (Json& building : buildings)
            if (building.at("itemId") == TutorialUtilities::ZodevTreeId) building["resourcesToCollect"] = zodev;
        return {{"buildings", buildings}};
    }
};

} // namespace

TEST_F(TutorialBattle, AChildGrowsFigmentsWinsTheFirstChallengeAndPutsOnThePrize) {
    const auto expectTheTutorialsBase = [] {
        for (const int id : {TutorialUtilities::TaleweaverId, TutorialUtilities::HatchId, TutorialUtilities::GrumbolId,
                             TutorialUtilities::FigmentPoolId})
            EXPECT_EQ(SceneItems::Live().CountItems(id), 1) << id;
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
        // Only the sixth and seventh steps are played here, so the list starts with the 7 that the
        // sixth one sends.
        EXPECT_THAT(StepsSent(), testing::ElementsAre(7, -1));
        expectTheTutorialsBase();
        EXPECT_EQ(StoredBase().at("avatarData").at("head"), "avatartext-25") << "the guide's head is worn";
        return;
    }
    Launch();
    SignIn();
    // The second run starts a new game with the same server data, so what it finds was stored and
    // is not left over in memory.
    EXPECT_FALSE(TutorialView::Instance);
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    expectTheTutorialsBase();
    EXPECT_EQ(StoredBase().at("avatarData").at("head"), "avatartext-25");
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u);
}

TEST_F(TutorialBattle, AnAchievementWonWhileTheFigmentsAreGrownDoesNotStopTheCount) {
    // The tree is full, and its first harvest is an achievement that this child has not won yet: it collected no Zodev
    // for the guide, which would have counted.
    EnterAtStepSix([this] {
        server::Database database(folder / "server" / server::Database::FileName);
        database.Transact([&] {
            const auto id = database.Value<std::string>("SELECT id FROM players WHERE username = ?", Username);
            Json completed = database.LoadDocument(id.value(), "achievements", Json::object());
            // Removing this entry makes the harvest count as a first one again. It is done in the
            // database before the game starts, which otherwise would have loaded the finished
            // achievement.
            completed.erase("1001");
            database.SaveDocument(id.value(), "achievements", completed);
        });
        return TreeWith(200);
    });
    ListenToTheGuide();
    ASSERT_TRUE(driver.WaitUntil([this] { return GuidanceCounts(); }));
    // The number is noted before the harvest, so that an achievement sent earlier in the step
    // cannot be taken for this one.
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
        // Five Zodev are too few for a challenge, while 300 of the other resource cover the
        // figments. The 100 ready on the tree are what makes the second attempt possible.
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
    // The base has to take taps again after the refusal: the child collects, and the same button
    // then leads into the battle.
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
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 7; }));
    // The chest was offered but not opened before the kill, so the head was not won. The step must
    // end without it, which is why it is played with neither a chest nor something to put on.
    EXPECT_FALSE(DataBaseManager::GetRewards().HasAvatarReward(TutorialStepSevenAction::RewardToEquip, true));
    PlayStepSeven(false, false, "tutorial-no-prize");
    AwaitOrdinaryBase();
    EXPECT_THAT(StepsSent(), testing::ElementsAre(-1));
    EXPECT_NE(StoredBase().at("avatarData").at("head"), "avatartext-25");
}

TEST_F(TutorialBattle, AChildKilledWhileGrowingFigmentsGrowsThemAgainAndFinishes) {
    if (InRunThatIsKilled()) {
        EnterAtStepSix();
        ListenToTheGuide();
        if (!driver.WaitUntil([this] { return GuidanceCounts(); })) throw Driver::Failure("no training guidance");
        driver.Wait(2.2f);
        Collect(TutorialUtilities::HatchId);
        driver.Tap("#Train");
        driver.Until("#TrainTroopsWindow", 3);
        // Four of the ten are queued, and the wait gives them time to be stored. On return the
        // queue must be empty again, because the guidance counts up to ten from the beginning.
        for (int figment = 0; figment < 4; ++figment) driver.Tap("#CardKo");
        driver.Wait(3);
        if (HasFailure()) return;
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 6; }));
    driver.Wait(0.5f);
    EXPECT_TRUE(DataBaseManager::GetTroopQueue().empty()) << "the figments are grown again";
    EXPECT_EQ(Session::Read<SceneState>().totalTroopCount, 0);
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
        if (!driver.WaitUntil([] { return TutorialView::CurrentStep() == 7; })) throw Driver::Failure("no step seven");
        driver.UntilGone("#SceneEnteringWindow", 20);
        driver.Until("#StandardChest", 20);
        // The chest is opened in this run, so the child owns the prize when the game is killed.
        // Coming back, there is no chest to wait for, and the inventory is merely closed.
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

TEST_F(TutorialBattle, AChildWhoseSessionEndsBeforeTheChallengeFinishesWithOneStepSeven) {
    EnterAtStepSix();
    PlayUpToTheQuestion();
    pupil.Read();
    driver.Until("#Challenge/Arrow", 20);
    // The settings are locked in this step; the session runs out instead.
    Time::SetVirtualWall(Time::Wall() + std::chrono::days(31));
    driver.Until("Your session has expired. Please log in again.", 120);
    driver.Tap("OK");
    driver.Until("#SignIn", 10);
    EXPECT_FALSE(TutorialView::Instance);
    SignIn();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 6; }));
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
    // Short of Ridiravurev for the figments, the child is sent to the well first.
    EnterAtStepSix(
        [] { return Json{{"resources", {{"gold", 600}, {"intGold", 600}, {"elixir", 100}, {"intElixir", 100}}}}; });
    // The picture prefix also names the shots for the well, which ListenToTheGuide takes only on
    // the way through a collection.
    PlayUpToTheQuestion("tutorial-small-six");
    AnswerAndChallenge("tutorial-small-six");
    PlayStepSeven(true, true, "tutorial-small-seven");
    AwaitOrdinaryBase();
}

TEST_F(Tutorial, WithTheOlderWindowTheGuidesQuestionIsMarkedOnTheDeviceAndAWrongChoiceTriedAgain) {
    EnterAsNewcomer({{"question_window", "older"}});
    TapThroughDialogue();
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 2; }));
    TapThroughDialogue();
    Collect(TutorialUtilities::ZodevTreeId);
    Collect(TutorialUtilities::RidiravurevWellId);
    TapThroughDialogue();
    std::vector<int> steps;
    const Owner listener;
    // The callback writes into `steps` by reference. `listener` is declared after it and is
    // therefore destroyed first. Each event notes by how much the clock moved, so the list shows
    // both how often and how far.
    QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(
        &listener, [&steps] { steps.push_back(Session::Read<SceneState>().mostRecentTimePassed); });

    driver.Tap("#Read");
    driver.Until("#QuestionWindowScript");
    const auto question = Session::Read<TutorialQuestions>().Current();
    EXPECT_EQ(QuestionManager::instance->currentQuestion->question.id, question.question.id) << "the guide's own";
    EXPECT_EQ(driver.TextOf("#Title"), question.passage->name);
    EXPECT_FALSE(driver.Shows("#Button-Close")) << "the tutorial's question is answered before the base";
    Show("older-tutorial-passage");
    driver.Tap("#ActionButton");
    const int right = ParseJson(Base64Decode(question.question.answers.correct).value()).at(0).get<int>();
    const auto row = [&](int option) {
        const auto& shown = QuestionManager::instance->currentQuestion->question.answers.newOptions;
        // The window may show the options in another order, so the card is found by the option's
        // original index: shown as 2, 0, 1, option 0 sits on #Option1.
        const auto at = std::ranges::find(shown, option, &AnswerStructure::index) - shown.begin();
        return fmt::format("#Option{}/Card", at);
    };
    driver.Tap(row((right + 1) % 3));
    driver.Tap("#SubmitButton");
    driver.Wait(0.3f);
    EXPECT_TRUE(driver.Shows("Try Again!"));
    Show("older-tutorial-try-again");
    // The extra picture is taken only when pictures are wanted, and the size is set back so that
    // the rest of the test plays in the usual window.
    if (std::getenv("QUILLHAVEN_SHOTS")) {
        driver.Resize(1024, 600);
        Show("older-tutorial-try-again-1024x600");
        driver.Resize(1920, 1080);
    }
    driver.Wait(2.5f);
    EXPECT_FALSE(driver.Shows("Try Again!"));
    EXPECT_TRUE(driver.Shows("#QuestionWindowScript")) << "a wrong choice leaves the question open";
    EXPECT_EQ(TutorialView::CurrentStep(), 2);
    // A wrong choice must not move the clock: the list stays empty here and holds a single 60
    // after the right one.
    EXPECT_TRUE(steps.empty());

    driver.Tap(row(right));
    driver.Tap("#SubmitButton");
    driver.UntilGone("#QuestionWindowScript", 5);
    EXPECT_THAT(steps, testing::ElementsAre(60)) << "one step of the clock for the right answer";
    ASSERT_TRUE(driver.WaitUntil([] { return TutorialView::CurrentStep() == 3; }));
    EXPECT_EQ(network.Count("POST /v2.1/questions"), 0) << "nothing of the tutorial is sent";
    EXPECT_EQ(network.Count("POST /v3/questions"), 0);
}

namespace {

/// MONKEY_ACTIONS and MONKEY_SEED make a longer run, or another one.
int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    // A variable that is not set gives the fallback; one that is set but holds no number gives 0,
    // as atoi does.
    return value ? std::atoi(value) : fallback;
}

/// The monkey plays from the start of a step; then the game is killed where it stands, and the scripted player, come
/// back, plays the tutorial to its end from wherever the monkey left it.
class TutorialMonkey : public Tutorial, public testing::WithParamInterface<int> {
protected:
    /// From the greeting to the opening of `step`.
    void PlayUpTo(int step) {
        while (TutorialView::CurrentStep() < step) PlayTheStepOnScreen();
    }

    /// Plays the step that is under way from its start, and waits for the next one.
    void PlayTheStepOnScreen() {
        // The step is noted before it is played, since playing it changes the current one; the
        // wait below ends when the step differs or the tutorial is gone.
        const int step = TutorialView::CurrentStep();
        switch (step) {
        case 1: TapThroughDialogue(); break;
        case 2: PlayStepTwo(); break;
        case 3: PlayStepThree(); break;
        case 4: PlayStepFour(); break;
        case 5: PlayStepFive(); break;
        case 6:
            PlayUpToTheQuestion();
            AnswerAndChallenge();
            // Set only after the battle, so the seventh step waits for a chest and puts the head
            // on in this case alone. When the monkey has already left the tutorial in its last
            // step, both are skipped.
            wonInThisRun = true;
            break;
        case 7: PlayStepSeven(wonInThisRun, wonInThisRun); break;
        default: throw Driver::Failure(fmt::format("no play for step {}", step));
        }
        if (!driver.WaitUntil([step] { return !TutorialView::Instance || TutorialView::CurrentStep() != step; }))
            throw Driver::Failure(fmt::format("step {} does not end", step));
    }

    // Each starting step gets a seed of its own: with MONKEY_SEED at 1, the run from step 3 uses
    // 4. The seed appears in the failure messages, so that a run can be repeated.
    const std::uint32_t seed = Setting("MONKEY_SEED", 1) + std::uint32_t(GetParam());
    /// Only a battle won in this run, not one of a run before, offers its chest at the start of the last step.
    bool wonInThisRun = false;
};

} // namespace

TEST_P(TutorialMonkey, LeavesATutorialThatTheScriptedPlayerFinishes) {
    if (InRunThatIsKilled()) {
        EnterAsNewcomer();
        PlayUpTo(GetParam());
        Monkey monkey(driver, seed);
        std::deque<std::string> recent;
        for (int action = 1, last = Setting("MONKEY_ACTIONS", 150); action <= last && !HasFailure(); ++action) {
            recent.push_back(monkey.Act());
            // Only the last 25 actions are kept, which is what a failure prints.
            if (recent.size() > 25) recent.pop_front();
            // A missing view alone does not stop the monkey; the child must be out of the tutorial
            // as well.
            if (!TutorialView::Instance && !Player::IsInTutorial()) break;
        }
        if (HasFailure()) {
            // A failed run reports its seed and last actions and returns without the kill, as the
            // kill would lose them.
            ADD_FAILURE() << fmt::format("seed {}, after:\n{}", seed, fmt::join(recent, "\n"));
            return;
        }
        std::raise(SIGKILL);
    }
    Launch();
    SignIn();
    // The monkey may have reached the end by itself, and then only the final checks are left to
    // make.
    if (Player::IsInTutorial()) {
        ASSERT_TRUE(driver.WaitUntil([] { return bool(TutorialView::Instance); }));
        while (TutorialView::Instance) {
            const int step = TutorialView::CurrentStep();
            try {
                PlayTheStepOnScreen();
            } catch (const Driver::Failure& failure) {
                // The failure is caught here to add what it does not know itself: the seed, the
                // step and the texts on screen. The picture is taken before anything else can
                // change the view.
                Snapshot(fmt::format("tutorial-monkey-{}", seed));
                FAIL() << fmt::format("seed {}, step {}: {}; on screen: {}", seed, step, failure.what(),
                                      fmt::join(driver.Texts(), " | "));
            }
        }
        AwaitOrdinaryBase();
    }
    EXPECT_EQ(AskServer("GET", "player")["tutorialStep"], -1);
    // However the monkey left the base, it must end with one Taleweaver, neither lost nor placed
    // twice.
    EXPECT_EQ(SceneItems::Live().CountItems(TutorialUtilities::TaleweaverId), 1);
}

// The upper bound is not included, so the runs start from steps 1 to 7 and are named Step1 to
// Step7.
INSTANTIATE_TEST_SUITE_P(FromEachStep, TutorialMonkey, testing::Range(1, 8),
                         [](const auto& step) { return fmt::format("Step{}", step.param); });
