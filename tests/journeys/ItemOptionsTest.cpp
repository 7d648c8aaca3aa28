/*
 * Plays the bar of options that belongs to the selected item, and the windows it leads to: help,
 * info, upgrade, skins, teleport and placing. A test arranges a base with a chosen hall level and
 * stock, selects an item, presses an option, and then compares the screen, the session's stock and
 * the saved base. Prices and levels are picked to sit right at a limit, such as one coin short.
 * Stock marks the first hints as seen, so tests about those hints remove that mark.
 */
#include "HudJourney.h"
#include "core/Session.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "hud/options/ItemOption.h"
#include "scene/SceneTimeManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "state/catalogue/Items.h"
#include "support/BaseCounters.h"

using namespace Constants;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ItemOptions = HudJourney;

namespace {

constexpr int FlowerBed = 3001;
const ItemData Tree{.itemId = ZodevTreeId, .posX = 15, .posZ = 25};
const ItemData Storage{.itemId = ZodevStorageId, .posX = 26, .posZ = 17};

// The z is the same for all walls, so walls at neighbouring x stand in one row that Select Row can
// gather.
ItemData Wall(int x, int level) {
    return {.itemId = WallId, .posX = x, .posZ = 28, .level = level};
}

} // namespace

TEST_F(ItemOptions, EachItemOffersWhatFitsIt) {
    using enum ItemOption;
    Arrange(2, {Tree,
                {.itemId = HatchId, .posX = 14, .posZ = 14},
                {.itemId = FigmentPoolId, .posX = 30, .posZ = 10, .buildPointsRemaining = 60},
                {.itemId = GrumbolId, .posX = 26, .posZ = 17},
                {.itemId = FlowerBed, .posX = 10, .posZ = 30},
                {.itemId = smallObstacleId, .spineSkin = "3", .posX = 17, .posZ = 28}});
    // Train is offered when there is a window for it, so the window has to be registered before
    // the hatch is asked for its options.
    Provide("TrainTroopsWindow");
    Enter();
    // The lists are compared in order, so the place of a button in the bar matters too. The
    // figment pool is still being built and therefore offers neither Help nor Upgrade.
    const std::pair<int, std::vector<ItemOption>> cases[] = {
        {ZodevTreeId, {Question, Skins, Help, Upgrade, Info}},
        {HatchId, {Skins, Help, Upgrade, Train, Info}},
        {FigmentPoolId, {Question, Skins, Info}},
        {TaleWeaverId, {Skins, Help, Info}},
        {FlowerBed, {Remove, Info}},
        {smallObstacleId, {Info, ClearObstacle}},
    };
    for (const auto& [id, options] : cases) EXPECT_EQ(OptionsFor(*Find(id)), options) << id;

    Select(Find(ZodevTreeId));
    EXPECT_EQ(driver.TextOf("#ItemName"), "Zodev Tree (Level 1)");
    EXPECT_TRUE(driver.Shows("EARN MORE"));
    Snapshots("options");
    Press("#Help");
    EXPECT_FALSE(driver.Shows("#ItemOptionsWindow"));
    // Closing the help must bring the bar back without a new tap, since the tree is still
    // selected.
    Press("#Done");
    EXPECT_TRUE(driver.Shows("#ItemOptionsWindow"));

    // Lets go of the tree first, so that its bar does not lie over the hatch when that is tapped.
    SceneItems::Live().DeselectSelected();
    Select(Find(HatchId));
    EXPECT_LT(driver.Locate("#Train").y, 540) << "the bar makes way for an item that is low on the screen";
    Snapshot("options-top");
    SceneItems::Live().DeselectSelected();

    Select(Find(GrumbolId));
    Press("#Info");
    EXPECT_TRUE(driver.Shows(" Tiles"));
    EXPECT_FALSE(driver.Shows("#ConfirmUpgrade"));
    Snapshots("info");
    Press("#Close");

    SceneItems::Live().SelectBaseItem(SceneItems::Live().petInstances.Values().at(0), true);
    driver.Wait(0.5f);
    Press("#Info");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#HeroName"), "Cinder") << "a pet is described in the Hero Hub";
    Snapshot("info-pet");
    Press("#Close");

    // Changes the counted hall level without upgrading anything. At level 3 the Taleweaver no
    // longer offers Help.
    BaseCounters().townHallLvl = 3;
    EXPECT_THAT(OptionsFor(*Find(TaleWeaverId)), ElementsAre(Skins, Info));
}

TEST_F(ItemOptions, TheSelectedNameComesDownOutOfTheCountersAlongTheTop) {
    Arrange(1, {Tree});
    Enter();
    // Past the toast of the day's login reward, which would cover the name as well.
    driver.Wait(8);
    const Item tree = Find(ZodevTreeId);
    Select(tree);
    // Drag the base until the tree stands so close below the builders' counter that its name would be under it. A drag
    // loses its first steps before the base follows, so a second one makes up the rest.
    const Vector3 middle = tree->GetCenterPosition();
    // The drags aim to put the foot of the tree 150 pixels below this counter. The place of the
    // foot is measured again before each drag, so the second corrects what the first fell short.
    const Vector2 counter = driver.Locate("#Builders");
    for (int drag = 0; drag < 2; ++drag) {
        const Vector2 foot = driver.LocateCell(middle.x - 0.5f, middle.z - 0.5f);
        const Vector2 from{1300, 600};
        driver.Drag(from, from + Vector2{counter.x - foot.x, counter.y + 150 - foot.y});
    }
    driver.Wait(0.5f);
    ASSERT_EQ(SceneItems::Live().selectedItem, tree);
    // Accepts 130 to 210 pixels below the counter. Further down, the name would be clear of the
    // counters anyway and the checks below would pass without testing anything.
    ASSERT_NEAR(driver.LocateCell(middle.x - 0.5f, middle.z - 0.5f).y, counter.y + 170, 40);

    const Ref<Camera> camera = Camera::Main();
    for (const char* part : {"NameLabel", "LevelLabel"}) {
        // Both labels are checked, as either could be cut off by the edge of the screen or covered
        // by a window while the other is clear.
        const Vector2 drawn = camera->WorldToScreen(tree->GetObject().Require(part).WorldPosition());
        EXPECT_LT(drawn.y, Screen::Size().y) << part;
        EXPECT_FALSE(Screen::IsOverUi(drawn)) << part << " is under a window";
    }
}

TEST_F(ItemOptions, TheBarStandsByItsItemAndFollowsItThroughADrag) {
    Arrange(1, {Tree});
    Enter();
    const Item tree = Find(ZodevTreeId);
    Select(tree);
    // In pixels from the upper left, as the driver has them.
    const auto foot = [&] { return driver.LocateCell(tree->GetPosition().x, tree->GetPosition().z); };
    const auto drag = [&](Vector2 by) {
        // The tree is measured afresh for every drag because the view, and with it the place to
        // grab, has moved since the last one.
        const Vector2 from = foot() + Vector2{0, 40};
        driver.Drag(from, from + by);
        driver.Wait(0.5f);
        ASSERT_EQ(SceneItems::Live().selectedItem, tree);
    };
    // The bar has two places, above an item that is low and below one that is high. This makes
    // sure that the first case is really the one tested.
    ASSERT_GT(foot().y, 520);
    EXPECT_LT(driver.Locate("#Upgrade").y, foot().y) << "above an item that is low on the screen";
    EXPECT_LT(driver.Locate("#ItemName").y + 20, driver.Locate("#Read").y - 40) << "clear of the reading button";

    drag({100, -300});
    const Vector2 high = foot();
    // The same for the second case: the drag up by about 300 pixels must have brought the tree
    // into the upper part of the screen.
    ASSERT_LT(high.y, 400);
    const Vector2 button = driver.Locate("#Upgrade");
    EXPECT_NEAR(button.x, high.x, 200) << "beside its item";
    EXPECT_TRUE(button.y > high.y && button.y < high.y + 150) << "just below its ground once it has been dragged up";
}

TEST_F(ItemOptions, AnUpgradeThatIsDoneAtOnceBringsNoHintOfHowToFinishIt) {
    Json stock = Stock(1000, 1000);
    // Without the marks in queues the player has not seen the hints yet, so a hint would appear
    // here if the game wanted to give one.
    stock.erase("queues");
    Arrange(2, {Wall(16, 1), Tree}, stock);
    Enter();
    Select(Find(WallId));
    Press("#Upgrade");
    Press("#ConfirmUpgrade");
    driver.Wait(1);
    // The wall is saved at level 2 straight after the payment, so there is no waiting time that a
    // hint could help to shorten.
    EXPECT_EQ(Saved(WallId).at(0).at("level"), 2);
    EXPECT_FALSE(driver.Shows("#HelpfulAlertWindow")) << driver.TextOf("#Title");

    // The hint waits for an upgrade that answers finish.
    Select(Find(ZodevTreeId));
    Press("#Upgrade");
    Press("#ConfirmUpgrade");
    EXPECT_EQ(driver.TextOf("#Title"), "Upgrading");
}

TEST_F(ItemOptions, AnUpgradeIsPaidForAndThenTheBuilderIsBusy) {
    Json stock = Stock(1000, 1000);
    stock.erase("queues");
    Arrange(1, {Tree, Storage}, stock);
    Enter();
    Select(Find(ViziduVuziId));
    Press("#Upgrade");
    EXPECT_EQ(driver.TextOf("#Title"), "Upgrade to level 2?");
    // The 2 here and the 120 seconds put on the clock at the end are the same time, in minutes and
    // in seconds.
    EXPECT_EQ(driver.TextOf("#UpgradeTime"), "2");
    Snapshots("upgrade");
    Press("#ConfirmUpgrade");
    EXPECT_EQ(driver.TextOf("#Title"), "Upgrading") << "the first upgrade brings its hint";
    Press("#Done");
    // The upgrade of the hall costs the whole 1,000 zodev, and the only builder is at work on it.
    EXPECT_EQ(driver.TextOf("#Zodev"), "0");
    EXPECT_EQ(driver.TextOf("#Builders"), "0/1");

    Select(Find(ZodevTreeId));
    Press("#Upgrade");
    // Refused for want of a builder and not of ridiravurev: the 1000 in stock must stay untouched
    // and the tree must still be at level 1 at the end.
    Press("#ConfirmUpgrade");
    EXPECT_EQ(driver.TextOf("#Title"), "All Taleweavers are busy!");
    EXPECT_EQ(driver.TextOf("#Directions"), "Or buy another in the shop!");
    Snapshots("builders-busy");
    // Nothing is pressed here; this message has to go away by itself.
    driver.UntilGone("#HelpfulAlertWindow", 5);
    EXPECT_FALSE(UIManager::MenuOpen());
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 1000);

    SceneTimeManager::AdvanceGameClock(120);
    EXPECT_EQ(driver.TextOf("#Builders"), "1/1");
    EXPECT_EQ(Saved(ViziduVuziId).at(0).at("level"), 2);
    EXPECT_EQ(Saved(ZodevTreeId).at(0).at("level"), 1);
}

TEST_F(ItemOptions, ALockedUpgradeLeadsToTheHallAndAShortStockToReading) {
    // The tree is already as high as a hall of level 1 allows, and the 999 gold is one short of
    // the 1000 that the hall costs.
    Arrange(1, {{.itemId = ZodevTreeId, .posX = 15, .posZ = 25, .level = 2}}, Stock(999, 1000));
    Enter();
    Select(Find(ZodevTreeId));
    EXPECT_FALSE(driver.IsEnabled("#Upgrade"));
    Snapshot("options-locked");
    // Tapped by its place, because the disabled button must still explain itself. Action then
    // leads on to the hall, which is highlighted.
    driver.TapAt(driver.Locate("#Upgrade"));
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#Directions"), "Upgrade your Vizidu Vuzi to level 2 to upgrade that!");
    Snapshot("need-hall");
    Press("#Action");
    EXPECT_TRUE(Find(ViziduVuziId)->highlighted);

    driver.Wait(1);
    Select(Find(ViziduVuziId));
    EXPECT_TRUE(driver.Shows("#Upgrade/Arrow"));
    Snapshot("guided-upgrade");
    Press("#Upgrade");
    EXPECT_TRUE(driver.Shows("NEED ZODEV!"));
    Snapshot("need-zodev");
    // Counted before the press, so that a question asked earlier is not taken for the one that
    // Action must bring up.
    const int asked = network.Count("GET /v2.2/questions/*");
    Press("#Action");
    EXPECT_TRUE(driver.WaitUntil([&] { return network.Count("GET /v2.2/questions/*") > asked; }, 5));
    EXPECT_FALSE(driver.Shows("#InfoWindow"));
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 999);
}

TEST_F(ItemOptions, APriceBeyondTheStoragesLeadsToBuildingOneAndThenToUpgradingIt) {
    // With no storage on the base the hall costs more than can be held at all. The advice must
    // then be about storage, not about earning more zodev.
    Arrange(2, {}, Stock(0, 1000));
    Enter();
    const auto tryHall = [&] {
        Select(Find(ViziduVuziId));
        Press("#Upgrade");
        EXPECT_TRUE(driver.Shows("NEED ZODEV STORAGE!"));
    };
    tryHall();
    EXPECT_EQ(driver.TextOf("#Message"), "Build another Zodev Storage to hold more Zodev!");
    Press("#Action");
    EXPECT_TRUE(driver.Shows("#Shop/Arrow"));
    // Starts placing the storage directly instead of going through the shop that the arrow points
    // at. The guidance must follow, with its arrow now on Add.
    SceneItems::Live().AttemptAddItem(ZodevStorageId, false);
    driver.Wait(1.2f);
    EXPECT_TRUE(driver.Shows("#Add/Arrow"));
    EXPECT_FALSE(driver.Shows("#Remove"));
    Press("#Add");
    EXPECT_FALSE(driver.Shows("#Shop/Arrow"));
    // The storage is paid for with ridiravurev: 1000 less 250 leaves 750.
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 750);
    EXPECT_THAT(Saved(ZodevStorageId), SizeIs(1));

    tryHall();
    // Now that a storage stands, the same shortage leads to different advice, and Action
    // highlights that storage.
    EXPECT_EQ(driver.TextOf("#Message"), "Upgrade your Zodev Storage to hold more Zodev!");
    Press("#Action");
    EXPECT_TRUE(Find(ZodevStorageId)->highlighted);
}

TEST_F(ItemOptions, AFigmentIsResearchedFromItsInfoWindowAtTheExactPrice) {
    Arrange(5, {}, Stock(0, 0));
    Enter();
    const auto* ko = Items::GetTroop(1);
    const auto offer = [&] {
        // The info window takes what it describes from these shared counters, so both are set
        // before it is shown.
        BaseCounters().troopInfoScreen = ko;
        BaseCounters().upgradingTroop = true;
        UIManager::ShowInfoWindow();
        driver.Wait(0.3f);
    };
    // Gives one less than the price, which must be refused. The single unit added below then makes
    // it exact and leaves 0 in stock.
    SceneManager::CollectResource(Common::Resource::Elixir, int(ko->GetLevel(2).researchCost) - 1);
    offer();
    Snapshots("info-troop");
    Press("#ConfirmUpgrade");
    EXPECT_TRUE(driver.Shows("NEED RIDIRAVUREV!"));
    Press("#Close");

    SceneManager::CollectResource(Common::Resource::Elixir, 1);
    offer();
    Press("#ConfirmUpgrade");
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 0);
    // The figment waits in the lab's queue, and the shared pointer to it is cleared so that a
    // later info window does not describe it again.
    EXPECT_EQ(DataBaseManager::GetLabQueue().troopId, ko->id);
    EXPECT_EQ(Session::Read<SceneState>().troopInfoScreen, nullptr);
}

TEST_F(ItemOptions, WallsAreLaidUntilTheGoldRunsOutAlsoAcrossTheFirstHint) {
    // Two walls take 50 of the 60 gold. The 10 left do not pay for a third, which ends the laying
    // and removes the preview.
    Json stock = Stock(60, 0);
    stock.erase("queues");
    Arrange(1, {}, stock);
    Enter();
    SceneItems::Live().AttemptAddItem(WallId, false);
    driver.Wait(1.2f);
    Snapshot("placing");
    // Remembers the spot offered by the game, known to be free, to return to after trying a cell
    // where the wall cannot stand.
    const Vector3 free = SceneItems::Live().previewedItem->GetPosition();
    driver.DragCell(int(free.x), int(free.z), 21, 21);
    EXPECT_FALSE(driver.IsEnabled("#Add"));
    driver.DragCell(21, 21, int(free.x), int(free.z));
    Press("#Add");
    // Closes the hint that the first wall brings. Placing must still be going on behind it, so the
    // next Add lays the second wall.
    Press("#Done");
    Press("#Add");
    EXPECT_TRUE(driver.Shows("You do not have enough zodev to build another wall!"));
    EXPECT_FALSE(SceneItems::Live().previewedItem);
    EXPECT_THAT(Saved(WallId), SizeIs(2));
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 10);
}

TEST_F(ItemOptions, ARowUpgradeLeavesAWallAtItsLastLevelAlone) {
    Arrange(10, {Wall(16, 1), Wall(17, 10), Wall(18, 1)}, Stock(1000, 0));
    Enter();
    // Two of the three walls can rise. The one at level 10 is neither charged for nor a reason to
    // refuse the others.
    const int price = 2 * Items::GetItem(WallId)->GetLevel(2).buildCost;
    Select(Find(WallId));
    Press("#SelectRow");
    EXPECT_TRUE(driver.Shows("#Rotate"));
    EXPECT_EQ(driver.TextOf("#Upgrade/Price"), std::to_string(price));
    Press("#Upgrade");
    // The row is let go once it is paid for, so a further press cannot upgrade it again.
    EXPECT_THAT(SceneItems::Live().selectedWalls, IsEmpty());
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000 - price);
    std::vector<int> levels;
    for (const Json& wall : Saved(WallId)) levels.push_back(wall.at("level"));
    EXPECT_THAT(levels, testing::UnorderedElementsAre(2, 10, 2));
}

TEST_F(ItemOptions, ARowIsRefusedForOneWallTooHighOrForItsPrice) {
    // The wall at level 2 has reached what a hall of level 2 allows, and it holds back the whole
    // row, including the two at level 1.
    Arrange(2, {Wall(16, 1), Wall(17, 1), Wall(18, 2)}, Stock(0, 0));
    Enter();
    Select(Find(WallId));
    Press("#SelectRow");
    driver.MoveTo(driver.Locate("#Upgrade"));
    driver.Until("A wall in this row cannot be upgraded yet!", 1);

    BaseCounters().townHallLvl = 3;
    // The row is selected again so that its options are worked out with the new hall level.
    SceneItems::Live().DeselectSelected();
    Select(Find(WallId));
    Press("#SelectRow");
    Press("#Upgrade");
    EXPECT_TRUE(driver.Shows("You don't have enough resources!"));
    // With no stock the row is refused as a whole; no wall may be raised before the price is found
    // to be too high.
    EXPECT_EQ(Find(WallId)->level, 1);
}

TEST_F(ItemOptions, TheSkinChooserListsLooksOrWorldsAndLetsGoOfARow) {
    Arrange(3, {Wall(16, 1), Wall(17, 1)});
    Enter();
    // The same window serves both buttons, so its title and one typical entry show which list was
    // loaded.
    for (const auto& [button, title, entry] :
         {std::tuple{"Skins", "Change Building Skins", "Nightshade"}, {"Teleport", "Teleport", "Snow"}}) {
        Select(Find(ViziduVuziId));
        Press(fmt::format("#{}", button));
        EXPECT_EQ(driver.TextOf("#Title"), title);
        driver.Until(entry, 2);
        Snapshots(fmt::format("chooser-{}", button));
        Press("#Close");
    }

    Select(Find(WallId));
    Press("#SelectRow");
    Press("#Skins");
    Snapshot("chooser-wall");
    Press("#Close");
    // Closing the chooser must also drop the row, or the next action would still apply to walls
    // that the player has left.
    EXPECT_THAT(SceneItems::Live().selectedWalls, IsEmpty());
}

TEST_F(ItemOptions, TeleportPetsAndSkinsOpenOnlyOnceTheThirdLevelIsFinished) {
    Arrange(2, {}, Stock(0, 0));
    Enter();
    // Selects the hall anew each time, so the three buttons are read from a bar made after the
    // last change.
    const auto expectLocked = [&](bool locked) {
        Select(Find(ViziduVuziId));
        for (const char* button : {"Teleport", "Pets", "Skins"})
            EXPECT_EQ(driver.IsEnabled(fmt::format("#{}", button)), !locked) << button;
    };
    expectLocked(true);
    // The tap must bring the reason for the lock and must not open the chooser behind it.
    driver.TapAt(driver.Locate("#Teleport"));
    driver.Until("Unlock Teleport at Vizidu Vuzi Level 3!", 1);
    EXPECT_FALSE(driver.Shows("#ChooseSkinWindow"));
    Snapshot("options-gated");
    SceneItems::Live().DeselectSelected();

    // Loaded while the third level is still being built.
    Find(ViziduVuziId)->UpgradeBuildingLevel();
    Reload();
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(1);
    UIManager::CloseAllMenus();
    Snapshot("options-gated-reloaded");
    // The saved level is 3 already, so a lock that looked at the number alone would be open here.
    ASSERT_EQ(Find(ViziduVuziId)->level, 3);
    expectLocked(true);
    driver.MoveTo(driver.Locate("#Pets"));
    driver.Until("Unlock Pets at Vizidu Vuzi Level 3!", 1);
    SceneItems::Live().DeselectSelected();

    // Long enough to finish the level. Whatever that opens is closed before the hall is tapped
    // again.
    SceneTimeManager::AdvanceGameClock(6000);
    driver.Wait(1);
    UIManager::CloseAllMenus();
    expectLocked(false);
}

TEST_F(ItemOptions, ADecorationGoesToTheInventoryAndComesBackForNothing) {
    Arrange(1, {{.itemId = FlowerBed, .posX = 17, .posZ = 27}}, Stock(1000, 1000));
    Enter();
    // A reference, so the sizes checked below follow the inventory as it changes.
    const auto& inventory = DataBaseManager::GetRewards().consumable;
    const auto owned = inventory.size();
    Select(Find(FlowerBed));
    Press("#Remove");
    EXPECT_THAT(Saved(FlowerBed), IsEmpty());
    ASSERT_THAT(inventory, SizeIs(owned + 1));

    // The first round calls the placing off and the second confirms it. The check at the top of
    // the second round shows that calling it off kept the reward.
    for (const char* button : {"#Remove", "#Add"}) {
        EXPECT_THAT(inventory, SizeIs(owned + 1));
        // The removed flower bed was added at the end, so its index equals the number owned
        // before: with 2 owned, it is at index 2.
        SceneItems::Live().decorationRewardIndex = int(owned);
        SceneItems::Live().AttemptAddItem(FlowerBed, true);
        driver.Wait(1.2f);
        Press(button);
    }
    EXPECT_THAT(Saved(FlowerBed), SizeIs(1));
    EXPECT_THAT(inventory, SizeIs(owned));
    // Nothing was spent or refunded in either resource, so the two stocks of 1000 still add up to
    // 2000.
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage + Session::Read<SceneState>().numberOfElixirInStorage,
              2000);
}

TEST_F(ItemOptions, EveryTappedBuildingSquashes) {
    Arrange(
        2, {Tree, Storage, {.itemId = HatchId, .posX = 14, .posZ = 14}, {.itemId = FlowerBed, .posX = 28, .posZ = 16}});
    Enter();
    for (const int id : {ZodevTreeId, ZodevStorageId, HatchId, FlowerBed, ViziduVuziId}) {
        const Item item = Find(id);
        const Vector3 middle = item->GetCenterPosition();
        // Taps by itself instead of through Select, which waits 0.8 seconds; by then the squash
        // looked for after 0.1 seconds would be over.
        driver.TapAt(driver.LocateCell(middle.x - 0.5f, middle.z - 0.5f));
        driver.Wait(0.1f);
        EXPECT_EQ(item->SpineRenderer->CurrentSkeleton().CurrentAnimation(), "tap") << id;
        driver.Wait(0.5f);
        EXPECT_NE(item->SpineRenderer->CurrentSkeleton().CurrentAnimation(), "tap") << id << " springs back";
        SceneItems::Live().DeselectSelected();
    }
}
