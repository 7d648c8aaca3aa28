/*
 * Plays children, teachers and strangers against a running server and checks what their accounts
 * may do, from registering, joining classes and signing in to changing a password, being renamed
 * and being removed. Bots send the requests and the tests read status codes and JSON replies, or
 * look into the stored files through Dump. Pass moves the clock, which the hourly and minute
 * limits, the window for password changes and the daily visits depend on. Attempts add up within a
 * test by name, class and address, so the order and number of calls matter, and tests use separate
 * addresses to keep their counts apart.
 */
#include <future>

#include "ServerTest.h"
#include "engine/crypto/Base64.h"
#include "engine/text/Strings.h"
#include "server/store/DataFolder.h"

namespace server {
namespace {

class ServerAccount : public ServerTest {
protected:
    // Makes a learner first and then registers a player for it, so each call costs the address two
    // requests. The changes are laid over a complete form, which lets a test replace one field,
    // even the learner's id, and leave the rest valid.
    Reply Register(const Json& changes = Json::object(), const std::string& address = "127.0.0.1") {
        Bot client = Stranger(address);
        const Json learner = client.AsClient("POST", "v2.1/user/", {{"grade", "6+"}}).Document();
        Json form{{"firstname", "Marisol"}, {"lastname", "Q"},
                  {"password", Password},   {"grade", "6+"},
                  {"classCode", nullptr},   {"parentEmail", nullptr},
                  {"source", "test"},       {"educationUserId", learner["userId"].dump()}};
        form.update(changes);
        return client.AsClient("POST", "api/sw/player/registeruser", form);
    }

    // Asks as a new stranger from the default address, so a test that has used up another address
    // can still count seats.
    int FreeSeats(const std::string& code) { return Stranger().Get("class/" + code)["seatsAvailable"]; }

    // The form holds no username; the server chooses one and its reply is the only place to learn
    // it.
    Bot RegisterAndSignIn(const Json& changes) {
        Bot child = Stranger();
        EXPECT_EQ(child.SignIn(Register(changes).Document().at("username"), Password).status, 200);
        return child;
    }
};

TEST_F(ServerAccount, RegistrationGivesAProfileAndABaseButNoRights) {
    // The form claims admin rights twice, at the top and inside joinedWith, and neither may reach
    // the profile.
    Bot child =
        RegisterAndSignIn({{"parentEmail", "mum@example.org"}, {"admin", true}, {"joinedWith", {{"admin", true}}}});
    // A second attempt, now as a signed-in player. Its reply is not checked, since what counts is
    // the profile read next.
    child.AsPlayer("PUT", "player/id/" + child.playerId,
                   {{"data", {{"grade", "6"}, {"joinedWith", {{"admin", true}}}}}});

    const Json profile = child.Get("player");
    EXPECT_EQ(profile["_id"], child.playerId);
    EXPECT_EQ(profile["educationUserId"], child.learnerId);
    // Still the registered grade, although the update sent a plain 6.
    EXPECT_EQ(profile["grade"], "6+");
    EXPECT_EQ(profile["tutorialStep"], 1) << "a new child is led through the tutorial";
    EXPECT_EQ(profile["tutorialVersion"], 2);
    EXPECT_EQ(profile["joinedWith"]["admin"], false);
    EXPECT_EQ(profile["parentInfo"][0]["email"], "mum@example.org");
    EXPECT_EQ(child.Get("scene/default")["buildings"], content.Document("bases/default.json")["buildings"]);

    const Json credentials{{"username", profile["username"]}, {"password", Password}};
    EXPECT_THAT(child.AsClient("POST", "api/sw/player/authenticate/", credentials).body, HasSubstr("JWT "));
}

// If one name in three held these letters by chance, 25 names without them would turn up about
// once in 25,000 runs, so a pass is hardly luck.
TEST_F(ServerAccount, UsernamesNeverHoldTheSurname) {
    // One name in three would hold it by chance.
    for (int i = 0; i < 25; ++i)
        EXPECT_THAT(Register({{"lastname", "ER"}}).Document()["username"].dump(), Not(HasSubstr("er")));
}

TEST_F(ServerAccount, BadRegistrationsAreRefused) {
    // Each case spoils one field of a valid form. The last one names a learner who already belongs
    // to Ada.
    const std::pair<Json, int> cases[] = {
        {{{"password", "abcd"}}, 400},          {{{"grade", "7"}}, 400},
        {{{"classCode", "NOSUCH"}}, 404},       {{{"educationUserId", 5}}, 404},
        {{{"educationUserId", "5 OR 1"}}, 400}, {{{"educationUserId", ada->learnerId}}, 403},
    };
    for (const auto& [changes, status] : cases) EXPECT_EQ(Register(changes).status, status) << changes;
    // The refused form said 6+, so her old grade shows that the attempt on her learner changed
    // nothing.
    EXPECT_EQ(ada->Get("player")["grade"], "3");
}

TEST_F(ServerAccount, AClassTakesChildrenUntilItIsFull) {
    // The code is given in small letters but found and reported in capitals.
    running->AddClass({.nickname = "Owls", .code = "owls24", .seats = 1});
    const std::string locked = running->AddClass({.nickname = "Larks", .locked = true});
    EXPECT_EQ(Stranger().Get("api/sw/class/OWLS24")["seatsAvailable"], 1);
    EXPECT_EQ(Stranger().Get("api/sw/class/" + locked)["isLocked"], true);

    Bot first = RegisterAndSignIn({{"classCode", "OWLS24"}});
    EXPECT_EQ(first.Get("player")["classCode"], "OWLS24");
    EXPECT_EQ(first.Get(R"(class/nicknames?classCodes=["OWLS24"])")[0]["nickname"], "Owls");
    EXPECT_EQ(Stranger().Get("api/sw/class/OWLS24")["seatsAvailable"], 0);
    // A full class does not stop the registration: the child gets an account, only without a
    // class.
    EXPECT_FALSE(RegisterAndSignIn({{"classCode", "OWLS24"}}).Get("player").contains("classCode"));

    // Moves a player who already exists, which is refused outright where a registration would go
    // on without the seat.
    const auto join = [&](const std::string& code) {
        return ada->AsPlayer("PUT", "player/" + ada->playerId + "/class", {{"classCode", code}}).status;
    };
    EXPECT_EQ(join("OWLS24"), 403);
    EXPECT_EQ(join(locked), 403);
    EXPECT_EQ(join(running->AddClass({.nickname = "Wrens"})), 200);
    EXPECT_EQ(ada->Get("player")["classNickname"], "Wrens");
}

TEST_F(ServerAccount, RegistrationsAreLimitedByAddressAndByClassEachHour) {
    running->AddClass({.nickname = "Owls", .code = "OWLS24", .seats = 100});
    const auto join = [&] {
        return ada->AsPlayer("PUT", "player/" + ada->playerId + "/class", {{"classCode", "OWLS24"}}).status;
    };
    // Two classes can enrol together from one address, one of them into its class.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Register({{"classCode", "OWLS24"}}, "127.0.0.4").status, 200);
    // The 40 registrations took one seat each, which is also as many as the class admits in an
    // hour.
    EXPECT_EQ(FreeSeats("OWLS24"), 60);
    // Comes from a fresh address, so that only the limit of the class can be what holds the seat
    // back.
    EXPECT_EQ(Register({{"classCode", "OWLS24"}}, "127.0.0.5").status, 200);
    EXPECT_EQ(FreeSeats("OWLS24"), 60) << "the next child of the hour gets an account but no seat";
    EXPECT_EQ(join(), 429);
    // With the 40 before, this makes 60 from the address, and the next one is refused.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Register(Json::object(), "127.0.0.4").status, 200);
    EXPECT_EQ(Register(Json::object(), "127.0.0.4").status, 429);
    EXPECT_EQ(Register(Json::object(), "127.0.0.6").status, 200);
    Bot learners = Stranger("127.0.0.6");
    const auto newLearner = [&] { return learners.AsClient("POST", "v2.1/user", {{"grade", "2"}}).status; };
    // Starts at 1 because the registration just above already made a learner from this address.
    // These 119 bring it to 120.
    for (int i = 1; i < 120; ++i) ASSERT_EQ(newLearner(), 200);
    EXPECT_EQ(newLearner(), 429) << "each registration makes a learner first, and a mistake may cost another";

    Pass(1h);
    EXPECT_EQ(Register(Json::object(), "127.0.0.4").status, 200);
    EXPECT_EQ(join(), 200);
    // Only Ada's join took a seat in the new hour; the registration before it named no class.
    EXPECT_EQ(FreeSeats("OWLS24"), 59);
}

TEST_F(ServerAccount, AClassBehindOneAddressIsNotSlowedByTheLimits) {
    const std::string code = running->AddClass({.nickname = "Owls", .seats = 30});
    // Runs on 30 threads at once, so each child has a bot of its own. A failed ASSERT leaves only
    // this function, and the other children go on.
    const auto play = [&](int child) {
        Bot bot = Stranger("127.0.0.9");
        EXPECT_EQ(bot.Send("GET", "class/" + code, "").status, 200);
        const std::string name = Register({{"classCode", code}}, "127.0.0.9").Document()["username"];
        // One mistake per child makes 30 failures from the address, well below the 100 after which
        // it is slowed.
        EXPECT_EQ(bot.SignIn(name, "a typo").status, 401);
        ASSERT_EQ(bot.SignIn(name, Password).status, 200);
        EXPECT_EQ(bot.Save({{"xp", child}}).status, 200);
        const Json sentence{{"text", fmt::format("Child {} reads.", child)}, {"voice", "Amy"}, {"speed", "slow"}};
        EXPECT_EQ(bot.Send("POST", "v1/tts", sentence.dump(),
                           {{"Authorization", bot.configuration["platform_key"]}, {"Player-Token", bot.token}})
                      .status,
                  200);
        const Json question = bot.NextQuestion();
        EXPECT_EQ(bot.Submit(bot.SignedAnswer(question, Bot::RightAnswer(question))).status, 200);
    };
    std::vector<std::future<void>> children;
    // launch::async gives each child a real thread; a deferred task would wait for get and the
    // children would come one by one.
    for (int child = 0; child < 30; ++child) children.push_back(std::async(std::launch::async, play, child));
    // get waits for the child and passes on any exception it threw.
    for (auto& child : children) child.get();
    EXPECT_EQ(FreeSeats(code), 0);
}

TEST_F(ServerAccount, ClassCodesCannotBeWalked) {
    const std::string code = running->AddClass({"Owls"});
    Bot walker = Stranger("127.0.0.7");
    for (int i = 0; i < 60; ++i) ASSERT_EQ(walker.Send("GET", fmt::format("class/ZZZ{:03}", i), "").status, 404);
    // The code is right this time and the path is the longer one, but both paths share one count
    // and it is used up.
    EXPECT_EQ(walker.Send("GET", "api/sw/class/" + code, "").status, 429);
    EXPECT_EQ(FreeSeats(code), 40) << "other computers are not slowed";
    Pass(61s);
    // A little over a minute is enough for the address to ask again.
    EXPECT_EQ(walker.Send("GET", "class/" + code, "").status, 200);
}

TEST_F(ServerAccount, GuessingIsThrottledByNameButNeverKeepsOutTheRightPassword) {
    Bot guesser = Stranger();
    EXPECT_EQ(guesser.SignIn("' OR 1=1 --", Password).status, 401);
    // Both spellings count against the same name, so eight wrong guesses use up its tries
    // together.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(guesser.SignIn(i % 2 ? "ADA" : "ada", "wrong").status, 401);
    for (int i = 0; i < 3; ++i, Pass(1s)) EXPECT_EQ(guesser.SignIn("Ada", "wrong").status, 429) << "a guess a second";
    // Ada is at another computer of the same address.
    EXPECT_EQ(Stranger().SignIn("Ada", Password).status, 200) << "while the guesses go on";
    // Eight full tries are open again, which only the success just before can have brought, as a
    // few seconds gave nothing back.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(guesser.SignIn("Ada", "wrong").status, 401) << "her success forgot them";
    EXPECT_EQ(guesser.SignIn("Ada", "wrong").status, 429);
    // Another child's success at this address must not clear the failures counted against Ada.
    Join({"Ben", Password});

    Pass(61s);
    // A minute gives back one guess, not eight: the next is refused at once.
    EXPECT_EQ(guesser.SignIn("Ada", "wrong").status, 401);
    EXPECT_EQ(guesser.SignIn("Ada", "wrong").status, 429);
    Pass(61s);
    EXPECT_EQ(guesser.SignIn("ada", Password).status, 200);
}

TEST_F(ServerAccount, AClassmateElsewhereCannotLockAChildOut) {
    Bot classmate = Stranger("127.0.0.2");
    // The first eight are judged and the last two are turned away, but this counts only for
    // guesses from that address.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(classmate.SignIn("Ada", "wrong").status, i < 8 ? 401 : 429);
    EXPECT_EQ(Stranger().SignIn("Ada", Password).status, 200);
}

TEST_F(ServerAccount, AnAddressThatFailsOftenIsSlowedButNotShutOut) {
    Join({"Ben", Password});
    Bot guesser = Stranger("127.0.0.3");
    // A new name each time keeps every name far from its own limit of eight, so only the count of
    // the address can refuse the next guess.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(guesser.SignIn(fmt::format("Kid{}", i), "wrong").status, 401);
    EXPECT_EQ(guesser.SignIn("Kid0", "wrong").status, 429) << "each name from there has one try a minute";
    EXPECT_EQ(Stranger("127.0.0.3").SignIn("Ben", Password).status, 200) << "a classmate there still signs in";
    EXPECT_EQ(guesser.SignIn("Kid0", "wrong").status, 401) << "and that success forgets the address's failures";
}

TEST_F(ServerAccount, APasswordChangesOnlyWithTheCurrentOneOrJustAfterSigningIn) {
    // Always sets the same new password, and data may add the current one. It is taken by value
    // because the function writes to it.
    const auto change = [&](Json data) {
        data["password"] = "new-one";
        return ada->AsPlayer("PUT", "player/id/" + ada->playerId, {{"data", data}}).status;
    };
    // The fixture has just signed Ada in, so this is the last second of five minutes in which no
    // current password is needed.
    Pass(299s);
    EXPECT_EQ(change(Json::object()), 200);
    Pass(1s);
    // At 300 seconds the window is closed, and the change one second ago did not open it again.
    EXPECT_EQ(change(Json::object()), 403);
    // The first password was replaced above, so it no longer counts as the current one.
    EXPECT_EQ(change({{"currentPassword", Password}}), 403);
    EXPECT_EQ(change({{"currentPassword", "new-one"}}), 200);
    // Other fields need no password, even after the window has closed.
    EXPECT_EQ(ada->AsPlayer("PUT", "player/id/" + ada->playerId, {{"data", {{"grade", "5"}}}}).status, 200);
    EXPECT_EQ(ada->Get("player")["grade"], "5");
}

TEST_F(ServerAccount, ATeacherSeesOnlyTheirOwnClassesWithTheirOwnToken) {
    const std::string owls = running->AddClass({.nickname = "Owls"});
    const std::string larks = running->AddClass({.nickname = "Larks"});
    running->AddTeacher({"Ms.Reed", Password, {owls}});
    running->AddTeacher({"Mr.Hale", Password, {larks}});
    Bot teacher = Stranger();
    const auto signIn = [&](const char* name, const char* password) {
        return teacher.Send("POST", "api/user/authenticate", Json{{"username", name}, {"password", password}}.dump());
    };
    EXPECT_EQ(signIn("Ms.Reed", "plum-jam-43").status, 401);
    // A player's name and password do not open the teachers' sign-in.
    EXPECT_EQ(signIn("Ada", Password).status, 401);
    const Json answer = signIn("ms.reed", Password).Document();
    ASSERT_EQ(answer["status"], 200);
    const std::string token = answer["token"];
    // A token has three parts between dots, and the middle one holds the claims in Base64. The
    // teacher's id is taken from there.
    const Json claims = Json::parse(Base64Decode(Split(token, '.')[1]).value_or(""));
    EXPECT_EQ(claims["userType"], "Teacher");
    const std::string id = claims["_id"];

    // Asks for the classes of one id with the credential of another, so that each can be varied
    // alone.
    const auto classes = [&](const std::string& of, const std::string& credential) {
        return teacher.Send("GET", "class/user/" + of, "", {{"Authorization", credential}});
    };
    EXPECT_EQ(classes(id, token).Document(), Json::parse(R"([{"name": "Owls", "code": ")" + owls + R"("}])"));
    // Three mismatches are refused: a player's token for the teacher's id, the same token for the
    // player's own id, and the teacher's token for somebody else.
    EXPECT_EQ(classes(id, ada->token).status, 403);
    EXPECT_EQ(classes(ada->playerId, ada->token).status, 403);
    EXPECT_EQ(classes("someone-else", token).status, 403);
    // Nor does it work the other way: a teacher's token opens no player's profile.
    EXPECT_EQ(teacher.Send("GET", "player", "", {{"Authorization", token}}).status, 401);
}

TEST_F(ServerAccount, RemovingAPlayerLeavesNothingOfThem) {
    Bot ben = Join({"Ben", Password});
    // Saving and asking for a question leave records behind, so there is more than the bare
    // account to remove.
    ASSERT_EQ(ben.Save({{"gold", 7}}).status, 200);
    ben.NextQuestion();
    const std::string before = Dump();
    running->RemovePlayer("ben");
    // The token from before the removal stops working too, not only the password.
    EXPECT_EQ(ben.AsPlayer("GET", "player").status, 401);
    EXPECT_EQ(Stranger().SignIn("Ben", Password).status, 401);
    const std::string after = Dump();
    // Shows that a dump would hold the id, without which its absence afterwards would mean
    // nothing.
    EXPECT_THAT(before, HasSubstr(ben.playerId));
    EXPECT_THAT(after, AllOf(Not(HasSubstr(ben.playerId)), Not(HasSubstr(std::to_string(ben.learnerId)))));
    EXPECT_EQ(ada->Get("player")["username"], "Ada");
    // A second removal finds nobody and throws.
    EXPECT_THROW(running->RemovePlayer("ben"), std::exception);
}

TEST_F(ServerAccount, ARenamedPlayerIsToldOnce) {
    EXPECT_FALSE(ada->Get("player").contains("usernameChanged"));
    running->RenamePlayer("Ada", "WiseOwl12");
    // Reading through this path shows the notice without marking it as seen.
    EXPECT_EQ(ada->Get("core/api/player")["usernameChanged"]["isPopupSeen"], false);
    // This is the one telling: the reply still says unseen, and from the next read on it says
    // seen.
    const Json told = ada->Get("player")["usernameChanged"];
    EXPECT_EQ(told, Json::parse(R"({"isUsernameChanged": true, "isPopupSeen": false, "oldUsername": "Ada"})"));
    EXPECT_EQ(ada->Get("player")["usernameChanged"]["isPopupSeen"], true);
    EXPECT_EQ(Stranger().SignIn("WiseOwl12", Password).status, 200);
}

TEST_F(ServerAccount, ThePagesForGrownUpsAreServed) {
    const Json configuration = Json::parse(running->ClientConfiguration());
    for (const char* page : {"page_terms", "page_privacy", "page_deletion", "page_feedback", "page_newsletter"}) {
        const std::string url = configuration.at(page);
        // Cuts off the server's own address, as Send takes only the path. A path that ends in an
        // equals sign waits for a value, so one is added.
        const std::string path = url.substr(running->Url().size());
        const Reply reply = Stranger().Send("GET", path + (path.ends_with('=') ? "abc" : ""), "");
        EXPECT_EQ(reply.status, 200) << page;
        EXPECT_THAT(reply.body, HasSubstr("<h1>")) << page;
    }
    EXPECT_THAT(Stranger().Send("GET", "pages/deletion", "").body, HasSubstr("remove-player"));
    EXPECT_EQ(Stranger().Send("GET", "pages/other", "").status, 404);
}

TEST_F(ServerAccount, AChangedPasswordReplacesTheOldOne) {
    // No current password is needed so soon after the fixture's sign-in.
    ASSERT_EQ(ada->AsPlayer("PUT", "player/id/" + ada->playerId, {{"data", {{"password", "new-one"}}}}).status, 200);
    EXPECT_EQ(ada->SignIn("Ada", Password).status, 401);
    EXPECT_EQ(ada->SignIn("Ada", "new-one").status, 200);
}

TEST_F(ServerAccount, AChangedPasswordEndsTheOtherSessions) {
    const auto change = [](Bot& bot, const char* password) {
        return bot.AsPlayer("PUT", "player/id/" + bot.playerId, {{"data", {{"password", password}}}}).status;
    };
    // All within one second of the clock, which a session's time of issue cannot tell apart.
    Bot elsewhere = Stranger("127.0.0.8");
    ASSERT_EQ(elsewhere.SignIn("Ada", Password).status, 200);
    // Ends the session opened elsewhere, which is checked next, but not the one that asks for the
    // change.
    ASSERT_EQ(change(*ada, "new-one"), 200);
    EXPECT_EQ(elsewhere.AsPlayer("GET", "player").status, 401);
    EXPECT_EQ(ada->AsPlayer("GET", "player").status, 200) << "the session that made the change goes on";

    // Now the roles change, so the rule is seen to follow whoever makes the change and not
    // whichever session is older.
    ASSERT_EQ(elsewhere.SignIn("Ada", "new-one").status, 200);
    EXPECT_EQ(elsewhere.AsPlayer("GET", "player").status, 200) << "a session after the change";
    ASSERT_EQ(change(elsewhere, "newer-one"), 200);
    EXPECT_EQ(ada->AsPlayer("GET", "player").status, 401);
    EXPECT_EQ(elsewhere.AsPlayer("GET", "player").status, 200);
}

TEST_F(ServerAccount, NoFileHoldsAPasswordTokenOrNameAndNoneIsReadableByOthers) {
    // A rare surname, which would hardly turn up in a file by chance.
    Bot child = RegisterAndSignIn({{"lastname", "Quintanilla"}});
    const std::string chatToken = child.configuration["chat_question_token"];
    // This and the chat message leave traces in the files, so that there is something to search
    // below.
    EXPECT_EQ(child.AsPlayer("PUT", "playermetrics/session", {{"gameSecs", 3}}).status, 200);
    EXPECT_EQ(child.Send("POST", "api/chat.postMessage", "token=" + chatToken + "&text=no+question").status, 200);

    EXPECT_THAT(Dump(), HasSubstr("$argon2id$"));
    // The text of the message is kept, while the token sent along with it is not.
    EXPECT_THAT(ReadWholeFile(folder / "telemetry.jsonl"), AllOf(HasSubstr("no question"), Not(HasSubstr(chatToken))));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        using std::filesystem::perms;
        // Reading and writing for the owner, and nothing for anyone else.
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        const std::string bytes = ReadWholeFile(file);
        // The first four characters of the token are the prefix "JWT ", so the search is for the
        // token itself, which a file might hold without it.
        for (const std::string& secret :
             std::vector<std::string>{Password, child.token.substr(4), "Marisol", "Quintanilla"}) {
            EXPECT_EQ(bytes.find(secret), bytes.npos) << file;
        }
    }
}

TEST_F(ServerAccount, TheFirstVisitOfEachLocalDayCounts) {
    const auto visit = [&](const char* path = "player") {
        const Json profile = ada->Get(path);
        return std::pair<bool, int>(profile["firstDailyLogin"], profile["daysInARow"]);
    };
    EXPECT_EQ(visit("core/api/player"), std::pair(true, 1));
    // Still the first visit, because reading through core/api/player did not use it up. This read
    // does.
    EXPECT_EQ(visit(), std::pair(true, 1));
    Pass(11h);
    EXPECT_EQ(visit(), std::pair(false, 1)) << "it is tomorrow in Greenwich, but not here";
    Pass(2h);
    // After 13 hours it is a new local day here too, and the row grows to 2.
    EXPECT_EQ(visit(), std::pair(true, 2));
    Pass(-24h);
    EXPECT_EQ(visit(), std::pair(false, 2)) << "a clock set back earns nothing and loses nothing";
    // This is 48 hours after the visit that made the row 2. One day was missed, so the count
    // starts again at 1.
    Pass(72h);
    EXPECT_EQ(visit(), std::pair(true, 1));
}

TEST_F(ServerAccount, TheBalanceRefusesOverdraftsAndNeverOverflows) {
    const auto change = [&](int amount) { return ada->AsPlayer("POST", "player/vuviro", {{"change", amount}}); };
    change(50);
    EXPECT_EQ(change(-30).Document()["numOfCoins"], 20);
    const Reply overdraft = change(-21);
    EXPECT_EQ(overdraft.status, 400);
    EXPECT_EQ(overdraft.Document()["details"]["message"], "You don't have enough VUviro.");
    // The refused 21 appears nowhere: 50 came in, 30 went out, and 20 remain.
    EXPECT_EQ(ada->Get("player/vuviro"), R"({"numOfCoins": 20, "totalCoins": 50, "numOfCoinsEarned": 50,
                                             "numOfCoinsPurchased": 0, "numOfCoinsUsed": 30})"_json);
    // 20 more than INT_MAX does not fit an int, so the balance stops at the largest value.
    EXPECT_EQ(change(INT_MAX).Document()["numOfCoins"], INT_MAX);
}

TEST_F(ServerAccount, TheAuditTrailAnswersOnlyTheCallersEventsOfThatName) {
    const auto record = [](Bot& bot, const char* event, const char* value) {
        EXPECT_EQ(
            bot.AsPlayer("POST", "audit-trail/players", {{"event", event}, {"details", {{"value", value}}}}).status,
            201);
    };
    Bot ben = Join({"Ben", Password});
    // Each of the first two events differs from the third in one respect, the player or the name,
    // so a filter that misses either would return more than one.
    record(ben, "TAG", "his");
    record(*ada, "SURVEY", "other");
    record(*ada, "TAG", "hers");
    const Json events = ada->Get("audit-trail/players?events=TAG");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["details"]["value"], "hers");
}

TEST_F(ServerAccount, TheAuditTrailOfAPlayerStaysSmall) {
    const auto record = [&](int number, std::size_t padding) {
        const Json details{{"value", number}, {"note", std::string(padding, 'a')}};
        return ada->AsPlayer("POST", "audit-trail/players", {{"event", "TAG"}, {"details", details}}).status;
    };
    const std::string before = Dump();
    // A note this long makes the event too large, and the equal dumps show that nothing of it was
    // written.
    EXPECT_EQ(record(0, 1100), 400);
    EXPECT_EQ(Dump(), before);
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(record(i, 980), 201);
    const Reply events = ada->AsPlayer("GET", "audit-trail/players?events=TAG");
    // 100 events of a little over 980 bytes come to about 100,000, below the limit of 131,072.
    EXPECT_LT(events.body.size(), 128 * 1024);
    ASSERT_EQ(events.Document().size(), 100);
    // Of 150 events the first 50 were dropped, so the list begins with 51, oldest first.
    EXPECT_EQ(events.Document()[0]["details"]["value"], 51) << "the newest are kept";
}

} // namespace
} // namespace server
