/*
 * Plays a long random sequence of changes, network faults, reloads and changes of player, and
 * checks the base after every step. Change updates the live scene and copies it into the playing
 * child's expected; every other action has to leave the scene equal to that copy. At the end the
 * faults are lifted and the server's stored bases are compared too. As expected comes from the
 * client itself, this finds changes that are lost or mixed up, not changes that compute a wrong
 * value.
 */
#include "core/Constants.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "net/Version.h"
#include "state/ServedTest.h"

#include <random>

namespace {

using Db = DataBaseManager;

/// Two children share a device on a bad network. What each should own is noted after every change, and neither a
/// reload, a sign-in nor the server may ever show anything else.
class RandomSaving : public ServedTest, public testing::WithParamInterface<unsigned> {
protected:
    struct Child {
        std::string name;
        std::string token;
        // Null until the child first joins, and from then on the flat form of the base as that
        // child last left it.
        Json expected;
    };

    // Gives 0 to sides - 1 from the generator's raw output, which the C++ standard fixes, so a
    // seed repeats its sequence of rolls.
    int Roll(int sides) { return static_cast<int>(random() % sides); }

    // Takes the base by value, because filling in the reward categories must not touch the live
    // scene. Both sides of a comparison pass through here and so differ only in real content.
    static Json Snapshot(SceneData base) {
        base.rewards.SetCategories();
        return ToFlatJson(base);
    }

    // An empty diff means the two are equal; otherwise the failure lists the paths that differ.
    // ASSERT_EQ leaves only this function, so the caller has to check for the failure.
    void ExpectNothingLost() { ASSERT_EQ(Json::diff(playing->expected, Snapshot(*Db::GetSceneData())), Json::array()); }

    void Change() {
        // The number grows with every change and is shared by both children, so most values
        // written are new and an old or foreign save shows up.
        const int n = ++changes;
        const std::function<void()> mutators[] = {
            [&] { Db::UpdateResoures(n, n + 1, 0); },
            [&] { Db::UpdateXP(n); },
            [&] { Db::SetQStreak(n % 9); },
            [&] { Db::UpdateTimeBoostData(n % 15, Roll(2)); },
            [&] { Db::UpdateItemData({.instanceId = 90000 + Roll(5), .itemId = Constants::WallId, .posX = n % 40}); },
            [&] { Db::RemoveItem(90000 + Roll(5)); },
            [&] { Db::AddNewTroops({{"1-default", 1 + Roll(3)}}); },
            [&] { Db::RemoveTroops({{"1-default", 1}}); },
            [&] { Db::AddToLabQueue(1, 60 * Roll(3)); },
            [&] { Db::SaveTroopSkin(1, std::to_string(n)); },
            [&] { Db::UpdateBackground(Roll(6), Roll(2)); },
            [&] { Db::UpdateAvatarData({.head = fmt::format("head {}", n)}); },
            [&] { Db::UseAttack(); },
            [&] { Db::IncEnemiesSeen(); },
            [&] { Db::IncQueue(playing->name, 1); },
            [&] { Db::SetStringQueue("last", playing->name + std::to_string(n), Roll(2)); },
            [&] { Db::AddRewards(Reward::GetRewardBox(n, playing->name)->GetSceneRewardData(), Roll(2)); },
            [&] { Db::RemoveRewardAtIndex(Common::RewardCategory::Consumable, Roll(3)); },
            [&] { Db::UpdatePetProgress(11, true, false); },
            [&] { Db::UpgradeTroop(1 + Roll(3)); },
            [&] { Db::SetQueue("set", n % 3, Roll(2)); },
            [&] {
                if (const auto& kept = Db::GetRewards().consumable; !kept.empty())
                    Db::RemoveRewards(kept.front()->GetSceneRewardData(), Roll(2));
            },
            [&] {
                // A step of the clock, which goes on changing the base after it has saved.
                Db::UpdateAttackData(60);
                // The save leaves here with the changes so far. Those below come after it and must
                // not be taken as saved when its answer arrives.
                Db::SendUpdate();
                Db::UpdateLabQueue(60);
                Db::GetTroopQueue() = {{.quantity = n, .itemId = 1, .spineSkin = "default"}};
                Db::UpdateTroopQueue();
                Db::UpdateGameClock(Db::GetSceneData()->gameClock + 60);
            },
        };
        mutators[Roll(std::size(mutators))]();
        // Has to follow the change directly, before the network or the clock can act on the scene.
        playing->expected = Snapshot(*Db::GetSceneData());
    }

    void ChangeTheWeather() {
        using Reply = ScriptedPeer::Reply;
        // Forward stands twice, so two rolls in seven let saves through. The last reply is a page
        // instead of JSON and must not be taken for a successful save.
        const Reply replies[] = {Reply::Forward(),
                                 Reply::Forward(),
                                 Reply::Late(),
                                 Reply::Lost(),
                                 Reply::Drop(),
                                 {.status = 503, .held = true},
                                 {.body = "<html>Sign in to the school's network</html>"}};
        peer.On("PUT /scene/*", replies[Roll(std::size(replies))]);
        // Loads may come late but are not lost here, unlike saves.
        peer.On("GET /scene/default", Roll(2) ? Reply::Late() : Reply::Forward());
    }

    void Join(Child& child) {
        playing = &child;
        // Clears a late rule left from before and lets go of waiting loads, so that they do not
        // hold up the sign-in.
        peer.On("GET /scene/default", ScriptedPeer::Reply::Forward());
        peer.Release("GET /scene/default");
        SignInWith(child.token);
        Db::StartInvokeSaveDataBase();
        // Only the first visit takes the base as it is. On a return the old expectation stays, so
        // anything lost while the child was away is found.
        if (child.expected.is_null()) child.expected = Snapshot(*Db::GetSceneData());
    }

    void Act() {
        // Half the rolls change the base, and three in a hundred change the player. A reload roll
        // made while two are counted falls through to the wait at the end.
        const int roll = Roll(100);
        if (roll < 50) {
            Change();
        } else if (roll < 62) {
            ChangeTheWeather();
        } else if (roll < 74) {
            peer.Release(Roll(2) ? "PUT /scene/*" : "GET /scene/default");
        } else if (roll < 82 && reloads < 2) {
            ++reloads;
            // Only a load that succeeded lowers the count.
            Scene::GetScene([this](bool loaded, int) { reloads -= loaded; });
        } else if (roll >= 82 && roll < 85) {
            // One time in four the player leaves without this last save, and the unsaved changes
            // must survive all the same.
            if (Roll(4) > 0) Db::SendUpdate();
            Player::Logout();
            reloads = 0;
            Join(children[Roll(2)]);
        } else {
            // Waits up to 1.9 seconds, just under the two-second save period, so a repeating save
            // may or may not fall into it.
            driver.Wait(Roll(20) / 10.f);
        }
    }

    std::mt19937 random{GetParam()};
    std::array<Child, 2> children{{{"Ada"}, {"Ben"}}};
    Child* playing = nullptr;
    int changes = 0;
    int reloads = 0;
};

TEST_P(RandomSaving, LosesNothingAndMixesNothingUp) {
    // The version document shortens the period of the repeating save for every game signed in after it.
    peer.On("GET /version", {.body = R"({"constants":{"secondsBetweenSaves":2}})"});
    Version::GetVersions([](bool) {});
    Settle();
    ASSERT_EQ(Session::NextRules().secondsBetweenSaves, 2);
    for (auto& child : children) child.token = AddPlayer(child.name);
    // Both children join once before the random part, so each has an expectation to compare at the
    // end even if the rolls never pick one of them.
    Join(children[1]);
    Player::Logout();
    Join(children[0]);

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        Act();
        // Stepping only half the time lets several actions pile up before the game handles them.
        if (Roll(2)) driver.Step();
        ASSERT_NO_FATAL_FAILURE(ExpectNothingLost());
    }

    peer.ClearRules();
    // Each round releases held answers and then waits a whole save period, so saves that failed
    // earlier can be sent again.
    for (int round = 0; round < 4; ++round) {
        peer.Release();
        driver.Wait(2);
    }
    for (const auto& child : children) {
        // The stored text is read into a SceneData first, which gives it the same form as the
        // expectation.
        const auto stored = Snapshot(ReadTyped<SceneData>(server.StoredBase(child.name)).value());
        EXPECT_EQ(Json::diff(child.expected, stored), Json::array()) << child.name;
    }
}

// The end of Range is left out, so this runs seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSaving, testing::Range(1u, 9u));

} // namespace
