/*
 * Plays the team window from the clan hall: founding, inviting, handing on the lead, leaving,
 * searching and joining. The tests set out a base with the hall, enter it and open the window;
 * what the second child, Ben, does goes straight to the server through AskServerAs, so the game
 * under test has one player on screen. Results are read both from the window's labels and from the
 * server's own account of the clan.
 */
#include "HudJourney.h"

namespace {

class Teams : public HudJourney {
protected:
    // Waits for the prompt's field first, so a caller may press the button that opens the prompt
    // and call this at once.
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
    // An empty object is the answer for a child without a team, so the refused name has created
    // nothing on the server.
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
    // Ben merely asks to join, yet comes back as Active although the team is invite only: the
    // invitation already waiting for him lets him in at once.
    EXPECT_EQ(AskServerAs("Ben", "POST", "clan/join", {{"clanId", clan["_id"]}, {"status", "Requested"}})["status"],
              "Active");

    // Ben joined by a direct call to the server, so the window is opened afresh before it is
    // expected to list him.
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
    // The team outlives its founder's leaving, with Ben as its one member. The lead is handed over
    // first for that reason.
    EXPECT_EQ(AskServerAs("Ben", "GET", "clan")["stats"]["memberCount"], 1);
}

TEST_F(Teams, TheCardShowsEveryFigureOfTheTeam) {
    server->AddPlayer({"Ben", Password});
    AskServerAs("Ben", "POST", "clan/create", {{"name", "Sunny Readers"}, {"joinType", 0}});
    Arrange(4, {{.itemId = ClanHallId, .posX = 30, .posZ = 14}});
    server::Database database(folder / "server" / server::Database::FileName);
    database.Transact([&] {
        const auto idOf = [&](const char* username) {
            return database.Value<std::string>("SELECT id FROM players WHERE username = ?", username).value();
        };
        // Both members' numbers go into the card's figures: 120 and 45 shards make 165, best 120;
        // 20 and 8 right answers make 28 of 30 + 10 = 40. The question streak shows the larger
        // current one, 4, while its best of 9 comes from the qStreak record written for Ben below.
        for (const auto& [name, shards, attempts, correct, streak] :
             {std::tuple{Username, 120, 30, 20, 4}, {"Ben", 45, 10, 8, 2}}) {
            database.Run("UPDATE players SET shards = ? WHERE id = ?", shards, idOf(name));
            database.Run("UPDATE learners SET attempts = ?, correct = ?, streak = ? WHERE id = (SELECT learner "
                         "FROM players WHERE id = ?)",
                         attempts, correct, streak, idOf(name));
        }
        database.Run("INSERT OR REPLACE INTO base_members (player, name, json) VALUES (?, 'qStreak', ?)", idOf("Ben"),
                     R"({"high": 9})");
        // Won three, lost one, and won the last.
        for (int number = 0; const bool won : {true, true, true, false, true}) {
            // The number keeps each attack's code and digest distinct. Three wins, a loss and a
            // win give 4 of 5, a best streak of 3 and a current one of 1.
            ++number;
            database.Run(
                "INSERT INTO attacks (code, attacker, digest, record, created, spared) VALUES (?, ?, ?, ?, 0, 0)",
                fmt::format("code{}", number), idOf("Ben"), fmt::format("digest{}", number),
                fmt::format(R"({{"attackerVictory": {}}})", won ? 1 : 0));
        }
    });
    Enter();
    OpenTeams();
    Press("#JoinClanButton");
    driver.Until("Sunny Readers");
    Press("Join");
    Press("#Yes");
    driver.Until("Members: 2/10");
    const std::pair<const char*, const char*> figures[] = {
        {"#ClanName", "Sunny Readers"},
        {"#ClanType", "Open"},
        {"#ClanLeader", "Leader: Ben"},
        {"#ClanWins", "Wins: 4 of 5 challenges"},
        {"#ClanWinStreak", "Win streak: 1, best 3"},
        {"#ClanShards", "Shards: 165, best 120"},
        {"#ClanQuestions", "Questions: 28 right of 40"},
        {"#ClanQuestionStreak", "Question streak: 4, best 9"},
    };
    for (const auto& [label, text] : figures) EXPECT_EQ(driver.TextOf(label), text) << label;
    Snapshots("team-figures", 600);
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
    // The space and the slash have to survive the way to the server; the search should end in an
    // ordinary empty result.
    Answer("a b/c");
    EXPECT_TRUE(driver.Shows("No teams were found."));
    Press("#SearchButton");
    // Part of the name in small letters is enough to find Sunny Readers.
    Answer("sunny");
    Press("Join");
    Press("#Yes");
    driver.Until("Members: 2/10");
    Snapshots("team-joined", 600);
}
