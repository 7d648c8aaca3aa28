/*
 * Drives the dialogs, toasts and notices in a real window: a test opens something through
 * UIManager or NotifAlertController, taps and waits through the driver, then checks what is on
 * show. The fixture enters the base before the test body runs, since the windows need a window
 * manager and a signed-in session. Several checks rest on elapsed time, and a snapshot counts
 * towards it, because it waits 0.4 seconds first.
 */
#include "CoreFixture.h"
#include "api/Scene.h"
#include "core/Config.h"
#include "core/Constants.h"
#include "core/dialogs/IdleWindowScript.h"
#include "core/dialogs/LoadingWindowScript.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/WindowRoles.h"
#include "gamedata/Reward.h"
#include "net/APIUtils.h"
#include "state/catalogue/Items.h"
#include "support/ScriptedPeer.h"

using Common::NotificationActions;
using testing::ElementsAre;

namespace {

struct Dialogs : CoreFixture {
    Dialogs() { EnterBase(); }

    // Toasts queued here differ in nothing but the title, so the title is what the tests look for.
    static void Queue(const std::string& title) {
        NotifAlertController::AddNotifToQueue(title, "You earned a Rare Reward Box!", Common::HelpActions::OpenSeason,
                                              MakeReward());
    }
};

TEST_F(Dialogs, TheNewestAlertWinsAndShowsMarkupAsItStands) {
    UIManager::ShowAlert("First", 1);
    UIManager::ShowAlert("<b>Second</b>: " + std::string(Constants::maxKeyBuildingsMsg), 3);
    // No time has passed since the second call, so the first alert must be replaced at once and
    // not queued.
    EXPECT_FALSE(driver.Shows("First"));
    Snapshot("alert");
    // With the snapshot this makes 2.4 seconds: past the first alert's 1 second, whose end must
    // not take the second alert along, and short of the second's own 3.
    driver.Wait(2);
    EXPECT_TRUE(driver.Shows("<b>Second</b>"));
    driver.UntilGone("Second", 1);
}

TEST_F(Dialogs, AConfirmRunsOnlyTheChosenAction) {
    std::vector<std::string> heard;
    UIManager::ShowConfirm("Leave?", [&] { heard.push_back("yes"); }, [&] { heard.push_back("no"); });
    driver.Tap("No");
    UIManager::ShowInputConfirm("Name?", [&](const std::string& typed) { heard.push_back(typed); });
    driver.Type("Owls");
    driver.Tap("Yes");
    // One entry per dialog: had the first run both its actions, "yes" would stand here too.
    EXPECT_THAT(heard, ElementsAre("no", "Owls"));
    EXPECT_FALSE(UIManager::Find("ConfirmWindow"));
}

TEST_F(Dialogs, AnExpiredSessionCanBeAcknowledgedBehindTheClouds) {
    // The clouds go up first, so the tap on OK further down gets through only if the idle window
    // lies above them.
    UIManager::ShowSceneEnteringWindow();
    bool acknowledged = false;
    const Ref<IdleWindowScript> idle = UIManager::ShowIdleWindow();
    idle->ShowText("Your session has expired. Please log in again.");
    idle->OnUserCancelledConfirmedActivity.AddForever([&] { acknowledged = true; });
    Snapshot("expired");
    driver.Tap("OK");
    EXPECT_TRUE(acknowledged);
    EXPECT_FALSE(UIManager::MenuOpen());
}

TEST_F(Dialogs, TheNoInternetWindowLetsGoOnlyAfterASave) {
    ScriptedPeer peer;
    peer.On("PUT *", {.body = "{}"});
    // The first save of the scene gets the 503 and the next falls back to the plain "{}" answer,
    // so trying again fails once and then succeeds.
    peer.Once("PUT /scene*", {.status = 503});
    Config::Load(ToText({{"api", peer.Url()}}));
    APIUtils::setCurrentAuthToken("JWT a.b.c");
    peer.On("GET /scene*", {.body = R"({"_id": "s1", "buildings": [{"itemId": 2496}]})"});
    Scene::GetScene([](auto...) {});
    driver.Wait(0.1f);
    UIManager::ShowInternetWindow();
    // Asking twice must not stack two windows: one tap on the close button at the end has to leave
    // no menu open.
    UIManager::ShowInternetWindow();
    Snapshot("no-internet");

    driver.Tap("Try Again");
    // The button's label coming back marks the end of the failed attempt; there must still be no
    // way to close the window then.
    driver.Until("Try Again");
    EXPECT_FALSE(driver.Shows("#CloseButton"));
    driver.Tap("Try Again");
    driver.Until(Constants::textUpdateSuccess);
    Snapshot("saved-after-all");
    driver.Tap("#CloseButton");
    EXPECT_FALSE(UIManager::MenuOpen());
    // One refused save and one accepted, so each tap sent exactly one request.
    EXPECT_EQ(peer.Count("PUT /scene*"), 2);
}

TEST_F(Dialogs, TheLoadingWindowKeepsTapsFromWhatIsBehind) {
    UIManager::ShowConfirm("Leave?", [] {});
    UIManager::ShowLoadingQuestionWindow();
    Snapshot("loading-question");
    // The driver refuses to tap what is covered. The same tap works once the loading window is
    // closed, which shows that the confirm was there all along.
    EXPECT_THROW(driver.Tap("Yes"), Driver::Failure);
    LoadingWindowScript::instance->Close();
    driver.Tap("Yes");
}

TEST_F(Dialogs, ARatingIsAskedForOnlyWhereThereIsAStorePage) {
    UIManager::ShowRateRequest();
    EXPECT_FALSE(UIManager::Find("RateRequest"));
    Config::Load(R"({"package_id": "org.example.game&x"})");
    UIManager::ShowRateRequest();
    Snapshot("rate");
    driver.Tap("Rate It");
    // The ampersand in the package name has to arrive as %26, or it would end the id and begin
    // another query parameter.
    EXPECT_THAT(driver.openedLinks, ElementsAre("market://details?id=org.example.game%26x"));
}

TEST_F(Dialogs, ASecondToastWaitsItsTurn) {
    Queue("Tier 1");
    UIManager::ShowNotifAlert();
    Snapshot("toast");
    Queue("Tier 2");
    // Playing the queue while a toast is up must not cut that toast short: 5.4 seconds in, "Tier
    // 1" still shows, and "Tier 2" follows within 2 more.
    NotifAlertController::PlayQueue();
    driver.Wait(5);
    EXPECT_TRUE(driver.Shows("Tier 1"));
    driver.Until("Tier 2", 2);
    driver.UntilGone("Tier 2", 7);
}

TEST_F(Dialogs, ATappedToastLeadsOnAndHoldsTheRestBackUntilLogout) {
    // Both a window and a rewards view, so that the tapped toast can open it by name and then ask
    // it to snap to the reward; the flag records that it was asked.
    struct Season : WindowScript, SeasonRewardsView {
        void SnapToRecentRewardOnStart() override { snapped = true; }
        bool snapped = false;
    };
    Offer<Season>("SeasonMenuWindow");
    for (const char* title : {"Tier 1", "Tier 2", "Tier 3"}) Queue(title);
    UIManager::ShowNotifAlert();
    driver.Wait(1);
    driver.Tap("#Toast");
    EXPECT_TRUE(UIManager::Find("SeasonMenuWindow").As<Season>()->snapped);
    // Ten seconds is ample for a next toast, so its absence shows that the tap has put the queue
    // on hold until PlayQueue is called.
    EXPECT_FALSE(driver.WaitUntil([&] { return driver.Shows("Tier 2"); }, 10));

    NotifAlertController::PlayQueue();
    driver.Until("Tier 2", 1);
    // Ending the session has to drop what is still queued, or the next player would see "Tier 3".
    session.reset();
    EXPECT_FALSE(driver.WaitUntil([&] { return driver.Shows("Tier 3"); }, 10));
}

TEST_F(Dialogs, TheNewsPagesBothWaysAndItsLastButtonClosesIt) {
    Offer("ShopWindow");
    Items::LoadAvatarItems(
        {.notifications = {
             {.title = "New hats", .desc = "Six new hats have arrived at the Avatar Lodge. Try them all on!"},
             {.title = "New boxes",
              .desc = "Open one today!",
              .btnString = "Shop",
              .action = NotificationActions::OpenShop}}});
    const auto& pages = Items::AllAvatarItems().notifications;
    UIManager::ShowNotificationPrompt(pages.front());
    // The first page has nothing before it and sets no btnString, so it offers neither a way back
    // nor a button.
    EXPECT_FALSE(driver.Shows("#Prev") || driver.Shows("#Button"));
    driver.Tap("#Next");
    EXPECT_FALSE(driver.Shows("#Next"));
    Snapshot("news");
    driver.Tap("#Prev");
    EXPECT_TRUE(driver.Shows("New hats"));
    driver.Tap("#Next");
    // The button's label comes from btnString and its effect from the action, here opening the
    // shop after the news has closed.
    driver.Tap("Shop");
    EXPECT_FALSE(UIManager::Find("NotificationWindow"));
    EXPECT_TRUE(UIManager::Find("ShopWindow"));
}

TEST_F(Dialogs, ASeasonNoticeClosesEvenWhenTheSeasonIsOver) {
    // No season has been set up here, so closing the notice has to cope with finding none and say
    // so.
    UIManager::ShowNotificationPrompt({.title = "Lanterns", .isSeason = true});
    driver.Tap("#Close");
    EXPECT_FALSE(UIManager::Find("NotificationWindow"));
    EXPECT_TRUE(driver.Shows("The current season is over, check back later!"));
}

} // namespace
