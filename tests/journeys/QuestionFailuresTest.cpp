/*
 * Makes the service fail, answer late or send nonsense, and checks that the child sees a plain
 * message, keeps what was earned and can go on reading. A reply set with On stays in force until
 * replaced, one set with Once serves a single request, and a late or held one waits for Release.
 * The clockSteps list holds the moves of the game clock in minutes, 60 for one ordinary right
 * answer, so it shows what a run really earned. Listening adds a recording of the sound output, so
 * that silence can be checked as well.
 */
#include "Reading.h"
#include "core/media/SoundManager.h"
#include "engine/storage/DataFolder.h"
#include "net/APIUtils.h"

#include <thread>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Reply = ScriptedPeer::Reply;

TEST_F(Reading, AFetchThatFailsIsReportedAndTheButtonStillWorks) {
    // The first question of a run and a later one fail alike: the child is asked to try again, and is never told
    // anything of support or of what the service did.
    constexpr auto Alert = "Error: Cannot load the next question. Please check your internet connection and try again.";
    Play();
    // A connection that is lost before the answer is tried again once, so every try is lost in the last one.
    const std::vector<std::pair<Reply, int>> repliesAndReports{
        {{.status = 500}, 2},
        {{.body = ""}, 2},
        {{.body = "<html>"}, 2},
        {{.body = "{}"}, 1},
        {{.body = ToText(Served("multiple choice", {"a", "b"}, "[0]"))}, 1},
        {{.body = ToText(Served("Select All", {"a", "b"}, "[0,,x]"))}, 1},
        {Reply::Drop(), 2}};
    // Each round taps the same button again, which is the proof that the failure before it left
    // the button working.
    for (const auto& [reply, reports] : repliesAndReports) {
        SCOPED_TRACE(reply.body);
        // The count runs on over the rounds, so only the difference belongs to this reply.
        const int reportsBefore = network.Count(Chat);
        network.On(Fetch, reply);
        driver.Tap("#Read");
        driver.Until(Alert, 1);
        EXPECT_FALSE(driver.Shows("reported to Support"));
        EXPECT_FALSE(driver.Shows("Network issue detected"));
        // Without this wait the old alert would satisfy the next round's Until before the new
        // fetch had failed.
        driver.UntilGone(Alert);
        EXPECT_EQ(network.Count(Chat) - reportsBefore, reports);
    }
    Snapshot("fetch-failed");
    // The last scripted reply would otherwise stay in force; this hands fetches back to the real
    // server.
    network.On(Fetch, Reply::Forward());

    // The streak is asked for under this path, so it fails from now on, and questions must open
    // and be answered all the same.
    network.On("GET /v2.1/user/*", {.status = 500});
    pupil.Open();
    pupil.Answer();
    // Fails just the one fetch that Next asks for. The answer given before it is worth the 60
    // minutes checked below.
    network.Once(Fetch, {.status = 503});
    driver.Tap("#Button-Next");
    driver.Until(Alert, 1);
    EXPECT_THAT(clockSteps, ElementsAre(60)) << "what the run had earned is kept";
}

TEST_F(Reading, ASlowFetchCanBeGivenUpAndThenOpensNothing) {
    Play();
    network.Once(Fetch, Reply::Late());
    driver.Tap("#Read");
    driver.Wait(1);
    Snapshot("waiting");
    driver.Tap("Not now");
    // The request must have arrived before it is released, or Release would find nothing to let go
    // and the late answer would go untested.
    ASSERT_TRUE(driver.WaitUntil([&] { return network.Held() == 1; }, 5));
    network.Release();
    driver.Wait(1);
    EXPECT_FALSE(pupil.SeesQuestion());
    pupil.Read();
    EXPECT_THAT(clockSteps, ElementsAre(60));
}

TEST_F(Reading, TheWindowDoesNotWaitForTheStreakAndShowsItWhenItComes) {
    Play();
    // Needs the user's ID, so it is built after Play has signed in.
    const std::string stats = "GET /v2.1/user/" + APIUtils::getCurrentEducationUserId() + "/question-attempts-stats";
    // Every answer on the streak is held: one that the sign-in asked for may come late on a busy machine, and it must
    // not take the place of the window's.
    network.On(stats, {.body = R"({"streak":7,"correctQuestionAttemptsCount":9})", .held = true});
    driver.Tap("#Read");
    driver.Wait(0.5f);
    ASSERT_TRUE(pupil.SeesQuestion()) << "the question is there while the streak is on its way";
    // Stands at 0 until the streak arrives.
    EXPECT_EQ(driver.TextOf("#Flame/Streak"), "0");
    // What is held is let go until the streak shows, since the window's request may itself come late, and the answer
    // comes through the server's thread, which a busy machine may also run late.
    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            network.Release();
            return driver.TextOf("#Flame/Streak") == "7";
        },
        5))
        << "the streak shows " << driver.TextOf("#Flame/Streak");
}

TEST_F(Reading, AFailedSubmissionEarnsNothingAndKeepsTheChildsWordsPrivate) {
    Play();
    // Must exist before the first failure, since it gathers the messages logged during its life.
    const LogWatch log;
    // A refusal that repeats the child's words, an empty body, null, broken JSON and a lost
    // connection.
    for (const Reply& reply : {Reply{.status = 400, .body = "refused: my secret"}, Reply{.body = ""},
                               Reply{.body = "null"}, Reply{.body = "{"}, Reply::Drop()}) {
        // Serves one submission only, so the run at the end reaches the real server and earns its
        // 60 minutes.
        network.Once(Submission, reply);
        Ask(Served("Open-Ended", {}, ""));
        driver.Type("This is my secret");
        pupil.Check();
        driver.Until("could not be sent", 1);
        EXPECT_FALSE(pupil.SeesQuestion());
        driver.UntilGone("could not be sent");
    }
    EXPECT_THAT(clockSteps, IsEmpty());
    // One report for each of the five failures, the lost connection included, unlike a lost fetch,
    // which makes two.
    EXPECT_EQ(network.Count(Chat), 5);
    for (const auto& report : network.Requests(Chat)) EXPECT_THAT(report.body, Not(HasSubstr("secret")));
    // Also gives the next check its weight, as Each passes on an empty list.
    EXPECT_THAT(log.messages, Contains(HasSubstr("Error in QW - LOGS:")));
    EXPECT_THAT(log.messages, Each(Not(HasSubstr("my secret"))));
    pupil.Read();
    EXPECT_THAT(clockSteps, ElementsAre(60));
}

TEST_F(Reading, ALateVerdictIsScoredAndLeavesTheNextWindowAlone) {
    Play();
    // Gives the right answer and closes the window while the verdict is still held, so the verdict
    // has no window to return to.
    const auto answerAndLeave = [&](const Reply& reply) {
        network.Once(Submission, reply);
        pupil.Open();
        pupil.Fill(pupil.LookUp(), true);
        pupil.Check();
        pupil.Leave();
    };
    answerAndLeave(Reply::Late());
    network.Release();
    driver.Wait(0.5f);
    EXPECT_THAT(clockSteps, ElementsAre(60));

    answerAndLeave(Reply::Late());
    // Two replies are now held, a right verdict and a failure, and both are let go only when a
    // third window is open.
    answerAndLeave({.status = 500, .held = true});
    pupil.Open();
    network.Release();
    driver.UntilGone("could not be sent");
    // Leaves the earlier windows' replies ample time to disturb this one. The question must stay,
    // without a Next button, since its own answer has not been checked.
    driver.Wait(11);
    EXPECT_TRUE(pupil.SeesQuestion());
    EXPECT_FALSE(driver.Shows("#Button-Next"));
    pupil.Answer();
    pupil.Leave();
    // The second step is 60 for the late verdict and 60 for the last window's answer; the failed
    // submission adds nothing.
    EXPECT_THAT(clockSteps, ElementsAre(60, 120));
    // Three right verdicts were counted, and the failure between them did not break the streak.
    EXPECT_EQ(SavedBase().at("qStreak").at("current"), 3);
}

TEST_F(Reading, PicturesThatCannotBeHadLeaveTheTextAndTheAnswers) {
    Play();
    const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3"><circle r="2"/></svg>)";
    network.On("GET /good.svg", {.body = drawing});
    // A valid drawing followed by 5 MiB of spaces (5 << 20 is 5,242,880), so that only its size
    // can rule it out.
    network.On("GET /huge.svg", {.body = drawing + std::string(5 << 20, ' ')});
    const auto tag = [](const std::string& url) { return fmt::format(R"(<img src="{}"/>)", url); };
    Json question = ServedChoice();
    question["passage"]["imgUrl"] = network.Url("missing.png");
    // Only the first picture is shown. "Look", the drawing, "and look" and the space of the break
    // make the four children counted below; the oversized picture, the file address and the
    // address with a login in it leave nothing behind.
    question["question"]["text"] = {"Look" + tag(network.Url("good.svg")) + "and look" + tag(network.Url("huge.svg")),
                                    "*break*", tag("file:///etc/hostname"),
                                    tag(fmt::format("http://me:pw@127.0.0.1:{}/good.svg", network.Port()))};
    network.Once(Fetch, {.body = ToText(question)});
    pupil.Open();
    driver.Wait(0.2f);
    EXPECT_TRUE(driver.Shows("An otter kept a flat stone."));
    EXPECT_FALSE(driver.Shows("#ReadingPicture"));
    driver.Tap("QUESTION");
    EXPECT_EQ(Object::Root().Require("Panel-Question/Paragraphs").ChildCount(), 4) << "text, picture, text, space";
    driver.Tap("A shell");
}

namespace {

constexpr auto Speech = "POST /v1/tts";

// Sends the sound output to a file through SDL's disk driver. The variables are set in the
// constructor because SDL reads them when it opens the audio, which must come later.
struct Listening : Reading {
    Listening() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    /// Whether anything sounds in the next second or so of the output, which runs on the machine's own time.
    bool HearsSomething() {
        constexpr std::size_t Buffered = 32'000;
        constexpr std::size_t Listened = 160'000;
        // Skips the first stretch, which may hold sound produced before the call, then waits for
        // enough new output. With 1,000,000 bytes written it reads from 1,032,000 once the file
        // has reached 1,192,000. The file must already exist, as file_size throws otherwise.
        const std::size_t from = std::filesystem::file_size(recording) + Buffered;
        while (std::filesystem::file_size(recording) < from + Listened) std::this_thread::yield();
        // A single byte other than zero counts as sound, so silence has to be written as zeros.
        return ReadFile(recording)->find_first_not_of('\0', from) != std::string::npos;
    }

    // Loading wins if both flags are set.
    std::string State(const std::string& button) const {
        const auto look = Object::Root().Require(button).Get<Element>();
        return look->GetBool("loading") ? "loading" : look->GetBool("playing") ? "playing" : "idle";
    }

    // Set up from the base's folder before the constructor's body runs, which hands its path to
    // SDL.
    std::filesystem::path recording = folder / "heard.raw";
};

} // namespace

TEST_F(Listening, APassageIsHeardUntilThePageIsTurned) {
    Play();
    // The game's own sounds are put out first, and the silence is checked below, so that what is
    // heard later can only be the clip.
    SoundManager::StopAllSounds();
    SoundManager::ToggleSound();
    pupil.Open();
    EXPECT_FALSE(HearsSomething());
    driver.Tap("#ReadAloud");
    ASSERT_TRUE(driver.WaitUntil([&] { return State("Panel-Passage/ReadAloud") == "playing"; }, 1));
    EXPECT_TRUE(HearsSomething());
    driver.Tap("QUESTION");
    EXPECT_FALSE(HearsSomething());
    EXPECT_EQ(State("Panel-Passage/ReadAloud"), "idle");
}

TEST_F(Listening, AFailedOrLateClipLeavesTheButtonsIdleAndSilent) {
    Play();
    SoundManager::StopAllSounds();
    SoundManager::ToggleSound();
    Ask(ServedChoice());
    network.Once(Speech, {.status = 500});
    driver.Tap("#Answer0/Speak");
    driver.Wait(0.2f);
    EXPECT_EQ(State("Answer0/Speak"), "idle");
    EXPECT_EQ(ParseJson(network.Requests(Speech).at(0).body).at("text"), "A stick");
    EXPECT_EQ(network.Requests(Speech).at(0).Header("Player-Token"), APIUtils::getCurrentAuthToken());

    // Stays in force, because both of the next taps may ask for a clip.
    network.On(Speech, Reply::Late());
    driver.Tap("#Answer0/Speak");
    driver.Tap("#Answer1/Speak");
    // The second tap takes over from the first: one button falls back to idle while the other
    // waits, though no clip has come.
    EXPECT_EQ(State("Answer0/Speak"), "idle");
    EXPECT_EQ(State("Answer1/Speak"), "loading");
    // The page is turned before the clips are let go, so they arrive with nobody to play them to.
    driver.Tap("PASSAGE");
    network.Release();
    driver.Wait(0.2f);
    EXPECT_FALSE(HearsSomething());
}

TEST_F(Reading, ATeacherCanSwitchReadingAloudOff) {
    // Set before Play, so that the setting is there when the player's settings are fetched.
    network.On("GET /sw/player/settings/*", {.body = R"({"general":{"ttsEnabled":false}})"});
    Play();
    Ask(ServedChoice());
    EXPECT_FALSE(driver.Shows("#ReadAloud"));
    EXPECT_FALSE(driver.Shows("#Speak"));
}
