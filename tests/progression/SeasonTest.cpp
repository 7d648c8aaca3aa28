/*
 * Plays a season against a scripted server and judges it by the progress it holds and the requests
 * it sends. The Seasons fixture registers the progression code, answers the sync requests and
 * signs a player in; most tests then load a season built by Track and earn, buy or claim. Replies
 * are handled while Settle runs, so it has to come between an action and the check of its
 * requests.
 */
#include "progression/season/Season.h"

#include "api/PlayerVUviro.h"
#include "api/platform/SeasonAPI.h"
#include "core/QHEventManger.h"
#include "core/windows/WindowRoles.h"
#include "net/QuillhavenResponseProxy.h"
#include "progression/RegisterProgression.h"
#include "state/DataBaseManager.h"
#include "support/ModelTest.h"

namespace {

constexpr auto Fetch = "GET /season";
constexpr auto ProgressSync = "PUT /api/sw/season/progress";
constexpr auto ChallengeSync = "PUT /api/sw/season/challenge";

/// Tier N gives costume N, and as its bonus dance N.
Json Track(const std::vector<int>& requirements) {
    const auto reward = [](Common::RewardType type, int id) {
        return Json::array({{{"type", int(type)}, {"id", id}, {"category", int(Common::RewardCategory::Avatar)}}});
    };
    Json season{{"seasonId", 2.5},
                {"tierCount", requirements.size()},
                {"highestTierWithReward", requirements.size()},
                {"progress", {{"_id", "r1"}, {"nextTierAmuletsRequired", requirements.front()}}}};
    for (int id = 0; const int required : requirements) {
        ++id;
        season["tiers"].push_back({{"tierId", id},
                                   {"amuletsRequired", required},
                                   {"standardRewards", reward(Common::RewardType::Costume, id)},
                                   {"bonusRewards", reward(Common::RewardType::Dance, id)}});
    }
    return season;
}

class Seasons : public ModelTest {
protected:
    void SetUp() override {
        progression = RegisterProgression(answers);
        Brimwold::Season::SeasonAPI::GetInstance()->Init(Config::GetSelectedEnvionment(),
                                                         QuillhavenResponseProxy::GetInstance());
        peer.On("PUT /api/sw/season/*", {.body = "{}"});
        SignIn();
    }

    bool Load(const ScriptedPeer::Reply& reply) {
        // Stays empty until one of the callbacks runs, so value() throws when the fetch never
        // finishes instead of passing that off as a failed load.
        std::optional<bool> loaded;
        peer.On(Fetch, reply);
        Season::GetCurrentSeason([&] { loaded = true; }, [&] { loaded = false; });
        Settle();
        return loaded.value();
    }

    void Begin(const Json& season) { ASSERT_TRUE(Load({.body = ToText(season)})); }

    FeatureAnswers answers;
    std::unique_ptr<Owner> progression;

    void Earn(int amulets) {
        Season::AddAmulets(amulets);
        Settle();
    }

    static SeasonProgress& Progress() { return Season::currentSeason()->progress; }
    static std::size_t Inventory() { return DataBaseManager::GetRewards().avatar.size(); }
};

TEST_F(Seasons, ABatchStopsAtEveryTierAndIsSyncedOnceEvenWhenItEndsTheSeason) {
    Begin(Track({10, 11, 31}));
    Earn(16);
    EXPECT_EQ(Season::GetCurrentTier(), 2);
    // Requirements are running totals: 16 amulets pass 10 and 11, leaving 5 of the 20 between 11
    // and 31, and 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(Season::currentSeason()->GetTierPercentComplete(), 0.25f);
    EXPECT_EQ(Bodies(ProgressSync), std::vector<Json>(1, ParseObject(R"({
        "_id": "r1", "playerId": "", "username": "", "seasonId": 0, "seasonComplete": false, "currentTierId": 2,
        "currentTierAmulets": 5, "nextTierAmuletsRequired": 31, "totalSeasonAmulets": 16,
        "lastStandardRewardsEarned": 0, "lastBonusRewardsEarned": 0, "boughtSeasonPass": false,
        "claimedTiers": []})")));

    // Progress stops at the last requirement: 16 + 100 counts as 31. The further amulet finds the
    // season complete and sends nothing, so there are two syncs in all.
    Earn(100);
    Earn(1);
    ASSERT_EQ(peer.Count(ProgressSync), 2);
    EXPECT_EQ(Bodies(ProgressSync).back().at("seasonComplete"), true);
    EXPECT_EQ(Bodies(ProgressSync).back().at("totalSeasonAmulets"), 31);
}

TEST_F(Seasons, NothingCountsTowardsALockedTier) {
    Json season = Track({1, 5});
    season["tiers"][1]["isLocked"] = true;
    Begin(season);
    // The first amulet reaches tier 1 and is synced; the second would count towards locked tier 2,
    // so neither the total nor the number of syncs moves.
    Earn(1);
    Earn(1);
    EXPECT_EQ(Progress().totalSeasonAmulets, 1);
    EXPECT_EQ(peer.Count(ProgressSync), 1);
}

TEST_F(Seasons, AFailedFetchKeepsTheSeasonAndAFailedSyncIsMadeGoodByTheNext) {
    Begin(Track({10, 25}));
    Json withGap = Track({1, 2});
    withGap["tiers"][1]["tierId"] = 3;
    // An error status, a text that is not JSON, JSON that is not an object, and tiers numbered 1
    // and 3: each has to leave the loaded season in place.
    for (const ScriptedPeer::Reply& reply : std::vector<ScriptedPeer::Reply>{
             {.status = 404}, {.body = "<html>"}, {.body = "[]"}, {.body = ToText(withGap)}})
        EXPECT_FALSE(Load(reply)) << reply.body;
    // 25 is the last requirement of the season loaded first; withGap would have given 2.
    EXPECT_EQ(Season::currentSeason()->GetTotalSeasonAmulets(), 25);
    EXPECT_EQ(Season::currentSeason()->GetQueueKey(), "2.5newSeasonPopupQueue");

    int updates = 0;
    Owner listening;
    QHEventManger::Listen<&GameEvents::OnSeasonProgressUpdated>(&listening, [&] { ++updates; });
    peer.Once(ProgressSync, {.status = 500});
    // This sync gets the 500 and no update is announced. The next one carries the whole total, 2,
    // rather than the increment, which makes up for the lost one.
    Earn(1);
    EXPECT_EQ(updates, 0);
    Earn(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Bodies(ProgressSync).back().at("totalSeasonAmulets"), 2);
}

TEST_F(Seasons, ItIsNotSyncedForTheNextPlayer) {
    Begin(Track({10}));
    Player::Logout();
    SignIn();
    Earn(1);
    EXPECT_EQ(peer.Count(ProgressSync), 0);
}

TEST_F(Seasons, ClaimingGrantsOnlyWhatIsReachedAndNotYetOwned) {
    Json season = Track({1, 2, 3, 4});
    season["highestTierWithReward"] = 2;
    Begin(season);
    Earn(3);
    EXPECT_EQ(Season::UpdateRewardsToClaimNumber(), 6);

    const SeasonTierData& first = Season::currentSeason()->tiers[0];
    // A bonus reward is claimed under the tier number plus a half, so tier 1 gives 1.5.
    Season::ClaimSpecificRewards(first.bonusRewards[0], first.ClaimKey(true));
    Settle();
    EXPECT_EQ(Bodies(ProgressSync).back().at("claimedTiers"), Json::array({1.5}));
    EXPECT_EQ(Season::UpdateRewardsToClaimNumber(), 5);

    Season::ClaimEarnedRewards();
    // Costumes and dances of tiers 1 and 2; tier 3 is reached too but lies above
    // highestTierWithReward.
    EXPECT_EQ(Inventory(), 4u);
    EXPECT_EQ(Season::UpdateRewardsToClaimNumber(), 3) << "the two costumes are owned now";
    Settle();
    const int syncs = peer.Count(ProgressSync);
    Season::ClaimEarnedRewards();
    Settle();
    EXPECT_EQ(peer.Count(ProgressSync), syncs);
}

TEST_F(Seasons, AmuletsWonBeforeTheSeasonHasLoadedAreKept) {
    Reward{.type = Common::RewardType::SeasonAmulets, .category = Common::RewardCategory::Consumable, .quantity = 4}
        .UseReward();
    // The first load adds the four waiting amulets; the second starts from the fetched progress,
    // so they are not counted twice.
    Begin(Track({10}));
    EXPECT_EQ(Progress().totalSeasonAmulets, 4);
    Begin(Track({10}));
    EXPECT_EQ(Progress().totalSeasonAmulets, 0);
}

TEST_F(Seasons, ABoughtTierAdvancesWithoutAmuletsOnceItIsPaid) {
    Begin(Track({10, 25}));
    peer.On("GET /player/vuviro", {.body = R"({"numOfCoins": 30})"});
    peer.On("POST /player/vuviro", {.body = R"({"numOfCoins": 0})"});
    // Used up by the first purchase: that one is refused and the tier stays 0, while the second is
    // paid and gives tier 1.
    peer.Once("POST /player/vuviro", {.status = 400});
    PlayerVUviro::GetRArozData();
    Settle();
    for (const int tier : {0, 1}) {
        Season::PurchaseNextTier();
        Settle();
        driver.Tap("#Yes");
        Settle();
        EXPECT_EQ(Season::GetCurrentTier(), tier);
        driver.UntilGone("Earn more VUviro");
    }
    EXPECT_EQ(Bodies(ProgressSync).back().at("totalSeasonAmulets"), 0);
    Season::PurchaseNextTier();
    Settle();
    EXPECT_TRUE(driver.Shows("Earn more VUviro"));
    Earn(25);
    EXPECT_TRUE(Progress().seasonComplete);
}

TEST_F(Seasons, ADailyChallengePaysOnceAndASeasonLongOneAgainAndAgain) {
    Json season = Track({100});
    season["challengeData"] = ParseObject(R"({"dailyProgress": [null], "challenges": [
        {"challengeId": 1, "timeRange": 0, "quantity": 3, "count": 2, "amulets": 5},
        {"challengeId": 2, "timeRange": 2, "quantity": 5, "count": 1, "amulets": 10},
        {"challengeId": 3, "timeRange": 1, "quantity": 0, "count": 1, "amulets": 1},
        {"challengeId": 4, "timeRange": 1, "quantity": 1, "count": 1, "amulets": 1, "type": 1}]})");
    // The first count has to fetch the season itself.
    peer.On(Fetch, {.body = ToText(season)});
    // A streak counts when it is a nonzero multiple of the challenge's quantity. Challenge 1
    // counts at 3 and pays its 5 at 6; challenge 2 pays 10 at 5 and again at 15, where challenge 1
    // is already achieved. Challenge 3 has a quantity of 0 and challenge 4 another type, so
    // neither adds anything.
    for (const auto [streak, total] : {std::pair{3, 0}, {0, 0}, {5, 10}, {6, 15}, {7, 15}, {15, 25}}) {
        Challenges::IncrementStreakChallenges(streak);
        Settle();
        EXPECT_EQ(Progress().totalSeasonAmulets, total) << "at streak " << streak;
    }
    ASSERT_EQ(peer.Count(ChallengeSync), 4);
    // The third sync belongs to streak 6, after those of 3 and 5.
    EXPECT_EQ(peer.Requests(ChallengeSync)[2].body,
              R"({"progress":[{"challengeId":1,"seasonId":0,"playerId":"p1","timeRange":0,"type":0,"count":2,)"
              R"("achieved":true,"amuletsEarned":5}]})");

    season["seasonOver"] = true;
    // 15 would count for challenge 2, but a season that is over and one without challenges both
    // send nothing more.
    for (const Json& idle : {season, Track({100})}) {
        Begin(idle);
        Challenges::IncrementStreakChallenges(15);
        Settle();
        EXPECT_EQ(peer.Count(ChallengeSync), 4);
    }
}

} // namespace
