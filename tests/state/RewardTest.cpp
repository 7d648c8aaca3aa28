/*
 * Follows a reward through its life: how it is named and valued, owned, credited, used, equipped
 * and completed from the server. Rewards enter the base through Db::AddRewards and are then sought
 * in its lists or in the recorded requests. Using or equipping one also involves the RewardTarget
 * handed to the session, which FakeTarget plays. Tests that look at requests call Settle first.
 */
#include "api/PlayerVUviro.h"
#include "core/Session.h"
#include "state/RewardTarget.h"
#include "support/ModelTest.h"

namespace {

using Db = DataBaseManager;
using Category = Common::RewardCategory;
using Type = Common::RewardType;
using Rewards = ModelTest;

// Registers itself with the session when built, so it has to be declared after the Session. The
// one flag hasRoom decides whether it accepts attacks, troops, resources and decorations.
struct FakeTarget : Owner, RewardTarget {
    explicit FakeTarget(Session& game) { HandTo(game, this); }

    bool AddAttacks(int) override { return hasRoom; }
    bool TrainRewardTroops(int, int, const std::string&, int) override { return hasRoom; }
    bool AddRewardResourcePercent(int) override { return hasRoom; }
    bool PlaceDecoration(int) override { return hasRoom; }
    void EquipAvatarItem(const Reward&) override {}
    int ApplyBuildingSkin(int, const std::string&) override { return 0; }
    void ChangeWorld(int id, bool) override { world = id; }

    bool hasRoom = false;
    int world = 0;
};

TEST(RewardRecord, IdentityAndWorth) {
    const Reward alt{.type = Type::Alt, .id = 3, .replaceId = 2, .category = Category::Troop};
    EXPECT_EQ(alt.GetRewardId(), 2);
    EXPECT_EQ(alt.GetSkinId(), "alt3");
    // The parts are category, type, id, skin and replaced id, with "default" for an unset skin.
    EXPECT_EQ(alt.GetUniqueRewardId(), "Troop|Alt|3|default|2");
    EXPECT_EQ(alt.GetAnalyticsId(), "troop_skin_2-3");
    EXPECT_EQ((Reward{.type = Type::Head, .id = 25}.GetAnalyticsId()), "avatar_head_25");
    EXPECT_EQ((Reward{.type = Type::Power, .id = 2}.GetAvatarItemId()), "attack 2");
    // A price of 90 gives 22, a quarter with the fraction dropped. With boughtWithVUviro the same
    // reward gives 60, two thirds.
    EXPECT_EQ((Reward{.tier = 2, .pricePurchased = 90}.GetTradeInValue()), 22);
    EXPECT_EQ((Reward{.tier = 2, .pricePurchased = 90, .boughtWithVUviro = true}.GetTradeInValue()), 60);
    // A tier outside the table falls back to the common name and colour.
    EXPECT_EQ(Reward::GetTierText(7), "Common");
    EXPECT_EQ(Reward{.tier = 7}.GetColor(), Color::Rgb(0xefefef));
}

TEST_F(Rewards, OwnershipGoesByLooksAndRemovalByIdentity) {
    const Session game;
    const Reward skin{.type = Type::SpineSkin, .id = 1, .spineSkin = "2", .category = Category::Troop};
    // Two separate objects with the same looks, which is what tells the two ways of comparing
    // apart.
    const auto first = MakeReward(skin), second = MakeReward(skin);
    EXPECT_FALSE(skin.isInPlayersRewards());
    // A skin reward without a skin name stands for the default look, which is owned from the
    // start, as is background 0.
    EXPECT_TRUE((Reward{.type = Type::SpineSkin, .id = 1, .category = Category::Troop}.isInPlayersRewards()));
    EXPECT_TRUE(SceneData::GetBackgroundRewardById(0)->isInPlayersRewards());

    Db::AddRewards(Reward::RewardListToRewardData({first, second}), false);
    EXPECT_TRUE(skin.isInPlayersRewards());
    EXPECT_FALSE(skin.isInPlayersRewardsAndBoughtWithVUviro());
    // Removal compares objects. It takes out second, while the new lookalike matches nothing and
    // must not remove first.
    Db::RemoveRewards(Reward::RewardListToRewardData({second, MakeReward(skin)}), false);
    // One reward is left, so index 1 is past the end and -1 before the start. Both are ignored.
    Db::RemoveRewardAtIndex(Category::Troop, 1);
    Db::RemoveRewardAtIndex(Category::Troop, -1);
    EXPECT_THAT(Db::GetRewards().troop, testing::ElementsAre(first));
}

TEST_F(Rewards, CurrenciesAreCreditedAndOtherConsumablesKept) {
    SignIn();
    peer.On("POST /player/vuviro", {.body = R"({"numOfCoins":25})"});
    Db::AddRewards(Reward::RewardListToRewardData(
                       {MakeReward({.type = Type::NumRAroz, .category = Category::Consumable, .quantity = 25}),
                        MakeReward({.type = Type::NumAttack, .category = Category::Consumable, .quantity = 1})}),
                   true);
    Settle();
    EXPECT_EQ(Bodies("POST /player/vuviro").at(0), Json({{"change", 25}, {"purchased", false}}));
    EXPECT_EQ(PlayerVUviro::GetNumOfVUviro(), 25);
    // The currency went to the server as a change of 25 and is not kept in the base, which leaves
    // the attack as the only consumable.
    EXPECT_EQ(Bodies("PUT /scene/*").back()["rewards"]["consumable"].size(), 1u);
}

TEST_F(Rewards, WinningAPetAgainKeepsItsLevelAndEndsItsTrial) {
    SignIn(R"({"petProgress": [{"id": 11, "currentLevel": 30,
                                "endDate": {"endDay": 1, "endMonth": 2, "endYear": 2030}}]})"_json);
    // Pet 11 is already owned on a trial and pet 12 is new.
    for (const int id : {11, 12})
        Db::AddRewards(Reward{.type = Type::Unlock, .id = id, .category = Category::Pet}.GetSceneRewardData(), false);
    Settle();
    const auto pets = Bodies("PUT /scene/*").back()["petProgress"];
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]["currentLevel"], 30);
    // Winning the pet removes its end date but leaves level 30 alone, so nothing is sent for
    // 10011. The new pet is sent at level 1.
    EXPECT_FALSE(pets[0].contains("endDate"));
    EXPECT_EQ(peer.Count("PUT /hero/lvl/10011"), 0);
    EXPECT_EQ(Bodies("PUT /hero/lvl/10012").at(0)["lvl"], 1);
}

TEST_F(Rewards, AConsumableThatIsRefusedChangesNothing) {
    Session game;
    FakeTarget target(game);
    const Reward troops{.type = Type::NumTroops, .id = 1, .category = Category::Consumable, .quantity = 4};
    // UseReward returns the text to show when it is refused and no value when it worked.
    EXPECT_EQ(troops.UseReward(), "You don't have the room to train this many figments!");
    EXPECT_TRUE(Db::GetTroops().empty());
    target.hasRoom = true;
    EXPECT_EQ(troops.UseReward(), std::nullopt);
    // The target only says yes, so it is UseReward that put the four troops into the base.
    EXPECT_EQ(Db::GetTroops().at(0).quantity, 4);
    EXPECT_NE(Reward::GetRewardBox(99, "No such box")->UseReward(), std::nullopt);
}

TEST_F(Rewards, ASparseRewardCanBeEquipped) {
    Session game;
    FakeTarget target(game);
    SceneData::GetBackgroundRewardById(3)->Equip();
    // Equipping has to change both the saved background and the world on show.
    EXPECT_EQ(Db::GetBackgroundId(), 3);
    EXPECT_EQ(target.world, 3);
}

TEST_F(Rewards, CompletingAsksOnceAndCallsBackEvenWhenItFails) {
    const Reward retired{.type = Type::Costume, .id = 6, .quantity = 0, .pricePurchased = 9};
    int answers = 0;
    const auto complete = [&] {
        // A new object each time, so whatever the third call gets without a request comes from a
        // cache outside the reward.
        const auto reward = MakeReward(retired);
        reward->GetFullRewardData([&] { ++answers; });
        Settle();
        return reward;
    };
    peer.Once("GET /rewardbox/full", {.status = 503});
    peer.On("GET /rewardbox/full", {.body = R"({"type":4,"id":4,"name":"Cloak","assetConfig":{"path":"x"}})"});
    // The first request fails. The callback still runs, the reward stays incomplete, and the
    // failure is not cached, so the next call asks again.
    EXPECT_EQ(complete()->assetConfig, nullptr);
    EXPECT_EQ(complete()->name, "Cloak");
    const auto cached = complete();
    EXPECT_TRUE(cached->assetConfig->IsFull());
    // The answer names no price, so the reward has to keep its own 90-free value of 9 when the
    // details are merged in.
    EXPECT_EQ(cached->pricePurchased, 9);
    EXPECT_EQ(answers, 3);
    ASSERT_EQ(peer.Count("GET /rewardbox/full"), 2);
    // Costume 6 is asked for under id 4, so the id in the request can differ from the reward's
    // own.
    EXPECT_EQ(peer.Requests("GET /rewardbox/full")[0].query, "category=0&type=4&id=4");
}

} // namespace
