/*
 * Follows letters from the server to the HUD's badge, the banner and the mailbox window, and back
 * as claims and deletions. The tests compare three views that must agree: the unread count in
 * MailboxManager, what the screen shows, and what the server answers when asked directly. Letters
 * are sent to the signed-in player or scripted as a network reply, and some replies are held back
 * to catch the moments in between.
 */
#include <thread>

#include "HudJourney.h"
#include "social/mailbox/MailboxManager.h"
#include "social/mailbox/NewMessageNotification.h"

namespace {

class Mailbox : public HudJourney {
protected:
    // Asks the server, not the HUD's counter, so a test sees what was really credited.
    int Balance() { return AskServer("GET", "player/vuviro").at("numOfCoins"); }

    // Works on a copy, so the caller's letter keeps its own addressee, and every letter goes to
    // the test's player.
    int Send(const server::Letter& letter) {
        server::Letter addressed = letter;
        addressed.addressee = Username;
        return server->SendMail(addressed);
    }

    /// The realtime channel keeps the machine's time, not the game's.
    bool UntilInRealTime(const std::function<bool()>& condition) {
        // At most 200 rounds: at least 5 seconds of real time, in which the channel can deliver,
        // and 10 seconds of game time. The condition is checked once more at the end, so news from
        // the last round still counts.
        for (int i = 0; i < 200 && !condition(); ++i) {
            driver.Wait(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return condition();
    }

    void OpenMailbox() {
        Press("#Mailbox");
        driver.Until("#MailboxWindow");
        driver.Wait(0.5f);
    }

    // The path takes the learner's id, not the username. The list runs oldest first, unlike the
    // window: the welcome letter is at 0 and the first one sent by a test at 1.
    Json Letters() { return AskServer("GET", fmt::format("realtime/mailboxes/{}/Quillhaven", LearnerId())); }

    int LearnerId() { return AskServer("GET", "player").at("educationUserId"); }
};

} // namespace

TEST_F(Mailbox, NewMailMovesTheBadgeAndAClaimIsGrantedOnceThoughTheWindowHasClosed) {
    Arrange(1);
    Enter();
    ASSERT_TRUE(UntilInRealTime([] { return MailboxManager::GetUnreadMessageCount() == 1; })) << "the welcome letter";
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "1");

    // Taken before the letter is sent, so any fetch it caused would raise the count.
    const int fetches = network.Count("GET /realtime/mailboxes/*");
    Send({.title = "A gift from your teacher", .body = "Well read this week!", .reward = "Jar of VUviro"});
    ASSERT_TRUE(UntilInRealTime([] { return MailboxManager::GetUnreadMessageCount() == 2; }))
        << "no fetch, only the channel";
    EXPECT_EQ(network.Count("GET /realtime/mailboxes/*"), fetches);
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "2");
    driver.Wait(0.5f);
    Snapshots("mailbox-banner", 600);
    EXPECT_TRUE(driver.Shows("You have new mail!"));
    EXPECT_GT(driver.Locate("You have new mail!").y, 0);
    driver.Wait(NewMessageNotification::ShownSeconds + 1);
    // The banner still exists after its time is up but lies above the screen's edge, so its
    // position is checked, not its presence.
    EXPECT_LT(driver.Locate("You have new mail!").y, 0) << "it slides back by itself";

    const int before = Balance();
    OpenMailbox();
    Snapshots("mailbox", 600);
    Press("A gift from your teacher");
    EXPECT_TRUE(driver.Shows("Well read this week!"));
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 1);
    // Holds back the answer to the first claim until Release, which keeps the button in its
    // waiting state long enough to check and lets the window close first.
    network.Once("PATCH /api/rewards/claim/*", ScriptedPeer::Reply::Late());
    Press("#Claim");
    EXPECT_FALSE(driver.IsEnabled("#Claim")) << "a second press would claim again";
    EXPECT_EQ(driver.TextOf("#Claim"), "CLAIMING...");
    Press("#Close");
    EXPECT_FALSE(driver.Shows("#MailboxWindow"));
    network.Release();
    driver.Wait(2);
    // The jar is worth 60. The same sum is expected again after the window is reopened, so the
    // claim was credited once.
    EXPECT_EQ(Balance(), before + 60);
    EXPECT_TRUE(Letters()[1]["reward"]["claimed"]);

    OpenMailbox();
    Press("A gift from your teacher");
    EXPECT_EQ(driver.TextOf("#Claim"), "REWARD CLAIMED!");
    EXPECT_FALSE(driver.IsEnabled("#Claim"));
    EXPECT_EQ(Balance(), before + 60);
}

TEST_F(Mailbox, TheBadgeAndTheWindowCountTheLettersOfThisGameAndOfAllGames) {
    Json letters = Json::array();
    // All three letters name the same sender and differ in audience, so the count of 2 can only
    // come from gameAudience.
    for (int id = 1; const char* game : {"Quillhaven", "All", "Thistlewick"}) {
        letters.push_back({{"messageId", id++},
                           {"isRead", false},
                           {"title", fmt::format("For {}", game)},
                           {"from", "Quillhaven"},
                           {"body", "Hello!"},
                           {"image", ""},
                           {"gameAudience", game},
                           {"sentAt", "2026-01-01T00:00:00Z"},
                           {"reward", nullptr}});
    }
    // Scripted before the game is entered, so the very first fetch already gets these letters.
    network.On("GET /realtime/mailboxes/*", {.body = letters.dump()});
    Arrange(1);
    Enter();
    ASSERT_TRUE(UntilInRealTime([] { return MailboxManager::GetUnreadMessageCount() == 2; }));
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "2");

    OpenMailbox();
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 2) << "opening the window reads nothing";
    Press("For All");
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 1);
    Press("For Thistlewick");
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 1) << "another game's letter was never counted";
    Press("#Close");
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "1");

    // Coming home from a battle builds the HUD anew, with no new count to hear of.
    Reload();
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("#Mailbox/Count"), "1");
}

TEST_F(Mailbox, TheNewestComesFirstAndOnlyMessagesWithoutAnUnclaimedRewardAreDeleted) {
    Arrange(1);
    Send({.title = "First news"});
    Send({.title = "Second news"});
    Enter();
    OpenMailbox();
    EXPECT_LT(driver.Locate("Second news").y, driver.Locate("First news").y);
    EXPECT_LT(driver.Locate("First news").y, driver.Locate("Welcome to Quillhaven!").y);

    // This letter holds an unclaimed reward, so deleting it only brings up a notice and the server
    // still has all three letters.
    Press("Welcome to Quillhaven!");
    Press("#Delete");
    EXPECT_TRUE(driver.Shows("#Notice"));
    Press("#NoticeOk");
    EXPECT_EQ(Letters().size(), 3U);

    Press("First news");
    Press("#Delete");
    EXPECT_FALSE(driver.Shows("First news"));
    EXPECT_EQ(Letters().size(), 2U);

    // Pressing a letter reads it: the welcome letter and "First news" have been opened, which
    // leaves one unread.
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 1) << "Second news";
    // Takes every letter without an unclaimed reward, even an unread one, so "Second news" goes
    // and the welcome letter stays.
    Press("#DeleteAllClaimed");
    EXPECT_TRUE(driver.Shows("#Notice"));
    Press("#NoticeOk");
    EXPECT_FALSE(driver.Shows("Second news"));
    EXPECT_TRUE(driver.Shows("Welcome to Quillhaven!"));
    EXPECT_EQ(MailboxManager::GetUnreadMessageCount(), 0) << "the unread letter that went is no longer counted";
    driver.Wait(0.5f);
    EXPECT_EQ(Letters().size(), 1U);

    Press("Welcome to Quillhaven!");
    Press("#ClaimAll");
    driver.Until("You earned:");
    Snapshots("mailbox-claimed");
    Press("#RewardNext");
    EXPECT_FALSE(driver.Shows("#RewardPopup"));
    // With its reward claimed, the welcome letter may now go too, and the mailbox is empty.
    Press("#DeleteAllClaimed");
    EXPECT_TRUE(driver.Shows("There are no messages to display right now. Check back later!"));
}

TEST_F(Mailbox, ClaimedRewardsComeOneByOneAndAPressDuringTheChangeSkipsNone) {
    Arrange(1);
    Send({.title = "For the week", .reward = "Jar of VUviro"});
    Send({.title = "For the month", .reward = "Wagon of VUviro"});
    Enter();
    OpenMailbox();
    Press("#ClaimAll");
    driver.Until("You earned:");
    // Three rewards are due, the welcome letter's and the two sent here. A set of the texts seen
    // needs no fixed order between them.
    std::set<std::string> seen{driver.TextOf("#RewardText")};
    for (int shown = 1; shown < 3; ++shown) {
        driver.Tap("#RewardNext");
        driver.Wait(0.3f);
        // Falls 0.3 seconds into the change that the first tap began. If it counted, a reward
        // would be passed over and the set could not grow to 2 and then 3.
        driver.Tap("#RewardNext");
        if (shown == 1) Snapshots("mailbox-reward-change", 600);
        driver.Wait(1);
        seen.insert(driver.TextOf("#RewardText"));
        EXPECT_EQ(seen.size(), shown + 1U) << "the second press in the change is ignored";
    }
    EXPECT_THAT(seen, testing::Contains(testing::HasSubstr("Wagon of VUviro")));
    // No reward is left after the third, so this tap closes the popup: still visible after 0.2
    // seconds, gone by 0.7.
    driver.Tap("#RewardNext");
    driver.Wait(0.2f);
    EXPECT_TRUE(driver.Shows("#RewardPopup")) << "it shrinks away";
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Shows("#RewardPopup"));
}

TEST_F(Mailbox, AnAutomaticRewardIsCreditedAndAnnounced) {
    Arrange(1);
    Send({.title = "For reading every day", .reward = "Jar of VUviro", .autoClaim = true});
    // Read before entering, because the automatic claim happens without a press once the player is
    // in the game.
    const int before = Balance();
    Enter();
    driver.Until("Congratulations");
    Snapshots("mailbox-automatic");
    // Only the letter's credit is counted: the first sign-in may earn VUviro of its own.
    const auto credits = network.Requests("POST /player/vuviro");
    // Exactly one credit of 60 shows that the reward was neither missed nor granted twice, which
    // the balance alone, checked only as a minimum, could not.
    EXPECT_EQ(
        std::ranges::count_if(credits, [](const auto& request) { return Json::parse(request.body)["change"] == 60; }),
        1);
    EXPECT_GE(Balance(), before + 60);
    EXPECT_TRUE(Letters()[1]["reward"]["claimed"]);
}
