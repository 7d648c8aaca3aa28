/*
 * Tests what children see of one another and what reaches them: mail and its rewards, friends,
 * profiles, leaderboards and teams. The bots send requests to a running server, and the tests
 * check the status, the message or the JSON that comes back. Around requests that must be refused,
 * Dump is often compared before and after, to prove that nothing was stored. Some tests also write
 * to the same database file through a connection of their own, to set up points or damaged text
 * that no request here would produce. The mail channel is tested on a bare Backend, after the
 * server has been stopped.
 */
#include "ServerTest.h"
#include "engine/text/Strings.h"
#include "server/services/Services.h"
#include "server/store/Mail.h"
#include "server/store/Points.h"

namespace server {
namespace {

class ServerSocial : public ServerTest {
protected:
    /// Points of the current fortnight, stored beside the running server.
    void Score(const Bot& child, int points) {
        // A connection of its own to the file that the server has open. The points count for the
        // fortnight of the test clock, so Pass must come after Score if they are to belong to an
        // ended one.
        Database database(folder / Database::FileName);
        database.Transact([&] { AddPoints(database, child.playerId, points, now.load()); });
    }

    Json Mail(Bot& child) { return child.Get(fmt::format("realtime/mailboxes/{}/Quillhaven", child.learnerId)); }

    // The letter must be one from Mail that carries a reward, for the claim names the reward's id
    // and not the message's.
    Reply Claim(Bot& child, const Json& letter) {
        return child.AsPlayer("PATCH", fmt::format("api/rewards/claim/{}", child.learnerId),
                              {{"game", "Quillhaven"}, {"rewardClaimableId", letter["reward"]["rewardClaimableId"]}});
    }

    // Reads the text of a refusal; it is empty if the details have no message.
    static std::string Message(const Reply& reply) { return reply.Document()["details"].value("message", ""); }

    // The body names a false sender on purpose, so each request made through here also checks that
    // the server goes by the token.
    Reply Befriend(Bot& from, const std::string& to) {
        return from.AsPlayer("POST", "friend", {{"toUsername", to}, {"fromUsername", "Somebody Else"}});
    }
};

TEST_F(ServerSocial, ARewardIsClaimedOnceByItsAddresseeOnly) {
    Bot ben = Join({"Ben", Password});
    // Ada was signed up in SetUp, and the welcome letter is already waiting for her.
    Json letters = Mail(*ada);
    ASSERT_EQ(letters.size(), 1U);
    EXPECT_EQ(letters[0]["title"], "Welcome to Quillhaven!");
    EXPECT_FALSE(letters[0]["reward"]["autoClaim"]);

    // The result is the number of letters sent: one to Ada, found in spite of the small first
    // letter, and below two, for Ada and Ben.
    EXPECT_EQ(running->SendMail({.addressee = "ada", .title = "A gift", .reward = "Jar of VUviro", .autoClaim = true}),
              1);
    EXPECT_EQ(running->SendMail({.to = Addressees::Everyone, .title = "For every game", .game = "All"}), 2);
    letters = Mail(*ada);
    ASSERT_EQ(letters.size(), 3U);
    EXPECT_EQ(letters[1]["title"], "A gift") << "oldest first";
    EXPECT_TRUE(letters[1]["reward"]["autoClaim"]);
    EXPECT_TRUE(letters[2]["reward"].is_null());
    // Of her three letters only the one for "All" games shows in another game's mailbox.
    EXPECT_EQ(ada->Get(fmt::format("realtime/mailboxes/{}/Thistlewick", ada->learnerId)).size(), 1U);

    // From here to the comparison each request is refused: a claim by the wrong child, a look into
    // another's mailbox, and deleting a letter whose reward would be lost with it.
    const std::string before = Dump();
    EXPECT_EQ(Claim(ben, letters[1]).status, 404) << "not his";
    EXPECT_EQ(ben.Send("GET", fmt::format("realtime/mailboxes/{}/Quillhaven", ada->learnerId), "",
                       {{"Authorization", ben.token}})
                  .status,
              403);
    const std::string letterPath =
        fmt::format("realtime/mailboxes/{}/messages/{}", ada->learnerId, letters[1]["messageId"].get<int>());
    // The letter is marked autoClaim and has been fetched, yet counts as unclaimed: the server
    // does not claim by itself, it waits for the request.
    EXPECT_EQ(ada->AsPlayer("DELETE", letterPath).status, 409) << "its reward is unclaimed";
    EXPECT_EQ(Dump(), before);

    const Reply claimed = Claim(*ada, letters[1]);
    ASSERT_EQ(claimed.status, 200);
    EXPECT_EQ(claimed.Document(), Json::parse(R"([{"type": 19, "id": 2, "name": "Jar of VUviro",
        "spineSkin": "default", "category": 3, "quantity": 60}])"));
    const Reply again = Claim(*ada, letters[1]);
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(Message(again), "This reward has been claimed already.");
    EXPECT_TRUE(Mail(*ada)[1]["reward"]["claimed"]);

    EXPECT_EQ(ada->AsPlayer("PATCH", letterPath + "/read", "").status, 200);
    EXPECT_TRUE(Mail(*ada)[1]["isRead"]);
    // The same request that gave 409 succeeds now that the reward is claimed. It takes the three
    // letters to two, and a repeat finds nothing to delete.
    EXPECT_EQ(ada->AsPlayer("DELETE", letterPath).status, 200);
    EXPECT_EQ(Mail(*ada).size(), 2U);
    EXPECT_EQ(ada->AsPlayer("DELETE", letterPath).status, 404);
}

TEST_F(ServerSocial, MailIsSentOnlyWithTheStaffKeyAndToWhoExists) {
    const std::string staff = Json::parse(ReadWholeFile(folder / "keys.json"))["staff"];
    // The clients' configuration goes to the children's computers, so the staff key must not be in
    // it.
    EXPECT_THAT(running->ClientConfiguration(), Not(HasSubstr(staff)));
    const auto send = [&](const Json& body, const std::string& key) {
        return ada->Send("POST", "realtime/mailboxes/send", body.dump(), {{"Authorization", key}});
    };
    const Json letter{{"audience", "Player"},
                      {"toLearnerId", ada->learnerId},
                      {"title", "Hello"},
                      {"hasReward", true},
                      {"rewardQueueEntryId", "Pouch of VUviro"}};
    const std::string before = Dump();
    EXPECT_EQ(send(letter, ada->token).status, 403);
    // The platform key is in every client's configuration, so it must not be enough to send mail.
    EXPECT_EQ(send(letter, ada->configuration["platform_key"]).status, 403);
    for (const auto& [member, value] : std::vector<std::pair<const char*, Json>>{
             {"toLearnerId", 5}, {"rewardQueueEntryId", "A pony"}, {"audience", "Galaxy"}, {"title", ""}}) {
        // Each bad letter differs from the good one in a single member, so the refusal can only be
        // due to that member. The good letter is accepted further down.
        Json bad = letter;
        bad[member] = value;
        EXPECT_THAT(send(bad, staff).status, testing::AnyOf(400, 404)) << member;
    }
    EXPECT_EQ(Dump(), before);
    const Reply sent = send(letter, staff);
    EXPECT_EQ(sent.status, 200) << sent.body;
    EXPECT_EQ(Mail(*ada).size(), 2U);
    // Called directly on the server, a refusal arrives as an exception instead of a status.
    EXPECT_THROW(running->SendMail({.to = Addressees::Class, .addressee = "NOCLASS", .title = "Hi"}), Refusal);
}

TEST_F(ServerSocial, TheRealtimeChannelTellsOnlyTheAddresseeOfNewMail) {
    Bot ben = Join({"Ben", Password});
    // Ben has to join while the server still runs. The Backend then takes over the same data, with
    // the tokens of both children still good.
    running.reset();
    Backend backend(options);
    const auto open = [&](const Bot& child) {
        Request upgrade{.headers = {{"authorization", child.token}}};
        upgrade.SetTarget("/realtime/socket.io/?EIO=4&transport=websocket");
        auto channel = OpenRealtime(backend, upgrade);
        channel->Receive("40/mailbox");
        return channel;
    };
    const auto hers = open(*ada);
    const auto his = open(ben);
    // The welcome letter was stored before the channel opened; a channel tells only of mail that
    // comes after.
    EXPECT_THAT(hers->Poll(), testing::IsEmpty()) << "the welcome came before she listened";
    backend.database.Transact([&] {
        SendLetter(backend.database, backend.content, {.addressee = "Ada", .title = "One"}, now.load());
        SendLetter(backend.database, backend.content, {.addressee = "Ada", .title = "Two"}, now.load());
    });
    // Two letters stored in one transaction give two notices. The next Poll is empty, since a
    // notice is handed out once.
    EXPECT_EQ(hers->Poll(), std::vector<std::string>(2, R"(42/mailbox,["new-message"])"));
    EXPECT_THAT(hers->Poll(), testing::IsEmpty());
    EXPECT_THAT(his->Poll(), testing::IsEmpty());
}

TEST_F(ServerSocial, FriendRequestsRefuseWhatCannotBeAndOnlyTheAddresseeAccepts) {
    Bot ben = Join({"Ben", Password});
    const std::string before = Dump();
    const std::pair<const char*, const char*> refused[] = {
        {"Nobody", "There is no player with that username."},
        {"ADA", "You can't be friends with yourself."},
    };
    for (const auto& [name, message] : refused) {
        const Reply reply = Befriend(*ada, name);
        EXPECT_THAT(reply.status, testing::AnyOf(400, 404));
        EXPECT_EQ(Message(reply), message);
    }
    EXPECT_EQ(Dump(), before);

    ASSERT_EQ(Befriend(*ada, "ben").status, 200);
    EXPECT_EQ(Message(Befriend(*ada, "Ben")), "You have asked this player already.");
    // A request in the other direction is refused too, so two children have at most one request
    // between them.
    EXPECT_EQ(Message(Befriend(ben, "Ada")), "This player has asked to be your friend already: see your requests.");
    // Ada tries both ways to accept for Ben: first her own request as its sender, then one from
    // Ben that does not exist.
    EXPECT_EQ(ada->AsPlayer("PUT", "friend", {{"fromUsername", "Ada"}, {"toUsername", "Ben"}}).status, 400);
    EXPECT_EQ(ada->AsPlayer("PUT", "friend", {{"fromUsername", "Ben"}, {"toUsername", "Ada"}}).status, 404)
        << "only Ben accepts";
    const Json sent = ada->Get("friend");
    EXPECT_EQ(sent["sent"][0]["fromUsername"], "Ada") << "the sender is the token's, not the body's";
    EXPECT_EQ(sent["sent"][0]["status"], "pending");
    EXPECT_EQ(ben.Get("friend")["received"][0]["toUsername"], "Ben");

    ASSERT_EQ(ben.AsPlayer("PUT", "friend", {{"fromUsername", "Ada"}, {"toUsername", "Ben"}}).status, 200);
    EXPECT_EQ(ada->Get("friend")["sent"][0]["status"], "accepted");
    // Ben never sent a request himself; accepting Ada's makes the friendship count for both sides.
    EXPECT_EQ(Message(Befriend(ben, "Ada")), "You are friends already.");
    // The child who was asked may end the friendship, and it is gone from the sender's list as
    // well.
    ASSERT_EQ(ben.AsPlayer("DELETE", "friend", {{"fromUsername", "Ada"}, {"toUsername", "Ben"}}).status, 200);
    EXPECT_EQ(ada->Get("friend"), (Json{{"received", Json::array()}, {"sent", Json::array()}}));
}

TEST_F(ServerSocial, NoOneHasMoreThanFiftyFriends) {
    // None of these fifty requests is accepted, so the ones still waiting count towards the limit.
    // Pal0 to Pal49 fill it, and Pal50 is one too many.
    for (int i = 0; i < 50; ++i) {
        const std::string name = fmt::format("Pal{}", i);
        running->AddPlayer({name, Password});
        ASSERT_EQ(Befriend(*ada, name).status, 200);
    }
    running->AddPlayer({"Pal50", Password});
    const std::string before = Dump();
    const Reply refused = Befriend(*ada, "Pal50");
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(Message(refused), "Sorry, you cannot have more than 50 friends.");
    EXPECT_EQ(Dump(), before);
}

TEST_F(ServerSocial, AProfileShowsTheSavedBaseToFriendsAndClassmatesOnly) {
    Bot ben = Join({"Ben", Password});
    Bot cleo = Join({"Cleo", Password});
    // Buildings are left out of this save, yet the profile below must show some.
    ASSERT_EQ(ben.Save({{"avatarData", {{"head", "head 7"}, {"body", "body 2"}}},
                        {"troopLevels", {{"5", 3}}},
                        {"resources", {{"gold", 40}, {"intGold", 40}, {"elixir", 9}, {"intElixir", 9}, {"vevada", 2}}}})
                  .status,
              200);
    EXPECT_EQ(ada->Send("GET", "friend/info/Ben", "", {{"Authorization", ada->token}}).status, 403);
    ASSERT_EQ(Befriend(*ada, "Ben").status, 200);
    const Json card = ada->Get("friend/info/Ben?card=true");
    EXPECT_EQ(card["avatarData"]["head"], "head 7");
    // The card is the short form of the profile and leaves the resources out.
    EXPECT_FALSE(card.contains("resources"));
    const Json profile = ada->Get("friend/info/ben");
    EXPECT_EQ(profile["troopLevels"], (Json{{"5", 3}}));
    // The saved intGold and intElixir are not passed on; gold, elixir and vevada are.
    EXPECT_EQ(profile["resources"], (Json{{"vevada", 2}, {"gold", 40}, {"elixir", 9}}));
    EXPECT_FALSE(profile["buildings"].empty());
    EXPECT_EQ(cleo.Send("GET", "friend/info/Ben", "", {{"Authorization", cleo.token}}).status, 403);

    const std::string code = running->AddClass({"Owls"});
    // Ada and Cleo are no friends, so what Cleo sees of Ada from here on she sees as a classmate.
    for (Bot* child : {&*ada, &cleo}) {
        ASSERT_EQ(child->AsPlayer("PUT", "player/" + child->playerId + "/class", {{"classCode", code}}).status, 200);
    }
    EXPECT_EQ(cleo.Get("friend/info/Ada?card=true")["numOfShards"], 0);
    // The class code is found in small letters too, and the two rows are Ada and Cleo.
    EXPECT_EQ(cleo.Get("friend/class/" + ToLower(code))["numOfRows"], 2);
    // Without a code the answer is an empty list and not an error.
    EXPECT_EQ(cleo.Get("friend/class/"), (Json{{"rows", Json::array()}, {"numOfRows", 0}}));
    EXPECT_EQ(ben.Send("GET", "friend/class/" + code, "", {{"Authorization", ben.token}}).status, 403);
}

TEST_F(ServerSocial, TextStoredBrokenIsServedWithReplacementCharacters) {
    const std::string owls = running->AddClass({"Owls"});
    // Ada must belong to the class, or the class board below would refuse her its code.
    ASSERT_EQ(ada->AsPlayer("PUT", "player/" + ada->playerId + "/class", {{"classCode", owls}}).status, 200);
    {
        // As an older server let a grown-up's command store them.
        Database database(folder / Database::FileName);
        database.Transact([&] {
            // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that the end of
            // the text cuts off. JSON cannot carry either as it is, so each must come out as one
            // replacement character.
            database.Run("UPDATE mail SET title = ? WHERE player = ?", "Hi \xff", ada->playerId);
            database.Run("UPDATE classes SET nickname = ?", "Owls \xc3");
        });
    }
    EXPECT_EQ(Mail(*ada)[0]["title"], "Hi \uFFFD");
    const Json classes = ada->Get("realtime/leaderboards/quillhaven/class-level?classCode=" + owls);
    EXPECT_EQ(classes[0]["nickname"], "Owls \uFFFD");
    EXPECT_EQ(ada->Get("player")["classNickname"], "Owls \uFFFD");
}

TEST_F(ServerSocial, BoardsGiveTheBestThenTheCallerAndClassesByTheirMean) {
    Bot ben = Join({"Ben", Password});
    Bot cleo = Join({"Cleo", Password});
    const std::string owls = running->AddClass({"Owls"});
    const std::string larks = running->AddClass({"Larks"});
    ASSERT_EQ(ada->AsPlayer("PUT", "player/" + ada->playerId + "/class", {{"classCode", owls}}).status, 200);
    ASSERT_EQ(ben.AsPlayer("PUT", "player/" + ben.playerId + "/class", {{"classCode", owls}}).status, 200);
    ASSERT_EQ(cleo.AsPlayer("PUT", "player/" + cleo.playerId + "/class", {{"classCode", larks}}).status, 200);
    // The places follow from these: Ben and Cleo share the first with 300, and Ada is third, not
    // second, because two children are ahead of her.
    Score(*ada, 100);
    Score(ben, 300);
    Score(cleo, 300);

    const Json board = ada->Get(fmt::format("realtime/leaderboards/quillhaven?playerId={}&top=100", ada->learnerId));
    ASSERT_EQ(board.size(), 3U);
    // The caller's own row leads the list, whatever her place, and she is not listed again among
    // the best.
    EXPECT_EQ(board[0], (Json{{"playerId", ada->learnerId},
                              {"playerName", "Ada"},
                              {"position", 3},
                              {"score", 100},
                              {"isFriend", false},
                              {"isClassmate", false}}));
    EXPECT_EQ(board[1]["playerName"], "Ben");
    EXPECT_EQ(board[1]["position"], 1);
    EXPECT_TRUE(board[1]["isClassmate"]);
    EXPECT_EQ(board[2]["playerName"], "Cleo");
    EXPECT_EQ(board[2]["position"], 1) << "equal scores share a place";
    EXPECT_EQ(board[2]["playerId"], 0) << "no other child's id";
    // One best child and the caller's own row make two, so top does not count the caller.
    EXPECT_EQ(ada->Get(fmt::format("realtime/leaderboards/quillhaven?playerId={}&top=1", ada->learnerId)).size(), 2U);

    // Owls has the mean of 100 and 300, which is 200, and Larks has Cleo's 300. Unlike the board
    // of players, this one puts the caller's class last, and the code of another class is left
    // blank.
    const Json classes = ada->Get("realtime/leaderboards/quillhaven/class-level?top=1&classCode=" + owls);
    ASSERT_EQ(classes.size(), 2U) << "the best class, then her own";
    EXPECT_EQ(
        classes[0],
        (Json{{"classCode", ""}, {"nickname", "Larks"}, {"position", 1}, {"score", 300.0}, {"isRequester", false}}));
    EXPECT_EQ(
        classes[1],
        (Json{{"classCode", owls}, {"nickname", "Owls"}, {"position", 2}, {"score", 200.0}, {"isRequester", true}}));
    EXPECT_EQ(ada->Send("GET", "realtime/leaderboards/quillhaven/class-level?classCode=" + larks, "",
                        {{"Authorization", ada->token}})
                  .status,
              403);
    // The fortnight around 6 January runs from Monday 28 December to the end of Sunday 10 January,
    // fourteen days, and its first day is its key.
    EXPECT_EQ(ada->Get("realtime/leaderboards/quillhaven/player-level/current"),
              (Json{{"key", "2026-12-28"}, {"startDate", "2026-12-28T00:00:00"}, {"endDate", "2027-01-10T23:59:59"}}));

    const Json older = ada->Get("leaderboard/0/2");
    EXPECT_EQ(older["numOfRows"], 2);
    EXPECT_EQ(ada->Get("leaderboard/class/" + owls)["numOfRows"], 2);
}

TEST_F(ServerSocial, AnEndedFortnightMailsItsPrizesOnce) {
    Bot ben = Join({"Ben", Password});
    Score(*ada, 80);
    Score(ben, 120);
    // The clock now stands at 20 January, so the fortnight with these points has ended on the
    // 10th.
    Pass(14 * 24h);
    // Looking twice shows that the prize is not mailed again: Ben still has two letters, the
    // welcome and the prize.
    for (int look = 0; look < 2; ++look) {
        const Json his = Mail(ben);
        ASSERT_EQ(his.size(), 2U);
        EXPECT_EQ(his[1]["title"], "You came first on the leaderboard!");
        EXPECT_FALSE(his[1]["reward"]["claimed"]);
        EXPECT_EQ(Mail(*ada).back()["title"], "You came second on the leaderboard!");
    }
    EXPECT_EQ(Claim(ben, Mail(ben)[1]).Document()[0]["name"], "Wagon of VUviro");
}

// Adds the requests for teams. A team made with joinType 1 lets a child in by invitation or with
// the leader's consent, one made with 0 takes anyone who asks.
class ServerClans : public ServerSocial {
protected:
    Reply Create(Bot& child, const std::string& name, int joinType = 1) {
        return child.AsPlayer("POST", "clan/create",
                              {{"name", name}, {"joinType", joinType}, {"defaultJoinStatus", "Active"}});
    }
    // Asks for "Requested" in every case; the server decides whether the child is "Active" at
    // once. The using declaration below keeps the inherited Join, which signs up a new player and
    // which this one would otherwise hide.
    Reply Join(Bot& child, const Json& clan) {
        return child.AsPlayer("POST", "clan/join", {{"clanId", clan["_id"]}, {"status", "Requested"}});
    }
    using ServerSocial::Join;
};

TEST_F(ServerClans, ANameIsCheckedAndNothingIsStoredForABadOne) {
    const std::string before = Dump();
    // The exact message matters as much as the status, for it shows which rule caught the name.
    // "Stup1d" hides a letter behind a digit, and "1234" is refused though digits are allowed, as
    // it has no letter at all.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Owls</b>", "A team's name may have only letters, digits, spaces, - and '."},
        {"Ox", "A team's name needs 3 to 20 letters."},
        {"The Quill Team of Everyone", "A team's name needs 3 to 20 letters."},
        {"Stup1d Owls", "Please choose a kinder name for your team."},
        {"Kill Squad", "Please choose a kinder name for your team."},
        {"Owls  Nest", "A team's name may have only one space between its words."},
        {"1234", "A team's name may have only letters, digits, spaces, - and '."},
    };
    for (const auto& [name, message] : cases) {
        const Reply reply = Create(*ada, name);
        EXPECT_EQ(reply.status, 400) << name;
        EXPECT_EQ(Message(reply), message) << name;
    }
    EXPECT_EQ(Dump(), before);
    // Words such as "Shell" have a rude one inside them; a check that looked for parts of words
    // would refuse these names.
    for (const char* fine : {"The Class Clowns", "Shell Seekers", "Owl's Nest-2"}) {
        ASSERT_EQ(Create(*ada, fine).status, 200) << fine;
        // As the only member Ada may leave although she leads. She does so to be free to found the
        // next team.
        ASSERT_EQ(ada->AsPlayer("GET", "clan/leave").status, 200);
    }
    Bot ben = Join({"Ben", Password});
    // The spaces at both ends are cut off before the name is stored, and names that differ only in
    // case count as the same.
    ASSERT_EQ(Create(*ada, " Night Owls ").status, 200);
    EXPECT_EQ(ada->Get("clan")["name"], "Night Owls");
    EXPECT_EQ(Message(Create(ben, "night owls")), "There is a team of that name already.");
}

TEST_F(ServerClans, AnInviteOnlyTeamTakesTheInvitedAndTheLeaderHandsOn) {
    Bot ben = Join({"Ben", Password});
    ASSERT_EQ(Create(*ada, "Night Owls").status, 200);
    const Json clan = ada->Get("clan");
    EXPECT_EQ(clan["leader"]["username"], "Ada");
    EXPECT_EQ(clan["stats"]["memberCount"], 1);

    ASSERT_EQ(ada->AsPlayer("POST", "clan/invite", {{"username", "ben"}}).status, 200);
    const Json invitations = ben.Get("clan/requests")["clanRequests"];
    ASSERT_EQ(invitations.size(), 1U);
    EXPECT_EQ(invitations[0]["status"], "Invited");
    // Nobody has to accept this: the invitation turns the request into membership at once.
    const Reply joined = Join(ben, clan);
    ASSERT_EQ(joined.status, 200);
    EXPECT_EQ(joined.Document()["status"], "Active");

    const Json members = ada->Get("clan/members/" + clan["_id"].get<std::string>())["clanRequests"];
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0]["player"]["username"], "Ada") << "the leader first";
    // The leader comes first in the list, so the second member is Ben. He may not promote himself
    // with this body, but Ada may promote him with the same one.
    const Json promote{{"clanId", clan["_id"]}, {"playerId", members[1]["player"]["_id"]}, {"newRole", "Leader"}};
    EXPECT_EQ(ben.AsPlayer("POST", "clan/changerole", promote).status, 403);
    // With Ben in the team Ada can no longer simply go; she has to hand on the lead first.
    EXPECT_EQ(Message(ada->AsPlayer("GET", "clan/leave")),
              "You can't leave a Team as the Leader! Make another member Leader first!");
    ASSERT_EQ(ada->AsPlayer("POST", "clan/changerole", promote).status, 200);
    EXPECT_EQ(ada->Get("clan")["leader"]["username"], "Ben");
    // By now Ben leads, so Ada has lost the right to dissolve the team but is free to leave it.
    EXPECT_EQ(ada->AsPlayer("DELETE", "clan").status, 403);
    ASSERT_EQ(ada->AsPlayer("GET", "clan/leave").status, 200);
    EXPECT_EQ(ada->Get("clan"), Json::object());
    EXPECT_EQ(ben.Get("clan")["stats"]["memberCount"], 1);
}

TEST_F(ServerClans, ARequestWaitsForTheLeaderAndAFullTeamRefusesTheEleventh) {
    ASSERT_EQ(Create(*ada, "Night Owls").status, 200);
    const Json clan = ada->Get("clan");
    Bot ben = Join({"Ben", Password});
    // This time there is no invitation, so the request has to wait, and until it is accepted Ben
    // has no team.
    const Reply asked = Join(ben, clan);
    ASSERT_EQ(asked.Document()["status"], "Requested");
    EXPECT_EQ(ben.Get("clan"), Json::object());
    EXPECT_EQ(ben.AsPlayer("POST", "clan/invite", {{"username", "Ada"}}).status, 404) << "he is in no team";
    const Json requests = ada->Get("clan/requests")["clanRequests"];
    ASSERT_EQ(requests.size(), 1U);
    // The request's id alone is not enough: Ben cannot accept himself with it, and the request is
    // still there for Ada to accept.
    EXPECT_EQ(ben.AsPlayer("PUT", "clan/join", {{"ClanRequestId", requests[0]["_id"]}}).status, 404)
        << "only the leader accepts";
    ASSERT_EQ(ada->AsPlayer("PUT", "clan/join", {{"ClanRequestId", requests[0]["_id"]}}).status, 200);
    EXPECT_EQ(ben.Get("clan")["name"], "Night Owls");
    EXPECT_EQ(Message(ben.AsPlayer("POST", "clan/invite", {{"username", "Ada"}})),
              "Only the Leader can invite to this Team!");

    // Ada and Ben are in already, and Owl2 to Owl9 are eight more, which makes the ten that a team
    // can hold.
    for (int i = 2; i < 10; ++i) {
        const std::string name = fmt::format("Owl{}", i);
        Bot owl = Join({name, Password});
        ASSERT_EQ(ada->AsPlayer("POST", "clan/invite", {{"username", name}}).status, 200);
        ASSERT_EQ(Join(owl, clan).status, 200);
    }
    EXPECT_EQ(ada->Get("clan")["stats"]["memberCount"], 10);
    Bot cleo = Join({"Cleo", Password});
    // Cleo is signed up before the dump, so that only the refused invitation could change it.
    const std::string before = Dump();
    EXPECT_EQ(Message(ada->AsPlayer("POST", "clan/invite", {{"username", "Cleo"}})),
              "The team is at maximum size! The maximum team size is 10.");
    EXPECT_EQ(Dump(), before);
    EXPECT_THAT(ada->Get("clan/random")["clans"], testing::IsEmpty()) << "a full team is not offered";
}

TEST_F(ServerClans, ASearchIsOneTextAndFindsOnlyWhatItSays) {
    ASSERT_EQ(Create(*ada, "Night Owls", 0).status, 200);
    // The search finds a part of a name and ignores case: "owl" is in "Night Owls".
    EXPECT_EQ(ada->Get("clan/search/owl")["clans"].size(), 1U);
    // The first text is "a b/c", whose coded slash must not split the path. The others are % and
    // _, which stand for any text and any one character in an SQL LIKE and would find the team if
    // they were not taken literally.
    for (const char* text : {"a%20b%2Fc", "%25", "_"})
        EXPECT_THAT(ada->Get(fmt::format("clan/search/{}", text))["clans"], testing::IsEmpty()) << text;
    Bot ben = Join({"Ben", Password});
    const Reply joined = Join(ben, ada->Get("clan"));
    EXPECT_EQ(joined.Document()["status"], "Active") << "an open team takes him at once";
}

} // namespace
} // namespace server
