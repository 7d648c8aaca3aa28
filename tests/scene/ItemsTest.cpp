/*
 * Follows single items of a base through their life: producing, being collected, upgraded,
 * carried, cleared and opened, along with the creatures, builder and avatar that move among them.
 * Each test arranges a base, enters it, and holds its items through Item handles, which turn false
 * once the item is gone. The game clock drives production and building, while frames drive
 * walking, animation and labels, so a test often needs both an advance and a wait. Results are
 * compared with the saved data as well as with the live item, because a carried item may hover
 * where it must not be stored.
 */
#include "core/Session.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/DateTime.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "scene/SceneTimeManager.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BuilderScript.h"
#include "scene/items/ObstacleController.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/BaseItemCollectNotificationUIScript.h"
#include "scene/overlays/UIScript.h"
#include "support/BaseCounters.h"
#include "support/BaseJourney.h"

using namespace Constants;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Adds ways to look at an item as a player sees it, by its animation and its visible texts, and to
// carry it.
struct BaseItems : BaseJourney {
    static constexpr int Ko = 1;
    static inline const ItemData Tree{.itemId = ZodevTreeId, .posX = 15, .posZ = 20};

    static std::string Playing(const Item& item) {
        return std::string(item->SpineRenderer->CurrentSkeleton().CurrentAnimation());
    }

    // Gathers the texts that can really be seen: disabled, hidden and empty labels are left out,
    // so an empty result means that nothing is shown.
    static std::vector<std::string> Labels(const Item& item) {
        std::vector<std::string> texts;
        for (const auto& label : item->GetObject().GetAllInChildren<WorldLabel>())
            if (label->IsEnabled() && label->IsActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }

    /// Picks the item up and lets go with its corner on that cell.
    static void Carry(const Item& item, Vector3 to) {
        // An item that is already selected is not selected again, so a row of walls picked
        // beforehand moves as a row.
        if (!item->IsSelected()) SceneItems::Live().SelectBaseItem(item, true);
        item->OnItemDragStart(item->GetPosition());
        item->OnItemDrag(to);
        item->OnItemDragStop();
    }
};

TEST_F(BaseItems, AMineFillsToItsCapacityAndRestsWhileItIsUpgraded) {
    Arrange(2, {Tree});
    Enter();
    const Item tree = Find(ZodevTreeId);
    SceneTimeManager::AdvanceGameClock(60);
    // After 60 minutes the yield is one hour's rate, with its fraction dropped.
    EXPECT_EQ(tree->resourcesToCollect, int(tree->itemData->productionRate));
    // Much longer than it takes to fill, so the amount has to stop at the capacity.
    SceneTimeManager::AdvanceGameClock(6000);
    EXPECT_EQ(tree->resourcesToCollect, tree->itemData->goldCapacity);
    EXPECT_EQ(tree->percentFull, 1);

    const int held = tree->resourcesToCollect;
    tree->UpgradeBuildingLevel();
    SceneTimeManager::AdvanceGameClock(30);
    // Thirty minutes into the upgrade the saved amount is unchanged: nothing is produced
    // meanwhile, and nothing already held is lost.
    EXPECT_EQ(Saved(ZodevTreeId).at(0).at("resourcesToCollect"), held);
    // More points than are left, which finishes the upgrade at once.
    tree->DecreaseBuildPoints(6000);
    EXPECT_EQ(tree->percentFull, 0) << "the new level holds more";
}

TEST_F(BaseItems, ATapOnTheBubbleCollectsAtAnyZoom) {
    Arrange(2, {Tree});
    Enter();
    const Item tree = Find(ZodevTreeId);
    // The bubble keeps its size in pixels, so the same offset from its tail must hit it both near
    // and far.
    for (const float zoom : {9.f, 22.f}) {
        Camera::Main()->orthographicSize = zoom;
        tree->SetResourcesToCollect(1200);
        driver.Wait(1);
        const Vector3 tail = tree->GetObject().Require("bubble").WorldPosition();
        const Vector2 pixel = Camera::Main()->WorldToScreen(tail);
        // World to screen counts y from the bottom and a tap counts it from the top, on a screen
        // 1080 high. With the tail at y = 300, the tap lands at 1080 - 300 - 50 = 730, which is 50
        // above it.
        driver.TapAt({pixel.x + 28, 1080 - pixel.y - 50});
        EXPECT_EQ(tree->resourcesToCollect, 0);
        // The tap also brings up the name and level, and further labels may be present, so this
        // asks for a superset.
        EXPECT_THAT(Labels(tree), IsSupersetOf({"+1,200", "Zodev Tree", "Level 1"}));
        UIManager::CloseAllMenus();
        SceneItems::Live().DeselectSelected();
        // Lets the texts fade before the check for none, and before the second zoom starts.
        driver.Wait(4);
        EXPECT_THAT(Labels(tree), IsEmpty());
    }
}

TEST_F(BaseItems, AnUpgradeIsPaidOnceCountsDownInHoursAndEarnsTheOldLevelsExperience) {
    Arrange(2, {Tree});
    Enter();
    const Item tree = Find(ZodevTreeId);
    // Both values are taken before the upgrade, as the first is charged at its start and the
    // second grows at its end.
    const int elixir = Session::Read<SceneState>().numberOfElixirInStorage, xp = DataBaseManager::GetSceneData()->xp;
    tree->UpgradeBuildingLevel();
    // The second call comes while the first upgrade is running and must neither charge nor restart
    // it.
    tree->UpgradeBuildingLevel();
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, elixir - tree->fullItemData->GetLevel(2).buildCost);
    EXPECT_EQ(tree->GetLevel(), 1);
    EXPECT_FALSE(SceneItems::Live().GetViziduVuzi()->CanUpgradeBuilding()) << "the only builder is busy";

    // Leaves 61 minutes. The label rounds up to whole hours, so it reads 2; one minute less makes
    // exactly 60 and it reads 1.
    tree->DecreaseBuildPoints(tree->buildPointsRemaining - 61);
    EXPECT_THAT(Labels(tree), ElementsAre("2"));
    tree->DecreaseBuildPoints(1);
    EXPECT_THAT(Labels(tree), ElementsAre("1"));
    // 75 is more than the 60 left. The remainder must stop at zero, as the saved value below
    // confirms.
    tree->DecreaseBuildPoints(75);
    EXPECT_THAT(Labels(tree), IsEmpty());
    EXPECT_EQ(tree->itemData->level, 2);
    // The tree is at level 2 by now, but the gain is that of level 1, the one it has left.
    EXPECT_EQ(DataBaseManager::GetSceneData()->xp, xp + tree->fullItemData->GetLevel(1).xpGained);
    EXPECT_EQ(Saved(ZodevTreeId).at(0).at("buildPointsRemaining"), 0);
    // Gives the scene time to swap the construction effect for the finished tree.
    driver.Wait(1);
    EXPECT_TRUE(tree->SpineRenderer->IsActive());
    EXPECT_FALSE(tree->GetObject().Find("effects/construction"));
}

TEST_F(BaseItems, TheBuilderHammersRestsUntilTheClockMovesAndGoesHome) {
    Arrange(2, {Tree});
    Enter();
    // Taken while the builder is idle, since a working one would not be returned as free.
    const Item tree = Find(ZodevTreeId), builder = SceneManager::GetFreeBuilder();
    const auto comesTo = [&](const char* animation) {
        return driver.WaitUntil([&] { return Playing(builder) == animation; });
    };
    tree->UpgradeBuildingLevel();
    ASSERT_TRUE(comesTo("build"));
    EXPECT_LT(Distance(builder->GetPosition(), tree->GetCenterPosition()), 3);
    // Without any movement of the clock the builder stops hammering after a while. A single minute
    // of progress sets it to work again.
    EXPECT_TRUE(comesTo("build-idle"));
    SceneTimeManager::AdvanceGameClock(1);
    EXPECT_TRUE(comesTo("build"));
    // Ends the upgrade, which sends the builder back to its hut and makes it available.
    SceneTimeManager::AdvanceGameClock(6000);
    EXPECT_TRUE(comesTo("idle"));
    EXPECT_LT(Distance(builder->GetPosition(), Find(TaleWeaverId)->GetCenterPosition()), 2);
    EXPECT_EQ(SceneManager::GetFreeBuilder(), builder);

    // The builder belongs to its hut and disappears with it, so the handle turns false.
    SceneManager::RemoveItem(Find(TaleWeaverId));
    EXPECT_FALSE(builder);
}

TEST_F(BaseItems, NothingSavesTheBlockedCellThatABuildingHoversOver) {
    Arrange(2, {Tree});
    Enter();
    const Item tree = Find(ZodevTreeId), hall = SceneItems::Live().GetViziduVuzi();
    // The hall covers 20 to 23, so the tree now hovers over it. The assertion makes sure it was
    // not sent back at once, or the rest would prove nothing.
    Carry(tree, {21, 0, 21});
    ASSERT_EQ(tree->GetPositionX(), 21);
    // This and the three calls after it could each write or recompute the tree's position. None
    // may store (21, 21) or take the cell away from the hall.
    SceneTimeManager::AdvanceGameClock(60);
    SceneItems::Live().CollectAllResources(Common::Resource::Gold);
    tree->UpgradeBuildingLevel();
    GroundManager::instance->UpdateAllNodes();
    EXPECT_THAT(SavedCells(ZodevTreeId), ElementsAre(std::pair(15, 20)));
    EXPECT_EQ(GroundManager::instance->GetItemInPosition({21, 0, 21}), hall);

    // Something else takes its old place in the meantime.
    ItemData thicket{.itemId = smallObstacleId, .posX = 15, .posZ = 20};
    SceneItems::Live().AddItem(thicket, true, true);
    SceneItems::Live().DeselectSelected();
    // With its old place occupied the tree cannot go back there. It has to settle on a free one,
    // and that place must be the one saved.
    EXPECT_TRUE(tree->IsInPlaceablePosition());
    EXPECT_THAT(SavedCells(ZodevTreeId), ElementsAre(std::pair(tree->GetPositionX(), tree->GetPositionZ())));
}

TEST_F(BaseItems, ARowOfWallsMovesAndComesBackAsOneAndStaysJoined) {
    std::vector<ItemData> walls;
    for (int x = 10; x < 13; ++x) walls.push_back({.itemId = WallId, .posX = x, .posZ = 21});
    Arrange(2, walls);
    Enter();
    const Item first = Find(WallId);
    // The cells expected for the three walls, named by the first: 11 stands for 11, 12 and 13.
    const auto rowFrom = [](int x) {
        return ElementsAre(std::pair(x, 21), std::pair(x + 1, 21), std::pair(x + 2, 21));
    };
    SceneItems::Live().SelectBaseItem(first, true);
    // Comes after the single selection, which it widens to the whole row.
    SceneItems::Live().SelectRowOfWalls(first);

    // Shifted by one, two of the three targets are still covered by the row itself. These must not
    // count as blocked.
    Carry(first, {11, 0, 21});
    EXPECT_THAT(SavedCells(WallId), rowFrom(11)) << "onto its own cells";
    // The row would cover 42, 43 and 44, and 44 is off the grid, so none of the walls moves.
    Carry(first, {42, 0, 21});
    EXPECT_EQ(first->GetPositionX(), 11) << "the last wall would leave the grid";
    // The row would cover 18, 19 and 20, and the hall begins at 20. It may hover there, but even
    // the upgrade that follows must keep the last good cells in the save.
    Carry(first, {18, 0, 21});
    first->UpgradeBuildingLevel(true);
    EXPECT_THAT(SavedCells(WallId), rowFrom(11)) << "the last wall is on the hall";

    SceneItems::Live().DeselectSelected();
    driver.Wait(1);
    std::vector<std::string> frames;
    for (const int x : {11, 12, 13})
        frames.push_back(
            GroundManager::instance->GetItemInPosition({float(x), 0, 21})->SpineRenderer->CurrentSkeleton().SkinName());
    // The skin follows the neighbours: the first two walls have one at their higher x and the last
    // has none. It must be right again after the row has come back.
    EXPECT_THAT(frames, ElementsAre("2", "2", "0"));
}

TEST_F(BaseItems, ClearingAnObstacleIsPaidOnceAndOnlyByThoseWhoCan) {
    Arrange(2, {{.itemId = smallObstacleId, .spineSkin = "3", .posX = 10, .posZ = 10}});
    Enter();
    // One less than the price of 50, which follows from the later sum: 49 + 100 - 50 = 99.
    BaseCounters().numberOfGoldInStorage = 49;
    const Item thicket = Find(smallObstacleId);
    EXPECT_EQ(thicket->SpineRenderer->CurrentSkeleton().SkinName(), "3");
    thicket->ObstacleControl->TryRemoveObstacle();
    driver.Until(ObstacleController::NotEnoughResources);
    // The removal itself checks the stock too, not just the question that leads to it. Zero build
    // points show that no work has begun.
    EXPECT_FALSE(thicket->ObstacleControl->RemoveObstacle());
    EXPECT_EQ(thicket->buildPointsRemaining, 0);

    SceneManager::CollectResource(Common::Resource::Gold, 100);
    thicket->ObstacleControl->TryRemoveObstacle();
    // Work is already under way, so a second removal is refused and the price is not taken again.
    EXPECT_FALSE(thicket->ObstacleControl->RemoveObstacle());
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 99);
    SceneTimeManager::AdvanceGameClock(60);
    EXPECT_FALSE(thicket);
}

TEST_F(BaseItems, CreaturesTurnTheWayTheyWalkAndStopAfterTheirLastWalk) {
    Arrange(2);
    Enter();
    const Item ko = SceneItems::Live().AddTroop(Ko, "default", 10, 10);
    driver.Wait(1);
    // The skeleton shown at rest is the front one. Walking away from the viewer swaps it for
    // another, which is told by its address.
    const Skeleton* front = &ko->SpineRenderer->CurrentSkeleton();
    const auto look = [&](Vector3 way) {
        // Relative to where it stands now, because the previous walk was cut short after a moment.
        ko->Walker->WalkToPosition(ko->GetPosition() + way);
        driver.Wait(0.1f);
        EXPECT_EQ(Playing(ko), "walk");
        return std::string(&ko->SpineRenderer->CurrentSkeleton() == front ? "front" : "back") +
               (ko->SpineRenderer->GetObject().scale.x < 0 ? " left" : " right");
    };
    EXPECT_EQ(look({5, 0, 0}), "back right");
    EXPECT_EQ(look({0, 0, 5}), "back left");
    EXPECT_EQ(look({-5, 0, 0}), "front left");
    EXPECT_EQ(look({0, 0, -5}), "front right");

    while (ko->Walker->WalkCount() < WalkerScript::MaxWalks) ko->Walker->WalkToPosition({12, 0, 12});
    // The loop above has used up the permitted walks, so this one is ignored and the creature ends
    // at the last accepted target.
    ko->Walker->WalkToPosition({30, 0, 30});
    ASSERT_TRUE(driver.WaitUntil([&] { return Playing(ko) == "idle"; }));
    EXPECT_EQ(ko->GetPosition(), (Vector3{12, 0, 12}));
}

TEST_F(BaseItems, TheAvatarDancesWhenStillAndWearsTheLastThingItWasGiven) {
    Arrange(2);
    Enter();
    const auto avatar = SceneManager::instance->AvatarInstance->AvatarRenderer;
    // The first renderer draws the body and the second the head. References to both let the test
    // see that this outfit changes just one of them.
    const Skeleton& body = avatar->GetAllRenderers()[0]->skeleton;
    const Skeleton& head = avatar->GetAllRenderers()[1]->skeleton;
    EXPECT_TRUE(driver.WaitUntil([&] { return body.CurrentAnimation() == "dance 4"; }, 5));

    const TexturePtr usual = head.GetTexture();
    avatar->ChangeAvatar("avatartext-25");
    ASSERT_TRUE(driver.WaitUntil([&] { return head.GetTexture() != usual; }));
    EXPECT_EQ(body.GetTexture(), usual);
    avatar->ChangeAvatar("avatartext-3");
    // Asked for while the outfit before it may still be loading. A late arrival must not replace
    // the usual look requested last.
    avatar->ChangeAvatar();
    driver.Wait(1);
    EXPECT_EQ(head.GetTexture(), usual);
}

TEST_F(BaseItems, ABoxOpensOnceHoweverOftenItIsAsked) {
    Arrange(2, {{.itemId = dayBoxId, .posX = 26, .posZ = 15}});
    Enter();
    const Item box = Find(dayBoxId);
    box->OpenReward();
    driver.Wait(0.5f);
    // Asked again during the opening, and once more after the window has appeared. Still a single
    // request may go out, since a request draws a reward.
    box->OpenReward();
    driver.Until("#RewardWindow");
    driver.Wait(3);
    box->OpenReward();
    driver.Wait(3);
    EXPECT_EQ(network.Count("GET /rewardbox"), 1);
}

TEST_F(BaseItems, EachDailyBoxOpensOnlyInItsHoursAndTakesOnlyItselfAway) {
    Arrange(2, {{.itemId = dayBoxId, .posX = 26, .posZ = 15}, {.itemId = nightBoxId, .posX = 30, .posZ = 15}});
    Enter();
    // Changes the hour and minute of today in local time, so the outcome does not depend on the
    // time zone the test runs in.
    const auto at = [](int hour, int minute) {
        CivilTime today = DateTime(Time::Wall()).Local();
        today.hour = hour;
        today.minute = minute;
        Time::SetVirtualWall(DateTime::FromLocal(today).TimePoint());
    };
    // The refused tries come first because a successful one removes its box. The pairs sit on both
    // sides of a limit: the day box opens at 15:59 but not at 16:00, the night box at 5:59 but not
    // at 6:00.
    const struct {
        int box;
        int hour, minute;
        const char* refusal;
    } tries[] = {
        {dayBoxId, 16, 0, "Oops, too late for today. Try tomorrow before 4PM."},
        {nightBoxId, 6, 0, "You're too early. Try again after 4PM."},
        {nightBoxId, 5, 59, nullptr},
        {dayBoxId, 15, 59, nullptr},
    };
    int draws = 0;
    for (const auto& [box, hour, minute, refusal] : tries) {
        SCOPED_TRACE(fmt::format("box {} at {}:{:02}", box, hour, minute));
        at(hour, minute);
        ASSERT_TRUE(Find(box));
        Find(box)->OpenReward();
        if (refusal) {
            driver.Until(refusal);
            // The message has to vanish first, or the next try could find this one still on
            // screen.
            driver.UntilGone(refusal);
            EXPECT_TRUE(Find(box));
        } else {
            driver.Until("#RewardWindow");
            driver.Wait(5);
            driver.Tap("#RewardWindow/Close");
            EXPECT_TRUE(driver.WaitUntil([&] { return !Find(box); }));
            // The night box is opened first, when the day box must remain; after the day box
            // itself is opened, neither is left.
            EXPECT_EQ(bool(Find(dayBoxId)), box == nightBoxId) << "the other box stays";
            ++draws;
        }
        // The count stands still on refusals, so a closed box never asks the server.
        EXPECT_EQ(network.Count("GET /rewardbox"), draws);
    }
}
