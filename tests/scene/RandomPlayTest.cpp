// Plays at random, and checks after every move that the base is sound, and now and then that it survives a reload.

#include "core/Session.h"
#include "scene/SceneTimeManager.h"
#include "scene/controller/TrainingScript.h"
#include "scene/items/ObstacleController.h"
#include "state/catalogue/Items.h"
#include "support/BaseJourney.h"

#include <random>

using namespace Constants;
using Common::KeyBuildingType;
using Common::Resource;

namespace {

// Looks at the saved buildings first, then at the live items and the stores, and stops at the
// first fault, which becomes the text of the failure.
testing::AssertionResult IsSound() {
    std::map<std::pair<int, int>, int> taken;
    for (const ItemData& record : DataBaseManager::GetSceneData()->buildings) {
        const int size = Items::GetItem(record.itemId)->gridSize;
        for (int x = record.posX; x < record.posX + size; ++x) {
            for (int z = record.posZ; z < record.posZ + size; ++z) {
                // The smaller and the larger of the two test both axes at once. A building of size
                // 3 at 42 fails on its third cell, 44.
                if (std::min(x, z) < 0 || std::max(x, z) >= 44)
                    return testing::AssertionFailure() << record.itemId << " is off the grid";
                // When a cell is taken twice, emplace keeps the earlier entry, so cell->second
                // names the building that was entered first.
                if (const auto [cell, isNew] = taken.emplace(std::pair(x, z), record.itemId); !isNew)
                    return testing::AssertionFailure() << record.itemId << " overlaps " << cell->second;
            }
        }
    }
    // A selected item may hang over a blocked cell in the middle of a move, so it is passed over.
    for (const auto& item : SceneItems::Live().itemInstances.Values())
        if (!item->IsSelected() && !item->nonMoveable && !item->IsInPlaceablePosition())
            return testing::AssertionFailure() << item->fullItemData->name << " was left on a blocked cell";
    for (const auto [stock, capacity] :
         {std::pair(Session::Read<SceneState>().numberOfGoldInStorage, Session::Read<SceneState>().goldStorageCapacity),
          {Session::Read<SceneState>().numberOfElixirInStorage, Session::Read<SceneState>().elixirStorageCapacity},
          {Session::Read<SceneState>().totalTroopCount, Session::Read<SceneState>().troopCapacity}})
        if (stock < 0 || stock > capacity) return testing::AssertionFailure() << stock << " of " << capacity;
    return testing::AssertionSuccess();
}

class RandomPlay : public BaseJourney, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to below - 1, and below must not be 0. The numbers of mt19937 are fixed by the
    // standard, so a seed gives the same rolls with any library.
    int Roll(int below) { return int(dice() % unsigned(below)); }
    // An empty list gives null without a roll, which callers must expect.
    Item Any(const SceneItems::ItemList& items) { return items.empty() ? nullptr : items[Roll(int(items.size()))]; }
    /// Mostly near the middle, where it is crowded.
    Vector3 AnyCell() {
        // Four times in five this leads to 13 to 30 on each axis. The wide spread leads to -3 to
        // 46, so some drops land off the grid, which ends at 43.
        const int spread = Roll(5) == 0 ? 50 : 18;
        // Braces evaluate from left to right, so x is rolled before z and a seed repeats its
        // cells.
        return {float(22 - spread / 2 + Roll(spread)), 0, float(22 - spread / 2 + Roll(spread))};
    }

    void DragSelected() {
        const Item item = SceneItems::Live().selectedItem;
        if (!item) return;
        item->OnItemDragStart(item->GetPosition());
        item->OnItemDrag(AnyCell());
        item->OnItemDragStop();
        ++done[item->IsInPlaceablePosition() ? "moved" : "blocked"];
    }

    void Build(int itemId) {
        if (!SceneItems::Live().AttemptAddItem(itemId, false)) return;
        if (Roll(3) == 0) DragSelected();
        // Nothing is paid until AddItem has returned an item, so a refused spot costs nothing and
        // only ends the selection.
        const Item item = SceneItems::Live().AddItem(itemId, false, true);
        if (!item) return SceneItems::Live().DeselectSelected();
        SceneManager::ConsumeResource(item->itemData->costResource, item->itemData->buildCost, {}, {});
        item->Save();
        ++done["built"];
    }

    void TurnWalls() {
        const Item wall = Any(SceneItems::Live().GetAllBuildingsOfType(KeyBuildingType::Wall));
        if (!wall) return;
        SceneItems::Live().SelectBaseItem(wall, true);
        SceneItems::Live().SelectRowOfWalls(wall);
        // A wall without neighbours in its row has nothing to turn.
        if (SceneItems::Live().selectedWalls.size() < 2) return;
        for (int turns = 1 + Roll(2); turns > 0; --turns)
            SceneItems::Live().RotateRowOfWalls(SceneItems::Live().selectedWalls);
        ++done["turned"];
    }

    void WorkOn(const Item& item) {
        if (!item || item->isTroop) return;
        // Obstacles are cleared rather than upgraded, and do not count in done.
        if (item->Is(KeyBuildingType::Obstacle)) return item->ObstacleControl->TryRemoveObstacle();
        const auto& next = item->fullItemData->GetLevel(item->level + 1);
        if (!item->CanUpgradeBuilding() || !SceneItems::Live().HasEnoughResources(next)) return;
        item->UpgradeBuildingLevel();
        ++done["upgraded"];
    }

    void Move() {
        static constexpr int Wares[] = {ZodevTreeId,    RidiravurevWellId,
                                        ZodevStorageId, RidiravurevTankId,
                                        TaleWeaverId,   FigmentPoolId,
                                        HatchId,        TempleId,
                                        BulbId,         3001};
        const Item someItem = Any(SceneItems::Live().itemInstances.Values());
        // Rolls 0 to 10 have their cases and 11 falls to the default, so each kind of move comes
        // about once in twelve.
        switch (Roll(12)) {
        case 0: return Build(Wares[Roll(std::size(Wares))]);
        case 1:
            for (int walls = Roll(4); walls > 0; --walls) Build(WallId);
            return;
        case 2: SceneItems::Live().SelectBaseItem(someItem, true); return DragSelected();
        // Works on whatever an earlier move left selected, which may be nothing.
        case 3: return DragSelected();
        case 4: return TurnWalls();
        case 5: SceneItems::Live().SelectBaseItem(someItem, true); return WorkOn(someItem);
        case 6: return WorkOn(SceneItems::Live().selectedItem);
        case 7: return SceneItems::Live().CollectAllResources(Roll(2) ? Resource::Gold : Resource::Elixir);
        case 8: return SceneTimeManager::AdvanceGameClock(60 * Roll(11));
        case 9: SceneManager::AddRewardResourcePercent(50); return;
        case 10: TrainingScript::Train(1 + Roll(4), "default"); return;
        default: return SceneItems::Live().DeselectSelected();
        }
    }

    std::mt19937 dice{unsigned(GetParam())};
    std::map<std::string, int> done;
};

} // namespace

TEST_P(RandomPlay, TheBaseStaysSoundAndSurvivesEveryReload) {
    AddPlayer();
    Json buildings = StoredBase().at("buildings");
    for (Json& building : buildings)
        if (building.at("itemId") == ViziduVuziId) building["level"] = 4;
    // Stored before Enter, so that play starts from the changed level.
    ChangeStoredBase({{"buildings", buildings}});
    Enter();

    for (int move = 1; move <= 400; ++move) {
        Move();
        driver.Step();
        // Checked after each move, so the number in the message points at the move that broke the
        // base.
        ASSERT_TRUE(IsSound()) << "after move " << move;
        if (Roll(10) != 0) continue;
        const Json before = Summary();
        Reload();
        // An empty patch means that nothing differs; otherwise the failure prints what the reload
        // changed.
        ASSERT_EQ(Json::diff(before, Summary()), Json::array()) << "after move " << move;
    }
    // Each kind must have happened at least four times, or the run would prove little. A kind that
    // never came up reads as 0.
    for (const char* kind : {"built", "moved", "blocked", "turned", "upgraded"}) EXPECT_GT(done[kind], 3) << kind;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));
