#include "HudJourney.h"

namespace {

class Teams : public HudJourney {
protected:
    void Answer(const std::string& text) {
        driver.Until("#Input");
        driver.Fill("#Input", text);
        Press("#Yes");
    }
};

} // namespace

TEST_F(Teams, AChildFoundsAnInviteOnlyTeamInvitesAnotherAndHandsOnTheLead) {
    server->AddPlayer({"Ben", Password});
    Arrange(4, {{.itemId = ClanHallId, .posX = 30, .posZ = 14}});
    Enter();
    OpenTeams();
    driver.Until("#CreateButton");
    driver.Wait(1);
    // Each analytics service hears of the visit to the create screen.
    EXPECT_TRUE(std::ranges::any_of(network.Requests(), [](const ScriptedPeer::Request& request) {
        return Contains(request.body, "Screen_Visit") && Contains(request.body, "create_clan");
    }));
    driver.Fill("#Name", "<b>Owls</b>");
    Press("#CreateButton");
    EXPECT_TRUE(driver.Shows("A team's name may have only letters, digits, spaces, - and '."));
    EXPECT_EQ(AskServer("GET", "clan"), Json::object());
    driver.Wait(3);

    Press("#NextType");
    EXPECT_EQ(driver.TextOf("#JoinType"), "Invite");
    driver.Fill("#Name", "Night Owls");
    Press("#CreateButton");
    driver.Until("Night Owls");
    EXPECT_TRUE(driver.Shows("Invite Only"));
    EXPECT_TRUE(driver.Shows("Members: 1/10"));

    Press("#InviteButton");
    Answer("Nobody");
    EXPECT_TRUE(driver.Shows("Could not send invite to Team: There is no player with that username."));
    driver.Wait(3);
    Press("#InviteButton");
    Answer("Ben");
    EXPECT_TRUE(driver.Shows("Invite sent!"));
    const Json clan = AskServer("GET", "clan");
    EXPECT_EQ(AskServerAs("Ben", "POST", "clan/join", {{"clanId", clan["_id"]}, {"status", "Requested"}})["status"],
              "Active");

    Press("#Close");
    OpenTeams();
    driver.Until("Ben");
    Snapshots("team", 600);
    Press("Make Leader");
    Press("#Yes");
    driver.Until("Leader: Ben");
    Press("#LeaveButton");
    Press("#Yes");
    driver.Until("#CreateButton");
    EXPECT_EQ(AskServer("GET", "clan"), Json::object());
    EXPECT_EQ(AskServerAs("Ben", "GET", "clan")["stats"]["memberCount"], 1);
}

TEST_F(Teams, ATeamToJoinIsFoundByNameAndAnOpenOneTakesTheChildAtOnce) {
    server->AddPlayer({"Ben", Password});
    AskServerAs("Ben", "POST", "clan/create", {{"name", "Sunny Readers"}, {"joinType", 0}});
    Arrange(4, {{.itemId = ClanHallId, .posX = 30, .posZ = 14}});
    Enter();
    OpenTeams();
    Press("#JoinClanButton");
    driver.Until("Sunny Readers");
    Press("#SearchButton");
    Answer("a b/c");
    EXPECT_TRUE(driver.Shows("No teams were found."));
    Press("#SearchButton");
    Answer("sunny");
    Press("Join");
    Press("#Yes");
    driver.Until("Members: 2/10");
    Snapshots("team-joined", 600);
}
