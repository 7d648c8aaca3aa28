/*
 * Checks the grid under the base: which item covers a cell, where an item or troop fits, and how
 * troops find their way past walls. Positions are cells from 0 to 43 on both axes, and the hall
 * covers 20 to 23 on each. The battle tests share one fixture that builds a row of walls, switches
 * to attack mode and then recomputes the nodes.
 */
#include "core/Session.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/WalkerScript.h"
#include "support/BaseCounters.h"
#include "support/BaseJourney.h"

using namespace Constants;

namespace {

constexpr int Ko = 1, Flit = 6;

ItemData Wall(int x, int z) {
    return {.itemId = WallId, .posX = x, .posZ = z};
}

} // namespace

struct Grid : BaseJourney {
    static GroundManager& Ground() { return *GroundManager::instance; }

    /// A row of walls along x = 10, with its middle at z = 10.
    void EnterBattleWithWalls(int reach) {
        std::vector<ItemData> walls;
        // A reach of 0 gives one wall, 1 gives three (z 9 to 11), and 9 gives nineteen (z 1 to
        // 19).
        for (int z = 10 - reach; z <= 10 + reach; ++z) walls.push_back(Wall(10, z));
        Arrange(5, walls);
        Enter();
        // The mode changes before the nodes are updated, so that they are worked out for an
        // attack.
        BaseCounters().gameMode = Common::GameMode::ATTACK;
        Ground().UpdateAllNodes();
    }

    /// The wall in its way as it sets out, if any.
    Item WalkAcrossTheWalls(int troopId) {
        const Item troop = SceneItems::Live().AddTroop(troopId, "default", 8, 10);
        bool arrived = false;
        troop->Walker->WalkToPosition({12, 0, 10}, [&] { arrived = true; });
        // Asked right after setting out, while the whole path still lies ahead. The wait that
        // follows also keeps the captured flag alive until the callback has run.
        const Item wall = troop->Walker->GetNearestWallOnPath();
        EXPECT_TRUE(driver.WaitUntil([&] { return arrived; }));
        EXPECT_EQ(troop->GetPosition(), (Vector3{12, 0, 10}));
        return wall;
    }
};

TEST_F(Grid, ItKnowsWhatStandsWhereAndWhereThereIsRoom) {
    Arrange(5, {Wall(2, 4), Wall(5, 5), Wall(6, 5)});
    Enter();
    const Item hall = SceneItems::Live().GetViziduVuzi();
    EXPECT_EQ(Ground().GetItemInPosition({23, 0, 20}), hall);
    // 2.5 becomes 2 and 3.5 becomes 4, which is the cell of the first wall.
    EXPECT_EQ(Ground().GetItemInPosition({2.5f, 0, 3.5f}), Find(WallId)) << "halves round to even";
    // 43.6 rounds to 44, one past the last cell.
    EXPECT_FALSE(Ground().GetItemInPosition({43.6f, 0, 0}));

    // Two cells from 19 reach 20, the hall's corner. Passing the hall's own id makes it ignore
    // itself, as a move onto its own cells needs.
    EXPECT_FALSE(Ground().IsPositionplaceable({19, 0, 19}, 2, 2));
    EXPECT_TRUE(Ground().IsPositionplaceable({19, 0, 19}, 2, 2, hall->instanceId));
    EXPECT_FALSE(Ground().IsPositionplaceable({43, 0, 43}, 2, 2));

    EXPECT_EQ(Ground().GetFreePositionForItem(1, 1), (Vector3{20, 0, 24}));
    // Nothing that large fits around the hall, so the last cell of the grid is the fallback.
    EXPECT_EQ(Ground().GetFreePositionForItem(30, 30), (Vector3{43, 0, 43}));
    EXPECT_EQ(Ground().GetFreePositionForWall({6, 0, 5}, {1, 0, 0}), (Vector3{7, 0, 5}));
    // The cell ahead is taken by the wall at 6, so the row grows at its other end.
    EXPECT_EQ(Ground().GetFreePositionForWall({5, 0, 5}, {1, 0, 0}), (Vector3{4, 0, 5}));
}

TEST_F(Grid, ABuildingStoredOutsideItGetsAFreePlace) {
    Arrange(5, {{.itemId = ZodevTreeId, .posX = 42, .posZ = 10}, {.itemId = HatchId, .posX = -900, .posZ = 70000}});
    Enter();
    for (const int id : {ZodevTreeId, HatchId}) {
        const Item stray = Find(id);
        EXPECT_TRUE(stray->IsInPlaceablePosition());
        EXPECT_EQ(Ground().GetItemInPosition(stray->GetPosition()), stray);
        // The new place is also written to the save, and the old cells are free afterwards.
        EXPECT_EQ(SavedCells(id).at(0), std::pair(stray->GetPositionX(), stray->GetPositionZ()));
    }
    EXPECT_FALSE(Ground().GetItemInPosition({43, 0, 10}));
}

TEST_F(Grid, TroopsMayBeDroppedBesideWallsAndRoundTheMapButNotBesideBuildings) {
    EnterBattleWithWalls(0);
    // A wall blocks its own cell alone, while the hall also blocks the ring around it: 19 is
    // refused and 18 allowed. Outside the grid, -2 and 46 are allowed, 44 and -4 are not.
    const std::pair<Vector3, bool> places[] = {
        {{11, 0, 10}, true}, {{10, 0, 10}, false}, {{19, 0, 19}, false}, {{18, 0, 19}, true},
        {{-2, 0, 20}, true}, {{46, 0, 20}, true},  {{44, 0, 20}, false}, {{-4, 0, 20}, false},
    };
    for (const auto& [place, allowed] : places)
        EXPECT_EQ(Ground().IsTroopPlaceable(place, 1, 1), allowed) << place.x << ", " << place.z;
}

TEST_F(Grid, ATroopGoesRoundAShortWall) {
    // Three walls make a short detour, so no wall is in the way.
    EnterBattleWithWalls(1);
    EXPECT_FALSE(WalkAcrossTheWalls(Ko));
}

TEST_F(Grid, ATroopGoesThroughALongWallUnlessItFlies) {
    EnterBattleWithWalls(9);
    EXPECT_EQ(WalkAcrossTheWalls(Ko), Ground().GetItemInPosition({10, 0, 10}));
    EXPECT_FALSE(WalkAcrossTheWalls(Flit));
}

TEST_F(Grid, ATroopOutsideItWalksToTheEdgeFirst) {
    EnterBattleWithWalls(0);
    const Item troop = SceneItems::Live().AddTroop(Ko, "default", -2, 20);
    bool entered = false;
    troop->Walker->OnEnteredMap = [&] { entered = true; };
    troop->Walker->WalkToPosition({15, 0, 15});
    ASSERT_TRUE(driver.WaitUntil([&] { return entered; }));
    // It starts at x = -2 and has reached x = 0 in the same row when the callback fires.
    EXPECT_EQ(troop->GetPosition(), (Vector3{0, 0, 20}));
}
