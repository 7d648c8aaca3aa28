#include <thread>

#include "BattleJourney.h"
#include "social/mailbox/MailboxManager.h"

namespace {

constexpr auto Blue = "BlueOwl5";
constexpr auto Coral = "CoralCat8";

/// Three children of one class take turns at one computer, against one server, and do everything by taps: they
/// become friends, read their teacher's letter, find each other on the class's board, make a team, and one of them
/// challenges a friend from the friend's profile.
class OneClass : public BattleJourney {
protected:
    void Arrive(const std::string& name) {
        KeepDailyBoxesAway();
        SignIn(name);
        driver.Wait(1);
        UIManager::CloseAllMenus();
    }

    void SignOut() {
        driver.UntilGone("#SceneEnteringWindow", 20);
        UIManager::CloseAllMenus();
        Press("#Settings");
        driver.Until("#SettingsWindow");
        driver.Tap("#LogoutButton");
        driver.Tap("#ConfirmLogoutButton");
        driver.Until("#SignIn");
    }

    void OpenFriends() {
        Press("#PlayerMenu");
        driver.Until("#FriendsListBtn");
        Press("#FriendsListBtn");
        driver.Until("#FriendsBtn");
    }

    /// A classmate is asked from the class's list, on the classmate's profile.
    void AskFromClass(const std::string& username) {
        Press("#ClassmatesBtn");
        driver.Until(username);
        Press(username);
        driver.Until("#AddFriendBtn");
        EXPECT_FALSE(driver.Shows("#ChallengeBtn")) << "not a friend yet";
        Snapshots("class-classmate-profile", 600);
        Press("#AddFriendBtn");
        driver.Until("#FriendsBtn");
        driver.Until(username);
    }

    void Accept(const std::string& username) {
        Press("#RequestsBtn");
        driver.Until(username);
        Press(username);
        Press("#AcceptBtn");
        driver.Wait(0.5f);
    }

    void InviteToTeam(const std::string& username) {
        Press("#InviteButton");
        driver.Until("#Input");
        driver.Fill("#Input", username);
        Press("#Yes");
        EXPECT_TRUE(driver.Shows("Invite sent!")) << username;
        driver.Wait(2.5f);
    }

    void JoinTeam(int members) {
        OpenTeams();
        Press("#JoinClanButton");
        driver.Until("Accept");
        Press("Accept");
        Press("#Yes");
        driver.Until(fmt::format("Members: {}/10", members));
        Snapshots(fmt::format("class-team-{}", members), 600);
        Press("#Close");
    }

    /// The other two in order of their points with the child's own row below them, and the class's row.
    void CheckBoards(const std::string& higher, const std::string& lower, const std::string& score,
                     const std::string& shot) {
        Press("#Points");
        driver.Until("#YourPosition");
        driver.UntilGone("#LoadingOverlay");
        EXPECT_LT(driver.Locate(higher).y, driver.Locate(lower).y);
        EXPECT_EQ(driver.TextOf("#YourPosition/Score"), score);
        Snapshots(shot, 600);
        Press("#ClassButton");
        driver.Until("Owls");
        EXPECT_EQ(driver.TextOf("#YourPosition/Score"), "200") << "the class's mean";
        Snapshots(shot + "-class", 600);
        Press("#Close");
    }

    /// The teacher's letter to the class, with its reward claimed.
    void ClaimLetter() {
        Press("#Mailbox");
        driver.Until("#MailboxWindow");
        driver.Until("Well read, Owls!");
        Press("Well read, Owls!");
        Press("#Claim");
        driver.Until("You earned:");
        Press("#RewardNext");
        Press("#Close");
    }

    /// The realtime channel keeps the machine's time, not the game's.
    bool UntilInRealTime(const std::function<bool()>& condition) {
        for (int i = 0; i < 200 && !condition(); ++i) {
            driver.Wait(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return condition();
    }

    int Balance(const std::string& name) { return AskServerAs(name, "GET", "player/vuviro").at("numOfCoins"); }
};

} // namespace

TEST_F(OneClass, ThreeChildrenBefriendReadTheirLetterRankMakeATeamAndOneChallengesAFriend) {
    const std::string code = server->AddClass({.nickname = "Owls"});
    for (const char* name : {Username, Blue, Coral}) {
        server->AddPlayer({.username = name, .password = Password, .classCode = code});
        player = name;
        std::vector<ItemData> buildings = ReadyForChallenges();
        buildings.push_back({.itemId = ClanHallId, .posX = 30, .posZ = 14});
        LayOut(4, buildings, Army(name == Username ? 40 : 0));
    }
    player = Username;
    Score(Coral, 300);
    Score(Username, 200);
    Score(Blue, 100);
    Launch();

    // The first child finds the other two among the class, asks them to be friends, and founds a team for invitees.
    Arrive(Username);
    OpenFriends();
    Press("#ClassmatesBtn");
    driver.Until(Blue);
    EXPECT_TRUE(driver.Shows(Coral));
    Snapshots("class-classmates", 600);
    AskFromClass(Blue);
    AskFromClass(Coral);
    Press("#Close");
    OpenTeams();
    driver.Until("#CreateButton");
    Press("#NextType");
    driver.Fill("#Name", "Night Owls");
    Press("#CreateButton");
    driver.Until("Invite Only");
    InviteToTeam(Blue);
    InviteToTeam(Coral);
    Press("#Close");

    // The teacher writes to the class; the letter reaches the child who plays now at once, and waits for the others.
    const int unread = MailboxManager::GetUnreadMessageCount();
    server->SendMail({.to = server::Addressees::Class,
                      .addressee = code,
                      .title = "Well read, Owls!",
                      .body = "Every one of you read this week.",
                      .reward = "Jar of VUviro"});
    ASSERT_TRUE(UntilInRealTime([unread] { return MailboxManager::GetUnreadMessageCount() == unread + 1; }));
    const int before = Balance(Username);
    ClaimLetter();
    EXPECT_EQ(Balance(Username), before + 60);
    CheckBoards(Coral, Blue, "200", "class-board");
    SignOut();

    // The second says yes, asks the third in turn, joins the team and reads the letter.
    Arrive(Blue);
    OpenFriends();
    Accept(Username);
    AskFromClass(Coral);
    Press("#Close");
    JoinTeam(2);
    ClaimLetter();
    SignOut();

    // Meanwhile children of other classes fill the team.
    const Json team = AskServer("GET", "clan");
    for (int number = 3; number <= 10; ++number) {
        const std::string owl = fmt::format("Owl{}", number);
        server->AddPlayer({.username = owl, .password = Password});
        AskServer("POST", "clan/invite", {{"username", owl}});
        ASSERT_EQ(AskServerAs(owl, "POST", "clan/join", {{"clanId", team["_id"]}, {"status", "Requested"}})["status"],
                  "Active");
    }

    // The third says yes to both friends, finds the team full, and reads the letter.
    Arrive(Coral);
    OpenFriends();
    Accept(Username);
    Accept(Blue);
    Press("#FriendsBtn");
    driver.Until(Username);
    EXPECT_TRUE(driver.Shows(Blue));
    Press("#Close");
    OpenTeams();
    Press("#JoinClanButton");
    driver.Until("Accept");
    Press("Accept");
    Press("#Yes");
    driver.Until("The team is at maximum size! The maximum team size is 10.");
    Snapshots("class-team-full", 600);
    EXPECT_EQ(AskServerAs(Coral, "GET", "clan"), Json::object());
    Press("#Close");
    ClaimLetter();
    CheckBoards(Username, Blue, "300", "class-board-first");
    SignOut();

    // The first hands the team on to the second and leaves it, then challenges the second from the second's profile,
    // and wins.
    Arrive(Username);
    OpenTeams();
    driver.Until(Blue);
    Snapshots("class-team-10", 600);
    driver.TapAt({driver.Locate("Make Leader").x, driver.Locate(Blue).y});
    driver.Wait(0.6f);
    Press("#Yes");
    driver.Until(fmt::format("Leader: {}", Blue));
    Press("#LeaveButton");
    Press("#Yes");
    driver.Until("#CreateButton");
    EXPECT_EQ(AskServerAs(Blue, "GET", "clan")["stats"]["memberCount"], 9);
    Press("#Close");
    OpenFriends();
    driver.Until(Blue);
    Press(Blue);
    driver.Until("#StatShards");
    Snapshots("class-challenge-profile", 600);
    Press("#ChallengeBtn");
    AwaitBattle();
    ASSERT_EQ(AttackManager::instance->Record().defenderUsername, Blue);
    Deploy("Ko", 40);
    driver.Until("#ResultWindow", 200);
    EXPECT_GT(AttackManager::instance->Record().numberOfStars, 0);
    driver.Tap("#HomeButton");
    driver.Until("#GameOverlayWindow", 30);
    driver.Wait(3);
    const Json defences = AskServerAs(Blue, "GET", "attack")["defenses"];
    ASSERT_EQ(defences.size(), 1U);
    EXPECT_EQ(defences[0]["attackerUsername"], Username);
    SignOut();

    // The lost defence shields the second child's haven from friends too, as its profile shows.
    Arrive(Coral);
    OpenFriends();
    driver.Until(Blue);
    Press(Blue);
    driver.Until("#StatShards");
    EXPECT_TRUE(driver.Shows("#ShieldBlocker"));
    EXPECT_FALSE(driver.IsEnabled("#ChallengeBtn"));
    Snapshots("class-shielded-profile", 600);
}
