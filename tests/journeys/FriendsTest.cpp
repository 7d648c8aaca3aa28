#include "HudJourney.h"

namespace {

class Friends : public HudJourney {
protected:
    void OpenFriends() {
        driver.Tap("#PlayerMenu");
        driver.Until("#FriendsListBtn");
        Press("#FriendsListBtn");
        driver.Until("#FriendsBtn");
    }

    void Invite(const std::string& username) {
        Press("#InviteBtn");
        driver.Fill("#InputField", username);
        Press("#SendInvite");
        driver.Wait(0.5f);
    }
};

} // namespace

TEST_F(Friends, ARequestIsAcceptedByItsAddresseeAndOpensTheProfile) {
    server->AddPlayer({"Ben", Password});
    Arrange(1);
    Enter();
    AskServerAs("Ben", "POST", "friend", {{"toUsername", Username}});
    OpenFriends();
    Press("#RequestsBtn");
    driver.Until("Ben");
    Snapshots("friends-requests", 600);
    Press("Ben");
    EXPECT_TRUE(driver.Shows("wants to be your friend."));
    Press("#AcceptBtn");
    driver.Wait(0.5f);
    EXPECT_EQ(AskServerAs("Ben", "GET", "friend")["sent"][0]["status"], "accepted");
    EXPECT_TRUE(driver.Shows("You don't have any friend requests right now."));

    Press("#FriendsBtn");
    driver.Until("Ben");
    Press("Ben");
    driver.Until("#StatShards");
    EXPECT_TRUE(driver.Shows("#LevelItems"));
    Snapshots("friends-profile", 600);
    Press("#RemoveBtn");
    Press("#Yes");
    driver.Until("You don't have any friends yet.");
    EXPECT_EQ(AskServerAs("Ben", "GET", "friend")["sent"].size(), 0U);
}

TEST_F(Friends, BadUsernamesAreRefusedWithTheirReasonAndAnInvitationWaits) {
    server->AddPlayer({"Cleo", Password});
    Arrange(1);
    Enter();
    OpenFriends();
    const std::pair<std::string, std::string> refused[] = {
        {"Nobody", "There is no player with that username."},
        {"braveotter42", "You can't be friends with yourself."},
        {"", "Please enter a username."},
    };
    for (const auto& [name, reason] : refused) {
        Invite(name);
        EXPECT_TRUE(driver.Shows(reason)) << name;
        driver.Wait(4.5f);
    }
    EXPECT_EQ(AskServer("GET", "friend")["sent"].size(), 0U);
    Invite("Cleo");
    driver.Until("Cleo");
    EXPECT_EQ(AskServer("GET", "friend")["sent"][0]["toUsername"], "Cleo");
    Snapshots("friends-pending", 600);
}
