/*
 * Loads art, catalogues, rewards and heroes from a test server, with peer in between to count
 * requests or make chosen ones fail. Loading is asynchronous: a test asks, lets Settle or driver
 * run until the answers are in, and then checks what its callbacks collected. A callback gets
 * AssetController::LoadingAsset() when art could not be had, so anything else means success. The
 * plain tests of AssetConfig and FetchOnce need no server.
 */
#include "api/LoginChallenge.h"
#include "api/RewardBox.h"
#include "core/Constants.h"
#include "engine/storage/DataFolder.h"
#include "state/ServedTest.h"
#include "state/assets/AssetController.h"
#include "state/assets/FetchOnce.h"
#include "state/heroes/HeroManager.h"
#include "support/ChildProcess.h"

namespace {

using testing::ElementsAre;

constexpr auto HallArt = "GET /bundles/Android/buildingskel/2496/*";

// Each test starts signed in as a player with a full base. The vector got holds one skeleton for
// each answered AskForHall, in order of arrival.
class Content : public ServedTest {
protected:
    void SetUp() override { SignInWith(AddPlayer("Ada", server::BaseKind::Full)); }

    // The callback runs within the call when the art is already in memory and later otherwise, so
    // after a first request got is complete only once Settle returns.
    void AskForHall(int level) {
        AssetController::GetAssetByTypeIdLvl("building", "2496", level,
                                             [this](const auto& skeleton, const auto&) { got.push_back(skeleton); });
    }

    std::vector<SkeletonDataPtr> got;
};

TEST(AssetConfig, NamesBundlesByLevelAndSideAndStaysOnTheBundleHost) {
    Config::Load(R"({"bundles": "https://art.example/b/"})");
    // The levels stand out of order here, so lookups cannot rely on a sorted list. The highest
    // entry not above the level wins: 5 takes the entry for 3. Below the lowest entry the path is
    // "1".
    AssetConfig config{.assetId = "hall",
                       .type = "building",
                       .id = 2496,
                       .path = "down/x down",
                       .isLeveled = true,
                       .levels = {{6, "c"}, {1, "a"}, {3, "b", "stone"}}};
    for (const auto& [level, path] : {std::pair{2, "a"}, {5, "b"}, {9, "c"}, {0, "1"}, {-1, "1"}})
        EXPECT_EQ(config.GetCorrectLevelPath(level), path);
    EXPECT_EQ(config.GetCorrectLevelSpineSkin(4), "stone");
    EXPECT_EQ(config.GetCorrectLeveledId(4), "hall--b");
    EXPECT_EQ(config.GetLeveledSkinSpriteURL(false, 3, "2"),
              "https://art.example/b/Android/buildingtext/2496/b/2/down");
    // Asking for the other side turns each "down" in the path into "up", and the space is escaped
    // for the URL.
    EXPECT_EQ(config.GetURL(true), "https://art.example/b/Android/building/up/x%20up");

    config.fullPathOveride = "https://art.example/other";
    EXPECT_EQ(config.GetURL(false), config.fullPathOveride);
    // The host has to match as a whole. The first address merely begins with the bundle host's
    // name, the second has it as the user part in front of the host "evil", and the third is not a
    // web address. All three give an empty URL.
    for (const auto* elsewhere : {"https://art.example.evil/x", "https://art.example@evil/x", "file:///etc/passwd"}) {
        config.fullPathOveride = elsewhere;
        EXPECT_EQ(config.GetURL(false), "");
    }
}

TEST(FetchOnce, AnAnswerThatComesAfterTheCacheHasGoneIsDropped) {
    FetchOnce<int>::Callback answer;
    int delivered = 0;
    {
        FetchOnce<int> cache;
        cache.Get("hall", [&](const auto&) { ++delivered; }, [&](auto done) { answer = std::move(done); });
    }
    // The fetch finishes after its cache was destroyed, so the answer has to notice that, leaving
    // the cache's memory alone and the waiter uncalled.
    answer(std::make_shared<const int>(1));
    EXPECT_EQ(delivered, 0);
}

TEST_F(Content, EachPieceOfArtIsDownloadedOnce) {
    // Levels 3 to 5 of the hall share one stage of its art.
    for (const int level : {3, 3, 4}) AskForHall(level);
    Settle();
    // The stage is in memory by now, so this request is answered at once and needs no Settle. It
    // is the fourth entry in got.
    AskForHall(5);
    // These are shared pointers, so equality means that all four callers hold the same skeleton
    // object.
    EXPECT_THAT(got, testing::AllOf(testing::SizeIs(4), testing::Each(got.at(0))));
    EXPECT_NE(got[0], AssetController::LoadingAsset());
    EXPECT_EQ(peer.Count("GET /asset/*"), 1);
    EXPECT_EQ(peer.Count(HallArt), 1);
}

/// The first run is a process of its own, which leaves only its data folder behind.
TEST_F(Content, ArtIsNotDownloadedAgainAfterARestart) {
    constexpr auto Variable = "QUILLHAVEN_TEST_FIRST_RUN";
    // The variable is set only in the child process, so it tells the two runs of this body apart.
    const char* firstRunFolder = std::getenv(Variable);
    // The parent runs this same test in a child and goes on only if that passed. Both then open
    // the same data folder.
    if (!firstRunFolder) ASSERT_EQ(RunThisTestAgain({fmt::format("{}={}", Variable, (folder / "game").string())}), 0);
    DataFolder::Open(firstRunFolder ? firstRunFolder : folder / "game");
    AskForHall(1);
    Settle();
    EXPECT_NE(got.at(0), AssetController::LoadingAsset());
    // The child has to download the hall, while the parent finds it in the folder and sends no
    // request for it.
    EXPECT_EQ(peer.Count(HallArt), firstRunFolder ? 1 : 0);
}

TEST_F(Content, ThoseWaitingOnFailedArtGetThePlaceholderAndALaterRequestTriesAgain) {
    // Three requests lead to the art, and each is made to fail in its own round.
    for (const auto* failing : {"GET /asset/*", "GET /bundles/Android/Android", HallArt}) {
        peer.Once(failing, {.status = 500});
        // Both calls wait on one request, so the single failure reaches both callbacks.
        AskForHall(1);
        AskForHall(1);
        Settle();
        EXPECT_THAT(std::exchange(got, {}),
                    ElementsAre(AssetController::LoadingAsset(), AssetController::LoadingAsset()));
    }
    // A failure is not remembered, so with the one-time rules used up the same request now
    // succeeds.
    AskForHall(1);
    Settle();
    EXPECT_NE(got.at(0), AssetController::LoadingAsset());
}

TEST_F(Content, AFailedCatalogueDownloadOffersARetry) {
    // Emptying the catalogue first makes the last check prove that the download filled it again.
    Items::LoadItems({});
    // The first try fails on the status and the second on contents that are no bundle, so the
    // question has to appear twice.
    peer.Once("GET /bundles/Android/Android", {.status = 503});
    peer.Once("GET /bundles/Android/itemdata2", {.body = "not a bundle"});
    Items::LoadItemAssetBundle(&base);
    for (int failure = 0; failure < 2; ++failure) {
        driver.Until("Try again?");
        // A second without an answer shows that the game does not move on to "home" by itself.
        driver.Wait(1);
        EXPECT_TRUE(base.calls.empty());
        driver.Tap("Yes");
        driver.Wait(1);
    }
    EXPECT_THAT(base.calls, ElementsAre("home"));
    EXPECT_EQ(Items::GetKeyBuildingType(Constants::ViziduVuziId), Common::KeyBuildingType::TownHall);
}

TEST_F(Content, EverythingInTheCataloguesHasItsArt) {
    int waiting = 0;
    // Counts a request when its callback is made, before the asset call can answer, so the count
    // cannot reach zero while one is outstanding. The callback refers to the local counter, so the
    // test has to wait for them all.
    const auto expectArt = [&](const std::string& name) {
        ++waiting;
        return [&, name](const SkeletonDataPtr& skeleton, const AssetConfigPtr&) {
            --waiting;
            EXPECT_NE(skeleton, AssetController::LoadingAsset()) << name;
        };
    };
    // An empty catalogue would let the loops below pass without checking anything.
    ASSERT_GT(Items::AllItems().list.size(), 30u);
    for (const auto& item : Items::AllItems().list) {
        AssetController::GetAssetByTypeIdLvl("building", std::to_string(item.id), item.GetHighestLevel().level,
                                             expectArt(item.name));
    }
    for (const auto& troop : Items::AllTroops().list) {
        if (troop.isAvatar || troop.id == Constants::baseHeroId) continue;
        AssetController::GetAssetByTypeAndIds("troop", std::to_string(troop.id), troop.isPet ? "3" : "default",
                                              expectArt(troop.name));
    }
    TexturePtr back;
    AssetController::GetAvatarTexture("avatartext-25", true, [&](const TexturePtr& texture) { back = texture; });
    EXPECT_TRUE(driver.WaitUntil([&] { return waiting == 0 && back; }, 1));
    EXPECT_NE(back, AssetController::LoadingSprite());
}

TEST_F(Content, TheServersRewardsAndHeroesCanBeRead) {
    Player::PlayerShopRewards shop;
    Player::GetShopRewards([&](const auto& offers) { shop = offers; });
    LoginChallenge::FetchLoginRewards();
    RewardBox::GetNextReward();
    RewardBox::GetWeeklyReward();
    HeroManager::SelectHeroesToStart();
    const auto head = RewardBox::GetTutorialRewards();
    head->GetFullRewardData();
    // The requests above are all under way together, and this one wait covers them.
    Settle();

    // Stops the test here if the list is empty, because its first element is read below.
    ASSERT_FALSE(shop.standardRewards.empty());
    ASSERT_FALSE(shop.bonusRewards.empty());
    EXPECT_GT(shop.standardRewards[0]->price, 0);
    EXPECT_NE(LoginChallenge::GetDayReward(7), nullptr);
    EXPECT_TRUE(RewardBox::Read().currentStandardReward && RewardBox::Read().currentMemberReward &&
                RewardBox::Read().currentWeeklyReward);
    EXPECT_NE(RewardBox::GetRewardBoxById(5), nullptr);
    EXPECT_TRUE(head->assetConfig && head->assetConfig->IsFull());
    EXPECT_EQ(HeroManager::GetEquippedNum(HeroManager::GetAvatarId()), 1);
    EXPECT_TRUE(HeroManager::HasAPet());
    EXPECT_EQ(HeroManager::FindHeroStat(HeroManager::GetAvatarId()).spellType, Common::SpellType::None);
}

} // namespace
