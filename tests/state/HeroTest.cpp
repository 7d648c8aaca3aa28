/*
 * Checks how HeroStats turns ratings into battle numbers and how HeroManager combines the roster,
 * the levels and the chosen slots that the server sends. Load scripts the two roster requests and
 * waits for them; the tests then cause a change and compare the recorded PUT bodies. SignIn comes
 * before Load, and a peer rule has to be set before the call that needs it.
 */
#include "state/QueuesController.h"
#include "state/heroes/HeroManager.h"
#include "support/ModelTest.h"

namespace {

using Type = Common::RewardType;
using testing::ElementsAre;

class Heroes : public ModelTest {
protected:
    void Load(const Json& levels) {
        peer.On("GET /hero/lvl/all", {.body = ToText({{"lvls", levels}})});
        // The roster stays the same for every test, hero 5 and the pet 10011 with an evolution at
        // level 5. Only the levels vary.
        peer.On("GET /hero", {.body = R"({"heroes":[{"id":5,"name":"Wick"},{"id":10011,"evolutionLvls":[5]}]})"});
        HeroManager::GetAllHeroes({});
        Settle();
    }

    // A piece carries the id of the hero it belongs to, and isHeroReward sets it apart from
    // ordinary rewards of the same type.
    static RewardData Piece(Type type) {
        return Reward{.type = type, .id = 5, .isHeroReward = true}.GetSceneRewardData();
    }
};

TEST(HeroStats, BattleNumbersFollowFromTheRatings) {
    const HeroStats balanced{.baseAttack = 5,
                             .baseHp = 6,
                             .baseSpellPower = 3,
                             .baseRange = 7,
                             .baseMovementSpeed = 5,
                             .baseAttackSpeed = 4,
                             .evolutionLvls = {5, 10}};
    EXPECT_FLOAT_EQ(balanced.GetDamagePerAttack(10), 33.88f);
    EXPECT_FLOAT_EQ(balanced.GetHP(10), 364);
    EXPECT_FLOAT_EQ(balanced.GetSpellPower(1), 1.022f);
    EXPECT_FLOAT_EQ(balanced.GetTimeBetweenBetweenAttacks(), 1.9375f);
    EXPECT_EQ(balanced.GetAttackRange(), 3);
    EXPECT_EQ(balanced.GetMovementSpeed(), 10);
    EXPECT_EQ(balanced.GetAttackAnimation(), "attack 14");
    // Level 9 has passed the evolution at 5 but not the one at 10, hence the second form. At level
    // 10 none is left, which gives 0.
    EXPECT_EQ(balanced.GetEvolution(9), "2");
    EXPECT_EQ(balanced.GetNextEvoLvl(10), 0);

    using enum Common::HeroType;
    EXPECT_FLOAT_EQ((HeroStats{.heroType = Sweeper, .baseAttack = 9}.GetDamagePerAttack(2)), 33.858f);
    EXPECT_FLOAT_EQ((HeroStats{.heroType = Guardian, .baseHp = 9}.GetHP(1)), 55.9125f);
    EXPECT_FLOAT_EQ((HeroStats{.heroType = Mage, .baseSpellPower = 8}.GetSpellPower(10)), 4.7f);

    std::vector<int> xp, vuviro;
    for (int level = 1; level <= 12; ++level) {
        xp.push_back(HeroManager::GetXpCost(level));
        vuviro.push_back(HeroManager::GetRArozCost(level));
    }
    // From level 2 on the costs match 45.5 a level with the fraction dropped, so level 3 costs
    // 136. Level 1 is cheaper than that at 35.
    EXPECT_THAT(xp, ElementsAre(35, 91, 136, 182, 227, 273, 318, 364, 409, 455, 500, 546));
    EXPECT_THAT(vuviro, ElementsAre(4, 8, 12, 16, 20, 24, 28, 32, 37, 41, 45, 49));
}

TEST_F(Heroes, ALookupBeforeTheLoadNeitherHidesNorOverwritesTheLevel) {
    SignIn();
    // Before the load this yields a filled-in level that callers may keep. The load then updates
    // the same object, which is why the old pointer reads 9 below.
    const auto avatar = HeroManager::FindHeroLevel(HeroManager::GetAvatarId());
    EXPECT_TRUE(avatar->isComplete());
    // Marking a level that has not been loaded must send nothing, or it would overwrite the
    // server's 9.
    avatar->Seen();
    Load(R"([{"heroId": 10000, "lvl": 9, "isUnlocked": true}])"_json);
    EXPECT_EQ(avatar->lvl, 9);
    EXPECT_EQ(peer.Count("PUT /hero/*"), 0);
}

TEST_F(Heroes, ARosterThatFailsFourTimesStillCallsBack) {
    SignIn();
    int answers = 0;
    HeroManager::GetAllHeroes([&](const auto&) { ++answers; });
    // No rule answers either request, so each is tried four times before the callback runs, once
    // in all.
    Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(peer.Count("GET /hero/lvl/all"), 4);
    EXPECT_EQ(peer.Count("GET /hero"), 4);
}

TEST_F(Heroes, TheSecondPieceUnlocksAHeroAtTheLevelItHas) {
    SignIn();
    Load(R"([{"heroId": 5, "lvl": 3, "isUnlocked": true}])"_json);
    DataBaseManager::AddRewards(Piece(Type::Head), false);
    // The same piece a second time does not count as the second piece, so nothing is sent until
    // the costume arrives.
    DataBaseManager::AddRewards(Piece(Type::Head), false);
    Settle();
    EXPECT_EQ(peer.Count("PUT /hero/lvl/5"), 0);
    DataBaseManager::AddRewards(Piece(Type::Costume), false);
    Settle();
    // The unlock sends the level the hero already has, 3, and does not start it again at 1.
    EXPECT_THAT(Bodies("PUT /hero/lvl/5"), ElementsAre(Json{{"lvl", 3}}));
}

TEST_F(Heroes, NothingIsSentInTheTutorial) {
    SignIn(Json::object(), {{"tutorialStep", 2}});
    Load(Json::array());
    HeroManager::UnlockHero(5, false);
    Settle();
    EXPECT_EQ(peer.Count("PUT /hero/*"), 0);
}

TEST_F(Heroes, APetCatchesUpWithItsSavedLevelOnce) {
    SignIn(R"({"petProgress": [{"id": 11, "currentLevel": 5, "battlesWon": 2}]})"_json);
    Load(R"([{"heroId": 10011, "lvl": 3}])"_json);
    HeroManager::CheckNotifs();
    Settle();
    // Pet 11 is hero 10011 on the server. The base says level 5 and the server 3, so the higher
    // one is sent, and the later CheckNotifs must not send it again.
    EXPECT_THAT(Bodies("PUT /hero/lvl/10011"), ElementsAre(Json{{"lvl", 5}}));
    EXPECT_EQ(Bodies("PUT /hero/lvl/battle/10011").at(0)["battlesWon"], 2);
    // The key joins the troop, its form and the hero. The form is 2 because level 5 reaches the
    // evolution at 5.
    EXPECT_EQ(HeroManager::GetHeroTroopData(10011).GetTroopKey(true), "11-2-10011");
    EXPECT_EQ(HeroManager::GetFullTroopData("10011", 0).stories, Items::GetTroop(11)->stories);
}

TEST_F(Heroes, SlotsFollowTheServersAnswer) {
    SignIn(R"({"petProgress": [{"id": 11}]})"_json);
    Load(Json::array());
    peer.On("GET /hero/player", {.body = R"({"selectedHero2": 15})"});
    HeroManager::SelectHeroesToStart();
    Settle();
    // Slots missing from the answer read as -1. The PUT has no rule yet, so the starting choice is
    // not taken over and the server's 15 stays.
    EXPECT_THAT(HeroManager::GetCurrentHeroData()->Slots(), ElementsAre(-1, 15, -1, -1));
    EXPECT_FALSE(QueuesController::HasSelectedHeroes());

    // Once the PUT is answered, the avatar and the owned pet fill the first two slots, although
    // the GET still answers with 15.
    peer.On("PUT /hero/player", {});
    HeroManager::SelectHeroesToStart();
    Settle();
    EXPECT_THAT(HeroManager::GetCurrentHeroData()->Slots(), ElementsAre(10000, 10011, -1, -1));
    EXPECT_TRUE(QueuesController::HasSelectedHeroes());
}

} // namespace
