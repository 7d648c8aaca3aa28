/*
 * Plays friendships from both ends: the player works the game's windows, while Ben and Cleo act
 * through direct requests to the server. A test stores the accounts and lays out the base, enters
 * the game, and then opens the friends window or a profile. Results are checked on the screen and
 * again in the server's records, or in the requests sent, which tells a refusal made in the game
 * from one made by the server. Requests made for a friend after the game is entered stand for
 * changes that happen while the player is looking elsewhere.
 */
#include "BattleJourney.h"
#include "core/Session.h"
#include "engine/text/Numbers.h"
#include "server/store/Database.h"

namespace {

class Friends : public BattleJourney {
protected:
    // Starts from the base with no menu in the way, and returns once the window's own tabs are
    // there.
    void OpenFriends() {
        driver.Tap("#PlayerMenu");
        driver.Until("#FriendsListBtn");
        Press("#FriendsListBtn");
        driver.Until("#FriendsBtn");
    }

    // Needs the friends window open. The half second leaves time for either the refusal or the new
    // entry to appear.
    void Invite(const std::string& username) {
        Press("#InviteBtn");
        driver.Fill("#InputField", username);
        Press("#SendInvite");
        driver.Wait(0.5f);
    }

    /// Ben asks, and the player has said yes.
    void BefriendBen() {
        // The request has to exist before it can be accepted, so these two calls cannot change
        // places.
        AskServerAs("Ben", "POST", "friend", {{"toUsername", Username}});
        AskServer("PUT", "friend", {{"fromUsername", "Ben"}});
    }

    // The friendship must already be accepted for the name to be listed. Waiting for the shards
    // means waiting for a profile that loads, so a test of a failing profile has to press the name
    // itself.
    void OpenProfile(const std::string& name) {
        OpenFriends();
        driver.Until(name);
        Press(name);
        driver.Until("#StatShards");
    }

    // With "Lv " it counts the level labels on show, such as "Lv 3"; the space keeps out longer
    // words with the same start.
    int CountShown(const std::string& prefix) const {
        const auto texts = driver.Texts();
        return static_cast<int>(
            std::ranges::count_if(texts, [&](const std::string& text) { return text.starts_with(prefix); }));
    }
};

} // namespace

TEST_F(Friends, ARequestIsAcceptedByItsAddresseeAndOpensTheProfile) {
    server->AddPlayer({"Ben", Password});
    // The stored base that gets changed is that of the current player, so the name is switched to
    // Ben and back before the player's own base is arranged. Ben's empty rewards are what the
    // rewards tab reports later.
    player = "Ben";
    ChangeStoredBase({{"rewards", Json::object()}, {"avatarData", {{"head", "head 28"}, {"body", "body 28"}}}});
    player = Username;
    Arrange(1);
    Enter();
    AskServerAs("Ben", "POST", "friend", {{"toUsername", Username}});
    OpenFriends();
    Press("#RequestsBtn");
    driver.Until("Ben");
    Snapshots("friends-requests", 600);
    Press("Ben");
    EXPECT_TRUE(driver.Shows("wants to be your friend."));
    Snapshots("friends-request", 600);
    Press("#AcceptBtn");
    driver.Wait(0.5f);
    // Asked from Ben's side, where the request counts as sent; he has made only this one, so it is
    // the first.
    EXPECT_EQ(AskServerAs("Ben", "GET", "friend")["sent"][0]["status"], "accepted");
    // An accepted request leaves the list of requests at once.
    EXPECT_TRUE(driver.Shows("You don't have any friend requests right now."));

    Press("#FriendsBtn");
    driver.Until("Ben");
    Press("Ben");
    driver.Until("#StatShards");
    EXPECT_TRUE(driver.Shows("Think you can take down my haven? In your dreams!"));
    EXPECT_TRUE(driver.IsEnabled("#ChallengeBtn"));
    EXPECT_FALSE(driver.Shows("#ShieldBlocker"));
    Snapshots("friends-profile", 600);
    // A friend who lacks a building has it greyed, with no level.
    Press("#BuildingsBtn");
    EXPECT_GT(CountShown("Lv "), 3);
    EXPECT_TRUE(driver.Shows("#GreyBG"));
    Snapshots("friends-profile-buildings", 600);
    Press("#RewardsBtn");
    EXPECT_TRUE(driver.Shows("Ben doesn't have any rewards yet!"));
    Snapshots("friends-profile-no-rewards", 600);
    Press("#StatsBtn");
    Press("#RemoveBtn");
    Press("#Yes");
    driver.Until("You don't have any friends yet.");
    // The player did the removing, yet it is gone from Ben's list too: a friendship is one record
    // for both.
    EXPECT_EQ(AskServerAs("Ben", "GET", "friend")["sent"].size(), 0U);
}

TEST_F(Friends, TheProfileShowsAFriendsHavenAndChallengesIt) {
    // The full base gives Ben figments and rewards, so both tabs have something to show, unlike in
    // the test before.
    server->AddPlayer({.username = "Ben", .password = Password, .base = server::BaseKind::Full});
    ArrangeArmy(10);
    BefriendBen();
    Enter();
    OpenProfile("Ben");
    // The expected text is the server's number put through FormatN0, so the digits and their
    // grouping are both compared.
    EXPECT_EQ(driver.TextOf("#StatShards"), FormatN0(AskServerAs("Ben", "GET", "player")["numOfShards"].get<int>()));

    Press("#TroopsBtn");
    EXPECT_GT(CountShown("Lv "), 0);
    Snapshots("friends-profile-figments", 600);
    Press("#RewardsBtn");
    EXPECT_FALSE(driver.Shows("Ben doesn't have any rewards yet!"));
    EXPECT_TRUE(driver.Shows("#FriendRewardTile"));
    Snapshots("friends-profile-rewards", 600);

    // The challenge is fought on Ben's haven, and the server knows it for a friend's.
    Press("#StatsBtn");
    Press("#ChallengeBtn");
    AwaitBattle();
    EXPECT_EQ(AttackManager::instance->Record().defenderUsername, "Ben");
    EXPECT_TRUE(Session::Read<SceneState>().isFriendAttack);
    // One challenge fetches one enemy base.
    EXPECT_EQ(network.Requests("POST /scene/enemy").size(), 1U);
}

TEST_F(Friends, AChallengeWaitsForWhatABattleNeeds) {
    server->AddPlayer({"Ben", Password});
    Arrange(4, {}, Army(10));
    BefriendBen();
    Enter();
    struct Case {
        std::vector<ItemData> buildings;
        Json members;
        std::string told;
    };
    // Each case supplies what the one before it lacked. With ten figments but no buildings the
    // buildings are asked for; with the buildings but no figments, the figments; with both, only
    // the challenges are wanting. The first case also shows that buildings are checked before
    // challenges can be opened at all.
    const Case cases[] = {
        {{},
         Army(10),
         "You must buy and build a GRUMBOL, a FIGMENT POOL, and a HATCH before you can access challenges."},
        {ReadyForChallenges(), Army(0), "You need figments to start a challenge!"},
        {ReadyForChallenges(), Army(10, 1000, 0), "NO CHALLENGES!"},
    };
    for (const Case& wanting : cases) {
        // The profile of the previous case is still open and would be in the way. The menus are
        // closed again after the reload, because OpenProfile starts from the bare base.
        UIManager::CloseAllMenus();
        LayOut(4, wanting.buildings, wanting.members);
        // The new layout is stored on the server, and the running game sees it only after loading
        // again.
        Reload();
        driver.UntilGone("#SceneEnteringWindow", 20);
        UIManager::CloseAllMenus();
        OpenProfile("Ben");
        Press("#ChallengeBtn");
        EXPECT_TRUE(driver.Shows(wanting.told)) << wanting.told;
        // The loop variable is a reference into the array, so the subtraction gives the index, 0
        // to 2. A copy would have an address of its own and the name would be meaningless.
        Snapshots(fmt::format("friends-challenge-wants-{}", &wanting - cases), 600);
        driver.Wait(5);
    }
    // All three refusals are the game's own; none may cost a request.
    EXPECT_TRUE(network.Requests("POST /scene/enemy").empty());
}

TEST_F(Friends, AChallengeOfAFriendshipThatEndedMeanwhileIsRefusedWithItsReason) {
    server->AddPlayer({"Ben", Password});
    ArrangeArmy(10);
    BefriendBen();
    Enter();
    OpenProfile("Ben");
    // Ben ends it after the profile has loaded, so the game still offers the challenge and the
    // server has to refuse it.
    AskServerAs("Ben", "DELETE", "friend", {{"fromUsername", "Ben"}, {"toUsername", Username}});
    Press("#ChallengeBtn");
    driver.Until("You can only challenge your friends, or take revenge on a player who attacked you.", 20);
    driver.Until("#GameOverlayWindow", 20);
    EXPECT_EQ(Session::Read<SceneState>().gameMode, Common::GameMode::NORMAL);
    EXPECT_EQ(AskServer("GET", "scene/default")["attackData"]["numOfAttacks"], 3) << "no challenge was spent";
}

TEST_F(Friends, AProfileThatCannotBeLoadedShowsNothingOfTheFriendLookedAtBefore) {
    server->AddPlayer({.username = "Ben", .password = Password, .base = server::BaseKind::Full});
    server->AddPlayer({"Cleo", Password});
    Arrange(1);
    BefriendBen();
    AskServerAs("Cleo", "POST", "friend", {{"toUsername", Username}});
    AskServer("PUT", "friend", {{"fromUsername", "Cleo"}});
    Enter();
    // Ben's profile is opened first, down to a second tab, so that there is something that could
    // be left showing when Cleo's fails.
    OpenProfile("Ben");
    Press("#BuildingsBtn");
    Press("#ClosePopup");
    // Set after Ben's visit and for Cleo's address, so only her profile fails.
    network.Once("GET /friend/info/Cleo", {.status = 500});
    driver.Until("Cleo");
    Press("Cleo");
    driver.Until("This profile could not be loaded. Please try again later.");
    for (const char* left : {"#StatShards", "#LevelTile", "#ProfileTabs", "#BuildingsLayout"})
        EXPECT_FALSE(driver.Shows(left)) << left;
    EXPECT_FALSE(driver.IsEnabled("#ChallengeBtn")) << "whether a shield is up is not known";
}

TEST_F(Friends, AtFiftyFriendsARequestIsNotAcceptedAndTheChildIsToldWhy) {
    server->AddPlayer({"Ben", Password});
    Arrange(1);
    {
        // Fifty children whom the player has asked already, straight into the server's store.
        server::Database database(folder / "server" / server::Database::FileName);
        database.Transact([&] {
            // The player must be stored by now, since value() throws on an empty result.
            const auto me = database.Value<std::string>("SELECT id FROM players WHERE username = ?", Username);
            for (int i = 1; i <= 50; ++i) {
                // For i = 7 the rows are learner 1007 and player "reader7", shown as "Reader07".
                // The learner goes in first because the player's row refers to it.
                const std::string id = fmt::format("reader{}", i);
                database.Run("INSERT INTO learners (id, grade) VALUES (?, '3')", 1000 + i);
                database.Run("INSERT INTO players (id, username, password_hash, learner, scene, parent_email, created,"
                             " tutorial_step, tutorial_version) VALUES (?, ?, '', ?, ?, '', 0, 0, 2)",
                             id, fmt::format("Reader{:02}", i), 1000 + i, id);
                database.Run("INSERT INTO friendships VALUES (?, ?, 1, 0)", me.value(), id);
            }
        });
    }
    // The request itself is still taken at the limit; only accepting it is refused.
    AskServerAs("Ben", "POST", "friend", {{"toUsername", Username}});
    Enter();
    OpenFriends();
    Press("#RequestsBtn");
    driver.Until("Ben");
    Press("Ben");
    Press("#AcceptBtn");
    EXPECT_TRUE(driver.Shows("Sorry, you cannot have more than 50 friends."));
    // The game counts for itself and sends nothing, so Ben's request stays pending and can be
    // answered later.
    EXPECT_TRUE(network.Requests("PUT /friend").empty());
    EXPECT_EQ(AskServerAs("Ben", "GET", "friend")["sent"][0]["status"], "pending");
}

TEST_F(Friends, BadUsernamesAreRefusedWithTheirReasonAndAnInvitationWaits) {
    server->AddPlayer({"Cleo", Password});
    Arrange(1);
    Enter();
    OpenFriends();
    // The second name is the player's own. Each entry must meet its own reason and leave no
    // request behind on the server.
    const std::pair<std::string, std::string> refused[] = {
        {"Nobody", "There is no player with that username."},
        {"braveotter42", "You can't be friends with yourself."},
        {"", "Please enter a username."},
    };
    for (const auto& [name, reason] : refused) {
        Invite(name);
        EXPECT_TRUE(driver.Shows(reason)) << name;
        // Keeps one reason apart from the next, so a message still up from the last name is not
        // taken for the new one.
        driver.Wait(4.5f);
    }
    EXPECT_EQ(AskServer("GET", "friend")["sent"].size(), 0U);
    Invite("Cleo");
    driver.Until("Cleo");
    EXPECT_EQ(AskServer("GET", "friend")["sent"][0]["toUsername"], "Cleo");
    Snapshots("friends-pending", 600);
}
