/*
 * Changes a base through the static calls of DataBaseManager, Items, QueuesController and
 * BaseCounters, then reads the result back from the scene, the session state or the requests the
 * peer recorded. Tests that touch this shared state open a Session or sign in first, since the
 * state is reached through the current session. What the rules ask of the visible base arrives as
 * text in base.calls. Saves are asynchronous, so the tests call Settle before they look at request
 * bodies.
 */
#include "core/Constants.h"
#include "core/Session.h"
#include "engine/runtime/Time.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "support/BaseCounters.h"
#include "support/ModelTest.h"

namespace {

using Db = DataBaseManager;
using testing::ElementsAre;
using BaseRules = ModelTest;

TEST_F(BaseRules, LoadingRepairsResourcesAndRewards) {
    // The gold amount does not fit a 32-bit int, so loading takes intGold, 7, and raises
    // shouldMaxGold. Elixir is negative in both fields and becomes 0 without raising its flag.
    SignIn(R"({"resources": {"gold": 9999999999, "intGold": 7, "elixir": -5, "intElixir": -5},
               "rewards": {"world": [null, {"id": 2, "tier": "odd"}]}, "troops": [{"itemId": 1}]})"_json);
    EXPECT_EQ(Scene::Read().sceneData->GetGold(), 7);
    EXPECT_EQ(Scene::Read().sceneData->GetElixir(), 0);
    EXPECT_TRUE(Session::Read<SceneState>().shouldMaxGold);
    EXPECT_FALSE(Session::Read<SceneState>().shouldMaxElixir);
    // The null entry is dropped, while the reward whose tier is text instead of a number is kept
    // and takes its category from the list it stood in.
    ASSERT_EQ(Db::GetRewards().world.size(), 1u);
    EXPECT_EQ(Db::GetRewards().world[0]->category, Common::RewardCategory::World);
    EXPECT_FALSE(Db::GetTroops()[0].isHero());
}

TEST_F(BaseRules, AttacksAreEarnedUpToTheMaximum) {
    const Session game;
    // An attack is earned every 300 minutes up to five. With 300 to go and 700 passed, attacks
    // fall due at 300 and 600, which leaves 200 until the next. Reaching five puts the clock back
    // to 300, and a base that already has five keeps its clock at 120.
    const struct {
        int attacks, minutesToGo, passed, attacksAfter, minutesAfter;
    } cases[] = {{0, 300, 700, 2, 200},
                 {0, 100, 700, 3, 300},
                 {4, 100, 700, 5, 300},
                 {5, 120, 700, 5, 120},
                 {2, 300, 121, 2, 179}};
    for (const auto& c : cases) {
        Db::SetSceneData(std::make_shared<SceneData>(SceneData{.attackData = {c.attacks, c.minutesToGo}}));
        Db::UpdateAttackData(c.passed);
        EXPECT_EQ(Db::GetAttackData().numOfAttacks, c.attacksAfter);
        EXPECT_EQ(Db::GetAttackData().minsTillAttack, c.minutesAfter);
    }
    // Runs on what the last case left behind, two attacks and 179 minutes to go, so a case added
    // at the end can change this answer.
    EXPECT_EQ(Db::GetQuestionsNeededForAttack(), 2);
}

TEST_F(BaseRules, WaitingTroopsJoinTheArmyByHousing) {
    Session game;
    BaseView::HandTo(game, &base);
    Items::LoadTroops({.list = {{.id = 1, .housingSpace = 1, .levelConfigs = {{}}},
                                {.id = 4, .housingSpace = 5, .levelConfigs = {{}}}}});
    Db::AddNewTroops({{"4-default", 1}});
    // All of these have finished training and wait only for room in the army.
    Db::GetTroopQueue() = {{.quantity = 3, .itemId = 4, .spineSkin = "default", .numComplete = 3},
                           {.quantity = 2, .itemId = 1, .spineSkin = "default", .numComplete = 2}};
    // Six places take one troop 4, which needs five, and then one troop 1. The small troop passes
    // the larger ones that still wait.
    Db::AddNumOfComplete(6);
    EXPECT_THAT(base.calls, ElementsAre("train 4", "train 1"));

    // Only two are there to be removed, which frees ten places.
    Db::RemoveTroops({{"4-default", 9}});
    // The ten freed places go to the two troop 4 still waiting. That leaves nothing for the last
    // troop 1, so it stays queued.
    ASSERT_EQ(Db::GetTroopQueue().size(), 1u);
    EXPECT_EQ(Db::GetTroopQueue()[0].itemId, 1);
    EXPECT_EQ(Db::GetTroops().back().quantity, 2);
}

TEST_F(BaseRules, TroopKeysRoundTrip) {
    // With true the key includes the skin, and "default" fills in for a missing one. With false
    // the skin is left out, which shortens 7-10005-10005 to 7-10005.
    EXPECT_EQ(TroopData::DecodeTroopKey("12").GetTroopKey(true), "12-default");
    const auto hero = TroopData::DecodeTroopKey("7-10005-10005");
    EXPECT_EQ(hero.heroId, 10005);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.GetTroopKey(false), "7-10005");
    EXPECT_THROW(TroopData::DecodeTroopKey("ko"), std::invalid_argument);
}

TEST_F(BaseRules, FinishedResearchRaisesTheTroopOnce) {
    SignIn();
    Db::AddToLabQueue(1, 100);
    Db::UpdateLabQueue(60);
    // Forty of the 100 units remain, so the lab is still taken. The second update finishes the
    // research, and the third finds an empty lab and must not raise the level to 3.
    EXPECT_FALSE(SceneState::CanResearchTroop());
    Db::UpdateLabQueue(60);
    Db::UpdateLabQueue(60);
    EXPECT_EQ(Scene::GetTroopLevel(1), 2);
    // A troopId of -1 marks the lab as empty.
    EXPECT_EQ(Db::GetLabQueue().troopId, -1);
    EXPECT_TRUE(Db::ShouldUpdate(SaveKey::troopLevels));
}

TEST_F(BaseRules, BuildingsKeepTheirSkinAndUnknownOnesAreNotStored) {
    SignIn();
    Db::UpdateItemSkin(1, Constants::ViziduVuziId, "3");
    // This update names no skin, so it must change position and level without clearing the one set
    // just before.
    Db::UpdateItemData({.instanceId = 1, .itemId = Constants::ViziduVuziId, .posX = 4, .posZ = 5, .level = 2}, -1, 7);
    Db::UpdateItemData({.instanceId = 2, .itemId = 424242});
    ASSERT_EQ(Scene::Read().sceneData->buildings.size(), 1u);
    const auto& hall = Scene::Read().sceneData->buildings[0];
    EXPECT_EQ(std::tie(hall.posX, hall.posZ, hall.level, hall.spineSkin, hall.altSkinId), std::tuple(4, 5, 2, "3", 0));
}

TEST(PetProgress, EvolvesEveryTwentyLevels) {
    // The evolution is one plus a twentieth of the level, rounded down and held at five: level 79
    // gives 4, and level 120 gives 5 instead of 7.
    for (const auto [level, before, after, animates] :
         {std::array{19, 2, 1, 0}, {20, 1, 2, 1}, {79, 3, 4, 1}, {85, 5, 5, 0}, {120, 4, 5, 1}}) {
        // The flag starts out true, so the cases that expect no animation prove that it is cleared
        // when the evolution does not rise.
        PetProgress pet{.currentLevel = level, .currentEvolution = before, .queueEvolveAnimation = true};
        pet.CalculateProgress();
        EXPECT_EQ(pet.currentEvolution, after) << level;
        EXPECT_EQ(pet.queueEvolveAnimation, animates != 0) << level;
    }
}

TEST_F(BaseRules, HintsComeOnceAndOnlyForBeginners) {
    SignIn();
    std::vector<Common::StepSets> shown;
    QueuesController::Events().OnHelpDue.Add(&base, [&](Common::StepSets set) { shown.push_back(set); });
    BaseCounters().townHallLvl = 4;
    for (int round = 0; round < 2; ++round) {
        QueuesController::SetHelpBuildQueue();
        QueuesController::SetHelpTimeQueue();
        QueuesController::SetHelpResourceQueue(Common::Resource::Gold);
    }
    Settle();
    // Of six requests only the first building hint raises the event. The gold hint is counted in
    // the saved queues without raising it, and the time hint does neither.
    EXPECT_THAT(shown, ElementsAre(Common::StepSets::BuildBuildings));
    EXPECT_EQ(Bodies("PUT /scene/*").back()["queues"], Json({{"build_help", 1}, {"resource_helpGold", 1}}));
}

TEST_F(BaseRules, VevadaIsSpentOnlyOnceItsVUviroHaveArrived) {
    SignIn();
    BaseCounters().numberOfVevadaInStorage = 7;
    // No rule answers the POST yet, so this conversion fails and the seven must stay unspent.
    QueuesController::SetVevadaConvertQueue();
    Settle();
    EXPECT_TRUE(base.calls.empty());
    peer.On("POST /player/vuviro", {.body = R"({"numOfCoins":3})"});
    QueuesController::SetVevadaConvertQueue();
    Settle();
    EXPECT_EQ(Bodies("POST /player/vuviro").back()["change"], 3);
    EXPECT_THAT(base.calls, ElementsAre("spend 7"));
}

TEST_F(BaseRules, ShieldTimeAndTimeBoost) {
    {
        // This session ends with the block, before SignIn starts the next one.
        Session game;
        // The extra half second keeps the text steady while the clock moves on. 7325 seconds show
        // as hours and minutes, 125 as minutes and seconds, and less than a minute counts as no
        // shield.
        for (const auto& [left, text] : {std::pair{7325.5, "2h 2m"}, {125.5, "2m 5s"}, {59.5, "OFF"}, {-9.0, "OFF"}}) {
            BaseCounters().shieldEndTime = Time::Now() + left;
            EXPECT_EQ(Session::Read<SceneState>().GetHrsOfShield(), text);
        }
    }
    SignIn();
    BaseCounters().StartTimeBoost();
    BaseCounters().ReduceTimeBoost();
    EXPECT_EQ(Scene::Read().sceneData->timeBoostData.questionsLeft, 14);
    EXPECT_EQ(Scene::Read().sceneData->timeBoostData.memberTimesUsed, 1);
}

TEST_F(BaseRules, CatalogueLookupsStayInsideTheirTables) {
    Session game;
    // Troop lookups go to the nearest entry: level 7 of three gives 3, level 0 gives 1, no
    // barracks uses the first training time and nine use the last.
    const TroopCollection::ItemData troop{.levelConfigs = {{1}, {2}, {3}}, .trainTimePerBarracksNum = {30, 20}};
    EXPECT_EQ(troop.GetLevel(7).level, 3);
    EXPECT_EQ(troop.GetLevel(0).level, 1);
    for (const auto [barracks, minutes] : {std::pair{0, 30}, {2, 20}, {9, 20}}) {
        BaseCounters().barracksCount = barracks;
        EXPECT_EQ(troop.GetTrainTime(), minutes);
    }

    Items::LoadItems(
        {.list = {{.id = 1, .name = "first", .levelConfigs = {{1}, {2}}, .maxAmountPerTownhallLvl = {0, 1, 2}},
                  {.id = 1, .name = "second", .levelConfigs = {{1}}},
                  {.id = 2, .name = "no levels"}}});
    // For a repeated id the first entry wins, and the item without levels is left out altogether.
    EXPECT_EQ(Items::GetItem(1)->name, "first");
    // Unlike a troop, an item asked for a level it lacks falls back to its first one.
    EXPECT_EQ(Items::GetItem(1)->GetLevel(3).level, 1);
    // With none built, the second entry of {0, 1, 2} is the first to allow one, hence level 2.
    // With two built no entry allows more, hence -1.
    EXPECT_EQ(Items::GetItem(1)->GetNextVCLvlToBuild(0), 2);
    EXPECT_EQ(Items::GetItem(1)->GetNextVCLvlToBuild(2), -1);
    EXPECT_EQ(Items::GetItem(2), nullptr);
}

} // namespace
