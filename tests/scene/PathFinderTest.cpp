/*
 * Runs the path finder on small hand-drawn grids and compares whole routes, so a tie between equal
 * ways must fall the same way each time. Where a route is too long or too random to write out, the
 * steps are checked instead, each cell open and next to the one before. Two tests keep one
 * PathFinder across several requests, because it remembers its answers; the others go through
 * Find.
 */
#include "sim/grid/PathFinder.h"

#include "engine/runtime/Random.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Cells = std::vector<Cell>;

// Each call has a PathFinder of its own, so an answer remembered from an earlier map cannot come
// back.
Cells Find(const CellMap<bool>& map, Vector2 start, Vector2 end) {
    PathFinder finder;
    return finder.FindPath({start, end, map, true});
}

// A path leaves out its start, so the start is passed in and serves as the first previous cell. A
// larger axis difference of exactly 1 lets a diagonal step through, but neither a repeated cell
// (0) nor a leap (2).
bool IsWalkable(const Cells& path, Cell start, const CellMap<bool>& map) {
    return std::ranges::all_of(path, [&](Cell cell) {
        const Cell last = std::exchange(start, cell);
        return map[cell] && std::max(std::abs(cell.x - last.x), std::abs(cell.z - last.z)) == 1;
    });
}

} // namespace

TEST(PathFinder, TheDirectLineGoesDiagonallyAndThenStraight) {
    const CellMap<bool> open{true};
    EXPECT_EQ(Find(open, {0, 0}, {3, 5}), (Cells{{1, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 5}}));
    EXPECT_EQ(Find(open, {19, 3}, {20.5f, 3}), (Cells{{20, 3}}));
    // Both points fall in cell (4, 4), so there is no step to take.
    EXPECT_THAT(Find(open, {4, 4}, {4.9f, 4.2f}), IsEmpty());
}

TEST(PathFinder, OfTwoEqualWaysRoundAWallItTakesTheOneTowardLargerZ) {
    CellMap<bool> map{true};
    map[{6, 5}] = false;
    EXPECT_EQ(Find(map, {5, 5}, {7, 5}), (Cells{{6, 6}, {7, 5}}));
}

TEST(PathFinder, AmongExactlyThreeCandidatesEqualsChangePlaces) {
    // The start's candidates are (4, 6) and (6, 4), which cost the same and both lead round to the end, and last the
    // cheaper dead end (5, 4). The swap that brings it to the front leaves (6, 4) ahead of (4, 6).
    CellMap<bool> map{false};
    for (const Cell cell : Cells{{5, 5}, {4, 6}, {6, 4}, {5, 4}, {3, 7}, {7, 3}}) map[cell] = true;
    for (int i = 1; i <= 6; ++i) map[{2, i}] = true;
    for (const Cell cell : Cells{{7, 2}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {1, 1}}) map[cell] = true;
    EXPECT_EQ(Find(map, {5, 5}, {1, 1}).at(0), (Cell{6, 4}));
}

TEST(PathFinder, TheCellsOfAFailedDirectLineAreNotUsedAgain) {
    // The only way out of this corridor leads through the cell that the direct line has closed.
    CellMap<bool> map{false};
    // The direct line takes (1, 0) and then meets the blocked (2, 0). As (1, 0) stays closed, its
    // step to (2, 1) is lost until (1, 1) opens another way.
    for (const Cell cell : Cells{{0, 0}, {1, 0}, {2, 1}, {3, 0}}) map[cell] = true;
    EXPECT_THAT(Find(map, {0, 0}, {3, 0}), IsEmpty());
    map[{1, 1}] = true;
    EXPECT_EQ(Find(map, {0, 0}, {3, 0}), (Cells{{1, 1}, {2, 1}, {3, 0}}));
}

TEST(PathFinder, AnAnswerStandsUntilItsCacheIsWiped) {
    CellMap<bool> map{true};
    map[{2, 0}] = false;
    const SearchParameters around{{0, 0}, {2, 0}, map, true}, through{{0, 0}, {2, 0}, map, false};
    PathFinder finder;
    EXPECT_THAT(finder.FindPath(around), IsEmpty());
    EXPECT_THAT(finder.FindPath(through), IsEmpty());
    map[{2, 0}] = true;
    EXPECT_THAT(finder.FindPath(around), IsEmpty());
    // Passing false drops the answer to the request that ends in true and keeps the other one.
    finder.WipeCache(false);
    EXPECT_THAT(finder.FindPath(around), ElementsAre(Cell{1, 0}, Cell{2, 0}));
    EXPECT_THAT(finder.FindPath(through), IsEmpty());
}

TEST(PathFinder, ItFollowsAMazeThatFillsTheGrid) {
    CellMap<bool> map{true};
    // Walls stand in the odd columns with one gap each, by turns at z = 43 and z = 0. That makes
    // 22 runs of 43 steps, 946 in all.
    for (int x = 1; x < 43; x += 2)
        for (int z = 0; z < 44; ++z) map[{x, z}] = z == (x % 4 == 1 ? 43 : 0);
    const Cells path = Find(map, {0, 0}, {43, 0});
    EXPECT_GT(path.size(), 900u);
    EXPECT_TRUE(IsWalkable(path, {0, 0}, map));
}

TEST(PathFinder, EveryPathAmongRandomWallsCanBeWalkedToItsEnd) {
    Random::Seed(7);
    int found = 0;
    for (int round = 0; round < 100; ++round) {
        CellMap<bool> map{true};
        // No wall falls in columns 0 and 43, so neither end is ever blocked.
        for (int wall = 0; wall < 600; ++wall) map[{Random::Range(1, 43), Random::Range(0, 44)}] = false;
        const Cells path = Find(map, {0, 20}, {43, 25});
        if (path.empty()) continue;
        ++found;
        EXPECT_TRUE(IsWalkable(path, {0, 20}, map));
        EXPECT_EQ(path.back(), (Cell{43, 25}));
    }
    // Empty answers are skipped above, so without this a finder that always gave up would pass.
    EXPECT_GT(found, 90);
}

TEST(PathFinder, ATraceTellsEachCellTheSearchLookedAtWithItsCosts) {
    CellMap<bool> map{true};
    map[{2, 0}] = false;
    const SearchParameters request{{0, 0}, {4, 0}, map, true};
    PathFinder finder;
    const Cells path = finder.FindPath(request);
    const std::vector<Pathfinding::Node> looked = PathFinder::Trace(request);

    Cells onPath;
    for (const Pathfinding::Node& node : looked) {
        // An answer does not hold its start, so the start is left out here too.
        if (node.onPath && node.CellPosition() != Cell{0, 0}) onPath.push_back(node.CellPosition());
        EXPECT_EQ(node.fCost(), node.gCost + node.hCost);
        EXPECT_EQ(node.WorldPosition(), (Vector3{float(node.CellPosition().x), 0, float(node.CellPosition().z)}));
    }
    std::ranges::sort(onPath, {}, [](Cell cell) { return std::pair(cell.x, cell.z); });
    Cells sorted = path;
    std::ranges::sort(sorted, {}, [](Cell cell) { return std::pair(cell.x, cell.z); });
    EXPECT_EQ(onPath, sorted) << "the way it answered";

    // Ask only for cells that the trace holds, as the result of find is dereferenced directly.
    const auto at = [&](Cell cell) { return *std::ranges::find(looked, cell, &Pathfinding::Node::CellPosition); };
    EXPECT_FALSE(at({2, 0}).IsWalkable()) << "the wall that broke the straight line is there, blocked";
    EXPECT_FALSE(at({0, 0}).Parent);
    // Four straight steps at 10 each.
    EXPECT_EQ(at({0, 0}).hCost, 40);
    EXPECT_EQ(at({1, 0}).gCost, 10);
    EXPECT_EQ(at({1, 1}).gCost, 14) << "a step aside costs the diagonal";
    EXPECT_EQ(*at({1, 1}).Parent, (Cell{0, 0}));
    EXPECT_EQ(finder.FindPath(request), path) << "tracing leaves the remembered answer";
    EXPECT_THAT(PathFinder::Trace({{3, 3}, {3, 3}, map, true}), IsEmpty()) << "nothing to look for";
}
