/*
 * Checks where a window opens, given its remembered place, the free screen area and the width of
 * its frame.
 */
#include "engine/ui/detail/WindowPlace.h"

#include <gmock/gmock.h>

TEST(WindowPlace, OpensWholeWithinTheFreeAreaAndWhereItWasLeft) {
    using WindowPlace::Place;
    const QSize wanted(1280, 720), minimum(640, 360);
    const QRect small(0, 0, 1024, 568), large(0, 27, 1920, 1053);
    const QMargins frame(2, 30, 2, 2);
    // The results leave out the frame: 1024 by 568 less its margins gives 1020 by 536 at 2, 30.
    // Centring works within what is left, so x is 2 + (1916 - 1280) / 2 = 320. A remembered place
    // that sticks out keeps its size but loses its position.
    const struct {
        const char* what;
        std::optional<Place> remembered;
        QRect free;
        QRect inside;
    } cases[] = {
        {"on a small screen, as large as its free area less the frame", {}, small, {2, 30, 1020, 536}},
        {"on a large one, at its own size in the middle", {}, large, {320, 208, 1280, 720}},
        {"where it was left", Place{{100, 200, 800, 500}}, large, {100, 200, 800, 500}},
        {"in the middle when where it was left is off this screen",
         Place{{1500, 900, 800, 500}},
         large,
         {560, 318, 800, 500}},
        {"never below its smallest", Place{{0, 0, 100, 50}}, large, {640, 388, 640, 360}},
    };
    for (const auto& [what, remembered, free, inside] : cases)
        EXPECT_EQ(WindowPlace::Fit(remembered, wanted, minimum, free, frame), inside) << what;
}
