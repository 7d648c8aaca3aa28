/*
 * Checks how changes to the base reach the server: which members a save carries, when it goes out,
 * and what happens when it fails or the player leaves. SetUp signs in with a small record, the
 * tests change it through Db, and Tick asks for a save and lets the exchange finish. A scripted
 * peer plays the server: Once replies are used up in the order given, and On sets the standing
 * one. Expectations read what the peer received, so a count includes failed tries.
 */
#include "core/Constants.h"
#include "engine/runtime/Application.h"
#include "records/AttackRecord.h"
#include "support/ModelTest.h"

namespace {

using Db = DataBaseManager;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Saves = "PUT /scene/*";

class Saving : public ModelTest {
protected:
    void SetUp() override {
        SignIn({{"shieldMins", 12.9}, {"username", "Ada"}, {"queues", {{"seen", 1}}}, {"gameClock", 60}});
    }

    void Tick() {
        Db::SaveDataBase();
        Settle();
    }

    std::vector<std::string> LastMembers() const {
        std::vector<std::string> members;
        // The body is named in the loop's initializer because items() refers to it, and a
        // temporary would be gone before the first pass. At least one save must have arrived,
        // since back() needs an element.
        for (const auto body = Bodies(Saves).back(); const auto& member : body.items()) members.push_back(member.key());
        return members;
    }

    std::vector<std::string> DefendersSent() const {
        std::vector<std::string> names;
        for (const auto& body : Bodies("POST /attack")) names.push_back(body["defenderUsername"]);
        return names;
    }
};

TEST_F(Saving, CarriesTheChangedMembersAndTheFiveThatAlwaysTravel) {
    Tick();
    EXPECT_EQ(peer.Count(Saves), 0);

    // Unlike the tick above, this sends even though nothing has changed. The 12.9 minutes from
    // SetUp travel as the whole number 12.
    Db::SendUpdate();
    Settle();
    EXPECT_EQ(ToText(Bodies(Saves).back()),
              R"({"_id":"s1","troopSkins":[],"heroProgress":[],"backgroundId":0,"shieldMins":12})");
    EXPECT_EQ(peer.Requests(Saves).back().path, "/scene/s1");
    EXPECT_EQ(peer.Requests(Saves).back().query, "allowUnsafeUpdate=false");
    EXPECT_EQ(peer.Count("PUT /playermetrics/session"), 1);

    // Merely reading an unknown queue adds it with 0, which is enough to mark the queues as
    // changed.
    Db::GetQueue("new");
    Db::UpdateBackground(3, false);
    Db::UpdateXP(5);
    Db::UpgradeTroop(1);
    Db::AddRewards(Reward::GetRewardBox(1, "Box")->GetSceneRewardData(), false);
    Db::IncEnemiesSeen();
    Tick();
    EXPECT_THAT(LastMembers(), ElementsAre("_id", "rewards", "attackData", "troopSkins", "heroProgress", "backgroundId",
                                           "xp", "shieldMins", "queues", "troopLevels", "updateBackground"));
    const auto body = Bodies(Saves).back();
    EXPECT_EQ(body["attackData"]["enemiesSeen"], 0);
    // A changed map travels whole, so the untouched "seen" goes along with "new".
    EXPECT_EQ(body["queues"], Json({{"new", 0}, {"seen", 1}}));
    EXPECT_EQ(body["troopLevels"]["1"], 2);
    EXPECT_FALSE(body["rewards"]["consumable"][0].contains("assetConfig"));

    Tick();
    EXPECT_EQ(peer.Count(Saves), 2);
}

TEST_F(Saving, AChangeDuringASaveWaitsForItAndIsNotMarkedClean) {
    // The held reply keeps the first save in flight. IncQueue starts it without a tick, and the
    // two changes after it must not start a second one.
    peer.Once(Saves, {.body = "{}", .held = true});
    Db::IncQueue("a", 1);
    Db::IncQueue("a", 1);
    Db::UpdateGameClock(120);
    Settle();
    EXPECT_EQ(peer.Count(Saves), 1);

    // The release lets the waiting changes go out, and that save gets the 500. The queues must
    // therefore still count as changed until the next tick delivers them.
    peer.Once(Saves, {.status = 500});
    peer.Release();
    Settle();
    EXPECT_TRUE(Db::ShouldUpdate(SaveKey::queues));
    Tick();
    EXPECT_EQ(Bodies(Saves).back()["queues"]["a"], 2);
    EXPECT_EQ(Bodies(Saves).back()["gameClock"], 120);
    EXPECT_FALSE(Db::ShouldUpdate(SaveKey::queues));
}

TEST_F(Saving, TheThirdFailureInARowOpensTheWindowWhoseRetrySaves) {
    const auto fail = [&](int times) {
        for (int i = 0; i < times; ++i) {
            peer.Once(Saves, ScriptedPeer::Reply::Drop());
            // Each round needs a change of its own to be sure of something to save.
            Db::UpdateXP(1);
            Tick();
        }
    };
    // Two failures, a success and two more failures make four in all, but never three in a row, so
    // no window opens. The fifth is the third in a row.
    fail(2);
    Tick();
    fail(2);
    EXPECT_FALSE(driver.Shows("No Internet"));
    fail(1);
    driver.Until("No Internet");
    driver.Wait(1);
    driver.Tap("Try Again");
    driver.Until("Your progress has been saved");
    // No failed round loses its point: 2 + 2 + 1 = 5.
    EXPECT_EQ(Bodies(Saves).back()["xp"], 5);
}

TEST_F(Saving, AnUnsafeRemovalStaysAllowedUntilItIsSaved) {
    const auto box = Reward::GetRewardBox(1, "Box");
    Db::AddRewards(box->GetSceneRewardData(), false);
    // The save that the removal starts fails, so the retry on the next tick must still ask for the
    // unsafe update. Once that is saved, the permission is spent and an ordinary change goes
    // without it.
    peer.Once(Saves, {.status = 500});
    Db::RemoveRewards(box->GetSceneRewardData(), true, true);
    Settle();
    Tick();
    EXPECT_EQ(peer.Requests(Saves).back().query, "allowUnsafeUpdate=true");
    Db::IncQueue("a", 1);
    Settle();
    EXPECT_EQ(peer.Requests(Saves).back().query, "allowUnsafeUpdate=false");
}

TEST_F(Saving, ABaseWithoutItsHallIsNeverSent) {
    Db::RemoveItem(1);
    Tick();
    EXPECT_THAT(base.calls, ElementsAre(HasSubstr("logged out to prevent data from being corrupted")));
    // The new sign-in brings a sound record, and the wait gives any leftover of the broken one
    // time to be sent.
    SignIn();
    driver.Wait(50);
    EXPECT_TRUE(Db::GetSceneData()->VerifyBuildings());
    EXPECT_EQ(peer.Count(Saves), 0);
}

TEST_F(Saving, OnlyARecordFromTheServerIsSaved) {
    // This record was made here and not loaded, so its change must stay local. After the logout
    // there is no player to save for either.
    Db::SetSceneData(std::make_shared<SceneData>());
    Db::UpdateXP(1);
    Tick();
    Player::Logout();
    Db::IncQueue("late", 1);
    Tick();
    EXPECT_EQ(peer.Count(Saves), 0);
}

TEST_F(Saving, ArmingTheRepeatingSaveReplacesTheOldOne) {
    // A standing failure keeps the change unsaved, so each turn of the timer sends again. Two live
    // timers would show up as extra requests in the counts below.
    peer.On(Saves, {.status = 500});
    Db::UpdateXP(1);
    Db::StartInvokeSaveDataBase();
    Db::StartInvokeSaveDataBase();
    driver.Wait(47);
    EXPECT_EQ(peer.Count(Saves), 1);
    driver.Wait(2);
    EXPECT_EQ(peer.Count(Saves), 2);
}

TEST_F(Saving, AReloadSavesFirstAndKeepsTheRecordWhenThatFails) {
    // The save before the reload fails, yet the load succeeds with the local 7, because reading
    // the server's copy would drop the unsaved change.
    peer.Once(Saves, {.status = 500});
    Db::UpdateXP(7);
    EXPECT_TRUE(LoadBase());
    EXPECT_EQ(Db::GetSceneData()->xp, 7);

    // Now the save gets through first with 7, and only then does the server's 8 replace the
    // record.
    peer.On("GET /scene/default", {.body = R"({"_id":"s1","xp":8})"});
    EXPECT_TRUE(LoadBase());
    EXPECT_EQ(Bodies(Saves).back()["xp"], 7);
    EXPECT_EQ(Db::GetSceneData()->xp, 8);
}

TEST_F(Saving, AnAnswerThatHoldsNoBaseFailsTheLoad) {
    // The last reply holds a proper record but comes with status 201, which is no answer to a load
    // either.
    for (const ScriptedPeer::Reply& reply :
         {ScriptedPeer::Reply{}, {.body = "{}"}, {.body = "<p>{oops"}, {.status = 201, .body = R"({"_id":"s1"})"}}) {
        peer.Once("GET /scene/default", reply);
        EXPECT_FALSE(LoadBase()) << reply.body;
        EXPECT_EQ(Scene::Read().sceneData, nullptr);
    }
}

TEST_F(Saving, ChangesLeftBehindGiveWayToProgressMadeElsewhere) {
    // Every save is refused, so the change is still unsaved at both logouts below.
    peer.On(Saves, {.status = 401});
    Db::UpdateXP(7);
    Player::Logout();
    // After sixteen minutes the tries have ended, and another hundred seconds add none.
    driver.Wait(16 * 60);
    const int tries = peer.Count(Saves);
    driver.Wait(100);
    EXPECT_EQ(peer.Count(Saves), tries);

    // The server's clock still stands at the 60 of the first sign-in, so nobody has played on and
    // the kept 7 is put back.
    SignIn({{"gameClock", 60}});
    EXPECT_EQ(Db::GetSceneData()->xp, 7);
    Player::Logout();
    // A clock of 600 is ahead of the kept changes, so the server's 90 wins and nothing is left to
    // save.
    SignIn({{"gameClock", 600}, {"xp", 90}});
    EXPECT_EQ(Db::GetSceneData()->xp, 90);
    EXPECT_FALSE(Db::ShouldUpdate(SaveKey::xp));
}

TEST_F(Saving, AttacksGoOneAtATimeAndARefusedOneDoesNotBlockTheRest) {
    // The first try is held and then fails with 503, which is worth a retry. The retry gets 400,
    // which drops that attack and lets the second go.
    peer.Once("POST /attack", {.status = 503, .held = true});
    peer.Once("POST /attack", {.status = 400});
    peer.On("POST /attack", {});
    Db::SendorQueueAttack({.defenderUsername = "first"});
    Db::SendorQueueAttack({.defenderUsername = "second"});
    Tick();
    EXPECT_THAT(DefendersSent(), ElementsAre("first"));
    peer.Release();
    Settle();
    // The extra ticks also show that neither attack is sent again.
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_THAT(DefendersSent(), ElementsAre("first", "first", "second"));
}

TEST_F(Saving, AnAttackLeftAtLogoutGoesInItsOwnPlayersName) {
    peer.Once("POST /attack", {.status = 503});
    peer.On("POST /attack", {});
    Db::SendorQueueAttack({.defenderUsername = "first"});
    Settle();
    Player::Logout();
    // From here the peer answers as another player, while the first player's attack is still
    // waiting after its 503.
    peer.On("GET /player", {.body = R"({"_id":"p2"})"});
    SignInWith("JWT ben");
    Tick();
    driver.Wait(50);
    ASSERT_EQ(peer.Count("POST /attack"), 2);
    // The retry carries the token of the player who made the attack, not that of the one signed in
    // now.
    EXPECT_EQ(peer.Requests("POST /attack").back().Header("Authorization"), "JWT ada");
}

TEST_F(Saving, QuittingWaitsForTheLastSave) {
    // The first save is held, so the XP has to wait for a second one. Quitting must last until
    // both are done, or the 3 would be lost.
    peer.Once(Saves, {.body = "{}", .held = true});
    Db::IncQueue("a", 1);
    Db::UpdateXP(3);
    Application::Quit();
    Settle();
    EXPECT_FALSE(Application::IsReadyToExit());
    peer.Release();
    ASSERT_TRUE(driver.WaitUntil(Application::IsReadyToExit, 1));
    EXPECT_EQ(Bodies(Saves).back()["xp"], 3);
}

} // namespace
