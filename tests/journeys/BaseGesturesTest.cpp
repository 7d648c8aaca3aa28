/*
 * Drives the base view with a mouse and again with a finger: panning, zooming, moving, placing,
 * collecting, clearing and opening the day box. Each gesture is checked twice where it matters, in
 * the live scene and in the cells that were saved, because a building can stand somewhere on
 * screen without being stored there. A second suite loads a starter base and a full one and takes
 * pictures of them near and far. Gestures in cells act on the ground, while those in points act on
 * the screen, so the view's position matters to the latter.
 */
#include "core/Session.h"
#include "driver/Pupil.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "scene/SceneTimeManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "support/BaseJourney.h"

using namespace Constants;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr Vector2 Middle{960, 540};

// The ground point under the middle of the screen. Comparing it before and after a gesture tells
// how far the view has moved.
Vector3 Focus() {
    return Camera::Main()->ScreenToGround(Middle);
}

float Zoom() {
    return Camera::Main()->orthographicSize;
}

class BaseGestures : public BaseJourney, public testing::WithParamInterface<Driver::Device> {
protected:
    // The device is set before a test body runs, so every gesture of the test, from entering the
    // base on, comes from the same kind of input.
    BaseGestures() { driver.Use(GetParam()); }

    /// Taps a button once it has come to rest.
    void Choose(const std::string& option) {
        driver.Until(option);
        driver.UntilGone("#Toast");
        // A window that closes over it, as a hint does, goes first.
        const bool named = option.starts_with('#');
        (void)driver.WaitUntil(
            [&] {
                // An option with a leading # is compared with a control's name, any other with its
                // caption. The result of this wait is dropped on purpose: after 3 seconds the tap
                // is tried anyway, and the driver reports what is wrong.
                return std::ranges::any_of(driver.Controls(), [&](const Driver::Control& control) {
                    return !control.covered && (named ? "#" + control.name : control.text) == option;
                });
            },
            3);
        driver.Wait(0.5f);
        driver.Tap(option);
        driver.Wait(1.5f);
    }

    // Takes the bare name, without the # that the driver's own calls use, and returns the first
    // control that has it. A missing control throws, so a caller can't go on with an empty
    // rectangle.
    Rect ControlRect(const std::string& name) const {
        for (const Driver::Control& control : driver.Controls())
            if (control.name == name) return control.rect;
        throw Driver::Failure("no control " + name);
    }

    /// The item stands clear of every other by a cell, and the option bar leaves it in sight.
    void ExpectInSight(const BaseItemScript& item, const std::string& when) {
        // Tests a square one cell larger on each side: an item of size 2 at (14, 22) is checked as
        // size 4 from (13, 21). The item's own id goes along because its own cells lie inside that
        // square.
        const int size = item.GridSize();
        EXPECT_TRUE(GroundManager::instance->IsPositionplaceable(item.GetPosition() - Vector3{1, 0, 1}, size + 2,
                                                                 size + 2, item.instanceId))
            << when << ": another item stands right beside it";
        EXPECT_FALSE(ControlRect("Add").Overlaps(DrawnRect(item))) << when << ": the tick covers it";
    }
};

} // namespace

TEST_P(BaseGestures, APanGlidesOnAndIsNoTap) {
    Arrange(1);
    Enter();
    int groundTaps = 0;
    CameraManager::instance->OnTapGround.AddForever([&] { ++groundTaps; });

    const Vector3 start = Focus();
    // This drag rests before it lifts, while the one below passes true and lets go in motion, so
    // that the view glides on.
    driver.Drag({1300, 700}, {1000, 700});
    const Vector3 dragged = Focus();
    EXPECT_GT(dragged.x - start.x, 3);
    driver.Wait(1);
    EXPECT_EQ(Focus(), dragged) << "a finger that rests before it lifts leaves the view still";

    driver.Drag({700, 700}, {900, 700}, true);
    const Vector3 released = Focus();
    driver.Wait(4);
    const Vector3 rested = Focus();
    // The finger moves right, so the view's x falls; it has to fall by more than 1 again after the
    // release.
    EXPECT_GT(released.x - rested.x, 1);
    driver.Wait(1);
    EXPECT_EQ(Focus(), rested);
    EXPECT_EQ(groundTaps, 0);
    // A plain tap at the end proves that the counter works, without which the zero above would
    // mean little.
    driver.TapAt({1300, 700});
    EXPECT_EQ(groundTaps, 1);
}

TEST_P(BaseGestures, TheViewZoomsWithinItsLimitsAndStaysOnTheLand) {
    Arrange(1);
    Enter();
    // One zoom step for either device. Fingers spread from 200 to 400 to zoom in and close from
    // 400 to 200 to zoom out; the mouse first moves to the middle, then turns its wheel.
    const auto zoom = [&](bool in) {
        if (GetParam() == Driver::Device::Finger) return driver.Pinch(Middle, in ? 200 : 400, in ? 400 : 200);
        driver.MoveTo(Middle);
        driver.Wheel(in ? 4 : -4);
    };
    const float first = Zoom();
    zoom(true);
    // The orthographic size is half the height of what is seen, so a smaller number is a closer
    // view.
    EXPECT_LT(Zoom(), first * 0.7f);
    EXPECT_FALSE(SceneItems::Live().selectedItem);
    // Five steps one way push against the limit, 4 for near and 22 for far. The far limit comes
    // last, so the drags below start from the widest view.
    for (const auto [in, limit] : {std::pair(true, 4.f), {false, 22.f}}) {
        for (int times = 0; times < 5; ++times) zoom(in);
        driver.Wait(3);
        EXPECT_NEAR(Zoom(), limit, 0.1f);
    }
    for (int times = 0; times < 4; ++times) driver.Drag({600, 300}, {1400, 800}, true);
    // Taking (22, 0, 22) off makes the projected screen corner an offset from that ground point.
    // However hard the view is flung, the corner has to stop at (-53, 31).
    const Vector2 corner = Camera::Project(Camera::Main()->ScreenToGround({0, 1080}) - Vector3{22, 0, 22});
    EXPECT_NEAR(corner.x, -53, 0.01f);
    EXPECT_NEAR(corner.y, 31, 0.01f);
}

TEST_P(BaseGestures, ABuildingLeftOnABlockedCellGoesBack) {
    Arrange(1, {{.itemId = GrumbolId, .posX = 14, .posZ = 22}});
    Enter();
    const Item grumbol = Find(GrumbolId);
    driver.TapCell(15, 23);
    // The building is held one cell in from its corner, so a drag from (15, 23) to (21, 21) puts
    // the corner at (20, 20). It stands there on screen, but the save keeps (14, 22), and a tap
    // elsewhere sends it back.
    driver.DragCell(15, 23, 21, 21);
    EXPECT_EQ(grumbol->GetPosition(), (Vector3{20, 0, 20}));
    EXPECT_THAT(SavedCells(GrumbolId), ElementsAre(Pair(14, 22)));
    driver.TapCell(24, 10);
    EXPECT_EQ(grumbol->GetPosition(), (Vector3{14, 0, 22}));

    driver.TapCell(15, 23);
    // The same grip moved by (2, 5) ends on free ground, so (16, 27) is saved without a further
    // step.
    driver.DragCell(15, 23, 17, 28);
    EXPECT_THAT(SavedCells(GrumbolId), ElementsAre(Pair(16, 27)));
}

TEST_P(BaseGestures, ANewBuildingStartsInSightAndGoesWhereItIsLeft) {
    Arrange(1, {{.itemId = GrumbolId, .posX = 16, .posZ = 20}, {.itemId = ZodevTreeId, .posX = 24, .posZ = 18}},
            {{"resources", {{"gold", 5000}, {"elixir", 5000}, {"intGold", 5000}, {"intElixir", 5000}}},
             {"queues", {{"build_help", 1}, {"upgradebuilding_help", 1}}}});
    // A small screen leaves the new building and its option bar little room, which makes it harder
    // to keep both in sight.
    driver.Resize(1024, 600);
    Enter();
    for (const char* button : {"#Shop", "#ShopBuildings", "#Zodev Tree"}) Choose(button);
    const Item preview = SceneItems::Live().previewedItem;
    ASSERT_TRUE(preview);
    ExpectInSight(*preview, "at first");
    Snapshot(GetParam() == Driver::Device::Mouse ? "placing-new" : "placing-new-touch");

    const Vector3 to = preview->GetPosition() + Vector3{-5, 0, 3};
    driver.DragCell(preview->GetPositionX(), preview->GetPositionZ(), int(to.x), int(to.z));
    driver.Wait(0.5f);
    EXPECT_EQ(preview->GetPosition(), to) << "where the finger left it";
    ExpectInSight(*preview, "after the drag");
    // The view is pulled up, and the bar goes with the building.
    driver.Drag({800, 150}, {800, 300});
    driver.Wait(0.5f);
    ExpectInSight(*preview, "after a pan");
    Snapshot(GetParam() == Driver::Device::Mouse ? "placing-dragged" : "placing-dragged-touch");
    Choose("#Add");
    EXPECT_THAT(SavedCells(ZodevTreeId), testing::Contains(Pair(int(to.x), int(to.z))));
}

TEST_P(BaseGestures, OneTapCollectsEveryMineOfItsKind) {
    Arrange(1, {{.itemId = ZodevTreeId, .posX = 14, .posZ = 22, .resourcesToCollect = 30},
                {.itemId = ZodevTreeId, .posX = 2, .posZ = 2, .resourcesToCollect = 12},
                {.itemId = RidiravurevWellId, .posX = 8, .posZ = 2, .resourcesToCollect = 7},
                {.itemId = ZodevStorageId, .posX = 14, .posZ = 2}});
    Enter();
    driver.TapCell(15, 23);
    // Both trees pay from one tap on the first: 1000 + 30 + 12 = 1042. The well holds another
    // resource, so its 7 stay uncollected.
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1042);
    EXPECT_EQ(SceneItems::Live().GetResourcesToBeCollected(Common::Resource::Elixir), 7);
}

TEST_P(BaseGestures, WallsAreBuiltInARowAndTurnedAsOne) {
    Arrange(3, {{.itemId = WallId, .posX = 14, .posZ = 26}});
    Enter();
    driver.TapCell(14, 26);
    ASSERT_TRUE(SceneItems::Live().AttemptAddItem(WallId, false));
    driver.Wait(1.5f);
    driver.DragCell(15, 26, 14, 25);
    // Each Add buys a wall and offers the next one further along the row; "Got it!" closes the
    // hint that comes up after the first. Three walls are bought, and Remove then drops the
    // fourth, which was merely offered.
    for (const char* button : {"#Add", "Got it!", "#Add", "#Add"}) Choose(button);
    Choose("#Remove");
    EXPECT_THAT(SavedCells(WallId), ElementsAre(Pair(14, 26), Pair(14, 25), Pair(14, 24), Pair(14, 23)));
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000 - 3 * Find(WallId)->itemData->buildCost);

    driver.TapCell(14, 23);
    Choose("#SelectRow");
    Choose("#Rotate");
    // The row turns about the tapped wall at (14, 23): a wall 3 cells away in z, at (14, 26), ends
    // 3 cells away in x, at (17, 23).
    EXPECT_THAT(SavedCells(WallId), ElementsAre(Pair(17, 23), Pair(16, 23), Pair(15, 23), Pair(14, 23)));
}

TEST_P(BaseGestures, AClearedObstacleGoesAndFreesItsBuilder) {
    Arrange(1, {{.itemId = smallObstacleId, .spineSkin = "3", .posX = 14, .posZ = 22}});
    Enter();
    // The price is read now because the obstacle is gone by the end of the test.
    const int price = Find(smallObstacleId)->itemData->buildCost;
    driver.TapCell(14, 22);
    Choose("#ClearObstacle");
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000 - price);
    // The builder stays busy until an answer finishes the work, so the obstacle is still paid for
    // but not yet cleared here.
    EXPECT_FALSE(SceneManager::GetFreeBuilder());

    Pupil(driver).Read(1);
    EXPECT_FALSE(Find(smallObstacleId));
    EXPECT_TRUE(SceneManager::GetFreeBuilder());
    EXPECT_THAT(Saved(smallObstacleId), SizeIs(0));
}

TEST_P(BaseGestures, TheDayBoxOpensOnlyInItsHours) {
    Arrange(1);
    Enter(true);
    ASSERT_THAT(Saved(dayBoxId), SizeIs(1));
    // Looks the box up afresh on each call and brings it to the middle first, so that the tap
    // finds it in view.
    const auto open = [&] {
        CameraManager::ZoomOnPosition(Find(dayBoxId)->GetPosition(), 11, 0, true);
        driver.Wait(0.5f);
        driver.TapCell(Find(dayBoxId)->GetPositionX(), Find(dayBoxId)->GetPositionZ());
        Choose("#Open");
    };

    Time::SetVirtualWall(Time::Wall() + std::chrono::hours(6));
    open();
    driver.Until("Oops, too late for today. Try tomorrow before 4PM.");
    driver.UntilGone("Oops");
    EXPECT_THAT(Saved(dayBoxId), SizeIs(1));

    // One hour back from the late time is enough to open the box, so the two attempts lie on
    // either side of its closing hour.
    Time::SetVirtualWall(Time::Wall() - std::chrono::hours(1));
    open();
    driver.Until("#RewardWindow");
    driver.Wait(5);
    driver.Tap("#RewardWindow/Close");
    EXPECT_TRUE(driver.WaitUntil([] { return !Find(dayBoxId); }));
    EXPECT_THAT(Saved(dayBoxId), SizeIs(0));
    // Once the day box has been opened and is gone from the save, a night box is stored in its
    // turn.
    EXPECT_THAT(Saved(nightBoxId), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(By, BaseGestures, testing::Values(Driver::Device::Mouse, Driver::Device::Finger),
                         [](const auto& info) { return info.param == Driver::Device::Mouse ? "Mouse" : "Touch"; });

class BaseSights : public BaseJourney, public testing::WithParamInterface<server::BaseKind> {};

TEST_P(BaseSights, LoadWholeAndShowNearAndFar) {
    const std::string name = GetParam() == server::BaseKind::Full ? "base-full" : "base-starter";
    AddPlayer(GetParam());
    const size_t stored = StoredBase().at("buildings").size();
    Enter();
    // Lets the game run on before saving, so a building that was dropped on loading or soon after
    // shows up as a smaller count than the one stored before entry.
    SceneTimeManager::AdvanceGameClock(60);
    EXPECT_EQ(SavedBase().at("buildings").size(), stored);
    EXPECT_EQ(SceneItems::Live().itemInstances.Count(), stored + 2) << "two more stand beside the grid";
    Snapshot(name);
    for (const auto [view, size] : {std::pair("-near", 6.f), {"-far", 22.f}}) {
        CameraManager::ZoomOnPosition({22, 0, 22}, size, 0, true);
        driver.Wait(1);
        Snapshot(name + view);
    }
}

// With an empty prefix and no name function, the cases are told apart by index: 0 is the starter
// base and 1 the full one.
INSTANTIATE_TEST_SUITE_P(, BaseSights, testing::Values(server::BaseKind::Starter, server::BaseKind::Full));
