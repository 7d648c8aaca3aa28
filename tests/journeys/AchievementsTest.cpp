#include "RewardJourney.h"
#include "api/Player.h"
#include "core/QHEventManger.h"
#include "driver/Pupil.h"
#include "engine/runtime/Time.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/season/Season.h"

namespace {

constexpr auto Completion = "POST /player/achievement";
constexpr int FirstHarvest = 1;
constexpr int LittleReader = 3;
constexpr int TwinTrees = 9;
constexpr int FirstShards = 33;

class Achievements : public RewardJourney {
protected:
    /// A hall, a hut and a Zodev Tree that is ready to be collected.
    void ArrangeWithTree(std::vector<ItemData> others = {}) {
        others.push_back({.itemId = Constants::ZodevTreeId, .posX = 14, .posZ = 22, .resourcesToCollect = 30});
        Arrange(1, others, Stock(1000, 1000));
    }

    /// Of the catalogue: the tutorial's are behind every player whom a test adds.
    std::set<int> CompletedOnServer() {
        std::set<int> ids;
        const Json answer = AskServer("GET", "player/achievement");
        for (const Json& record : answer.at("achievements"))
            if (record.at("isComplete") == true && record.at("achievementId") < 1001)
                ids.insert(record.at("achievementId").get<int>());
        return ids;
    }

    /// Long enough for a completion's card to play and the achievements to be loaded again.
    void Settle() { driver.Wait(8); }

    void Collect() {
        driver.TapCell(15, 23);
        Settle();
    }

    /// The first card of the strip that shows this part of itself.
    static Ref<Object> CardShowing(const std::string& part) {
        for (const auto& card :
             GameOverlayWindowScript::instance->GetObject().Require("AchievementContainer").Children())
            if (card->Require(part).IsActiveInHierarchy()) return card;
        return {};
    }

    /// Where the lines of a card's name are drawn; the canvas counts upwards.
    static Rect NameLines(const Object& card) {
        const auto name = card.Require("Name").GetOrAdd<Label>();
        const Rect box = name->CanvasRect();
        const float high = float(name->GetNumber("contentHeight"));
        return {box.x, box.Top() - high, std::min(box.width, float(name->GetNumber("contentWidth"))), high};
    }

    std::string StripNames() {
        std::string names;
        for (const auto& card :
             GameOverlayWindowScript::instance->GetObject().Require("AchievementContainer").Children())
            names += card->Name() + ";";
        return names;
    }
};

TEST_F(Achievements, CollectingBuildingReadingAndShardsEachCompleteOnceAndPayOnce) {
    ArrangeWithTree();
    Enter();
    Settle();
    EXPECT_EQ(StripNames(), "First Harvest;Drop by Drop;Little Reader;");
    Snapshots("achievements-strip");
    const int balance = Balance();

    Collect();
    EXPECT_EQ(CompletedOnServer(), std::set{FirstHarvest});
    EXPECT_EQ(Balance(), balance + 5);

    Press("#Shop");
    Press("#ShopBuildings");
    Press("#Zodev Tree");
    driver.Wait(1);
    Press("#Add");
    Pupil(driver).Read(5);
    Settle();
    Settle();
    EXPECT_EQ(CompletedOnServer(), (std::set{FirstHarvest, LittleReader, TwinTrees}));

    // The battle pays its shards through the profile, which raises the event.
    Player::AdjustShards(12);
    Settle();
    EXPECT_EQ(CompletedOnServer(), (std::set{FirstHarvest, LittleReader, TwinTrees, FirstShards}));
    EXPECT_EQ(Balance(), balance + 4 * 5);
    EXPECT_EQ(network.Count(Completion), 4);

    // Collecting again, and a new sign-in, complete nothing twice. Every payment goes with a completion.
    driver.TapCell(15, 23);
    SignInAgain();
    Settle();
    EXPECT_EQ(network.Count(Completion), 4);

    Press("#Achievements");
    Snapshots("achievements-window");
    EXPECT_EQ(driver.TextOf("#AllTab/Count"), "7/39");
    EXPECT_TRUE(driver.Shows("#First Harvest/StaticCheckMark"));
    EXPECT_EQ(driver.TextOf("#First Harvest/Count"), "");
    EXPECT_EQ(driver.TextOf("#Page Turner/Count") + driver.TextOf("#Page Turner/CountTotal"), "5/10");
    Press("#QuestionTab");
    EXPECT_EQ(driver.TextOf("#QuestionTab/Count"), "1/6");
    Press("#Page Turner/Info");
    EXPECT_EQ(driver.TextOf("#AlertWindow/Body"),
              "Get 10 answers right. Take your time and read the story again if you need to.");
    driver.UntilGone("#AlertWindow", 10);
    Press("#ChallengeTab");
    EXPECT_EQ(driver.TextOf("#ChallengeTab/Count"), "1/4");
    Snapshots("achievements-shards");
}

TEST_F(Achievements, GoalsThatTheBaseMeetsCompleteAtTheFirstLoadAndTheStripMovesOn) {
    constexpr int GrowingUp = 21;
    Arrange(2,
            {{.itemId = Constants::ZodevTreeId, .posX = 14, .posZ = 22},
             {.itemId = Constants::ZodevTreeId, .posX = 10, .posZ = 4}},
            Stock(1000, 1000));
    Enter();
    // The tick of a goal that is met, and then its reward, leave the goal's name whole.
    for (const auto* part : {"CheckMark", "RArozAddition"}) {
        Ref<Object> card;
        ASSERT_TRUE(driver.WaitUntil([&] { return bool(card = CardShowing(part)); }, 6)) << part;
        // The tick grows into place.
        driver.Wait(0.6f);
        ASSERT_TRUE(card);
        const Rect shown = card->Require(part).GetOrAdd<Element>()->CanvasRect();
        EXPECT_GT(shown.width, 0) << part;
        EXPECT_FALSE(shown.Overlaps(NameLines(*card)))
            << part << " over " << card->Require("Name").GetOrAdd<Label>()->Text();
    }
    // Two completions, 3.5 s apart although the first one's card asks for a new load, and a new load after them.
    driver.Wait(12);
    EXPECT_EQ(CompletedOnServer(), (std::set{TwinTrees, GrowingUp}));
    EXPECT_EQ(network.Count(Completion), 2);
    EXPECT_EQ(StripNames(), "First Harvest;Drop by Drop;Little Reader;");
}

TEST_F(Achievements, ABuildingGoalWaitsAtTheFirstLoadForItsBuildingToBeFinished) {
    Arrange(1,
            {{.itemId = Constants::ZodevTreeId, .posX = 14, .posZ = 22},
             {.itemId = Constants::ZodevTreeId, .posX = 10, .posZ = 4, .buildPointsRemaining = 1}},
            Stock(1000, 1000));
    Enter();
    driver.Wait(12);
    EXPECT_FALSE(CompletedOnServer().contains(TwinTrees)) << "the second tree is still being built";
    Show("achievements-while-building");
    Pupil(driver).Read(1);
    Settle();
    EXPECT_TRUE(CompletedOnServer().contains(TwinTrees)) << "the answer finished the tree";
}

TEST_F(Achievements, GoalsMetAtTheFirstLoadArePostedAtTheirOwnPaceThoughEachCardLoadsAgain) {
    Arrange(2,
            {{.itemId = Constants::ZodevTreeId, .posX = 14, .posZ = 22},
             {.itemId = Constants::ZodevTreeId, .posX = 10, .posZ = 4}},
            Stock(1000, 1000));
    std::vector<double> sent;
    Owner listening;
    Hear<&GameEvents::OnCompleteAchievement>(&listening, [&](int) { sent.push_back(Time::Now()); });
    Enter();
    (void)driver.WaitUntil([&] { return sent.size() == 2; }, 12);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NEAR(sent[1] - sent[0], 3.5, 0.1);
}

TEST_F(Achievements, ACompletionThatTheServerMissedIsSentAgainAndNeverPaidTwice) {
    ArrangeWithTree();
    Enter();
    Settle();
    const int balance = Balance();
    network.On(Completion, {.status = 500});
    Collect();
    EXPECT_EQ(Balance(), balance + 5);
    // The load after the card's animation tries once more.
    const int sent = network.Count(Completion);
    const int loads = network.Count("GET /player/achievement");
    EXPECT_EQ(sent, 2);
    driver.Wait(30);
    EXPECT_EQ(network.Count(Completion), sent) << "nothing loops";
    EXPECT_EQ(network.Count("GET /player/achievement"), loads);
    EXPECT_TRUE(CompletedOnServer().empty());

    network.ClearRules();
    SignInAgain();
    Settle();
    EXPECT_EQ(CompletedOnServer(), std::set{FirstHarvest});
    // Every payment goes with a completion, so none was paid again.
    EXPECT_EQ(network.Count(Completion), sent + 1);
    driver.TapCell(15, 23);
    Settle();
    EXPECT_EQ(network.Count(Completion), sent + 1);
}

TEST_F(Achievements, TheNextChildOnTheSameComputerSeesOnlyTheirOwnSeasonGoalsAndPets) {
    constexpr auto Sister = "QuietFox7";
    server->AddPlayer({.username = Sister, .password = Password});
    ArrangeWithTree();
    ChangeStoredBase({{"petProgress", Json::array()}});
    Enter();
    Settle();
    Collect();
    Pupil(driver).Read(3);
    driver.Wait(2);
    ASSERT_GE(Season::currentSeason()->progress.totalSeasonAmulets, 3);
    ASSERT_TRUE(AchievementManager::instance->completeIds.contains(FirstHarvest));

    SceneManager::Logout(true);
    driver.UntilGone("#GameOverlayWindow");
    driver.Wait(3);
    SignIn(Sister, Password);
    driver.Wait(1);
    UIManager::CloseAllMenus();
    Settle();
    // Her base meets goals of its own, which are hers alone.
    player = Sister;
    const std::set<int> hers = CompletedOnServer();
    EXPECT_FALSE(hers.contains(FirstHarvest));
    ASSERT_TRUE(AchievementManager::instance);
    EXPECT_FALSE(AchievementManager::instance->completeIds.contains(FirstHarvest));
    EXPECT_THAT(StripNames(), testing::StartsWith("First Harvest;"));
    EXPECT_EQ(driver.TextOf("#Little Reader/Count"), "0");
    ASSERT_TRUE(Season::currentSeason());
    EXPECT_EQ(Season::currentSeason()->progress.totalSeasonAmulets, 0);
    EXPECT_EQ(driver.TextOf("#Season/QuestionsAmount"), "0/3");
    Press("#Achievements");
    // With the three buildings that every base needs, which the tutorial completed.
    EXPECT_EQ(driver.TextOf("#AllTab/Count"), fmt::format("{}/39", hers.size() + 3));
    Press("#AchievementWindow/Close");
    // The starter base brings its own first pet, and nothing of the other child's.
    EXPECT_EQ(DataBaseManager::GetPetProgress().size(), 1u);
}

} // namespace
