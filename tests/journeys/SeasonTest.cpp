/*
 * Follows a season from the first amulets to its claimed rewards, through the button on the base,
 * the season window, the pass and the points banner. Right answers or a purchase raise the tier, a
 * reached tier offers two rewards, and claiming puts them into the inventory that the server
 * keeps. Most tests first wait for the login reward to leave the screen. Progress comes from
 * reading, from the server or from buying, and the same windows have to show it rightly in each
 * case.
 */
#include "progression/season/Season.h"
#include "RewardJourney.h"
#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "driver/Pupil.h"
#include "progression/banner/AchievementNotificationScript.h"
#include "support/LogWatch.h"

namespace {

using SeasonJourney = RewardJourney;

TEST_F(SeasonJourney, ThreeRightAnswersReachTheFirstTierWhichTheServerKeeps) {
    Arrange(1);
    Enter();
    driver.UntilGone("Login Reward Earned!");
    driver.Wait(2);
    Pupil(driver).Read(3);
    // Stops the test here if the tier was not reached, as the announcement and the claim below
    // depend on it.
    ASSERT_EQ(Season::GetCurrentTier(), 1);
    driver.Until("Season Tier 1 Achieved!");
    driver.Wait(1);
    Snapshots("season-tier");

    SignInAgain();
    // The lines below read through this pointer, so the test must stop if no season was loaded.
    ASSERT_TRUE(Season::currentSeason());
    EXPECT_EQ(Season::GetCurrentTier(), 1);
    // Six amulets are enough for tier 1 but not for tier 2, which needs 8.
    EXPECT_EQ(Season::currentSeason()->progress.totalSeasonAmulets, 6) << "three answers, and three for the streak";
    EXPECT_FALSE(Season::currentSeason()->seasonIcon.empty());

    // Claims both rewards of the tier in one go. The message names one and counts the other, and
    // the lantern must be stored once.
    Season::ClaimEarnedRewards();
    driver.Until("Claimed Earned Reward and 1 More");
    EXPECT_EQ(std::ranges::count(SavedRewards(), "Firefly Lantern"), 1);
}

TEST_F(SeasonJourney, BothCardsOfAReachedTierAreClaimedByTapsAndStayClaimed) {
    Arrange(1);
    Enter();
    driver.UntilGone("Login Reward Earned!");
    Pupil(driver).Read(3);
    driver.Wait(2);
    EXPECT_TRUE(driver.Shows("#Season/ClaimButton")) << "tier 1 waits";
    EXPECT_FALSE(driver.Shows("#Season/QuestionsAmount"));
    {
        // The button takes turns between the tier's two rewards: the pouch's picture, and the lantern's own rig, for
        // which the season's icon stands in while it loads.
        const LogWatch log(Log::Level::Info);
        const auto logged = [&](const char* line) { return std::ranges::count(log.messages, line) > 0; };
        // Both conditions must hold in the same check, so a moment in which the two pictures
        // overlap does not pass.
        const auto showing = [&](const char* shown, const char* hidden) {
            return driver.WaitUntil([&] { return driver.Shows(shown) && !driver.Shows(hidden); }, 8);
        };
        EXPECT_TRUE(showing("#Season/DefaultReward", "#Season/GraphicParent"));
        EXPECT_TRUE(showing("#Season/GraphicParent", "#Season/DefaultReward"));
        // Back to the first picture, which shows that the button goes round and does not stop at
        // the second reward.
        EXPECT_TRUE(showing("#Season/DefaultReward", "#Season/GraphicParent"));
        EXPECT_TRUE(logged("<color=green>Rendering Reward Type DecorationConsumable Firefly Lantern</color>"));
        EXPECT_TRUE(logged("<color=green>Graphic? building-3002</color>"));
        EXPECT_TRUE(logged("<color=green>Rendering Reward Category Consumable Pouch of VUviro</color>"));
    }
    Snapshots("season-button");
    Press("#Season");
    // The last tier is on screen only once the whole list has been built, so the cards can be
    // looked for after this.
    driver.Until("#Tier30", 5);
    // Each card draws its reward its own way.
    driver.Until("#Tier1/Firefly Lantern/ThumbSkeleton", 5);
    EXPECT_TRUE(driver.Shows("#Tier1/Pouch of VUviro/RewardImage"));
    EXPECT_EQ(driver.TextOf("#Tier1/Pouch of VUviro/Quantity"), "25");
    EXPECT_EQ(driver.TextOf("#Tier2/Small Refill/Quantity"), "10%");
    EXPECT_TRUE(driver.Shows("#Tier2/Happy Hop/ThumbAvatar"));
    EXPECT_TRUE(driver.Shows("#Tier3/Common Box/Thumb")) << "a box has no picture of its own";
    Snapshots("season-window");
    EXPECT_EQ(driver.TextOf("#TotalAmulets"), "6");
    EXPECT_TRUE(driver.Shows("#RewardsToCollect"));
    EXPECT_FALSE(driver.Shows("#Tier2/Claim")) << "tier 2 needs 8 amulets";

    // Taken one at a time, since the reward window of the first card must be gone before the
    // second can be pressed.
    for (const char* card : {"#Tier1/Firefly Lantern", "#Tier1/Pouch of VUviro"}) {
        Press(std::string(card) + "/Claim");
        driver.Until("#RewardWindow", 5);
        driver.Wait(1);
        Press("#RewardWindow/Close");
        driver.UntilGone("#RewardWindow", 5);
        EXPECT_TRUE(driver.Shows(std::string(card) + "/ClaimedCheck")) << card;
    }
    driver.Wait(1);
    // The mark stays as long as either card is open, so it goes only after both claims.
    EXPECT_FALSE(driver.Shows("#RewardsToCollect"));
    EXPECT_EQ(std::ranges::count(SavedRewards(), "Firefly Lantern"), 1);

    Press("#SeasonMenuWindow/Close");
    // The button now counts towards tier 2: 6 amulets out of the 8 needed.
    EXPECT_EQ(driver.TextOf("#Season/QuestionsAmount"), "6/8") << "the next tier, once the first is claimed";
    // Opened a second time, so that the claimed marks come from the stored progress and not from
    // the window that took the taps.
    Press("#Season");
    driver.Until("#Tier30", 5);
    EXPECT_TRUE(driver.Shows("#Tier1/Firefly Lantern/ClaimedCheck"));
    EXPECT_TRUE(driver.Shows("#Tier1/Pouch of VUviro/ClaimedCheck"));
    EXPECT_FALSE(driver.Shows("#Tier1/Firefly Lantern/Claim"));

    Press("#WatchTrailer");
    // The button turns over between the story and the list, and its label names the other side.
    // Pressing it again further down leads back to the tiers.
    EXPECT_EQ(driver.TextOf("#WatchTrailer"), "SEASON LIST");
    EXPECT_THAT(driver.TextOf("#Story"), testing::StartsWith("Once a year, the figments hang a lantern"));
    Snapshots("season-story");
    Press("#PlayVideo");
    driver.Until("#SeasonVideo", 10);
    EXPECT_FALSE(driver.Shows("#CloseVideo")) << "the trailer is watched for a few seconds at least";
    driver.Until("#CloseVideo", 6);
    Snapshots("season-trailer");
    Press("#CloseVideo");
    EXPECT_FALSE(driver.Shows("#SeasonVideo"));
    // With nothing to play, the child is told so and sees no empty screen.
    StopServer();
    Press("#PlayVideo");
    // Checked on every step because the message may pass quickly; the wait is long enough for the
    // request to the stopped server to fail.
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Shows("This video can't be played right now."); }, 30));
    EXPECT_FALSE(driver.Shows("#SeasonVideo"));
    // The server must be back before the test goes on.
    StartServer();
    Press("#WatchTrailer");
    Press("#ScrollToEnd");
    Snapshots("season-end");
}

TEST_F(SeasonJourney, AReachedTierThatWaitsAtSignInOffersItsClaim) {
    Arrange(1);
    // The season's id is taken from the server, so the progress belongs to the season that is
    // running. Each claimed tier is listed as two numbers, such as 3 and 3.5, one for each of its
    // rewards; tier 4 has neither, and so it waits.
    const Json season = AskServer("GET", "season");
    // Three tiers claimed whole, and the fourth reached but not claimed.
    AskServer("PUT", "season/progress",
              {{"seasonId", season["seasonId"]},
               {"currentTierId", 4},
               {"currentTierAmulets", 2},
               {"totalSeasonAmulets", 26},
               {"lastStandardRewardsEarned", 3},
               {"lastBonusRewardsEarned", 3},
               {"claimedTiers", {1, 1.5, 2, 2.5, 3, 3.5}}});
    Enter();
    driver.UntilGone("Login Reward Earned!");
    driver.Wait(2);
    // The claim was left over from before the sign-in, so the button must offer it without any new
    // answer.
    EXPECT_TRUE(driver.Shows("#Season/ClaimButton"));
    EXPECT_FALSE(driver.Shows("#Season/QuestionsAmount"));
    Snapshots("season-button-claim");
}

TEST_F(SeasonJourney, TheWindowShowsItsTauntsInTheDrawnBubbleWithoutAnError) {
    Arrange(1);
    Enter();
    driver.UntilGone("Login Reward Earned!");
    // Started before the window opens, so that a warning raised while the bubble is drawn is
    // caught as well.
    const LogWatch log(Log::Level::Warning);
    Press("#Season");
    driver.Until("#Tier30", 5);
    for (const char* taunt :
         {"May the best reader win!", "Get ready for a plot twist!", "Once upon a time, you met your match."}) {
        driver.Locate(taunt);
        EXPECT_TRUE(driver.Shows(taunt)) << taunt;
    }
    Snapshot("season-taunt");
    EXPECT_THAT(log.messages, testing::Not(testing::Contains(testing::HasSubstr("message sprite"))));
}

TEST_F(SeasonJourney, ThePassPagesToTheLastTierAndSellsATierWhichTheSeasonWindowThenGrants) {
    Arrange(1);
    Enter();
    driver.UntilGone("Login Reward Earned!");
    // A tier costs 30, so 59 pays for one and leaves 29, which is one short of a second.
    PlayerVUviro::AdjustCoinData(59 - Balance(), false);
    driver.Wait(0.5f);
    Press("#Season");
    driver.Until("#Tier30", 5);
    // Nothing has been reached yet. The same card gets its claim button near the end, and the
    // purchase is what brings it.
    EXPECT_FALSE(driver.Shows("#Tier1/Firefly Lantern/Claim"));
    Press("#SeasonPass");
    driver.Until("#SeasonPassMenu", 5);
    Snapshots("season-pass");
    EXPECT_FALSE(driver.Shows("#PrevButton"));
    EXPECT_EQ(driver.TextOf("#CurrentTier"), "TIER 0");
    EXPECT_EQ(driver.TextOf("#BuyNextTier/Price"), "30");
    // Starts on page 1, so five presses lead to page 6. Thirty tiers at five to a page put 26 to
    // 30 there.
    for (int page = 2; page <= 6; ++page) Press("#NextButton");
    EXPECT_TRUE(driver.Shows("#SeasonPassMenu/Tier30"));
    EXPECT_TRUE(driver.Shows("#SeasonPassMenu/Tier26"));
    EXPECT_FALSE(driver.Shows("#NextButton")) << "the last page";
    Press("#SeasonPassMenu/Tier30/Nimbus");
    EXPECT_TRUE(driver.Shows("#SeasonTierRewardFocus"));
    Snapshots("season-pass-end");
    // Five presses back to page 1, where there is no way further back.
    for (int page = 5; page >= 1; --page) Press("#PrevButton");
    EXPECT_FALSE(driver.Shows("#PrevButton"));

    const LogWatch log(Log::Level::Info);
    Press("#BuyNextTier");
    Press("#Yes");
    driver.Wait(1);
    EXPECT_EQ(Season::GetCurrentTier(), 1);
    EXPECT_EQ(Balance(), 29);
    // The line names the tier held before the purchase, hence 0 and not 1.
    EXPECT_THAT(log.messages, testing::Contains("Spending 30 VUviro on Season Tier: Current Tier-0"));
    Press("#BuyNextTier");
    // With 29 left the second purchase is refused, and the tier stays as it was.
    EXPECT_TRUE(driver.Shows("Earn more VUviro to purchase the next tier!"));
    EXPECT_EQ(Season::GetCurrentTier(), 1);

    // The alert has to leave before the next button is pressed.
    driver.UntilGone("#AlertWindow", 8);
    Press("#AllTiers");
    driver.Until("#SeasonRewardsMenu", 3);
    Snapshots("season-all-tiers");
    EXPECT_EQ(driver.TextOf("#ListTier3/TierText"), "03");
    EXPECT_EQ(driver.TextOf("#ListTier3/StarText"), "15");
    EXPECT_EQ(driver.TextOf("#SeasonRewardsMenu/TierLabel"), "TIER 1");
    EXPECT_TRUE(driver.Shows("#ListTier1/Firefly Lantern/Blackout")) << "bought, but not reached by amulets";
    Press("#SeasonRewardsMenu/Close");

    Press("#SeasonPassMenu/Close");
    // A bought tier can be claimed in the season window just like one that was reached by reading,
    // though it has no amulets behind it.
    Press("#Tier1/Firefly Lantern/Claim");
    driver.Until("#RewardWindow", 5);
    driver.Wait(1);
    Press("#RewardWindow/Close");
    EXPECT_EQ(std::ranges::count(SavedRewards(), "Firefly Lantern"), 1);
}

TEST_F(SeasonJourney, AnnouncementsTakeTurnsAndTheirPointsFlyIntoTheCounter) {
    Arrange(1);
    Enter();
    const auto banner = AchievementNotificationScript::GetInstance();
    // Two announcements are given at once, one without a starting point and one with. The second
    // must wait: after 3 seconds the first is on screen with its points not yet counted, after 7
    // they are, and after 8 the second name appears.
    banner->DisplayNotification("Master Builder", 20, std::nullopt);
    banner->DisplayNotification("Bookworm", 5, Vector3{900, 300, 0});
    driver.Wait(3);
    Snapshots("points-banner");
    EXPECT_EQ(driver.TextOf("#AchievementName"), "Master Builder");
    EXPECT_EQ(driver.TextOf("#Points"), "0");
    driver.Wait(4);
    EXPECT_EQ(driver.TextOf("#Points"), "20");
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("#AchievementName"), "Bookworm");

    // Two gains that count up at once both arrive.
    AchievementNotificationScript::GetInstance()->PlayPointsAnimationNoBar(50, {900, 300});
    driver.UntilGone("#AchievementName", 7);
    // All three gains add up, 20 + 5 + 50 = 75, so neither count may overwrite the other.
    EXPECT_EQ(driver.TextOf("#Points"), "75");
    // The player's own total must agree with the number that the counter shows.
    EXPECT_EQ(Player::Read().playerResponse->leaderboardPoints, 75);
}

} // namespace
