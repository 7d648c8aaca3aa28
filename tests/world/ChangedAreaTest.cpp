/*
 * Checks the two steps that limit repainting: ChangedPlaces compares two lists of painted pieces
 * and names the places that differ, and Cover gathers such places into a few rectangles inside the
 * window.
 */
#include "engine/world/detail/ChangedArea.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Just the addresses are used, as three distinct images.
int images[3];

PaintedPiece Piece(int image, qreal x, qreal y, float alpha = 1) {
    return {&images[image], QTransform::fromTranslate(x, y), alpha, false, QRect(int(x), int(y), 10, 10)};
}

qint64 Area(const std::vector<QRect>& rects) {
    qint64 area = 0;
    for (const QRect& rect : rects) area += qint64(rect.width()) * rect.height();
    return area;
}

} // namespace

TEST(ChangedArea, FindsWherePiecesCameWentChangedOrSwappedPlaces) {
    // Image 0 is there twice, so pieces can't be told apart by image alone.
    const std::vector<PaintedPiece> before{Piece(0, 0, 0), Piece(1, 100, 0), Piece(2, 200, 0), Piece(0, 300, 0)};
    struct Case {
        const char* what;
        std::vector<PaintedPiece> now;
        std::vector<QRect> changed;
    };
    // A moved piece gives its old and its new place, and a faded one gives the same place twice. A
    // piece drawn later gives its own place but not those of the pieces it passed.
    const std::vector<Case> cases{
        {"the same", before, {}},
        {"one moved",
         {Piece(0, 0, 0), Piece(1, 100, 5), Piece(2, 200, 0), Piece(0, 300, 0)},
         {QRect(100, 5, 10, 10), QRect(100, 0, 10, 10)}},
        {"one faded",
         {Piece(0, 0, 0), Piece(1, 100, 0), Piece(2, 200, 0, 0.5f), Piece(0, 300, 0)},
         {QRect(200, 0, 10, 10), QRect(200, 0, 10, 10)}},
        {"one gone", {Piece(0, 0, 0), Piece(2, 200, 0), Piece(0, 300, 0)}, {QRect(100, 0, 10, 10)}},
        {"one more",
         {Piece(0, 0, 0), Piece(1, 100, 0), Piece(1, 150, 0), Piece(2, 200, 0), Piece(0, 300, 0)},
         {QRect(150, 0, 10, 10)}},
        {"two swapped in order",
         {Piece(0, 300, 0), Piece(1, 100, 0), Piece(2, 200, 0), Piece(0, 0, 0)},
         {QRect(300, 0, 10, 10), QRect(0, 0, 10, 10)}},
        {"one drawn later",
         {Piece(0, 0, 0), Piece(2, 200, 0), Piece(0, 300, 0), Piece(1, 100, 0)},
         {QRect(100, 0, 10, 10)}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ChangedPlaces(before, c.now), UnorderedElementsAreArray(c.changed)) << c.what;
}

TEST(ChangedArea, AFewRectanglesHoldEveryPlaceAndLittleMore) {
    const QRect window(0, 0, 1280, 720);
    std::vector<QRect> places;
    // The factors scatter the places over the window in the same way on each run.
    for (int i = 0; i < 40; ++i) places.emplace_back((i * 397) % 1200, (i * 211) % 680, 20 + i % 7, 30);
    // Reaches past the right and bottom edges, which is why the check below clips each place to
    // the window first.
    places.emplace_back(1270, 700, 50, 50);
    const std::vector<QRect> cover = Cover(places, window, 16, 12);
    ASSERT_LE(cover.size(), 12u);
    for (const QRect& place : places) {
        QRegion left = QRegion(place & window);
        for (const QRect& rect : cover) left -= rect;
        EXPECT_TRUE(left.isEmpty()) << place.x() << "," << place.y();
    }
    for (const QRect& rect : cover) EXPECT_TRUE(window.contains(rect));
    // Area() counts overlaps twice, so overlapping rectangles can't make the cover look smaller
    // than it is.
    EXPECT_LT(Area(cover), Area({window}) / 2);

    // Two places near each other are held by one square each, or one rectangle around both.
    EXPECT_THAT(Cover(std::vector{QRect(3, 3, 4, 4)}, window, 16, 12), ElementsAre(QRect(0, 0, 16, 16)));
    // The places fall in the squares from 0 to 16 and from 16 to 32. With a limit of one rectangle
    // they are joined into one 32 wide.
    EXPECT_THAT(Cover(std::vector{QRect(3, 3, 4, 4), QRect(20, 3, 4, 4)}, window, 16, 1),
                ElementsAre(QRect(0, 0, 32, 16)));
    EXPECT_THAT(Cover({}, window, 16, 12), IsEmpty());
}
