/*
 * Checks the pure rules behind items with plain values and no scene: facing, neighbouring cells,
 * detours, yields, and the names and colours of fill levels. Most inputs sit right on a limit, to
 * fix which side it belongs to.
 */
#include "scene/items/ItemRules.h"

#include "scene/overlays/BaseItemEnergyBarUIScript.h"

using namespace ItemRules;
using enum Common::Direction;
using Points = std::vector<Vector3>;

TEST(ItemRules, AUnitFacesTheWayItGoesOnTheScreen) {
    const std::pair<Vector3, Common::Direction> ways[] = {
        {{0, 0, -1}, BOTTOM_RIGHT}, {{-1, 0, -1}, BOTTOM}, {{-1, 0, 0}, BOTTOM_LEFT}, {{-1, 0, 1}, LEFT},
        {{0, 0, 1}, TOP_LEFT},      {{1, 0, 1}, TOP},      {{1, 0, 0}, TOP_RIGHT},    {{1, 0, -1}, RIGHT},
    };
    const Vector3 from{9, 0, 4};
    // The step is three times the direction, as the distance must not affect the facing.
    for (const auto& [way, facing] : ways) EXPECT_EQ(DirectionOfAngle(AngleOf(from, from + way * 3)), facing);
    EXPECT_EQ(DirectionOfAngle(-100), BOTTOM_RIGHT);
    EXPECT_EQ(DirectionOfAngle(25.5f), BOTTOM_RIGHT) << "of two equally near, the earlier";
}

TEST(ItemRules, TheCellsBesideAnItemStayOnTheGrid) {
    EXPECT_EQ(FrontCells({10, 0, 10}, 1, false), (Points{{10, 0, 11}, {11, 0, 10}, {11, 0, 11}}));
    EXPECT_EQ(FrontCells({10, 0, 10}, 2, true), (Points{{11, 0, 9}, {10, 0, 9}, {9, 0, 11}, {9, 0, 10}, {9, 0, 9}}));
    // The item covers 41 to 43, so the column at 44 is off the grid and just the row at z = 23
    // remains.
    EXPECT_EQ(FrontCells({41, 0, 20}, 3, false), (Points{{41, 0, 23}, {42, 0, 23}, {43, 0, 23}}));
    EXPECT_EQ(FrontCells({0, 0, 0}, 3, true), Points{});
    // The block from 1 to 3 without its middle, (2, 2).
    EXPECT_EQ(OuterCells({1, 0, 1}, 2),
              (Points{{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {2, 0, 1}, {2, 0, 3}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}}));
}

TEST(ItemRules, TheLimitsFallOnTheRightSide) {
    EXPECT_TRUE(TakesWayAround(18, 10));
    EXPECT_FALSE(TakesWayAround(18.1f, 10));
    EXPECT_FALSE(TakesWayAround(0, 5)) << "there is no way around";

    EXPECT_EQ(Yield(10.5f, 60), 10);
    // The rate is per 60 minutes and the fraction is dropped once at the end: two hours give 21,
    // not twice 10.
    EXPECT_EQ(Yield(10.5f, 120), 21);
    // 20 * 2 / 60 is about 0.67, which yields nothing yet.
    EXPECT_EQ(Yield(20, 2), 0);

    const std::pair<float, std::string> fills[] = {
        {0.96f, "full"}, {0.95f, "medium"}, {0.6f, "medium"}, {0.25f, "shallow"}, {0.24f, "empty"}};
    for (const auto& [fraction, name] : fills) EXPECT_EQ(StorageFill(fraction), name);

    const auto color = BaseItemEnergyBarUIScript::ColorOf;
    // The colour changes in steps: 0.8 to 1 look alike, as do 0.5 and 0.79.
    EXPECT_EQ(color(0.8f), color(1));
    EXPECT_EQ(color(0.5f), color(0.79f));
    EXPECT_NE(color(0.49f), color(0.5f));
}
