/*
 * Checks the popups that announce rewards: season and conversion pictures, the promotion's avatar,
 * campaign rewards and the mailbox overlay. Each is raised directly through an event, a window or
 * edited state, so no battle or season has to be played first. What is shown is then compared with
 * what the player owns or wears.
 */
#include "RewardJourney.h"
#include "api/World.h"
#include "hud/popups/PopupWindowScript.h"
#include "hud/popups/RewardOverlayScript.h"
#include "hud/rewards/AssetCard.h"
#include "state/QueuesController.h"

using RewardPopups = RewardJourney;

TEST_F(RewardPopups, APictureIsFetchedAsOneSegmentOrToldInWords) {
    Arrange(1);
    Enter();
    network.On("GET /images/seasonpopups/*",
               {.body = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3"><path d="M0 0h4v3z"/></svg>)"});
    // The name holds a slash and a space on purpose. They must arrive as %2F and %20, so that the
    // name stays one segment and cannot lead to another folder.
    QueuesController::Events().OnSeasonTierPopupDue.Raise("../tier 1.png");
    driver.Wait(0.5f);
    EXPECT_EQ(network.Count("GET /images/seasonpopups/..%2Ftier%201.png"), 1);
    EXPECT_FALSE(driver.Shows("#StandIn"));
    Press("#SeasonPopupWindow/Close");

    QueuesController::Events().OnConversionPopupDue.Raise("raroz-popup.png");
    driver.Until("Your Vevada has turned into VUviro!");
    driver.Wait(0.5f);
    Snapshots("conversion");
    Press("#Store");
    EXPECT_FALSE(driver.Shows("#SeasonPopupWindow"));
}

TEST_F(RewardPopups, TheSeasonalAvatarIsClaimedOncePieceByPiece) {
    Arrange(1);
    Enter();
    // Opens the promotion anew each time, as a child would who comes back to it, and presses the
    // given button.
    const auto claim = [&](const std::string& button) {
        UIManager::ShowGeneralPopupWindow();
        PopupWindowScript::instance->ShowPromoPopup("claim.jpg", "Claim", 3);
        PopupWindowScript::instance->DisplayButton("CLAIM");
        driver.Wait(0.5f);
        Snapshots("promotion");
        Press(button);
    };
    const auto pieces = [] { return std::ranges::count(DataBaseManager::GetRewards().avatar, 86, &Reward::id); };
    // Used in this order: the first request reaches the real server and the second fails, so the
    // first claim ends with one piece.
    network.Once("GET /rewardbox/full", ScriptedPeer::Reply::Forward());
    network.Once("GET /rewardbox/full", {.status = 500});
    claim("#Claim");
    EXPECT_EQ(pieces(), 1);
    claim("#ClaimAndWear");
    claim("#Claim");
    // Three claims end with two pieces, so a piece that is already owned is not given again.
    EXPECT_EQ(pieces(), 2);
    EXPECT_EQ(DataBaseManager::GetAvatarData().body, "avatartext-86");
}

TEST_F(RewardPopups, CampaignAndMailboxRewardsAreShownOneAtATime) {
    Arrange(1);
    Enter();
    // Puts the win straight into the world's state, from which the popup takes its rewards and
    // title.
    auto& world = *World::Edit();
    world.currentRewards = Reward::RewardListToRewardData({Named("Ko Crew"), Named("Kenji Head")});
    world.currentRewardTitle = "You Beat Level 1!";
    world.showRewards = true;
    UIManager::Open("RewardPopup");
    driver.Until("Kenji Head");
    Press("#Collect");
    Snapshots("new-item");
    Press("#NewItemWindow/Yes");
    EXPECT_EQ(DataBaseManager::GetAvatarData().head, Named("Kenji Head")->GetAvatarItemId());
    // Kenji Head was shown first although it is second in the list. Once it is dealt with, Ko Crew
    // is left.
    EXPECT_EQ(driver.TextOf("#RewardItem/ItemName"), "Ko Crew");
    Snapshots("campaign-reward");
    Press("#Collect");
    // Collecting the last reward clears the flag, so the popup is no longer due.
    EXPECT_FALSE(World::Read().showRewards);

    const auto coins = Named("Jar of VUviro");
    // The amount is part of the name here, and the overlay must turn it into its own sentence with
    // the usual spelling.
    coins->name = "60 vUviro";
    const auto overlay = Templates::Create<RewardOverlayScript>("RewardOverlay", {});
    overlay->DisplayRewardOverlay({coins, Named("Amara Costume")});
    Templates::Create<AssetCard>("AssetCard", &overlay->GetObject())->Init(Named("Big Refill"));
    driver.Wait(0.2f);
    Snapshots("mailbox-reward");
    EXPECT_TRUE(driver.Shows("Congratulations! You earned 60 VUviro!"));
    EXPECT_EQ(driver.TextOf("#AssetCard/Quantity"), "25%");
    Press("#Next");
    EXPECT_TRUE(driver.Shows("Amara Costume"));
    // Next after the last reward closes the overlay.
    Press("#Next");
    EXPECT_FALSE(driver.Shows("Congratulations"));
}
