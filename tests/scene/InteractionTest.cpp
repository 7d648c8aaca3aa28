/*
 * Drives the scene by taps and drags as a player would, and checks what follows: deployed troops,
 * camera shifts, the avatar's walk, the background and the state after logging out. Cells are
 * turned into screen points by the driver, so the camera's position and zoom take part in the
 * results. Loading and movement need frames, which is why the tests wait between an action and its
 * check.
 */
#include "battle/AttackManager.h"
#include "core/Session.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "support/BaseCounters.h"
#include "support/BaseJourney.h"

using testing::SizeIs;

namespace {

// Two worlds are told apart by comparing the sprite pointers.
SpritePtr Background() {
    return SceneManager::instance->GetObject().Require("Background").Get<SpriteRenderer>()->GetSprite();
}

} // namespace

using Interaction = BaseJourney;

TEST_F(Interaction, InAnAttackATapDeploysButNotBesideABuildingAndAPanDoesNot) {
    Arrange(1, {}, {{"troops", {{{"quantity", 5}, {"itemId", 1}, {"spineSkin", "default"}}}}});
    Enter();
    BaseCounters().gameMode = Common::GameMode::ATTACK;
    // The own base stands in for an enemy's: the battle is made on what the scene shows.
    AttackManager::instance->InitAttack(*DataBaseManager::GetSceneData());
    UIManager::ShowAttackOverlayWindow();
    driver.Wait(0.1f);
    // Comes after the switch to attack mode, so the nodes follow the rules for deploying.
    GroundManager::instance->UpdateAllNodes();
    SceneItems::Live().selectedUnit = TroopData{.itemId = 1, .spineSkin = "default"};
    // A reference to the live record, so it grows with each deployment.
    const auto& deployed = AttackManager::instance->Record().troopPlacements;

    // This cell is on the hall. Outside an attack such a tap could select it; here it must not.
    // The next tap is in the row just beside the hall, and the drag is a pan.
    driver.TapCell(21, 21);
    EXPECT_FALSE(SceneItems::Live().selectedItem);
    driver.TapCell(22, 19);
    driver.DragCell(26, 14, 28, 18);
    driver.Wait(0.2f);
    EXPECT_THAT(deployed, SizeIs(0));
    driver.TapCell(16, 26);
    ASSERT_THAT(deployed, SizeIs(1));
    // A tap aims at the middle of a cell, so 16 and 26 become 16.5 and 26.5. Landing there after
    // the pan shows that the moved camera is taken into account.
    EXPECT_LT(Distance({deployed[0].posX, 0, deployed[0].posZ}, {16.5f, 0, 26.5f}), 0.1f);
}

TEST_F(Interaction, AShakeMovesTheWorldByWholePixelsAndThenBack) {
    Arrange(1, {});
    Enter();
    // A zoom at which one cell is no whole number of pixels.
    CameraManager::ZoomOnPosition({14, 0, 14}, 12.3f, 1, true);
    driver.Wait(0.1f);
    const Ref<Camera> camera = Camera::Main();
    const Vector3 point{10, 0, 10};
    // Where the point rests on the screen once the zoom is done; every shift is measured from
    // here.
    const Vector2 rest = camera->WorldToScreen(point);
    CameraManager::ShakeCamera();
    int moved = 0;
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        const Vector2 shift = camera->WorldToScreen(point) - rest;
        EXPECT_NEAR(shift.x, std::round(shift.x), 1e-3f) << frame;
        EXPECT_NEAR(shift.y, std::round(shift.y), 1e-3f) << frame;
        // Counts the frames that are off the rest position. Without a lower bound on it, a shake
        // that does nothing would pass.
        moved += shift != Vector2{};
    }
    EXPECT_GT(moved, 5);
    // Compared exactly, so that repeated shakes cannot let the camera drift.
    EXPECT_EQ(camera->WorldToScreen(point), rest);
}

TEST_F(Interaction, TheAvatarWalksToATap) {
    Arrange(1);
    Enter();
    driver.TapCell(16, 26);
    driver.Wait(3);
    EXPECT_LT(Distance(SceneManager::instance->AvatarInstance->GetPosition(), {16.5f, 0, 26.5f}), 0.2f);
}

TEST_F(Interaction, TheWorldAskedForLastStaysAndIsStoredOnlyOnRequest) {
    Enter();
    const SpritePtr meadow = Background();
    // No frame passes between the two requests. The later one must win even if the first world
    // finishes loading after it.
    SceneManager::ChangeWorld(2, true);
    SceneManager::ChangeWorld(0, false);
    driver.Wait(1);
    EXPECT_EQ(Background(), meadow);

    SceneManager::ChangeWorld(3, false);
    driver.Wait(1);
    EXPECT_NE(Background(), meadow);
    EXPECT_EQ(DataBaseManager::GetBackgroundId(), 0);
    // The world is already on show, yet the request to store it must still reach the save.
    SceneManager::ChangeWorld(3, true);
    driver.Wait(1);
    EXPECT_EQ(StoredBase().at("backgroundId"), 3);
}

TEST_F(Interaction, LoggingOutWhilePlacingSavesAndLeavesNothingForTheNextSignIn) {
    Enter();
    // 1000 + 234 gives the 1234 expected after signing in again.
    SceneManager::CollectResource(Common::Resource::Gold, 234);
    // Counted before the gift is picked up, so an unplaced item that slipped into the save would
    // show as one too many.
    const int items = SceneItems::Live().itemInstances.Count();
    ASSERT_TRUE(SceneItems::Live().AttemptAddItem(3001, true));
    SceneManager::Logout(true);
    ASSERT_TRUE(driver.WaitUntil([] { return !SceneManager::instance; }));
    driver.Wait(1);

    // A daily box appearing at sign-in would change the item count.
    KeepDailyBoxesAway();
    SignIn();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1234);
    EXPECT_EQ(SceneItems::Live().itemInstances.Count(), items);
    EXPECT_FALSE(SceneItems::Live().decorationReward);
}
