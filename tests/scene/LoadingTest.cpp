/*
 * Covers what happens between the server's reply and a standing base: a normal start, replies that
 * are odd but usable, and replies that must send the player back to the sign-in. Arrange or an
 * altered reply sets up the stored base, Enter loads it, and the checks compare the live scene
 * with what is saved. Several tests move the clock or reload afterwards, because a repair at
 * loading counts only if it also survives the next save.
 */
#include "api/Player.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "scene/SceneTimeManager.h"
#include "support/BaseJourney.h"

using namespace Constants;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

using Loading = BaseJourney;

TEST_F(Loading, TheStarterBaseStandsMovesWithTheClockAndIsSaved) {
    Enter();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000);
    EXPECT_EQ(Session::Read<SceneState>().goldStorageCapacity, 2500);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQuantity, 5);
    EXPECT_TRUE(SceneManager::instance->AvatarInstance);
    EXPECT_TRUE(SceneManager::GetFreeBuilder());
    EXPECT_EQ(SceneItems::Live().petInstances.Count(), 1);

    SceneTimeManager::AdvanceGameClock(60);
    // What the mines hold in the scene must be the same amount that the save records.
    const int waiting = SceneItems::Live().GetResourcesToBeCollected(Common::Resource::Gold);
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(SavedBase().at("gameClock"), 60);
    EXPECT_EQ(Saved(ZodevTreeId).at(0).at("resourcesToCollect"), waiting);
    EXPECT_THAT(Saved(2001), SizeIs(0)) << "the hero hub stands beside the grid, and is never saved";
}

TEST_F(Loading, WhatTheCatalogueLacksIsSkippedAndStaysInTheSave) {
    // An id the catalogue does not know, used below as a building, a troop and a queue entry.
    const Json stranger = {{"itemId", 4242}, {"quantity", 2}, {"spineSkin", "default"}};
    Arrange(1, {{.itemId = 4242, .posX = 3, .posZ = 3}, {.itemId = FigmentPoolId, .posX = 10, .posZ = 10}},
            {{"troops", {stranger}}, {"troopQueue", {stranger}}});
    Enter();
    // Long enough to give training a chance and to bring on a save. The unknown entries must
    // neither be counted nor worked on, nor dropped from what is stored.
    SceneTimeManager::AdvanceGameClock(600);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQuantity, 0);
    EXPECT_THAT(Saved(4242), SizeIs(1));
    EXPECT_EQ(StoredBase().at("troops").at(0).at("quantity"), 2);
    EXPECT_EQ(StoredBase().at("troopQueue").at(0).at("quantity"), 2);
}

TEST_F(Loading, TheLeastMissedOfTooManyMinesGoesForGood) {
    // The limit is two. The level 2 mine stays although it shares its kind with the others, and of
    // the two at level 1 the later one goes.
    Arrange(1, {{.itemId = ZodevTreeId, .posX = 2, .posZ = 2, .level = 2},
                {.itemId = ZodevTreeId, .posX = 6, .posZ = 2},
                {.itemId = ZodevTreeId, .posX = 10, .posZ = 2}});
    Enter();
    ASSERT_EQ(Session::Read<SceneState>().GetMaxBuildingAllowed(ZodevTreeId), 2);
    SceneTimeManager::AdvanceGameClock(60);
    EXPECT_THAT(SavedCells(ZodevTreeId), ElementsAre(Pair(2, 2), Pair(6, 2)));
    // The counter and the list of producers have to shrink with the save, or the removed mine
    // would go on counting or producing.
    EXPECT_EQ(Session::Read<SceneState>().GetCurrentBuildingAmount(ZodevTreeId), 2);
    EXPECT_THAT(SceneItems::Live().productionInstances, SizeIs(2));
}

TEST_F(Loading, TheFirstOfFiveHutsBecomesTheEldersOnce) {
    std::vector<ItemData> huts;
    // These four join the hut that an arranged base already has, which makes five.
    for (int x : {2, 5, 8, 11}) huts.push_back({.itemId = TaleWeaverId, .posX = x, .posZ = 2});
    Arrange(9, huts);
    Enter();
    EXPECT_THAT(SavedCells(3636), ElementsAre(Pair(2, 2)));
    EXPECT_THAT(SceneManager::GetBuilderHuts(), SizeIs(5));

    // Brings the ordinary huts back to five beside the converted one. After the reload all six
    // must still count as builder huts.
    DataBaseManager::UpdateItemData({.instanceId = 777, .itemId = TaleWeaverId, .posX = 14, .posZ = 2});
    Reload();
    EXPECT_THAT(SceneManager::GetBuilderHuts(), SizeIs(6));
}

TEST_F(Loading, TwoBuildingsWithOneIdBothSurvive) {
    // Both carry the id 500. A save that finds buildings by id would let one overwrite the other
    // unless the ids are told apart on loading.
    Arrange(1, {{.instanceId = 500, .itemId = ZodevTreeId, .posX = 2, .posZ = 2},
                {.instanceId = 500, .itemId = RidiravurevWellId, .posX = 6, .posZ = 2}});
    Enter();
    SceneTimeManager::AdvanceGameClock(60);
    EXPECT_THAT(SavedCells(ZodevTreeId), ElementsAre(Pair(2, 2)));
    EXPECT_THAT(SavedCells(RidiravurevWellId), ElementsAre(Pair(6, 2)));
}

TEST_F(Loading, AnAmountTooLargeToCountFillsTheStorageOnce) {
    AddPlayer();
    Json base = StoredBase();
    // Above the largest int, 2,147,483,647, so a plain conversion could not hold it.
    base["resources"]["gold"] = 5'000'000'000;
    // Replaces one reply only. The reload below gets what was really saved, so 2500 - 500 = 2000
    // shows that the storage is not filled a second time.
    network.Once("GET /scene/default", {.body = ToText(base)});
    Enter();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 2500);
    SceneManager::CollectResource(Common::Resource::Gold, -500);
    Reload();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 2000);
}

TEST_F(Loading, ABaseWithoutAQueueOrAttacksStandsWithTheirDefaults) {
    AddPlayer();
    Json base = StoredBase();
    // One field is missing and the other is present but null; both must lead to the default.
    base.erase("troopQueue");
    base["attackData"] = nullptr;
    network.Once("GET /scene/default", {.body = ToText(base)});
    Enter();
    EXPECT_TRUE(SceneItems::Live().GetViziduVuzi());
    EXPECT_THAT(DataBaseManager::GetTroopQueue(), SizeIs(0));
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQueued, 0);
    SceneTimeManager::AdvanceGameClock(60);
    // The next save writes the queue as an array again, even though none was loaded.
    EXPECT_TRUE(SavedBase().at("troopQueue").is_array());
}

// One case: the request that goes wrong, the reply it gets, and the message the player must see.
// The name becomes the test's suffix.
struct Failure {
    const char* name;
    const char* route;
    int status;
    const char* body;
    const char* message;
};

class FailedLoading : public BaseJourney, public testing::WithParamInterface<Failure> {};

TEST_P(FailedLoading, ReturnsToTheSignInAndSavesNothing) {
    AddPlayer();
    // The stored base before the failure. A failed start that saved its half-loaded state over it
    // would show in the comparison below.
    const Json before = StoredBase();
    Launch();
    // Set up before the login that triggers the request, and used up by it.
    network.Once(GetParam().route, {.status = GetParam().status, .body = GetParam().body});
    UIController::Login(FetchToken(Username, Password));
    driver.Until(GetParam().message);
    ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
    EXPECT_FALSE(Player::Read().loggedIn);
    EXPECT_EQ(SavedBase(), before);

    // The next attempt gets the ordinary replies again and must succeed, so nothing of the failed
    // one may linger.
    SignIn();
    EXPECT_TRUE(SceneItems::Live().GetViziduVuzi());
}

// The last case is a successful, well-formed reply without buildings: a base that has no hall
// counts as a failed load too.
INSTANTIATE_TEST_SUITE_P(
    , FailedLoading,
    testing::Values(Failure{"Profile", "GET /player", 500, "", "Error Loading Player. Please try again."},
                    Failure{"Base", "GET /scene/default", 500, "", "Error Loading Scene. Please try again."},
                    Failure{"NoHall", "GET /scene/default", 200, R"({"_id":"1","buildings":[]})",
                            "Error Loading Scene. Please try again."}),
    [](const auto& info) { return info.param.name; });
