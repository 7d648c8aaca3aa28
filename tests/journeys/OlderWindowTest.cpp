/*
 * Takes the older question window through lessons, passages and questions of several types, by
 * taps, drags and typing, and compares what it shows with the question bank and the stored base.
 * PlayOlder signs a player in and loads the bank of that grade; then OpenOlder, ReadLesson and
 * AnswerOlder follow in that order for a question. Asked finds the bank's record of the question
 * on screen, and the record's key tells AnswerOlder what to press. The fixtures further down build
 * on this to listen to the sound output, go through whole grades on a small screen, sweep across
 * words and play the campaign.
 */
#include "Reading.h"
#include "core/Constants.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "questions/QuestionManager.h"
#include "questions/older/PassageReader.h"
#include "state/DataBaseManager.h"

using testing::ElementsAre;

namespace {

/// A school that prefers the older question window, with its lessons and highlight questions.
class OlderWindow : public Reading {
protected:
    using Reading::Reading;

    void PlayOlder(const std::string& grade = "3") {
        AddPlayer(server::BaseKind::Starter, grade);
        Start({{"question_window", "older"}});
        ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
        driver.Wait(0.5f);
        SignIn();
        // The grade has to be the player's own, because the ids on screen are looked up in this
        // file.
        bank =
            ParseJson(ReadFile(Application::SharedFolder() / fmt::format("content/questions/{}.json", grade)).value());
    }

    /// The weekly reward and the streak's chests, which come over the base.
    void ClearPopups() {
        driver.Wait(1);
        // The second round catches a chest that comes up only after the weekly reward has been
        // closed.
        for (int round = 0; round < 2; ++round) {
            while (const auto chest = UIManager::Find("RewardWindow")) {
                chest->Close();
                driver.Wait(1);
            }
            if (driver.Shows("#SummerRewardWindow")) {
                driver.Until("#SummerRewardWindow/Close");
                driver.Tap("#SummerRewardWindow/Close");
                driver.UntilGone("#SummerRewardWindow");
            }
        }
    }

    void OpenOlder() {
        ClearPopups();
        driver.Tap("#Read");
        driver.Until("#QuestionWindowScript");
        // Whether there is a lesson or a passage shows once the content is there. ReadLesson and
        // AnswerOlder look at the screen without waiting, so they count on this.
        ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Shows("#LoadingContent"); }));
    }

    /// Turns through the lesson when there is one, and closes it.
    int ReadLesson() {
        if (!driver.Shows("#Lesson")) return 0;
        int pages = 1;
        if (!shotLesson) Snapshot("older-lesson");
        shotLesson = true;
        // The button goes dead on the last page, which ends the loop: a lesson of three pages
        // takes two taps and must then read "3 / 3". The 0 returned above means that no lesson
        // came.
        for (; driver.IsEnabled("#NextButton"); ++pages) driver.Tap("#NextButton");
        EXPECT_EQ(driver.TextOf("#PageNumber"), fmt::format("{} / {}", pages, pages));
        driver.Tap("#LessonClose");
        return pages;
    }

    /// The bank's record of the question on screen, found by the id that the service gave it.
    const Json& Asked() const {
        // The record returned lies inside `bank`, so it must not be used after PlayOlder has
        // loaded another bank.
        const int id = QuestionManager::instance->currentQuestion->question.id;
        for (const Json& passage : bank) {
            for (const char* list : {"questions", "highlights"}) {
                if (!passage.contains(list)) continue;
                for (const Json& question : passage.at(list))
                    if (question.at("id") == id) return question;
            }
        }
        // This is where a question served by a test itself ends up. Such a question goes to
        // AnswerOlder as an argument instead.
        throw Driver::Failure(fmt::format("the bank has no question {}", id));
    }

    /// The bank's passage of the question on screen.
    const Json& AskedPassage() const {
        const Json& asked = Asked();
        // Whole records are compared, the id among their members, so the passage found is one that
        // lists this very question.
        for (const Json& passage : bank)
            for (const char* list : {"questions", "highlights"})
                if (passage.contains(list) && std::ranges::find(passage.at(list), asked) != passage.at(list).end())
                    return passage;
        throw Driver::Failure("the question has no passage");
    }

    static std::string TextIn(const std::string& path) {
        return Object::Root().Require(path).GetOrAdd<Label>()->Text();
    }

    int ShownChoice(const std::string& text) const {
        // The window may show the options in another order than the bank, so a row is found by its
        // text, with the markup taken out of the bank's version. Rows are numbered without gaps,
        // and the first missing one ends the search.
        for (int row = 0; Object::Root().Find(fmt::format("Option{}", row)); ++row)
            if (TextIn(fmt::format("Option{}/Card/Text", row)) == Markup::Strip(text)) return row;
        throw Driver::Failure("no option " + text);
    }

    /// Gives a right or a wrong answer by taps and drags, and submits it.
    void AnswerOlder(bool rightly, const std::string& shot = {}) { AnswerOlder(rightly, shot, Asked()); }

    /// The same for a question that is not the bank's, by what the window holds.
    void AnswerOlder(bool rightly, const std::string& shot, const Json& question) {
        // A question with a passage opens on the passage, and its button leads on to the question.
        if (driver.Shows("#Panel-Passage")) driver.Tap("#ActionButton");
        driver.Until("#SubmitButton");
        const std::string type = question.at("type");
        const std::vector<std::string> options = question.at("options");
        const std::vector<int> key = question.at("correct");
        if (type == "Multiple Choice" || type == "True/False") {
            const int right = ShownChoice(options[key[0]]);
            // A wrong answer is the row after the right one, and the first row when the right one
            // is last: with four options, row 3 turns into row 0. This needs at least two options.
            driver.Tap(fmt::format("#Option{}/Card", rightly ? right : (right + 1) % int(options.size())));
        } else if (type == "Select All") {
            for (int option = 0; option < std::ssize(options); ++option) {
                const bool isKey = std::ranges::find(key, option) != key.end();
                // With four options and the key 0 and 2, a right answer taps 0 and 2, and a wrong
                // one taps 0, 1 and 3. The first key is added to the wrong answer so that
                // something is chosen even where each option belongs to the key; submitting needs
                // a choice.
                if (isKey == rightly || (!rightly && option == key[0]))
                    driver.Tap(fmt::format("#Option{}/Card", ShownChoice(options[option])));
            }
        } else if (type == "Drag and Drop") {
            std::vector<std::string> lines;
            // The labels start with three characters that are not part of the option. They are cut
            // off so that the rest can be matched with the bank's text.
            for (const auto& label : Object::Root().Require("AnswerContainer").GetAllInChildren<Label>())
                lines.push_back(label->Text().substr(3));
            for (int place = 0; place < std::ssize(options); ++place) {
                // The bank lists the options in their right order, so a right answer puts option 0
                // in place 0 and so on. A wrong one moves them all by one: three places get
                // options 1, 2 and 0.
                const int wanted = rightly ? place : (place + 1) % int(options.size());
                const auto shown = std::ranges::find(lines, Markup::Strip(options[wanted])) - lines.begin();
                const std::string tile = fmt::format("#From{}/Tile", shown);
                driver.Locate(tile);
                const Vector2 to = driver.Locate(fmt::format("#To{}/Parent", place));
                // The tile is located again after the place has been, so that the drag starts from
                // where the tile is at that moment.
                driver.Drag(driver.Locate(tile), to);
            }
        } else if (type == "Highlight") {
            if (rightly) {
                for (const int word : key) driver.Tap(fmt::format("#Word{}", word));
            } else {
                // The lowest word outside the key makes the answer wrong: for the key 0, 1 and 3
                // that is word 2.
                int word = 0;
                while (std::ranges::find(key, word) != key.end()) ++word;
                driver.Tap(fmt::format("#Word{}", word));
            }
        } else {
            // The same text is typed whatever `rightly` says, so a caller cannot ask for a wrong
            // answer here.
            driver.Tap("#PlayerInput");
            driver.Type(Typed);
        }
        ASSERT_TRUE(driver.IsEnabled("#SubmitButton")) << type;
        if (!shot.empty()) Snapshot(shot);
        driver.Tap("#SubmitButton");
        ASSERT_TRUE(driver.WaitUntil([this] {
            // A verdict, a window that has moved on and a message that the answer was not sent all
            // end the wait. Which of them it was is for the caller to check.
            return driver.Shows("#ResultPanel") || !driver.Shows("#SubmitButton") || driver.Shows(NotSent);
        }));
    }

    static constexpr auto NotSent =
        "Your answer could not be sent. Please check your internet connection and try again.";

    /// The question on screen as the bank would list it, from what the window holds.
    static Json Held() {
        // Carries what AnswerOlder reads and nothing more. There is no id in it, so it cannot be
        // looked up in the bank.
        const QuestionManager::Question& held = *QuestionManager::instance->currentQuestion;
        return {{"type", held.question.type}, {"options", held.question.answers.options}, {"correct", held.answerList}};
    }

    // Also searched for in the log by the test of the question types, so it has to be a text that
    // nothing else would write there.
    static constexpr auto Typed = "The otter kept the stone because it was smooth.";
    Json bank;
    bool shotLesson = false;
};

} // namespace

TEST_F(OlderWindow, EachTypeIsAnsweredRightAndWrongAndTheServerAgrees) {
    PlayOlder();
    const LogWatch log(Log::Level::Debug);
    const int before = StoredBase().at("gameClock");
    std::map<std::string, int> seen;
    // True/False is counted as Multiple Choice further down, which leaves five types. Each has to
    // come twice, for a right and a wrong answer, and Open-Ended once, as it is answered in one
    // way.
    const auto done = [&seen] {
        return seen.size() == 5 && std::ranges::all_of(seen, [](const auto& type) {
                   return type.second >= (type.first == "Open-Ended" ? 1 : 2);
               });
    };
    int streak = 0;
    int rightAnswers = 0;
    bool sawLesson = false;
    // The service picks the questions, so how many it takes to meet each type twice is not known
    // beforehand. The limit keeps a type that does not come from running the test forever, and the
    // check of done() after the loop reports it.
    for (int asked = 0; asked < 80 && !done(); ++asked) {
        OpenOlder();
        if (const int pages = ReadLesson(); pages > 0) {
            EXPECT_GE(pages, 2);
            sawLesson = true;
        }
        std::string type = Asked().at("type");
        if (type == "True/False") type = "Multiple Choice";
        SCOPED_TRACE(type);
        // Holds the count before this question: 0 at the first of its type, 1 at the second, which
        // is the one answered wrong.
        const int times = seen[type]++;
        // Each type once right, then once wrong, and right again after that.
        const bool rightly = times != 1 || type == "Open-Ended";
        const std::string name = "older-" + ReplaceAll(ToLower(type), " ", "-");
        if (times == 0 && driver.Shows("#Panel-Passage")) Snapshot(name + "-passage");
        // The steps of the questions before must go, as the check below expects this answer's step
        // alone.
        clockSteps.clear();
        AnswerOlder(rightly, times == 0 ? name : "");
        EXPECT_EQ(driver.TextOf("#ResultLabel"), rightly ? "CORRECT!" : "INCORRECT!");
        if (times == 1) Snapshot(name + "-wrong");
        streak = rightly ? streak + 1 : 0;
        rightAnswers += rightly;
        // The stored streak is the service's, which only its own verdict raises.
        EXPECT_EQ(DataBaseManager::GetQStreak(), streak);
        // The clock moves when the window closes, so looking at the steps before it has gone would
        // find none even after a right answer.
        driver.UntilGone("#QuestionWindowScript", 5);
        if (rightly)
            EXPECT_THAT(clockSteps, ElementsAre(60));
        else
            EXPECT_TRUE(clockSteps.empty());
    }
    EXPECT_TRUE(done());
    EXPECT_TRUE(sawLesson);
    // Wrong answers add nothing: seven right ones among ten make 420.
    EXPECT_EQ(SavedBase().at("gameClock"), before + 60 * rightAnswers);
    // The service says when a passage's last question has been answered, and the window reports it.
    driver.Wait(2);
    EXPECT_TRUE(std::ranges::any_of(network.Requests(), [](const ScriptedPeer::Request& request) {
        return Contains(request.body, "Passage_Completed");
    }));
    // What a child writes must not reach the log, at the debug level either.
    for (const std::string& message : log.messages) EXPECT_FALSE(Contains(message, Typed)) << message;
}

TEST_F(OlderWindow, AQuestionThatCannotBeAskedIsAFailedFetchAndREADWorksAgain) {
    PlayOlder();
    // A type that the window does not know. The rule serves one request, so the fetch after it
    // gets a real question from the server.
    network.Once("GET /v2.1/questions/*", {.body = ToText(Served("Pairs of Things", {"a", "b"}, "[1]"))});
    driver.Tap("#Read");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("Error: This question cannot be shown. Please try again later."));
    EXPECT_FALSE(driver.Shows("#QuestionWindowScript"));
    driver.Wait(10);
    OpenOlder();
    EXPECT_TRUE(driver.Shows("#Panel-Passage") || driver.Shows("#Panel-Question"));
}

namespace {

/// Hears what the game plays, as the machine's own sound card would.
struct OlderListening : OlderWindow {
    // SDL reads these variables when it opens its audio, so they are set in the constructor,
    // before a test starts the game. Its disk driver writes the output to a file instead of a
    // sound card. `recording` can be used here although it is declared last, since members are
    // initialised before the constructor's body runs.
    OlderListening() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    /// Whether anything sounds in the next second or so of the output, which runs on the machine's own time.
    bool HearsSomething() {
        // Output that was already on its way when the check began is skipped, or a sound that has
        // just been stopped would still count. With a file of 1,000,000 bytes the search starts at
        // 1,032,000 and waits until there are 1,192,000.
        constexpr std::size_t Buffered = 32'000;
        constexpr std::size_t Listened = 160'000;
        const std::size_t from = std::filesystem::file_size(recording) + Buffered;
        while (std::filesystem::file_size(recording) < from + Listened) driver.Step();
        // Silence is written as zero bytes, so one other byte after the skipped part means that
        // something sounded.
        return ReadFile(recording)->find_first_not_of('\0', from) != std::string::npos;
    }

    /// Steps the game until the condition holds, for at most this many seconds of the machine's time.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 20) {
        // Sound runs on the machine's clock and not on the game's, so the limit is taken from the
        // machine's as well.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            // The condition is tried before the time, so one that already holds returns without a
            // step.
            if (std::chrono::steady_clock::now() > end) return false;
            driver.Step();
        }
        return true;
    }

    /// The paragraph whose sentence is coloured, and the words coloured; empty when none is.
    static std::string Highlighted() {
        for (const auto& label : Object::Root().Require("QuestionContainer").GetAllInChildren<Label>()) {
            // This is the text with its markup still in it, which is where the colour can be seen.
            const std::string styled = label->GetText("text");
            const std::size_t start = styled.find("<font");
            if (start == std::string::npos) continue;
            // From "<font color=x>It was smooth!</font> The" this takes "It was smooth!": the
            // start lies behind the tag's own bracket, and the length runs to the closing tag.
            const std::size_t open = styled.find('>', start) + 1;
            return styled.substr(open, styled.find("</font>") - open);
        }
        return {};
    }

    std::filesystem::path recording = folder / "heard.raw";
};

} // namespace

TEST_F(OlderListening, ThePassageIsReadSentenceBySentenceAndStopsWithTheWindow) {
    PlayOlder();
    // Whatever the base was playing has to end here. The check after opening expects silence, and
    // a leftover sound would pass for reading.
    SoundManager::StopAllSounds();
    SoundManager::ToggleSound();
    Json question = ServedChoice();
    // Two sentences in the first paragraph and one in the second, so the two sentences collected
    // below come from the same paragraph.
    question["passage"]["text"] = "An otter kept a flat stone. It was smooth!\n\nThe otter slept.";
    question["question"]["shuffleAnswers"] = 0;
    network.On("GET /v2.1/questions/*", {.body = ToText(question)});
    OpenOlder();
    EXPECT_FALSE(HearsSomething());

    driver.Tap("#ReadAloud");
    ASSERT_TRUE(driver.Shows("#PauseButton"));
    EXPECT_FALSE(driver.Shows("#ReadAloud"));
    EXPECT_TRUE(HearsSomething()) << "the title";
    std::vector<std::string> read;
    ASSERT_TRUE(StepUntil([&] {
        // The same sentence is seen at many steps in a row, so it is noted only when it differs
        // from the last one noted.
        if (const std::string now = Highlighted(); !now.empty() && (read.empty() || read.back() != now))
            read.push_back(now);
        return read.size() == 2;
    }));
    Snapshot("older-reading");
    EXPECT_THAT(read, ElementsAre("An otter kept a flat stone.", "It was smooth!"));
    EXPECT_TRUE(HearsSomething());

    driver.Tap("#PauseButton");
    const PassageReader& reader = *PassageReader::instance;
    ASSERT_LT(reader.currentSentence, std::ssize(reader.SentencesToRead));
    // Copied before reading goes on, because the reader's position moves with it. The blanks
    // around the sentence are trimmed, as the coloured words come without them.
    const std::string cut = Trim(reader.SentencesToRead[reader.currentSentence]);
    EXPECT_FALSE(HearsSomething());
    EXPECT_TRUE(driver.Shows("#ReadAloud"));
    EXPECT_EQ(Highlighted(), "");
    driver.Tap("#ReadAloud");
    ASSERT_TRUE(StepUntil([&] { return !Highlighted().empty(); }, 5));
    EXPECT_EQ(Highlighted(), cut) << "reading again goes on where it stopped";
    EXPECT_TRUE(HearsSomething());

    driver.Tap("#Button-Close");
    driver.UntilGone("#QuestionWindowScript");
    EXPECT_FALSE(HearsSomething());
}

namespace {

struct OlderWholeBank : OlderWindow, testing::WithParamInterface<int> {
    // This size reaches the base journey through the constructors that OlderWindow takes over from
    // Reading.
    OlderWholeBank() : OlderWindow({.width = 1024, .height = 600}) {}
};

} // namespace

// Answers the questions of one grade until none is left, which works as long as the service does
// not repeat a question that was answered right.
TEST_P(OlderWholeBank, IsLaidOutWithinReachOnASmallScreen) {
    PlayOlder(std::to_string(GetParam()));
    std::set<int> unasked;
    for (const Json& passage : bank) {
        // Pairs are left out of the set, so one that the service did ask would fail at the erase
        // below, as would a question that came twice.
        for (const Json& question : passage.at("questions"))
            if (question.at("type") != "Pair") unasked.insert(question.at("id").get<int>());
        if (passage.contains("highlights"))
            for (const Json& question : passage.at("highlights")) unasked.insert(question.at("id").get<int>());
    }
    // Counts the questions from 1. As each is answered right, it is also the streak that must be
    // stored after the answer.
    for (int streak = 1; !unasked.empty(); ++streak) {
        OpenOlder();
        ReadLesson();
        const Json& question = Asked();
        SCOPED_TRACE(ToText(question.at("text")));
        ASSERT_EQ(unasked.erase(question.at("id").get<int>()), 1);
        const bool shoot = GetParam() == 3 && streak <= 8;
        if (!AskedPassage().value("picture", "").empty()) {
            driver.Wait(0.5f);
            EXPECT_FALSE(driver.Shows("#Spin")) << "the passage's picture has come";
            EXPECT_TRUE(driver.Shows("#OlderPicture/Picture"));
            if (GetParam() == 3) Snapshot("older-small-picture");
        }
        if (driver.Shows("#Panel-Passage")) {
            if (shoot && streak == 1) Snapshot("older-small-passage");
            // The passage has to be checked before the tap, which replaces it with the question.
            ExpectAllInReach("Panel-Passage");
            driver.Tap("#ActionButton");
        }
        if (shoot)
            Snapshot(
                fmt::format("older-small-{}", ReplaceAll(ToLower(question.at("type").get<std::string>()), "/", "-")));
        ExpectAllInReach("Panel-Question");
        AnswerOlder(true);
        ASSERT_EQ(driver.TextOf("#ResultLabel"), "CORRECT!");
        ASSERT_EQ(DataBaseManager::GetQStreak(), streak);
        driver.UntilGone("#QuestionWindowScript", 5);
    }
}

// The end of the range is not part of it, so this runs grades 1 to 6.
INSTANTIATE_TEST_SUITE_P(Grade, OlderWholeBank, testing::Range(1, 7));

namespace {

/// A highlight of the test's own: "The otter kept a flat stone", whose last three words answer it.
class OlderSweeping : public OlderWindow {
protected:
    void AskHighlight() {
        PlayOlder();
        network.Once("GET /v2.1/questions/*",
                     {.body = ToText(Served("Highlight", {"The otter kept a flat stone"}, "[3,4,5]"))});
        OpenOlder();
        if (driver.Shows("#Panel-Passage")) driver.Tap("#ActionButton");
        // Words are numbered from 0, so "The" is Word0 and "stone" Word5, and the key 3, 4, 5
        // stands for "a flat stone". The last word is awaited so that the six are there to be
        // swept.
        driver.Until("#Word5");
    }

    static bool Chosen(int word) {
        return Object::Root().Require(fmt::format("Word{}", word)).Get<Button>()->IsSelected();
    }
    static std::vector<int> AllChosen() {
        std::vector<int> chosen;
        for (int word = 0; word < 6; ++word)
            if (Chosen(word)) chosen.push_back(word);
        return chosen;
    }
    void Sweep(int from, int to) {
        // The word pressed first counts as entered as well. With `from` and `to` alike, the
        // pointer is pressed and let go on one word.
        driver.Drag(driver.Locate(fmt::format("#Word{}", from)), driver.Locate(fmt::format("#Word{}", to)));
        driver.Wait(0.2f);
    }
};

} // namespace

TEST_F(OlderSweeping, APressedPointerSweptAcrossTheWordsTogglesEachThatItEnters) {
    AskHighlight();
    Sweep(1, 3);
    EXPECT_THAT(AllChosen(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(driver.IsEnabled("#SubmitButton"));
    Snapshot("older-highlight-swept");
    // Goes backwards: 3 and then 2 are let go, and 1 stays chosen because the pointer does not
    // come to it.
    Sweep(3, 2);
    EXPECT_THAT(AllChosen(), ElementsAre(1)) << "sweeping over chosen words lets them go";
    driver.Tap("#Word4");
    Sweep(5, 5);
    EXPECT_THAT(AllChosen(), ElementsAre(1, 4, 5)) << "a press that does not leave its word is a tap";
    // Starts from 1, 4 and 5: word 3 is chosen, 4 and 5 are let go, and 1 is left as it was.
    Sweep(3, 5);
    EXPECT_THAT(AllChosen(), ElementsAre(1, 3)) << "each word entered turns over, whichever way it was";
}

TEST_F(OlderSweeping, OverAWordThatCanBeChosenThePointerIsAPencil) {
    AskHighlight();
    const auto cursor = Object::Root().Require("Word2/HoverCursor").GetOrAdd<Element>();
    EXPECT_EQ(cursor->GetText("source"), "pencil");
    EXPECT_TRUE(cursor->GetBool("visible"));
    EXPECT_EQ(cursor->CanvasRect().width, Object::Root().Require("Word2").GetOrAdd<Element>()->CanvasRect().width)
        << "all over the word";

    for (const int word : {3, 4, 5}) driver.Tap(fmt::format("#Word{}", word));
    driver.Tap("#SubmitButton");
    driver.Wait(0.2f);
    // The element was looked up before the answer was submitted, so this reads the same cursor as
    // above and shows that it has changed.
    EXPECT_FALSE(cursor->GetBool("visible")) << "a word that can no longer be chosen keeps the ordinary pointer";
}

namespace {

/// A school with the older window, whose child plays the campaign: a haven that may challenge, and the map.
class OlderCampaign : public OlderWindow {
protected:
    void PlayCampaign() {
        // PlayOlder cannot be used here, because the stored base has to be changed between adding
        // the player and starting the game. `bank` therefore stays empty, and the campaign tests
        // answer by Held and not by Asked.
        AddPlayer(server::BaseKind::Starter, "3");
        Json buildings = Json::array();
        // The columns are the item, its x and z position and its level.
        const std::vector<std::array<int, 4>> items = {{Constants::ViziduVuziId, 20, 20, 4},
                                                       {Constants::TaleWeaverId, 26, 26, 1},
                                                       {Constants::FigmentPoolId, 10, 10, 1},
                                                       {Constants::HatchId, 4, 16, 1},
                                                       {Constants::GrumbolId, 16, 4, 1}};
        for (int number = 0; const auto& [id, x, z, level] : items)
            buildings.push_back({{"instanceId", ++number},
                                 {"itemId", id},
                                 {"spineSkin", "default"},
                                 {"posX", x},
                                 {"posZ", z},
                                 {"level", level},
                                 {"buildPointsRemaining", 0},
                                 {"resourcesToCollect", 0}});
        ChangeStoredBase({{"buildings", buildings}, {"queues", {{"build_help", 1}, {"upgradebuilding_help", 1}}}});
        Start({{"question_window", "older"}});
        ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
        driver.Wait(0.5f);
        SignIn();
        ClearPopups();
        UIManager::CloseAllMenus();
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow");
        driver.Tap("#SingleButton");
        driver.Until("#Level1", 10);
        // The first level can be there while the overlay still lies on top of it, so both waits
        // are needed before a tap.
        driver.UntilGone("#LoadingOverlay", 10);
    }
};

} // namespace

TEST_F(OlderCampaign, APassageIsReadInTheOlderWindowAndARightAnswerOpensItsStage) {
    PlayCampaign();
    // Shows that the stage is shut to begin with; otherwise finding it open at the end would prove
    // nothing.
    ASSERT_FALSE(driver.IsEnabled("#Level1/StageButton"));
    const int before = StoredBase().at("gameClock");
    driver.Tap("#Level1/PassageButton");
    driver.Until("#QuestionWindowScript");
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Shows("#LoadingContent"); }));
    EXPECT_TRUE(QuestionManager::instance->isSingle);
    EXPECT_FALSE(driver.Shows("#Lesson")) << "a campaign passage comes without a lesson";
    EXPECT_EQ(network.Count("GET /v2.1/single/1"), 1);
    Snapshot("older-campaign-passage");
    // The extra pictures are taken on request only, and the window goes back to 1920 by 1080 so
    // that the rest of the test runs at one size either way.
    if (std::getenv("QUILLHAVEN_SHOTS")) {
        driver.Resize(1024, 600);
        driver.Wait(0.1f);
        Snapshot("older-campaign-passage-1024x600");
        driver.Resize(1920, 1080);
        driver.Wait(0.1f);
    }

    // A wrong answer leaves the stage shut, and the next reading asks again.
    clockSteps.clear();
    AnswerOlder(false, "", Held());
    EXPECT_EQ(driver.TextOf("#ResultLabel"), "INCORRECT!");
    driver.UntilGone("#QuestionWindowScript", 5);
    EXPECT_TRUE(clockSteps.empty());
    EXPECT_FALSE(driver.IsEnabled("#Level1/StageButton"));

    driver.Tap("#Level1/PassageButton");
    driver.Until("#QuestionWindowScript");
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Shows("#LoadingContent"); }));
    // The question is read from the window afresh, since this is another opening and the options
    // may stand in another order.
    AnswerOlder(true, "older-campaign-question", Held());
    EXPECT_EQ(driver.TextOf("#ResultLabel"), "CORRECT!");
    driver.UntilGone("#QuestionWindowScript", 5);
    // The steps were last cleared before the wrong answer, so this one step covers both answers.
    EXPECT_THAT(clockSteps, ElementsAre(60)) << "the passage's hour, in one step as the window closes";
    driver.Until("#Level1/StageButton", 5);
    EXPECT_TRUE(driver.IsEnabled("#Level1/StageButton"));
    // The open stage on screen could be the game's own doing, so the server is asked as well.
    const Json world = AskServer("GET", "world/1");
    EXPECT_TRUE(world.at("worldProgress").at("levelProgress").at(0).at("unlocked").get<bool>()) << "the server agrees";
    EXPECT_EQ(SavedBase().at("gameClock"), before + 60);
}

TEST_F(OlderCampaign, APassageAnswerThatCannotBeSentMayBeSentAgain) {
    PlayCampaign();
    driver.Tap("#Level1/PassageButton");
    driver.Until("#QuestionWindowScript");
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Shows("#LoadingContent"); }));
    // Refuses one post. The second one, after the button is tapped again, gets through to the
    // server.
    network.Once("POST /v2.1/single/*", {.status = 503});
    clockSteps.clear();
    const Json question = Held();
    AnswerOlder(true, "", question);
    // Leaves time for a verdict that should not come, as the wait in AnswerOlder ends at the
    // message already.
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows(NotSent));
    EXPECT_FALSE(driver.Shows("#ResultPanel")) << "no verdict for an answer nobody counted";
    ASSERT_TRUE(driver.IsEnabled("#SubmitButton"));
    // Nothing is chosen again first: the window has to have kept the answer through the failure.
    driver.Tap("#SubmitButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Shows("#ResultPanel"); }));
    EXPECT_EQ(driver.TextOf("#ResultLabel"), "CORRECT!");
    driver.UntilGone("#QuestionWindowScript", 5);
    // One step of 60 shows that the answer sent twice was counted once.
    EXPECT_THAT(clockSteps, ElementsAre(60));
    driver.Until("#Level1/StageButton", 5);
    EXPECT_TRUE(driver.IsEnabled("#Level1/StageButton"));
}
