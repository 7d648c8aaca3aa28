/*
 * Walks the campaign map by taps: a level's passage opens its stage, a won stage opens the next
 * passage, and the story video can be watched from the same map. The steps depend on order, from
 * OpenMap through ReadPassage and PlayStage to ReturnToMap, because each helper waits for the
 * screen that the next one taps. A parametrised test checks which passage a child of a given grade
 * is shown.
 */
#include "BattleJourney.h"
#include "api/World.h"
#include "battle/AttackManager.h"
#include "core/media/StreamVideo.h"
#include "driver/Pupil.h"

#include <thread>

namespace {

class Campaign : public BattleJourney {
protected:
    void OpenMap() {
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow");
        driver.Tap("#SingleButton");
        driver.Until("#Level1", 10);
        driver.UntilGone("#LoadingOverlay", 10);
    }

    /// Reads a level's passage and answers its first question rightly.
    void ReadPassage(int level) {
        driver.Tap(fmt::format("#Level{}/PassageButton", level));
        driver.Until("#QuestionWindow", 10);
        pupil.Answer(true);
        // One right answer is taken as enough: a further question is left and not answered, and
        // either way the window must be gone before the map is tapped.
        if (pupil.SeesQuestion()) pupil.Leave();
        driver.UntilGone("#QuestionWindow", 10);
    }

    /// From the map into the level's battle, with some figments down.
    void PlayStage(int level, int figments) {
        driver.Tap(fmt::format("#Level{}/StageButton", level));
        AwaitBattle();
        Deploy("Ko", figments);
    }

    /// From the result window back to the map, which the own base opens again.
    void ReturnToMap() {
        driver.Tap("#HomeButton");
        driver.Until("#Level1", 30);
        driver.UntilGone("#LoadingOverlay", 10);
        driver.UntilGone("#SceneEnteringWindow", 10);
    }

    Pupil pupil{driver};
};

TEST_F(Campaign, AReadPassageOpensItsStageAndAWonStageTheNextPassage) {
    ArrangeArmy(30);
    Enter();
    OpenMap();
    Show("campaign-map");
    EXPECT_FALSE(driver.IsEnabled("#Level1/StageButton")) << "the stage waits for its passage";
    EXPECT_FALSE(driver.IsEnabled("#Level2/PassageButton"));
    ReadPassage(1);
    driver.Until("#Level1/StageButton", 5);
    ASSERT_TRUE(driver.IsEnabled("#Level1/StageButton"));
    EXPECT_FALSE(driver.IsEnabled("#Level2/PassageButton")) << "only a won stage opens the next";

    // One figment and an immediate tap on #HomeButton bring about a defeat, which shows that
    // playing a stage without winning it opens nothing.
    PlayStage(1, 1);
    driver.Tap("#HomeButton");
    driver.Until("#ResultWindow", 5);
    EXPECT_EQ(driver.TextOf("#ResultText"), "Defeat");
    EXPECT_EQ(driver.TextOf("#HomeButton"), "Return to Map");
    ReturnToMap();
    EXPECT_FALSE(driver.IsEnabled("#Level2/PassageButton"));
    ASSERT_TRUE(driver.IsEnabled("#Level1/StageButton")) << "a lost stage can be played again";

    PlayStage(1, 30);
    driver.Until("#ResultWindow", 180);
    Show("campaign-won");
    EXPECT_EQ(driver.TextOf("#ResultText"), "Victory");
    ReturnToMap();
    EXPECT_TRUE(driver.IsEnabled("#Level2/PassageButton"));
    Show("campaign-next");
    // The reward button need not be there, so it is tapped only when shown, before the map is
    // closed.
    if (driver.Shows("Collect")) driver.Tap("Collect");
    driver.Tap("#MatchmakingWindow/Close");
    driver.UntilGone("#MatchmakingWindow", 5);
    EXPECT_TRUE(driver.Shows("#Builders")) << "home from a level, the base shows its builders";
    EXPECT_TRUE(driver.Shows("#Challenges"));
    const Json world = AskServer("GET", "world/1");
    const Json& first = world.at("worldProgress").at("levelProgress").at(0);
    EXPECT_TRUE(first.at("won").get<bool>());
    EXPECT_GE(first.at("badgesEarned").get<int>(), 1);
    // The two loots are added because one kind alone is enough: gold 0 and elixir 40 still pass.
    EXPECT_GT(first.at("goldEarned").get<int>() + first.at("elixirEarned").get<int>(), 0);
}

TEST_F(Campaign, TheStoryVideoPlaysToItsEndOrCanBeLeft) {
    ArrangeArmy(1);
    Enter();
    OpenMap();
    // The clip plays on the machine's own time, which the game's virtual waits leave behind.
    const auto within = [this](std::chrono::seconds patience, const std::function<bool()>& condition) {
        // Each round advances both clocks, 0.05 s of the game's by the wait and 20 ms of the
        // machine's by the sleep. Only the machine's clock sets the limit, and the condition is
        // asked first, so one that already holds returns true without waiting.
        for (const auto limit = std::chrono::steady_clock::now() + patience; !condition();
             std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            if (std::chrono::steady_clock::now() > limit) return false;
            driver.Wait(0.05f);
        }
        return true;
    };
    const auto playing = [] {
        // The instance is null while no video window is open, so it is checked before its player
        // is looked up.
        return StreamVideo::instance && StreamVideo::instance->GetObject().GetInChildren<VideoPlayer>()->IsPlaying();
    };
    // Shared by the three endings, the skip, the natural end and the failure, so that each is held
    // to the same state of the map.
    const auto mapIsBack = [this] {
        EXPECT_FALSE(StreamVideo::instance) << "nothing of the video window is left";
        EXPECT_FALSE(driver.Shows("#Skip"));
        EXPECT_TRUE(driver.Shows("#IntroVideoButton"));
    };

    driver.Tap("#IntroVideoButton");
    ASSERT_TRUE(within(std::chrono::seconds(20), playing));
    EXPECT_FALSE(driver.Shows("The show is about to start..."));
    driver.Tap("#Skip");
    driver.UntilGone("#Skip", 1);
    mapIsBack();

    driver.Tap("#IntroVideoButton");
    ASSERT_TRUE(within(std::chrono::seconds(20), playing));
    EXPECT_TRUE(within(std::chrono::seconds(60), [] { return !StreamVideo::instance; }))
        << "a clip that has played to its end closes its window";
    EXPECT_FALSE(driver.Shows("This video can't be played right now."));
    mapIsBack();

    StopServer();
    driver.Tap("#IntroVideoButton");
    EXPECT_TRUE(within(std::chrono::seconds(30), [this] { return driver.Shows("This video can't be played"); }));
    mapIsBack();
}

// Each pair holds a grade and the title of the passage expected for it; another grade is covered
// by a further pair in the list below.
class CampaignBand : public Campaign, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(CampaignBand, AChildReadsTheFirstLevelsPassageOfItsOwnBand) {
    const auto [grade, title] = GetParam();
    AddPlayer(server::BaseKind::Starter, grade);
    Enter();
    OpenMap();
    driver.Tap("#Level1/PassageButton");
    driver.Until("#QuestionWindow", 10);
    EXPECT_EQ(driver.TextOf("#Panel-Passage/Title"), title);
}

INSTANTIATE_TEST_SUITE_P(Grades, CampaignBand,
                         testing::Values(std::pair{"1", "Pack a Bag"},
                                         std::pair{"5", "Before You Set Out: Reading a Map"}));

} // namespace
