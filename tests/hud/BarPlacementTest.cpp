/*
 * Checks on which side of an item its option bar is placed, and that it stays on the screen.
 */
#include "hud/options/BarPlacement.h"

TEST(OptionBar, StandsByItsItem) {
    constexpr Vector2 Canvas{1920, 1080}, Bar{700, 200};
    // An item is given as left, right, lower and upper edge, with y counted from the top. Below
    // the first, the bar starts at 400 + 16 and is centred on 1000, hence 650.
    const struct {
        const char* where;
        ItemOnScreen item;
        Vector2 corner;
    } cases[] = {
        {"below an item high up", {900, 1100, 400, 150}, {650, 416}},
        {"above an item low down", {900, 1100, 780, 560}, {650, 250}},
        {"beside a tall item that fills the middle", {800, 1000, 800, 250}, {1016, 425}},
        {"on its left by the right edge", {1500, 1700, 800, 250}, {784, 425}},
        {"within the screen at its edge", {0, 100, 300, 100}, {24, 316}},
        {"at the far end when nothing fits", {300, 1600, 800, 250}, {600, 628}},
    };
    for (const auto& [where, item, corner] : cases) {
        const Vector2 placed = PlaceOptionBar(item, Bar, Canvas);
        EXPECT_FLOAT_EQ(placed.x, corner.x) << where;
        EXPECT_FLOAT_EQ(placed.y, corner.y) << where;
    }
}
