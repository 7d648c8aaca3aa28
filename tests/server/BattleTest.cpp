/*
 * Plays battles and campaign levels against a running server through bots that send the game's
 * requests, then checks the replies, the attack logs and the bases as stored. A battle test
 * fetches an opponent, which leaves an offer standing, builds a record from that base with
 * RecordOf and posts it to attack. The order matters: a record counts against the offer standing
 * when it arrives, and the defender pays loot only after being away for a while. Campaign tests go
 * from a passage read, through its answer, to the battle it opens and the win that opens the next
 * passage. Pass moves the clock, so shields and offers run out without waiting.
 */
#include <fstream>

#include "ServerTest.h"
#include "engine/text/Strings.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The username that matchmaking is expected to give on fetches 10, 20 and so on. It is compared as
// a whole, so it has to match the content letter for letter.
constexpr const char* Opponent = "Radivizaz Ozedi";

/// Ada and Ben have starter bases, whose halls are at level 1; Cid's base is the full one.
class ServerBattle : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ben.emplace(Join({"Ben", Password}));
        cid.emplace(Join({"Cid", Password, "5", BaseKind::Full}));
    }

    // Not a mere read: a fetch counts toward the tenth opponent and replaces the attacker's
    // standing offer. An extra call in a test can therefore shift the turn or make an earlier
    // reply worthless.
    Json Enemy(Bot& attacker, int difficulty) {
        return attacker.Get(fmt::format("scene/enemy?difficulty={}", difficulty));
    }

    // Uses at() so that a missing or misspelt resource throws and fails the test, where a lenient
    // lookup could compare against null.
    static Json Stored(const Json& base, const char* member) { return base.at("resources").at(member); }

    // Asks the server object directly instead of sending a request as the child. A request could
    // alter what is being tested: once Ben has loaded scene/default, for instance, his next save
    // is judged differently.
    Json StoredBase(const char* name) { return Json::parse(running->StoredBase(name)); }

    /// Lets the clock run past the time in which a child counts as playing.
    void LeaveEveryone() { Pass(std::chrono::minutes(16)); }

    // Optional because a Bot comes from Join, which can run only in SetUp. The tests dereference
    // both without a check.
    std::optional<Bot> ben;
    std::optional<Bot> cid;
};

TEST_F(ServerBattle, OpponentsFitTheDifficultyAndHaveNoShield) {
    struct Case {
        int difficulty;
        // Empty means that no child fits this difficulty, so some other base has to be offered.
        std::string offered;
    };
    // A hall of level 1 finds another of level 1 at normal and hard; nobody is below it, and Cid is far above it.
    for (const Case& expected : {Case{1, ""}, Case{2, "Ben"}, Case{3, "Ben"}, Case{4, ""}}) {
        const Json enemy = Enemy(*ada, expected.difficulty);
        if (expected.offered.empty()) {
            // Says only that no child was offered and leaves open which base took the place, since
            // that is up to the content.
            EXPECT_THAT(enemy["username"].get<std::string>(), Not(testing::AnyOf("Ben", "Cid", "Ada")));
        } else {
            EXPECT_EQ(enemy["username"], expected.offered) << expected.difficulty;
        }
        EXPECT_FALSE(enemy.contains("rewards")) << "Another child's inventory is none of the attacker's business.";
    }

    // A lost defence puts up a shield, and matchmaking passes Ben by; practice bases stand in.
    const Json record = ada->RecordOf(Enemy(*ada, 2), 1, 0.5F);
    ASSERT_EQ(ada->AsPlayer("POST", "attack", record).status, 200);
    // The shield is counted in minutes, so more than 660 must be left just after the attack. The
    // 17 hours passed further down are 1020 minutes, by which time it has run out.
    EXPECT_GT(ben->Get("scene/default")["shieldMins"], 11 * 60);
    const Json practice = Enemy(*ada, 2);
    EXPECT_NE(practice["username"], "Ben");
    // A practice base stands for no child, so losing against it must cost the attacker no shards.
    EXPECT_EQ(practice["shardsToLose"], 0);
    EXPECT_THAT(practice["buildings"], Not(testing::IsEmpty()));
    Pass(std::chrono::hours(17));
    EXPECT_EQ(Enemy(*ada, 2)["username"], "Ben") << "The shield is down again.";
}

TEST_F(ServerBattle, AnOfferLastsADay) {
    const Json enemy = Enemy(*ada, 2);
    Pass(std::chrono::hours(25));
    // The record is built like the ones that other tests see accepted; the 25 hours since the
    // fetch are what turn the answer into 409. A refused record must also leave no defence in
    // Ben's log.
    EXPECT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(enemy, 1, 1)).status, 409);
    EXPECT_THAT(ben->Get("attack")["defenses"], testing::IsEmpty());
}

TEST_F(ServerBattle, EveryTenthOpponentIsTheOneOfTheContent) {
    std::vector<int> turns;
    for (int turn = 1; turn <= 20; ++turn) {
        const Json enemy = Enemy(*ada, 2);
        if (enemy["username"] != Opponent) continue;
        turns.push_back(turn);
        const Json& buildings = enemy["buildings"];
        // The hall is looked up by its itemId because its place in the list is not fixed. The
        // assertion after the search keeps the end iterator from being dereferenced.
        const auto hall = std::ranges::find_if(buildings, [](const Json& item) { return item["itemId"] == 2496; });
        ASSERT_NE(hall, buildings.end());
        EXPECT_EQ((*hall)["level"], 2) << "A small hall meets a small opponent.";
    }
    EXPECT_THAT(turns, ElementsAre(10, 20));
    // The game counts in its saved base too, and that count may be ahead of ours.
    ASSERT_EQ(ada->Save({{"attackData", {{"numOfAttacks", 1}, {"minsTillAttack", 0}, {"enemiesSeen", 28}}}}).status,
              200);
    // With 28 already seen, this fetch is the 29th and the following one the 30th, which is a
    // multiple of ten. Going by the server's own count of 20, they would be the 21st and 22nd, and
    // the second expectation would fail.
    EXPECT_NE(Enemy(*ada, 2)["username"], Opponent);
    EXPECT_EQ(Enemy(*ada, 2)["username"], Opponent);
}

TEST_F(ServerBattle, TheLootIsTakenOnceThoughTheRecordComesTwice) {
    // Needed before any test that expects a loss: Ben joined in SetUp and would still count as
    // playing, and a defender who is playing loses nothing.
    LeaveEveryone();
    const Json enemy = Enemy(*ada, 2);
    ASSERT_EQ(enemy["username"], "Ben");
    ASSERT_EQ(Stored(StoredBase("Ben"), "gold"), 1000);
    const Json record = ada->RecordOf(enemy, 3, 0.5F);
    // Both sends are answered 200, so a repeat looks like a success to the game. The checks below
    // show that it had no second effect: one loss of 200, one attack and one defence.
    for (int send = 0; send < 2; ++send) EXPECT_EQ(ada->AsPlayer("POST", "attack", record).status, 200);

    // The swarm razes the base, and takes all that the offer holds, whatever the record claims.
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 800);
    // The offer holds a fifth of each resource: 1000 / 5 = 200 is taken and 800 stays. A second
    // charge would have left less than 800.
    EXPECT_EQ(Stored(StoredBase("Ben"), "intElixir"), 800);
    EXPECT_THAT(ada->Get("attack")["attacks"], SizeIs(1));
    EXPECT_EQ(ada->Get("player")["numOfShards"], record["attackerShards"]);
    const Json defenses = ben->Get("attack")["defenses"];
    ASSERT_THAT(defenses, SizeIs(1));
    EXPECT_EQ(defenses[0]["attackerUsername"], "Ada");
    EXPECT_EQ(defenses[0]["goldGained"], 200);
    EXPECT_FALSE(defenses[0]["seen"]);

    // A record of a base that was never offered, or whose offer is spent, changes nothing.
    Json other = record;
    // One changed figure is enough to make this a new record instead of a repeat of the stored
    // one. It then needs an offer of its own, and the first record has spent that.
    other["percentDamage"] = 60;
    EXPECT_EQ(ada->AsPlayer("POST", "attack", other).status, 409);
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 800);
}

TEST_F(ServerBattle, OnlyTheNewestOfferCanBeSpentHoweverTheBasesWereGathered) {
    ASSERT_EQ(ada->AsPlayer("POST", "friend", {{"toUsername", "Ben"}}).status, 200);
    // Both steps are needed before a challenge by name works: Ada's request alone does not make
    // the two friends, Ben's acceptance does.
    ASSERT_EQ(ben->AsPlayer("PUT", "friend", {{"fromUsername", "Ada"}}).status, 200);
    struct Case {
        const char* way;
        std::function<Json()> offer;
        // How many offers are fetched and how many records are sent. Eleven for matchmaking takes
        // the fetches past the tenth, which brings the content's opponent, so that the newest
        // offer is Ben's base again.
        int records;
    };
    const std::vector<Case> cases{
        {"matchmaking", [&] { return Enemy(*ada, 2); }, 11},
        {"a friend's challenge", [&] { return ada->AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).Document(); },
         5},
    };
    // The gold that Ben should have left, carried from one way of attacking to the next.
    int gold = 1000;
    for (const Case& attack : cases) {
        LeaveEveryone();
        // The loss from the first way puts up Ben's shield, which would keep the second way from
        // being offered his base. 17 hours are enough for it to run out.
        Pass(std::chrono::hours(17));
        std::vector<Json> offers;
        for (int fetched = 0; fetched < attack.records; ++fetched) offers.push_back(attack.offer());
        ASSERT_EQ(offers.back()["username"], "Ben") << attack.way;
        std::vector<int> statuses;
        for (int sent = 0; sent < attack.records; ++sent) {
            Json record = ada->RecordOf(offers[sent], 3, 1);
            // Seeds 1, 2, 3 and so on make the records differ. Identical ones would pass as
            // repeats of the first and be answered 200 as well, which would spoil the count.
            record["seed"] = sent + 1;
            statuses.push_back(ada->AsPlayer("POST", "attack", record).status);
        }
        // Each offer replaces the one before, and the first record spends the one that stands.
        EXPECT_EQ(std::ranges::count(statuses, 200), 1) << attack.way;
        EXPECT_EQ(std::ranges::count(statuses, 409), attack.records - 1) << attack.way;
        // Follows the server's fifth in whole numbers: 1000 becomes 800 after matchmaking, and 800
        // - 160 = 640 after the challenge.
        gold -= gold / 5;
        EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), gold) << attack.way;
    }
    EXPECT_THAT(ben->Get("attack")["defenses"], SizeIs(2));
}

TEST_F(ServerBattle, RevengeOfferedAgainAndAgainIsStillTakenOnce) {
    LeaveEveryone();
    // Ada's attack is what gives Ben the right to name her for revenge; without it his requests
    // below would be answered 404.
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(Enemy(*ada, 2), 1, 0)).status, 200);
    // Ada has just sent an attack and counts as playing, so she has to be away again before Ben's
    // revenge can cost her anything.
    LeaveEveryone();
    std::vector<Json> offers;
    for (int fetched = 0; fetched < 5; ++fetched)
        offers.push_back(ben->AsPlayer("POST", "scene/enemy", {{"username", "Ada"}}).Document());
    int taken = 0;
    for (int sent = 0; sent < 5; ++sent) {
        Json record = ben->RecordOf(offers[sent], 3, 1);
        record["seed"] = sent + 1;
        // The comparison is evaluated before the addition, so an accepted record adds one and a
        // refused one adds nothing.
        taken += ben->AsPlayer("POST", "attack", record).status == 200;
    }
    EXPECT_EQ(taken, 1);
    EXPECT_THAT(ada->Get("attack")["defenses"], SizeIs(1));
    EXPECT_EQ(Stored(StoredBase("Ada"), "gold"), 800);
}

TEST_F(ServerBattle, AShieldRaisedAfterTheOfferStillHoldsTheBaseOff) {
    Bot dev = Join({.username = "Dev", .password = Password, .developer = true});
    LeaveEveryone();
    // Dev's offer has to be fetched before Ada attacks. Afterwards Ben's shield would be up and
    // the request would be refused, so there would be no old offer to try.
    const Json forDev = dev.AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).Document();
    // Dev's base is a starter one too, so matchmaking offers Ada either of the two.
    Json forAda = Enemy(*ada, 2);
    // The second fetch counts on matchmaking turning to the other starter base; if it does not,
    // the assertion that follows stops the test before a wrong base is attacked.
    if (forAda["username"] != "Ben") forAda = Enemy(*ada, 2);
    ASSERT_EQ(forAda["username"], "Ben");
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(forAda, 3, 1)).status, 200);
    ASSERT_EQ(Stored(StoredBase("Ben"), "gold"), 800);
    // The late record is still accepted with 200 and logged as a defence; it is the loot that the
    // shield holds back.
    ASSERT_EQ(dev.AsPlayer("POST", "attack", dev.RecordOf(forDev, 3, 1)).status, 200);
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 800) << "the shield went up between the offer and the record";
    // Entry 0 has to be Dev's attack, since Ada's took 200. The log therefore lists the newest
    // defence first.
    EXPECT_EQ(ben->Get("attack")["defenses"][0]["goldGained"], 0);
}

TEST_F(ServerBattle, ARecordChargesOnlyTheDefenderItNames) {
    // Eve starts from the same base as Ben, so a record of Ben's base fits hers as well.
    Join({"Eve", Password});
    LeaveEveryone();
    const Json enemy = Enemy(*ada, 2);
    // Matchmaking may offer either of the two equal bases, so the test works out which child was
    // offered and treats the remaining one as the bystander.
    const std::string offered = enemy["username"];
    const std::string other = offered == "Ben" ? "Eve" : "Ben";
    Json record = ada->RecordOf(enemy, 3, 1);
    // The buildings fit both children, so the name is all that tells the record apart from a
    // proper one. Neither child may be charged for it.
    record["defenderUsername"] = other;
    EXPECT_EQ(ada->AsPlayer("POST", "attack", record).status, 409);
    for (const std::string& child : {offered, other})
        EXPECT_EQ(Stored(StoredBase(child.c_str()), "gold"), 1000) << child;
    // This checks two rules at once. The refused record did not spend the offer, for the same
    // offer is accepted now, and the defender's name is matched without regard to case.
    record["defenderUsername"] = ToLower(offered);
    EXPECT_EQ(ada->AsPlayer("POST", "attack", record).status, 200);
    EXPECT_EQ(Stored(StoredBase(offered.c_str()), "gold"), 800);
    EXPECT_EQ(Stored(StoredBase(other.c_str()), "gold"), 1000);
}

TEST_F(ServerBattle, ASaveFromBeforeTheLossDoesNotUndoIt) {
    LeaveEveryone();
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(Enemy(*ada, 2), 1, 1)).status, 200);
    ASSERT_EQ(Stored(StoredBase("Ben"), "gold"), 800);

    // Ben's game, which has not loaded since, still holds 1000 and collects 50 more.
    const Json stale = {{"resources", {{"gold", 1050}, {"intGold", 1050}, {"elixir", 1000}, {"intElixir", 1000}}}};
    ASSERT_EQ(ben->Save(stale).status, 200);
    // The loss of 200 is still taken off the stale figure: 1050 - 200 = 850, which is the 800 that
    // the battle left plus the 50 collected since.
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 850);
    // Once it has loaded, its figures are the true ones.
    EXPECT_EQ(ben->Get("scene/default")["resources"]["elixir"], 800);
    // Sent after the load, so the figures are kept as they are. Were the loss charged again, 870
    // would turn into 670.
    ASSERT_EQ(ben->Save({{"resources", {{"gold", 870}, {"elixir", 800}}}}).status, 200);
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 870);
}

TEST_F(ServerBattle, ADefenderWhoIsPlayingLosesNothing) {
    // LeaveEveryone is left out on purpose: Ben joined moments ago in SetUp and has to count as
    // playing here. The second argument, 0, sends a lone figment, which loses the battle.
    const Json record = ada->RecordOf(Enemy(*ada, 2), 0, 0.5F);
    ASSERT_EQ(ada->AsPlayer("POST", "attack", record).status, 200);
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 1000);
    // The lost attack would cost Ada shards, but she has none and the total does not go below
    // zero.
    EXPECT_EQ(ada->Get("player")["numOfShards"], 0);
    const Json defense = ben->Get("attack")["defenses"][0];
    EXPECT_EQ(defense["goldGained"], 0);
    EXPECT_GT(ada->Get("attack")["attacks"][0]["goldGained"], 0) << "the attacker's log keeps what the battle took";
    // The defence held, and holding it still counts for Ben.
    EXPECT_EQ(ben->Get("player")["numOfShards"], record["shardsToLose"]);
    // Ben's next save holds his figures, and the server keeps them.
    ASSERT_EQ(ben->Save({{"resources", {{"gold", 1010}, {"elixir", 1000}}}}).status, 200);
    EXPECT_EQ(ben->Get("scene/default")["resources"]["gold"], 1010);
}

TEST_F(ServerBattle, WhatARecordAssertsIsBoundedByTheOffer) {
    LeaveEveryone();
    const Json enemy = Enemy(*ada, 2);
    // Starts from a weak attack, so that the inflated claims below stand well apart from what the
    // battle can really give.
    Json record = ada->RecordOf(enemy, 0, 0);
    record["goldGained"] = 1'000'000;
    record["numberOfStars"] = 3;
    record["attackerShards"] = 500;
    // The attacker is taken from whoever sends the record, so this name is replaced by Ada's in
    // what is stored.
    record["attackerUsername"] = "Cid";
    record["troopPlacements"][0]["level"] = 99;
    record["troopPlacements"][0]["posX"] = 1e9;
    // The copy is made after the level and place were changed. It then gets a troopId that is
    // expected to be unknown, so the whole placement is dropped and one is left in the stored
    // record.
    record["troopPlacements"].push_back(record["troopPlacements"][0]);
    record["troopPlacements"][1]["troopId"] = 4242;
    record["buildings"][0]["spineSkin"] = "3";
    // One building is missing from the record, yet the stored attack has as many as the offer: the
    // base comes from the offer, while a harmless detail such as the skin above is kept.
    record["buildings"].erase(record["buildings"].size() - 1);
    const Reply sent = ada->AsPlayer("POST", "attack", record);
    ASSERT_EQ(sent.status, 200);

    // The lone figment's battle is played again, at the highest level that the catalogue has, and scores what it won.
    const Json stored = ada->Get("attack/" + sent.Document()["_id"].get<std::string>());
    const int gold = stored["goldGained"], stars = stored["numberOfStars"];
    EXPECT_LE(gold, 200);
    EXPECT_LT(stars, 3);
    const int earn = enemy["shardsToEarn"], lose = enemy["shardsToLose"];
    // Shards follow the stars of the replayed battle, not the 500 claimed. With an offer of 20,
    // one star gives lround(6.67) = 7 and two give 13, while no star costs all of shardsToLose.
    EXPECT_EQ(stored["attackerShards"], stars > 0 ? std::lround(stars / 3.0F * earn) : -lose);
    EXPECT_EQ(stored["attackerUsername"], "Ada");
    ASSERT_THAT(stored["troopPlacements"], SizeIs(1));
    EXPECT_LT(stored["troopPlacements"][0]["level"], 99);
    // A place far off the map is moved to its edge at 49 and the placement stays in the record.
    EXPECT_EQ(stored["troopPlacements"][0]["posX"], 49);
    EXPECT_EQ(stored["buildings"][0]["spineSkin"], "3");
    EXPECT_EQ(stored["seed"], record["seed"]) << "A replay starts its random source from the seed.";
    EXPECT_EQ(stored["buildings"].size(), enemy["buildings"].size());
    const Json row = ada->Get("attack")["attacks"][0];
    EXPECT_EQ(row["goldGained"], gold);
    EXPECT_FALSE(row.contains("buildings")) << "The log leaves the base to the replay.";
    EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), 1000 - gold);
    EXPECT_EQ(ada->Get("player")["numOfShards"], std::max(0, stored["attackerShards"].get<int>()));
}

TEST_F(ServerBattle, ARecordIsScoredByPlayingItAgain) {
    LeaveEveryone();
    struct Case {
        const char* attack;
        // Handed to RecordOf as its second argument: 0 places a lone figment, a higher number a
        // swarm.
        int swarm;
        int claimed;
        // Whether the claimed stars match those of the replay. It decides only if a log line is
        // expected; the stored stars come from the replay in all three cases.
        bool claimHolds;
    };
    // A lone figment that claims three stars; a swarm that claims one; a swarm that claims the three it wins.
    for (const Case& sent : {Case{"lone", 0, 3, false}, Case{"modest", 1, 1, false}, Case{"honest", 1, 3, true}}) {
        // A battle that costs Ben his base also shields him, so the clock has to pass the shield
        // before he can be offered again.
        Pass(std::chrono::hours(17));
        const Json enemy = Enemy(*ada, 2);
        ASSERT_EQ(enemy["username"], "Ben");
        // Read anew on each pass, because the earlier battles have already lowered Ben's gold.
        const int before = Stored(StoredBase("Ben"), "gold");
        Json record = ada->RecordOf(enemy, sent.swarm, 1);
        record["attackerUsername"] = "Ada";
        record["numberOfStars"] = sent.claimed;
        record["percentDamage"] = 100;
        record["attackerVictory"] = true;
        testing::internal::CaptureStderr();
        const Reply reply = ada->AsPlayer("POST", "attack", record);
        // Fetched before the first ASSERT, for a failing ASSERT leaves the test at once and stderr
        // would stay captured.
        const std::string logged = testing::internal::GetCapturedStderr();
        ASSERT_EQ(reply.status, 200) << sent.attack;
        const Json stored = ada->Get("attack/" + reply.Document()["_id"].get<std::string>());
        if (sent.swarm > 0)
            EXPECT_EQ(stored["numberOfStars"], 3) << sent.attack;
        else
            EXPECT_LT(stored["numberOfStars"], 3) << sent.attack;
        EXPECT_EQ(stored["attackerVictory"], stored["numberOfStars"] > 0) << sent.attack;
        EXPECT_EQ(Stored(StoredBase("Ben"), "gold"), before - stored["goldGained"].get<int>()) << sent.attack;
        // Both sides are truth values: no "played again" in the log is expected exactly when the
        // claim holds. The modest claim is logged too, since one star is not the three that the
        // swarm wins.
        EXPECT_EQ(logged.find("played again") == std::string::npos, sent.claimHolds) << sent.attack << logged;
    }
}

TEST_F(ServerBattle, OnlyAClampIsLogged) {
    LeaveEveryone();
    struct Case {
        double posX;
        bool logged;
    };
    // The game writes a place as the shortest text that gives its float back: 12.3, which no float equals.
    for (const Case& sent : {Case{12.3, false}, Case{49.7, true}}) {
        // On the second pass Ben may be shielded and a practice base offered instead. That does no
        // harm, as the checks look at the record and not at whose base it was.
        Json record = ada->RecordOf(Enemy(*ada, 2), 1, 0.5F);
        // Gives the record the sender's own name, so that the name cannot be the reason for a log
        // line.
        record["attackerUsername"] = "Ada";
        record["troopPlacements"][0]["posX"] = sent.posX;
        // Another decimal that no float equals. It stays within bounds and must not be logged as a
        // change either.
        record["troopPlacements"][0]["secondsWhenPlaced"] = 4.05;
        testing::internal::CaptureStderr();
        const Reply reply = ada->AsPlayer("POST", "attack", record);
        const std::string logged = testing::internal::GetCapturedStderr();
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(logged.find("an attack record was bounded") != std::string::npos, sent.logged) << logged;
        const Json stored = ada->Get("attack/" + reply.Document()["_id"].get<std::string>());
        // Compared exactly as doubles, so 12.3 has to come back as 12.3 and not as the nearest
        // float written out in full. The other place, 49.7, comes back as 49.
        EXPECT_EQ(stored["troopPlacements"][0]["posX"], std::min(sent.posX, 49.0));
    }
}

TEST_F(ServerBattle, APetKeepsItsLevelInTheRecord) {
    LeaveEveryone();
    // A level of 99 is cut down for an ordinary troop in WhatARecordAssertsIsBoundedByTheOffer; a
    // pet's 80 has to come through untouched.
    constexpr int Cinder = 11, Level = 80;
    Json record = ada->RecordOf(Enemy(*ada, 2), 1, 0.5F);
    record["attackerUsername"] = "Ada";
    Json pet = record["troopPlacements"][0];
    // Overwrites these three members and keeps the rest of the copied placement, so the pet
    // arrives at the same place and time as the first troop.
    pet.update({{"troopId", Cinder}, {"spineSkin", "3"}, {"level", Level}});
    record["troopPlacements"].push_back(pet);
    // The outermost braces hold a single object and so make a list of one entry. With one pair
    // fewer, the value would be a bare object instead of a list.
    record["troopsExpended"] = {{{"quantity", 1}, {"itemId", Cinder}, {"spineSkin", "3"}, {"level", Level}}};
    testing::internal::CaptureStderr();
    const Reply reply = ada->AsPlayer("POST", "attack", record);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(logged.find("an attack record was bounded"), std::string::npos) << logged;
    const Json stored = ada->Get("attack/" + reply.Document()["_id"].get<std::string>());
    EXPECT_EQ(stored["troopsExpended"][0]["level"], Level);
    EXPECT_EQ(stored["troopPlacements"].back()["level"], Level);
}

TEST_F(ServerBattle, OnlyItsTwoPartiesSeeAnAttack) {
    const Json sent = ada->AsPlayer("POST", "attack", ada->RecordOf(Enemy(*ada, 2), 2, 1)).Document();
    const std::string path = "attack/" + sent["_id"].get<std::string>();
    EXPECT_EQ(ada->AsPlayer("GET", path).status, 200);
    EXPECT_EQ(ben->Get(path)["defenderUsername"], "Ben");
    EXPECT_EQ(cid->AsPlayer("GET", path).status, 404);
    // The id carries a percent-encoded quote and an SQL condition. It has to be treated as plain
    // text, which matches no attack, and so gets the same 404 as an attack between others.
    EXPECT_EQ(cid->AsPlayer("GET", "attack/%27%20OR%201%3D1%20--").status, 404);
    EXPECT_THAT(cid->Get("attack")["defenses"], testing::IsEmpty());

    // Seeing the defences is Ben's alone.
    EXPECT_EQ(ada->AsPlayer("GET", "attack/seen").status, 200);
    // Ada's request marks the defences of the child who sends it, and Ben's are not hers. His own
    // request two lines on is what sets the flag.
    EXPECT_FALSE(ben->Get(path)["seen"]);
    EXPECT_EQ(ben->AsPlayer("GET", "attack/seen").status, 200);
    EXPECT_TRUE(ben->Get(path)["seen"]);
    // Only newer defences come after the one that the game holds.
    EXPECT_THAT(ben->Get("attack?lastdef=" + sent["_id"].get<std::string>())["defenses"], testing::IsEmpty());
    // Here too the text stands for an id that does not exist, and the answer is an empty list
    // instead of the whole log.
    EXPECT_THAT(ben->Get("attack?lastdef=%27%20OR%20%271%27%3D%271")["defenses"], testing::IsEmpty());
    EXPECT_THAT(ben->Get("attack")["defenses"], SizeIs(1));
}

TEST_F(ServerBattle, ARemovedChildTakesItsAttacksAndOffersAlong) {
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(Enemy(*ada, 2), 1, 1)).status, 200);
    ASSERT_EQ(ben->AsPlayer("POST", "attack", ben->RecordOf(Enemy(*ben, 2), 1, 1)).status, 200);
    Enemy(*ben, 2);
    // Removing Ada takes the defence she caused out of Ben's log, and with it his ground for
    // revenge, so asking for her by name afterwards gets 404.
    running->RemovePlayer("Ada");
    EXPECT_THAT(ben->Get("attack")["defenses"], testing::IsEmpty());
    EXPECT_THAT(ben->Get("attack")["attacks"], SizeIs(1)) << "Ben's own attack stays, with nobody to take revenge.";
    EXPECT_EQ(ben->AsPlayer("POST", "scene/enemy", {{"username", "Ada"}}).status, 404);
}

TEST_F(ServerBattle, RevengeIsForTheDefenderOnceAndIgnoresTheShield) {
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(Enemy(*ada, 2), 3, 1)).status, 200);
    EXPECT_EQ(cid->AsPlayer("POST", "scene/enemy", {{"username", "Ada"}}).status, 404);
    // Revenge needs a defence against that very attacker: Cid did not attack Ben, and in the line
    // above Ada did not attack Cid.
    EXPECT_EQ(ben->AsPlayer("POST", "scene/enemy", {{"username", "Cid"}}).status, 404);

    // The defence names its attacker as she was called then.
    running->RenamePlayer("Ada", "Ava");
    // Her old name still finds her, in lower case too, because it is matched against the defence.
    // The base that comes back carries her present name.
    const Reply named = ben->AsPlayer("POST", "scene/enemy", {{"username", "ada"}});
    ASSERT_EQ(named.status, 200);
    const Json enemy = named.Document();
    EXPECT_EQ(enemy["username"], "Ava");
    ASSERT_EQ(ben->AsPlayer("POST", "attack", ben->RecordOf(enemy, 1, 0.5F)).status, 200);
    EXPECT_TRUE(ben->Get("attack")["defenses"][0]["revengeTaken"]);
    // Once revenge is taken, neither the name in the defence nor the new one opens it again.
    EXPECT_EQ(ben->AsPlayer("POST", "scene/enemy", {{"username", "Ada"}}).status, 404);
    EXPECT_EQ(ben->AsPlayer("POST", "scene/enemy", {{"username", "Ava"}}).status, 404);
}

TEST_F(ServerBattle, ADeveloperFindsByNameOnlyThosePlayersThatMatchmakingCouldOffer) {
    Bot dev = Join({.username = "Dev", .password = Password, .developer = true});
    // A newcomer's base is not open to attack, so Eve serves below as a child who exists and still
    // cannot be found.
    Bot eve = Join({.username = "Eve", .password = Password, .base = BaseKind::Newcomer});
    EXPECT_EQ(ada->AsPlayer("POST", "scene/enemy", {{"username", "Cid"}}).status, 404)
        << "an ordinary player names only whom to take revenge on";

    const Reply found = dev.AsPlayer("POST", "scene/enemy", {{"username", "cid"}});
    ASSERT_EQ(found.status, 200);
    const Json enemy = found.Document();
    EXPECT_EQ(enemy["username"], "Cid");
    EXPECT_GT(enemy["shardsToLose"], 0) << "an attack like any other";
    EXPECT_FALSE(enemy.contains("rewards"));

    // Three reasons for the same 404: the developer's own name, a newcomer, and a name that nobody
    // has.
    for (const char* nobody : {"Dev", "Eve", "Nobody"})
        EXPECT_EQ(dev.AsPlayer("POST", "scene/enemy", {{"username", nobody}}).status, 404) << nobody;
    // A lost defence shields Ben from the finder as from matchmaking.
    const Json ben = dev.AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).Document();
    // Here ben is the fetched base, which hides the fixture's bot of that name until the end of
    // the test.
    ASSERT_EQ(dev.AsPlayer("POST", "attack", dev.RecordOf(ben, 1, 0.5F)).status, 200);
    EXPECT_EQ(dev.AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).status, 404);
}

TEST_F(ServerBattle, OnlyAFriendIsChallengedByNameAndItsShieldHolds) {
    // A request that is not answered yet makes nobody a friend.
    ASSERT_EQ(ada->AsPlayer("POST", "friend", {{"toUsername", "Ben"}}).status, 200);
    EXPECT_EQ(ada->AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).status, 404);
    ASSERT_EQ(ben->AsPlayer("PUT", "friend", {{"fromUsername", "Ada"}}).status, 200);
    for (const char* other : {"Cid", "Ada", "Nobody", ""})
        EXPECT_EQ(ada->AsPlayer("POST", "scene/enemy", {{"username", other}}).status, 404) << other;

    // Either side may challenge the other, and the base comes without its inventory.
    EXPECT_EQ(ben->AsPlayer("POST", "scene/enemy", {{"username", "Ada"}}).status, 200);
    const Reply challenged = ada->AsPlayer("POST", "scene/enemy", {{"username", "ben"}});
    ASSERT_EQ(challenged.status, 200);
    const Json base = challenged.Document();
    EXPECT_EQ(base["username"], "Ben");
    for (const char* kept : {"rewards", "troops", "inventory"}) EXPECT_FALSE(base.contains(kept)) << kept;
    // Comes after the challenge was fetched, which is fine: an offer outlives these 16 minutes,
    // and Ben has to be away for a loss to count.
    LeaveEveryone();
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(base, 2, 1)).status, 200);
    EXPECT_THAT(ben->Get("attack")["defenses"], SizeIs(1));

    // The lost defence shields Ben from his friends too, until it is down.
    const Reply shielded = ada->AsPlayer("POST", "scene/enemy", {{"username", "Ben"}});
    // A shielded friend is answered 409, with a reason in the body, which keeps the case apart
    // from the 404 for somebody who is not a friend.
    EXPECT_EQ(shielded.status, 409);
    EXPECT_THAT(shielded.body, testing::HasSubstr("shielded"));
    Pass(std::chrono::hours(17));
    EXPECT_EQ(ada->AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).status, 200);
    // Ben ends a friendship that Ada had asked for, so the side that sent the request does not
    // matter here.
    ASSERT_EQ(ben->AsPlayer("DELETE", "friend", {{"fromUsername", "Ada"}, {"toUsername", "Ben"}}).status, 200);
    EXPECT_EQ(ada->AsPlayer("POST", "scene/enemy", {{"username", "Ben"}}).status, 404);
}

TEST_F(ServerBattle, ContentBasesLoseNothingAndAttackNobody) {
    const Json tutorial = ada->Get("scene/tutorial/2-5");
    EXPECT_EQ(tutorial["shardsToEarn"], 20);
    EXPECT_EQ(ada->AsPlayer("GET", "scene/tutorial/9-9").status, 404);
    ASSERT_EQ(ada->AsPlayer("POST", "attack", ada->RecordOf(tutorial, 3, 1)).status, 200);
    // Three stars earn the whole offer: 3 / 3 of 20 shards.
    EXPECT_EQ(ada->Get("player")["numOfShards"], 20);
    EXPECT_THAT(ada->Get("attack")["defenses"], testing::IsEmpty());
    // The first letter picks the expected gold: 1000 for Ben's starter base and 320000 for Cid's
    // full one.
    for (const char* child : {"Ben", "Cid"})
        EXPECT_EQ(Stored(StoredBase(child), "gold"), child[0] == 'B' ? 1000 : 320000);
}

TEST_F(ServerBattle, HeroesCountTheirBattlesAndHeroXpIsBoundedByTheCatalogue) {
    // Raises the hero on the server first, so that level 3 in the record below agrees with what
    // the server holds.
    ASSERT_EQ(ada->AsPlayer("PUT", "hero/lvl/2", {{"lvl", 3}}).status, 200);
    Json record = ada->RecordOf(ada->Get("scene/tutorial/2-5"), 3, 1);
    // A hero is entered among the expended troops, and its heroId is what ties the battle to the
    // hero's progress.
    record["troopsExpended"].push_back({{"quantity", 1},
                                        {"itemId", 100},
                                        {"spineSkin", "2"},
                                        {"level", 3},
                                        {"buildPointsRemaining", 0},
                                        {"numComplete", 0},
                                        {"heroId", 2}});
    ASSERT_EQ(ada->AsPlayer("POST", "attack", record).status, 200);
    const Json progress = ada->Get("scene/default")["heroProgress"];
    ASSERT_THAT(progress, SizeIs(1));
    EXPECT_EQ(progress[0]["id"], 2);
    EXPECT_EQ(progress[0]["lvl"], 3);
    EXPECT_EQ(progress[0]["battlesWon"], 1);

    // Claims far more experience than one action can give. The bounds below leave the exact amount
    // to the catalogue.
    const Json account =
        ada->AsPlayer("PUT", "hero/player", {{"action", 1}, {"value", 5'000'000}, {"choice", -1}}).Document();
    EXPECT_GT(account["currentXp"], 1000);
    EXPECT_LT(account["currentXp"], 10'000);
}

/// Three levels of passages in each band, beside the packed content. Ada is in grade 3; Dot in grade 1 and Eve in
/// grade 5 read the other bands.
class ServerCampaign : public ServerTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // Found from the place of the running test program, so the test does not depend on the
        // directory it is started from.
        const fs::path packed = fs::read_symlink("/proc/self/exe").parent_path() / "../share/quillhaven/content";
        // The campaign folder is a real one, while its neighbours are links. Were it linked as
        // well, the passages written below would land in the packed content.
        fs::create_directories(contentFolder / "campaign");
        for (const fs::directory_entry& entry : fs::directory_iterator(packed)) {
            if (entry.path().filename() != "campaign")
                fs::create_symlink(entry.path(), contentFolder / entry.path().filename());
        }
        fs::create_symlink(packed / "campaign/world.json", contentFolder / "campaign/world.json");
        for (const char* band : {"1-2", "3-4", "5-6"}) {
            Json passages = Json::array();
            for (int level = 1; level <= 3; ++level) {
                // band[0] adds its character code, which keeps ids apart between bands: level 1
                // gets 1049, 1051 and 1053, level 2 of grades 3 and 4 gets 2051. Question ids add
                // one more digit, such as 10510.
                const int id = 1000 * level + band[0];
                Json questions = Json::array();
                for (int n = 0; n < 3; ++n) {
                    // Question n has option n as its right answer, so the three differ and a fixed
                    // guess would not pass for all of them.
                    questions.push_back({{"id", id * 10 + n},
                                         {"type", "Multiple Choice"},
                                         {"skill", "detail"},
                                         {"text", {fmt::format("Question {}?", n)}},
                                         {"options", {"Yes", "No", "Maybe"}},
                                         {"correct", {n}}});
                }
                // The first level of grades 3 and 4 also asks what the older window cannot show, and a written answer.
                if (level == 1 && band == std::string("3-4")) {
                    // The right answers are the positions of the matching halves, counted from 0:
                    // "purrs" at 1 and "barks" at 3.
                    questions.push_back({{"id", id * 10 + 3},
                                         {"type", "Pair"},
                                         {"skill", "detail"},
                                         {"text", {"Match them."}},
                                         {"options", {"Cat", "purrs", "Dog", "barks"}},
                                         {"correct", {1, 3}}});
                    questions.push_back({{"id", id * 10 + 4},
                                         {"type", "Open-Ended"},
                                         {"skill", "inference"},
                                         {"text", {"Why?"}},
                                         {"options", {""}},
                                         {"correct", {0}}});
                }
                passages.push_back({{"id", id},
                                    {"name", fmt::format("Level {} for grades {}", level, band)},
                                    {"text", "A short passage."},
                                    {"citation", ""},
                                    {"genre", "story"},
                                    {"picture", ""},
                                    {"questions", questions},
                                    {"level", level}});
            }
            // The stream is a temporary, so it is closed at the end of this statement and the file
            // is complete before the server starts.
            std::ofstream(contentFolder / fmt::format("campaign/{}.json", band)) << passages.dump();
        }
        // Has to be set before the parent's SetUp, which starts the server with these options.
        options.contentDir = contentFolder;
        ServerTest::SetUp();
    }

    // remove_all deletes the links themselves and does not follow them, so the packed content
    // stays whole.
    ~ServerCampaign() override { std::filesystem::remove_all(contentFolder); }

    // Expects a count of exactly 1, so it suits a child whose last answer at this level was wrong
    // or who has not answered yet.
    Json RightlyRead(Bot& child, int level) {
        const Json question = child.ReadPassage(level).Document();
        EXPECT_EQ(child.AnswerPassage(level, Bot::RightAnswer(question)).Document()["correctInARow"], 1);
        return question;
    }

    // Changes the first chosen position to one that is not right: 0 becomes 1, anything else
    // becomes 0. It needs an answer made of positions, not a written one.
    static Json WrongAnswer(const Json& question) {
        Json answer = Bot::RightAnswer(question);
        answer[0] = answer[0].get<int>() == 0 ? 1 : 0;
        return answer;
    }

    // Derived from the parent's folder, which is initialised earlier, and placed beside it instead
    // of inside it.
    std::filesystem::path contentFolder = folder.string() + "-content";
};

TEST_F(ServerCampaign, EachBandReadsItsOwnPassageOfALevel) {
    Bot dot = Join({"Dot", Password, "1"});
    Bot eve = Join({"Eve", Password, "5"});
    std::set<std::string> names;
    for (Bot* child : {&dot, &*ada, &eve}) {
        const Json question = child->ReadPassage(1).Document();
        EXPECT_EQ(question["passage"]["id"], 1) << "The game takes the passage's id for the level's.";
        EXPECT_TRUE(question["question"]["text"].is_string());
        // The name holds both level and band, so three different names prove that three different
        // passages were read.
        names.insert(question["passage"]["name"]);
    }
    EXPECT_THAT(names, SizeIs(3));
}

TEST_F(ServerCampaign, TheOlderWindowIsAskedOnlyWhatItCanShowAndItsWrittenAnswersCount) {
    std::multiset<std::string> older;
    // The older window skips the pair, which leaves three multiple choice questions and the open
    // one. Eight turns go round those four twice.
    for (int asked = 1; asked <= 8; ++asked) {
        const Json question = ada->ReadPassage(1, "older").Document();
        const std::string type = question["question"]["type"];
        older.insert(type);
        EXPECT_TRUE(question["question"]["text"].is_string());
        EXPECT_EQ(question["question"]["shuffleAnswers"], type == "Multiple Choice" ? 1 : 0);
        EXPECT_FALSE(question["passage"].contains("imgUrl"));
        // A written answer has no right position to look up, so any sentence is sent, and it must
        // raise the count like a right choice.
        const Json answer =
            type == "Open-Ended" ? Json::array({"Because the cat was tired."}) : Bot::RightAnswer(question);
        EXPECT_EQ(ada->AnswerPassage(1, answer).Document()["correctInARow"], asked) << type;
    }
    EXPECT_EQ(older.count("Pair"), 0u);
    EXPECT_EQ(older.count("Open-Ended"), 2u) << "four questions in turn, twice";

    std::set<std::string> plain;
    // Level 1 has five questions, so five turns reach the pair wherever the round begins.
    for (int asked = 0; asked < 5; ++asked) {
        const Json question = ada->ReadPassage(1).Document();
        plain.insert(question["question"]["type"]);
        ada->AnswerPassage(1, Bot::RightAnswer(question));
    }
    EXPECT_TRUE(plain.contains("Pair")) << "the current window is asked all of them";
}

TEST_F(ServerCampaign, OnlyADevelopersToolsWriteALevelAndOnlyForThemselves) {
    const Json buildings =
        Json::array({Json{{"instanceId", 1}, {"itemId", 46}, {"posX", 20}, {"posZ", 20}, {"level", 3}}});
    EXPECT_EQ(ada->AsPlayer("PUT", "world/level/save/1", {{"buildings", buildings}}).status, 403);
    Bot dev = Join({.username = "Dev", .password = Password, .developer = true});
    EXPECT_EQ(dev.AsPlayer("PUT", "world/level/save/99", {{"buildings", buildings}}).status, 404);
    // The itemId is text where a number belongs, so the request is refused as malformed before
    // anything is saved.
    EXPECT_EQ(
        dev.AsPlayer("PUT", "world/level/save/1", {{"buildings", Json::array({Json{{"itemId", "tower"}}})}}).status,
        400);
    ASSERT_EQ(dev.AsPlayer("PUT", "world/level/save/1", {{"buildings", buildings}}).status, 200);
    // Developers have to read the passage too; without a right answer the battle stays closed to
    // either reader.
    for (Bot* reader : {&dev, &*ada}) RightlyRead(*reader, 1);
    EXPECT_EQ(dev.Get("world/level/1")["buildings"], buildings);
    EXPECT_NE(ada->Get("world/level/1")["buildings"], buildings) << "another player's battle is the level as written";
}

TEST_F(ServerCampaign, APassageOpensItsBattleAndAWinOpensTheNextPassage) {
    EXPECT_EQ(ada->AsPlayer("GET", "world/level/1").status, 403);
    EXPECT_EQ(ada->AnswerPassage(1, {0}).status, 404) << "Nothing was asked yet.";
    EXPECT_EQ(ada->ReadPassage(2).status, 403);

    const Json question = ada->ReadPassage(1).Document();
    EXPECT_EQ(ada->AnswerPassage(1, WrongAnswer(question)).Document()["correctInARow"], 0);
    EXPECT_EQ(ada->AsPlayer("GET", "world/level/1").status, 403);
    RightlyRead(*ada, 1);
    EXPECT_EQ(ada->Get("world/level/1")["resources"]["gold"], ada->Get("world/1")["levels"][0]["gold"]);

    // A lost stage can be played again, and only a win opens level 2.
    const auto attempt = [&](int level, bool win, int badges, int gold) {
        // The userId names somebody else, yet the progress read below is Ada's: the attempt counts
        // for whoever sends it.
        return ada->AsPlayer("POST", "world/attempt/1",
                             {{"levelId", level},
                              {"win", win},
                              {"badgesEarned", badges},
                              {"goldEarned", gold},
                              {"elixirEarned", 0},
                              {"userId", "someone"}});
    };
    ASSERT_EQ(attempt(1, false, 0, 10).status, 200);
    EXPECT_EQ(ada->ReadPassage(2).status, 403);
    // Nine badges and a billion gold are more than the level gives. The progress below holds 3
    // badges and the level's own gold.
    ASSERT_EQ(attempt(1, true, 9, 1'000'000'000).status, 200);
    EXPECT_EQ(ada->ReadPassage(2).status, 200);
    EXPECT_EQ(attempt(2, true, 1, 0).status, 403) << "Level 2's passage is read, not yet answered.";

    const Json world = ada->Get("world/1");
    // The world comes from the packed content, so all 24 levels are listed although passages were
    // written for three.
    EXPECT_THAT(world["levels"], SizeIs(24));
    const Json progress = world["worldProgress"]["levelProgress"][0];
    EXPECT_EQ(progress["levelId"], 1);
    EXPECT_TRUE(progress["won"]);
    // The lost attempt and the won one both count as played.
    EXPECT_EQ(progress["timesPlayed"], 2);
    EXPECT_EQ(progress["badgesEarned"], 3);
    EXPECT_EQ(progress["goldEarned"], world["levels"][0]["gold"]);
    // The wrong answer given first is not counted among the correct ones.
    EXPECT_EQ(progress["questionsCorrect"], 1);
}

TEST_F(ServerCampaign, AnAnswerIsMarkedOnce) {
    const Json question = RightlyRead(*ada, 1);
    // The options end at position 2, so 7 would be wrong if it were marked. The question is
    // already settled, and the reply repeats the earlier count.
    EXPECT_EQ(ada->AnswerPassage(1, {7}).Document()["correctInARow"], 1);
    EXPECT_EQ(ada->Get("player")["numOfQuestions"], 1);
    EXPECT_EQ(ada->AsPlayer("GET", "world/2").status, 404);
}

} // namespace
} // namespace server
