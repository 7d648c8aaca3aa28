/*
 * Tests that put objects into a world or items into a window, step a Driver frame by frame, and
 * compare what comes out with values worked out by hand: pixels of the grabbed window, picked
 * colliders, input states, label texts or repainted areas. The WorldTest fixture gives each test a
 * driver and a camera of its own, and its helpers Stand, Layout and Picture do the setting up and
 * grabbing. A change shows in the window once a frame has been stepped, which Picture does itself.
 * Pictures and taps count y from the top, while screen and pointer positions count it from the
 * bottom, so one is 600 less the other.
 */
#include <numbers>

#include <QQuickWindow>
#include <set>
#include <thread>

#include "driver/Driver.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RestingPace.h"
#include "engine/ui/SkeletonView.h"
#include "engine/ui/detail/Host.h"
#include "engine/ui/detail/PictureItem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Input.h"
#include "engine/world/WorldPin.h"
#include "engine/world/detail/RasterCache.h"
#include "engine/world/detail/WorldItem.h"
#include "world/ArtSource.h"

using testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Ne;

namespace {

constexpr QRgb Red = 0xffff0000, Blue = 0xff0000ff;

// A bar 50 units wide and 200 high with its feet on the origin, since y grows downwards in art
// units. Its hop lifts the root by 50 and sets it down again within one second.
SkeletonDataPtr Tower(const std::string& colour) {
    return RigOf("rig a\n ~rect " + colour + " -25 -200 50 200\n anim hop 1; root y 0 -50 0");
}

/// The world's origin is seen at the middle of the window, and one art unit is one pixel.
struct WorldTest : testing::Test {
    WorldTest() {
        // A half height of 6 makes 12 world units fill the 600 pixels of the window, 50 pixels to
        // a unit. Backing off by 80 along the line of sight changes the depth but not the picture,
        // as the projection is orthographic.
        camera->GetObject().position = Camera::Forward * -80;
        camera->orthographicSize = 6;
    }

    Ref<SkeletonRenderer> Stand(SkeletonDataPtr rig, Vector3 position) {
        const Ref<Object> object = Object::Create("Thing");
        object->position = position;
        return object->Add<SkeletonRenderer>(std::move(rig));
    }

    Ref<Object> Layout(const std::string& qml, Ref<Object> parent = {}) {
        Templates::Register("Layout", Written(folder / "Layout.qml", "import QtQuick\nimport Kit\n" + qml));
        return Templates::Create("Layout", parent);
    }

    // Steps a frame first, so that changes made since the last one are in the picture. The window
    // is grabbed at twice its size, 1600 by 1200, and scaled back so that pixel coordinates are
    // those of the 800 by 600 window.
    QImage Picture() {
        driver.Step();
        return Host::Window().grabWindow().scaled(Host::Window().size());
    }

    TempFolder folder;
    // Members are built in this order and torn down in reverse: the camera is created once the
    // driver stands and goes before it.
    Driver driver{{.width = 800, .height = 600}};
    Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
};

} // namespace

TEST_F(WorldTest, TheCameraMapsTheGroundBothWays) {
    // One unit along x goes 35.36 pixels right and 25 up, so two units lead from the middle at
    // 400, 300 to 470.71, 350. A unit along z goes as far left and up; equal steps in x and z
    // therefore move a thing straight up the screen.
    EXPECT_LT(Distance(camera->WorldToScreen({2, 0, 0}), {470.71f, 350}), 0.01f);
    camera->GetObject().position = {-20, 60, -30};
    EXPECT_LT(Distance(camera->ScreenToGround(camera->WorldToScreen({30, 0, 7})), {30, 0, 7}), 0.001f);
}

TEST_F(WorldTest, NearerThingsCoverFurtherOnesWithinALayer) {
    // The far tower's feet are 50 pixels higher, so it covers rows 50 to 250 and the near one rows
    // 100 to 300. Row 200 lies in both, and the colour there tells which was painted last.
    const auto near = Stand(Tower("#f00"), {0, 0, 0}), far = Stand(Tower("#00f"), {1, 0, 1});
    EXPECT_EQ(Picture().pixel(400, 200), Red);
    // Two steps back put the red feet at row 200, behind the blue tower; row 150 is still covered
    // by both.
    near->GetObject().position = {2, 0, 2};
    EXPECT_EQ(Picture().pixel(400, 150), Blue);
    // The layer outranks the depth: on Marks the blue tower lies under the red one although it
    // stands nearer.
    far->layer = WorldLayer::Marks;
    EXPECT_EQ(Picture().pixel(400, 150), Red);

    // Half of the blue below comes through the red, 255 / 2 or about 128, with some room for
    // rounding.
    near->tint.a = 0.5f;
    EXPECT_NEAR(qBlue(Picture().pixel(400, 150)), 128, 2);
    // The half transparent red has to go first, or it would mix into the grey. Pure blue of 255
    // becomes 39 in each channel, so blue counts for about 0.15 of the brightness.
    near->Destroy();
    far->grey = true;
    EXPECT_EQ(Picture().pixel(400, 150), qRgb(39, 39, 39));
}

TEST_F(WorldTest, AHugeGroundIsSharpAndSeamlessAtEveryZoomInBoundedMemory) {
    // At size 2 an art unit is 3 pixels, and this ground painted in one piece would be 18000 by
    // 12000 pixels, some 864 million bytes. At size 24 it is a quarter of a pixel, and the ground
    // still spans 1500 by 1000, more than the window.
    Object::Create("Ground")->Add<SpriteRenderer>(
        SpriteOf("rig a\n ~rect #f00 -3000 -2000 6000 4000\n ~rect #00f 0 -2000 3000 4000"), WorldLayer::Ground);
    for (const float size : {2.f, 3.3f, 5.f, 7.7f, 11.f, 16.f, 24.f}) {
        camera->orthographicSize = size;
        const QImage picture = Picture();
        int wrong = 0;
        // Samples a diagonal, which crosses seams in both directions, and the middle row. The two
        // colours meet at column 400; the pixels within 2 of it are left out because they may be
        // blended.
        for (int x = 0; x < 800; ++x)
            for (const int y : {x * 3 / 4, 300})
                wrong += std::abs(x - 400) > 2 && picture.pixel(x, y) != (x < 400 ? Red : Blue);
        EXPECT_EQ(wrong, 0) << size;
        EXPECT_LT(RasterCache::Of(Host::Window()).Bytes(), 32u << 20) << size;
    }
}

TEST_F(WorldTest, TurnedAndStretchedThingsStandWhereTheyBelongAtAnyPlace) {
    // What keeps still is painted as it is seen on the screen and then copied there by whole pixels.
    struct Case {
        float angle, stretch;
        Vector3 position;
    };
    for (const auto& [angle, stretch, position] :
         {Case{0, 1, {0.37f, 0, 0.21f}}, Case{30, 1, {-1.13f, 0, 0.58f}}, Case{-70, 1.7f, {2.61f, 0, -0.44f}},
          Case{0, -0.8f, {0.5f, 0, 0.5f}}}) {
        const Ref<SpriteRenderer> thing =
            Object::Create("Thing")->Add<SpriteRenderer>(SpriteOf("rig a\n ~rect #f00 -80 -20 160 40"));
        thing->GetObject().position = position;
        thing->GetObject().scale = {stretch, 1, 1};
        thing->angle = angle;
        driver.Step();
        // The window is drawn at twice its size; a pixel of that is what is checked.
        const QImage picture = Host::Window().grabWindow();
        // Everything from here on is in pixels of the doubled picture: the 160 by 40 bar measures
        // 320 by 80 there, hence a half length of 160 times the stretch and a half width of 40. A
        // stretch of -0.8 mirrors the bar, which looks the same, so its absolute value is enough.
        const Vector2 centre = camera->WorldToScreen(position) * 2;
        const float radians = angle * std::numbers::pi_v<float> / 180, cosine = std::cos(radians),
                    sine = std::sin(radians), halfLength = 160 * std::abs(stretch);
        int wrong = 0;
        for (int y = 300; y < 900; ++y) {
            for (int x = 400; x < 1200; ++x) {
                // Takes the middle of the pixel, and turns the centre's y round because rows count
                // downwards.
                const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - (1200 - centre.y);
                // Turns the offset back by the angle, which runs counterclockwise on the screen,
                // so that the bar can be tested as if it lay straight.
                const float along = std::abs(dx * cosine - dy * sine), across = std::abs(dx * sine + dy * cosine);
                const QRgb pixel = picture.pixel(x, y);
                // A pixel on either side of the edge is left unchecked, as smoothing blends it.
                // Inside, the colour must be exactly red; outside, a clearly red pixel counts as
                // wrong.
                if (along < halfLength - 1 && across < 39) wrong += pixel != Red;
                if (along > halfLength + 1 || across > 41) wrong += qRed(pixel) > 128 && qGreen(pixel) < 100;
            }
        }
        EXPECT_EQ(wrong, 0) << angle << " " << stretch;
        thing->GetObject().Destroy();
    }
}

TEST_F(WorldTest, NothingIsDrawnWhileNothingInViewChanges) {
    const auto thing = Stand(Tower("#f00"), {});
    // The picture settles all that is pending, and the step after it is not painted, so what is
    // still awaited was asked for by that one step.
    const auto redraws = [&] {
        Picture();
        driver.Step();
        return WorldItem::Instance().AwaitsDrawing();
    };
    EXPECT_FALSE(redraws());
    thing->skeleton.Play("hop", true);
    EXPECT_TRUE(redraws());
    // Forty units along x are some 1414 pixels to the right, far outside the window. The hop goes
    // on playing there, yet calls for no drawing.
    thing->GetObject().position = {40, 0, 0};
    EXPECT_FALSE(redraws());
}

TEST_F(WorldTest, PickingPrefersTheArtThatIsSeenToTheFootprintBehindIt) {
    const auto tower = Stand(Tower("#f00"), {})->GetObject().Add<Collider>("Items");
    // A thing without a rig is picked by its footprint alone. Its centre is at 400, 450, and the 2
    // by 2 square seen cornerwise reaches 70.7 pixels to each side: 460 is within it, 480 is not.
    // The tower is 25 wide to each side and reaches up to 500, so it is hit at 400 only.
    const auto plot = Stand(nullptr, {3, 0, 3})->GetObject().Add<Collider>("Items");
    plot->size = {2, 0, 2};
    EXPECT_THAT(Collider::At({400, 450}, "Items"), ElementsAre(tower, plot));
    EXPECT_THAT(Collider::At({460, 450}, "Items"), ElementsAre(plot));
    EXPECT_THAT(Collider::At({480, 450}, "Items"), IsEmpty());
    EXPECT_THAT(Collider::At({400, 450}, "Other"), IsEmpty());
    tower->SetEnabled(false);
    EXPECT_THAT(Collider::At({400, 450}, "Items"), ElementsAre(plot));
}

TEST_F(WorldTest, APressAndAReleaseBetweenTwoFramesAreBothSeenWhereTheyHappened) {
    for (const auto& [type, x] : {std::pair{QEvent::MouseButtonPress, 10}, {QEvent::MouseButtonRelease, 30}}) {
        // Both events are sent before any frame is stepped. The buttons given are those held after
        // the event, so the release carries none.
        QMouseEvent event(type, QPointF(x, 100), QPointF(x, 100), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(&Host::Window(), &event);
    }
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        driver.Step();
        // The position is read once a frame, and press and release are expected at different
        // places; they must therefore come up in separate frames, each with its own position. Row
        // 100 from the top is 500 from the bottom.
        const Vector2 at = Input::PointerPosition();
        if (Input::Pressed()) seen.push_back(fmt::format("press {},{} {}", at.x, at.y, Input::Held()));
        if (Input::Released()) seen.push_back(fmt::format("release {},{} {}", at.x, at.y, Input::Held()));
    }
    EXPECT_THAT(seen, ElementsAre("press 10,500 true", "release 30,500 false"));
}

TEST_F(WorldTest, FingersAndTheWheelReachTheWorld) {
    float wheel = 0, widest = 0;
    int presses = 0, releases = 0;
    // Gathers over all frames, since a touch, a press or a turn of the wheel shows in passing
    // frames and is gone by the time the driver returns.
    Loop::AfterFrame().Add(camera.Get(), [&] {
        const auto& touches = Input::Touches();
        if (touches.size() == 2) widest = std::max(widest, Distance(touches[0].position, touches[1].position));
        wheel += Input::Wheel();
        presses += Input::Pressed();
        releases += Input::Released();
    });
    driver.Pinch({400, 300}, 100, 300);
    driver.Wheel(2);
    driver.Wait(0.2f);
    EXPECT_NEAR(widest, 300, 1);
    // Two fingers make a single press and a single release.
    EXPECT_EQ(std::tuple(wheel, presses, releases), std::tuple(2.f, 1, 1));
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(WorldTest, APinnedButtonFollowsItsThingAndKeepsItsTapsFromTheWorld) {
    Object& thing = Stand(nullptr, {2, 0, 0})->GetObject();
    const Ref<Object> overlay = Layout(R"(Button { text: "Collect" })", &thing);
    // The pivot puts the middle of the button on the thing's place, 471, 350 on the screen, which
    // is row 250 for a tap.
    overlay->Add<WorldPin>()->pivot = {0.5f, 0.5f};
    int clicks = 0, presses = 0;
    overlay->Add<Button>()->OnClick.Add(&thing, [&] { ++clicks; });
    Loop::AfterFrame().Add(&thing, [&] { presses += Input::Pressed(); });

    driver.Step();
    driver.TapAt({471, 250});
    // The button takes the tap, so the world sees no press, though the pointer position is still
    // updated.
    EXPECT_EQ(std::pair(clicks, presses), std::pair(1, 0));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{471, 350}));
    // The thing now appears near 223, 425 and the button follows in the next frame. The same tap
    // finds nothing there and reaches the world as a press.
    thing.position = {0, 0, 5};
    driver.Step();
    driver.TapAt({471, 250});
    driver.Wait(0.1f);
    EXPECT_EQ(std::pair(clicks, presses), std::pair(1, 1));

    EXPECT_TRUE(driver.Shows("Collect"));
    thing.SetActive(false);
    EXPECT_FALSE(driver.Shows("Collect"));
    thing.Destroy();
    driver.Step();
}

TEST_F(WorldTest, WindowsFitSkeletonsAndSpritesIntoTheirFrames) {
    // The canvas is 1920 wide, so each frame is 200 pixels.
    const Ref<Object> window = Layout(R"(Row {
        SkeletonView { objectName: "View"; size: 480 }
        Picture { objectName: "Sprite"; size: 480 } })");
    const auto view = window->Require("View").Add<SkeletonView>();
    // At 2.4 canvas units a pixel, the tower of 200 units exactly fills the height of its frame
    // and spans 25 pixels to each side of the middle. The points checked lie 22 from the middle
    // for inside and 28 for outside. The white art shows the tint unchanged.
    view->Show(Tower("#fff"));
    view->SetTint(Color::Rgb(0xff0000));
    window->Require("Sprite").Add<Image>()->SetSprite(std::make_shared<Sprite>(Tower("#00f")));
    const QImage picture = Picture();
    for (const auto& [x, colour] : {std::pair{100, Red}, {300, Blue}}) {
        EXPECT_THAT((std::array{picture.pixel(x - 22, 3), picture.pixel(x + 22, 196)}), Each(colour));
        EXPECT_THAT((std::array{picture.pixel(x - 28, 100), picture.pixel(x, 203)}), Each(Ne(colour)));
    }

    // Halfway through the hop the tower is off the ground, so row 170 near its feet is bare.
    view->GetSkeleton().Play("hop", false);
    driver.Wait(0.5f);
    EXPECT_NE(Picture().pixel(100, 170), Red);
}

TEST_F(WorldTest, ASkeletonScrolledWhollyOutOfItsClipIsNotDrawn) {
    // The canvas is 1920 wide, so each frame is 200 pixels; the clip holds the left one alone.
    const Ref<Object> window = Layout(R"(Item { width: 480; height: 480; clip: true
        SkeletonView { objectName: "View"; size: 480 } })");
    const auto view = window->Require("View").Add<SkeletonView>();
    view->Show(Tower("#fff"));
    view->SetTint(Color::Rgb(0xff0000));
    EXPECT_EQ(Picture().pixel(100, 100), Red);
    // An x of 240 is 100 pixels: the tower then spans 175 to 225, and the pixel looked at, 200, is
    // the first one beyond the clip. At 480 and 960 the tower is outside altogether.
    for (const float x : {240.f, 480.f, 960.f}) {
        view->Set("x", x);
        const QImage picture = Picture();
        EXPECT_NE(picture.pixel(x / 2.4f + 100, 100), Red) << "a tile scrolled out of its list stays out of sight";
    }
}

TEST_F(WorldTest, AGroupFadesTintsAndGreysItsPartsAndAPartMovesToItsNewParent) {
    // The canvas is 1920 wide, so each frame is 200 pixels.
    const Ref<Object> window = Layout(R"(Row {
        Row { objectName: "Group"
            Picture { objectName: "Blue"; size: 480 }
            Picture { objectName: "Red"; size: 480 } }
        Row { objectName: "Other"; Item { width: 480; height: 480 } } })");
    for (const auto& [name, colour] : {std::pair{"Blue", "#00f"}, {"Red", "#f00"}})
        window->Require(name).Add<Image>()->SetSprite(std::make_shared<Sprite>(Tower(colour)));
    EXPECT_EQ(std::pair(Picture().pixel(100, 100), Picture().pixel(300, 100)), std::pair(Blue, Red));

    // The group shrinks to the blue picture, so the other row starts at 200: its empty item takes
    // 200 to 400 and the red picture 400 to 600. Row 400 lies below all frames and gives the bare
    // background to compare with.
    window->Require("Red").SetParent(window->Find("Other"));
    const QImage moved = Picture();
    EXPECT_EQ(std::tuple(moved.pixel(100, 100), moved.pixel(300, 100), moved.pixel(500, 100)),
              std::tuple(Blue, moved.pixel(300, 400), Red));

    const auto group = window->Require("Group").Add<Element>();
    // A tint multiplies the channels, so green on pure blue leaves black. White then takes the
    // tint away before grey is tried.
    group->SetTint(Color::Rgb(0x00ff00));
    EXPECT_EQ(Picture().pixel(100, 100), 0xff000000);
    group->SetTint(Color::Rgb(0xffffff));
    group->SetGrey(true);
    const QRgb grey = Picture().pixel(100, 100);
    EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey) && qRed(grey) > 0) << std::hex << grey;
    group->SetAlpha(0);
    EXPECT_EQ(Picture().pixel(100, 100), Picture().pixel(100, 400));
    EXPECT_EQ(Picture().pixel(500, 100), Red) << "what left the group keeps its own look";
}

TEST_F(WorldTest, APictureTooLargeToKeepIsTakenOverByTheNextViewForAMomentOnly) {
    int paintings = 0;
    // The shared pointer is the drawing's identity: both views get the same one, which is how the
    // second can recognise the picture of the first.
    const PictureItem::Drawing landscape{{100, 100},
                                         [&paintings](QSize pixels) {
                                             ++paintings;
                                             QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
                                             image.fill(Red);
                                             return image;
                                         },
                                         std::make_shared<int>(0)};
    // Some 1300 pixels square: far more than a kept picture may be.
    const auto show = [&] {
        const Ref<Object> view = Layout(R"(Item { Picture { objectName: "Land"; size: 1600 } })");
        qobject_cast<PictureItem*>(ItemOf(view->Require("Land")))->SetDrawing(landscape);
        EXPECT_EQ(Picture().pixel(100, 100), Red);
        return view;
    };
    show()->Destroy();
    show()->Destroy();
    EXPECT_EQ(paintings, 1) << "the view after takes over the picture";
    // Sleeps in real time instead of stepping frames; one step follows before the next view opens.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    driver.Step();
    show()->Destroy();
    EXPECT_EQ(paintings, 2) << "it is let go after a moment";
}

TEST_F(WorldTest, AWindowThatOpensAgainShowsWhatWasPaintedAndPaintsOnlyANewLook) {
    int paintings = 0;
    const auto drawing = [&](QRgb colour, bool known) {
        const auto render = [&paintings, colour](QSize pixels) {
            ++paintings;
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(colour);
            return image;
        };
        // Without an identity a drawing cannot be matched with an earlier one, even when its
        // pixels are the same.
        return PictureItem::Drawing{{100, 100}, render, known ? std::make_shared<int>(0) : nullptr};
    };
    const PictureItem::Drawing red = drawing(Red, true), blue = drawing(Blue, true), unknown = drawing(Blue, false);
    // The canvas is 1920 wide, so each frame is 100 pixels.
    const auto open = [&](const std::vector<const PictureItem::Drawing*>& shown) {
        const Ref<Object> window = Layout(R"(Row {
            Picture { objectName: "A"; size: 240 }
            Picture { objectName: "B"; size: 240 }
            Picture { objectName: "C"; size: 240 } })");
        for (size_t i = 0; i < shown.size(); ++i)
            qobject_cast<PictureItem*>(ItemOf(window->Require(std::string(1, char('A' + i)))))->SetDrawing(*shown[i]);
        return window;
    };

    const Ref<Object> window = open({&red, &red, &blue});
    QImage picture = Picture();
    EXPECT_EQ(std::tuple(picture.pixel(50, 50), picture.pixel(150, 50), picture.pixel(250, 50)),
              std::tuple(Red, Red, Blue));
    EXPECT_EQ(paintings, 2) << "the second red one is the first one's picture";
    ItemOf(window->Require("B"))->setProperty("tint", QColor(Qt::green));
    picture = Picture();
    EXPECT_EQ(paintings, 3) << "another tint is another look";
    EXPECT_EQ(picture.pixel(150, 50), 0xff000000);

    window->Destroy();
    // Blue and red are known from the first window although it was destroyed. The third is as blue
    // as the first, but has no identity, and so accounts for the one painting more.
    const Ref<Object> again = open({&blue, &red, &unknown});
    picture = Picture();
    EXPECT_EQ(std::tuple(picture.pixel(50, 50), picture.pixel(150, 50), picture.pixel(250, 50)),
              std::tuple(Blue, Red, Blue));
    EXPECT_EQ(paintings, 4) << "only the drawing that cannot be told from others is painted again";
}

TEST_F(WorldTest, TheDriverReadsTheLabelsThatStandInView) {
    const auto label = [](const char* text, Vector3 position) {
        const Ref<Object> object = Object::Create(text);
        object->position = position;
        return object->Add<WorldLabel>(text);
    };
    label("Level 2", {});
    // Sixty units along x are over 2100 pixels to the right, out of view. The next two labels
    // stand in view but are wholly transparent or disabled.
    label("Far away", {60, 0, 0});
    label("Faded", {1, 0, 0})->tint.a = 0;
    label("Hidden", {-1, 0, 0})->SetEnabled(false);
    driver.Step();
    EXPECT_THAT(driver.Texts(), ElementsAre("Level 2"));
    EXPECT_TRUE(driver.Shows("Level"));
    EXPECT_FALSE(driver.Shows("Far"));
}

TEST_F(WorldTest, AtRestOnlyWhatChangedIsPaintedAgainAndThePictureLooksAsIfPaintedWhole) {
    Object::Create("Pace")->Add<RestingPace>();
    Object::Create("Ground")->Add<SpriteRenderer>(SpriteOf("rig g\n ~rect #0c0 -3000 -2000 6000 4000"),
                                                  WorldLayer::Ground);
    const auto mover = Stand(Tower("#f00"), {0, 0, 0});
    std::vector<Ref<SkeletonRenderer>> others;
    for (const Vector3 place : {Vector3{1, 0, 1}, Vector3{-2, 0, 3}, Vector3{3, 0, -2}, Vector3{-3, 0, -3}})
        others.push_back(Stand(Tower("#00f"), place));
    const auto areaRepainted = [] {
        qint64 area = 0;
        // Repainted areas are in pixels of the doubled window, where a tower takes 100 by 400, or
        // 40000. A tower that moves touches its old and its new place, still far below the limit
        // of 480000 used further down.
        for (const QRect& rect : WorldItem::Instance().Repainted()) area += qint64(rect.width()) * rect.height();
        return area;
    };
    // Painted whole straight onto the window, as while it is used, after the view has moved and come back.
    const auto paintedWhole = [&] {
        const Vector3 at = camera->GetObject().position;
        camera->GetObject().position = at + Vector3{0.5f, 0, 0};
        Picture();
        camera->GetObject().position = at;
        QImage whole = Picture();
        // No area is reported for a picture painted straight onto the window, which tells the two
        // ways of painting apart.
        EXPECT_EQ(areaRepainted(), 0);
        return whole;
    };
    // The red tower steps behind a blue one, and then one of those goes.
    for (const auto& change : std::vector<std::function<void()>>{[&] { mover->GetObject().position = {2, 0, 2}; },
                                                                 [&] { others[0]->GetObject().Destroy(); }}) {
        // Long enough to come to rest. It is needed in each round, because paintedWhole moves the
        // view and ends with a picture that is not kept.
        driver.Wait(1.1f);
        Picture();
        EXPECT_EQ(areaRepainted(), 1600LL * 1200) << "a picture is kept from the first at rest";
        change();
        // Has to be grabbed, and its area read, before paintedWhole, which draws further frames
        // and replaces the report.
        const QImage partly = Picture();
        EXPECT_GT(areaRepainted(), 0);
        EXPECT_LT(areaRepainted(), 1600LL * 1200 / 4) << "only around what changed";
        const QImage whole = paintedWhole();
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) differ += partly.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(WorldTest, LeftAloneWhatStandsHoldsStillAndWhatWalksKeepsMoving) {
    Object::Create("Pace")->Add<RestingPace>();
    const SkeletonDataPtr breathing = RigOf("rig a\n ~rect #f00 -25 -200 50 200\n anim idle 1; root sy 1 1.1 1");
    std::vector<Ref<SkeletonRenderer>> standing;
    // A grid of four by four, two units apart; i / 4 is a whole division on purpose of the rows.
    for (int i = 0; i < 16; ++i) standing.push_back(Stand(breathing, {float(i % 4) * 2, 0, float(i / 4) * 2}));
    const auto walker = Stand(breathing, {-3, 0, 0});
    // How many of those that stand moved in any of the steps, and in how many steps the walker did.
    const auto moving = [&](int steps) {
        std::set<size_t> moved;
        int walkerMoved = 0;
        for (int step = 0; step < steps; ++step) {
            std::vector<unsigned> before;
            // A revision that differs after the step means that the skeleton's pose was changed in
            // it.
            for (const auto& thing : standing) before.push_back(thing->skeleton.Revision());
            const unsigned walkerBefore = walker->skeleton.Revision();
            walker->GetObject().position.x += 0.01f;
            driver.Step();
            for (size_t i = 0; i < standing.size(); ++i)
                if (standing[i]->skeleton.Revision() != before[i]) moved.insert(i);
            walkerMoved += walker->skeleton.Revision() != walkerBefore;
        }
        return std::pair(moved.size(), walkerMoved);
    };
    Host::Stir();
    EXPECT_EQ(moving(1).first, standing.size()) << "at first all move";
    driver.Wait(1.1f);
    // The counts below mean nothing unless rest has set in, so the test stops here if it has not.
    ASSERT_TRUE(Host::Resting());
    // Over four seconds of frames the walker changes in every step, while none of the sixteen
    // does; its walking does not wake them.
    EXPECT_EQ(moving(4 * Time::FramesPerSecond), std::pair(size_t(0), 4 * Time::FramesPerSecond));
    Host::Stir();
    EXPECT_EQ(moving(1).first, standing.size()) << "a touch wakes them all";
}
