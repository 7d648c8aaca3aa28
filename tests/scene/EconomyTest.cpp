/*
 * Plays the economy of a base through the running scene: stocks, attack grants, the hall's
 * upgrade, the training queue and the limits on placing. Each test enters a base, calls the static
 * scene functions as the game would, and reads the result from the session state, the stored data
 * or the saved base. Durations pass by moving the game clock by hand, so a test can stop one step
 * before something finishes. BaseCounters writes straight into the counters where a limit would
 * take long to reach by play.
 */
#include "core/Session.h"
#include "scene/SceneTimeManager.h"
#include "scene/controller/TrainingScript.h"
#include "state/catalogue/Items.h"
#include "support/BaseCounters.h"
#include "support/BaseJourney.h"

using namespace Constants;
using Common::Resource;
using testing::SizeIs;

namespace {

constexpr int Ko = 1, Pip = 2;
constexpr int FlowerBed = 3001;

// The two analytics arguments are fixed because the tests look at the stock alone; the result
// tells whether the stock could cover the amount.
bool Spend(Resource resource, int amount) {
    return SceneManager::ConsumeResource(resource, amount, AnalyticsController::ResourceSourceTypes::Gameplay,
                                         AnalyticsController::ResourceItemID::AddBuilding);
}

} // namespace

using Economy = BaseJourney;

TEST_F(Economy, StocksStayBetweenNothingAndTheCapacity) {
    Enter();
    // A reference, so each later check sees the current stock without reading the session again.
    const int& gold = Session::Read<SceneState>().numberOfGoldInStorage;
    // The base starts with 1000 gold. One more than that is refused as a whole, and the 600 left
    // after the next purchase shows that the refusal took nothing.
    EXPECT_FALSE(Spend(Resource::Gold, 1001));
    EXPECT_TRUE(Spend(Resource::Gold, 400));
    EXPECT_EQ(gold, 600);
    // The percentage is taken of the capacity, not of the stock: 10 percent of 2500 is 250, and
    // 600 + 250 = 850.
    EXPECT_TRUE(SceneManager::AddRewardResourcePercent(10));
    EXPECT_EQ(gold, 850);
    // Taking more than there is stops at zero instead of leaving a debt.
    SceneManager::CollectResource(Resource::Gold, -2000);
    EXPECT_EQ(gold, 0);
    // Any stock above zero plus INT_MAX no longer fits an int, so the amount has to be limited
    // before it is added. With both storages full, the percentage reward below has nowhere to go
    // and reports false.
    for (const Resource resource : {Resource::Gold, Resource::Elixir}) SceneManager::CollectResource(resource, INT_MAX);
    EXPECT_FALSE(SceneManager::AddRewardResourcePercent(10));
    EXPECT_EQ(SavedBase().at("resources").at("gold"), 2500);
}

TEST_F(Economy, AGrantedAttackKeepsTheWaitForTheNext) {
    Enter();
    SceneTimeManager::AdvanceGameClock(180);
    // A grant that is too large adds nothing at all: the count of 2 below is the one attack
    // already there plus the single one granted next.
    EXPECT_FALSE(SceneManager::AddAttacks(5));
    EXPECT_TRUE(SceneManager::AddAttacks(1));
    EXPECT_EQ(SceneManager::GetNumAttacks(), 2);
    // The grant raises the count but leaves the countdown where the clock had brought it.
    EXPECT_EQ(DataBaseManager::GetAttackData().minsTillAttack, 120);
}

TEST_F(Economy, AnUpgradedHallUnlocksItsLevelWhenItIsFinished) {
    Enter();
    // Read before the upgrade, because the allowed number rises with the hall's level.
    const int wallsBefore = Session::Read<SceneState>().GetMaxBuildingAllowed(WallId);
    const Item hall = SceneItems::Live().GetViziduVuzi();
    hall->UpgradeBuildingLevel();
    // The points are read after the upgrade has started, since starting sets them. Stopping one
    // short keeps the gate at level 1, and the last single step opens level 2, so paying alone
    // unlocks nothing.
    SceneTimeManager::AdvanceGameClock(hall->buildPointsRemaining - 1);
    EXPECT_EQ(Session::Read<SceneState>().featureGateTownHallLvl, 1);
    SceneTimeManager::AdvanceGameClock(1);
    EXPECT_EQ(Session::Read<SceneState>().featureGateTownHallLvl, 2);
    EXPECT_GT(Session::Read<SceneState>().GetMaxBuildingAllowed(WallId), wallsBefore);
}

TEST_F(Economy, TheQueueIsWorkedInOrderAndKeepsWhatIsHalfDone) {
    Enter();
    // Neighbours of one kind share an entry, but a later return to that kind opens a new one:
    // three Ko, one Pip and one Ko give three entries, not two.
    for (const int troop : {Ko, Ko, Ko, Pip, Ko}) TrainingScript::AddToTrainingQueue(troop, "default");
    const auto& queue = DataBaseManager::GetTroopQueue();
    ASSERT_THAT(queue, SizeIs(3));
    const int minutes = Items::GetTroop(Ko)->GetTrainTime();

    // Enough for two units and one minute of the third. With a train time of 5 that is 11 minutes:
    // the starter base's 5 troops become 7, and the third unit has 4 minutes left.
    SceneTimeManager::AdvanceGameClock(2 * minutes + 1);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQuantity, 7);
    Reload();
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQuantity, 7);
    // The queue is asked for again after the reload, because the reference taken above may belong
    // to the data from before it.
    EXPECT_EQ(DataBaseManager::GetTroopQueue().at(0).quantity, 1);
    EXPECT_EQ(DataBaseManager::GetTroopQueue().at(0).buildPointsRemaining, minutes - 1);
}

TEST_F(Economy, TrainedTroopsWaitForALargerCamp) {
    Arrange(5, {{.itemId = FigmentPoolId, .posX = 10, .posZ = 10}, {.itemId = HatchId, .posX = 15, .posZ = 10}});
    Enter();
    const int room = Session::Read<SceneState>().troopCapacity;
    // A reward that does not fit is refused whole, not cut down to the room. The camp therefore
    // stays empty, which the counts below rely on.
    ASSERT_FALSE(SceneManager::TrainRewardTroops(Ko, "default", room + 1));
    for (int queued = 0; queued < room + 3; ++queued) TrainingScript::AddToTrainingQueue(Ko, "default");
    // Far longer than the training takes. With a room of 20, 23 units are finished, 20 move in,
    // and 3 wait as completed units in their queue entry.
    SceneTimeManager::AdvanceGameClock(60'000);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopCount, room);
    EXPECT_EQ(DataBaseManager::GetTroopQueue().at(0).numComplete, 3);

    // Fills both stocks, so the upgrade can be paid whichever resource it costs.
    for (const Resource resource : {Resource::Gold, Resource::Elixir}) SceneManager::CollectResource(resource, INT_MAX);
    Find(FigmentPoolId)->UpgradeBuildingLevel();
    // Finishing the larger camp must let the waiting units in without any further call, and they
    // join the same saved troop entry.
    SceneTimeManager::AdvanceGameClock(60'000);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopCount, room + 3);
    EXPECT_EQ(Session::Read<SceneState>().totalTroopQueued, 0);
    EXPECT_EQ(SavedBase().at("troops").at(0).at("quantity"), room + 3);
}

TEST_F(Economy, TrainingIsPaidOnlyWithRoomAndAWholeEntryIsPaidBack) {
    Enter();
    const auto* ko = Items::GetTroop(Ko);
    const int price = int(ko->GetCorrectLevel(0).trainingCost);
    // The checks below watch the elixir stock, so they would prove nothing if this troop cost
    // something else.
    ASSERT_EQ(ko->ResourceCost, Resource::Elixir);
    const int elixir = Session::Read<SceneState>().numberOfElixirInStorage;
    for (int unit = 0; unit < 3; ++unit) ASSERT_TRUE(TrainingScript::Train(Ko, "default"));
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, elixir - 3 * price);
    // One minute before the first unit is done, so the entry still holds all three and the refund
    // is 3 times the price.
    SceneTimeManager::AdvanceGameClock(ko->GetTrainTime() - 1);
    TrainingScript::Cancel(0);
    EXPECT_THAT(DataBaseManager::GetTroopQueue(), SizeIs(0));
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, elixir)
        << "the time spent on the first one is not charged";

    // Leaves exactly one less than the price: with a stock of 1000 and a price of 50, 951 is spent
    // and 49 remains.
    ASSERT_TRUE(Spend(Resource::Elixir, elixir - price + 1));
    EXPECT_FALSE(TrainingScript::Train(Ko, "default"));
    driver.Until(TrainingScript::CannotPayAlert);
    EXPECT_THAT(DataBaseManager::GetTroopQueue(), SizeIs(0));

    // Refilled so that the queue's limit ends the loop and not the price. A refused Train inside
    // the loop fails the assertion and leaves the test, so the loop cannot run forever.
    SceneManager::CollectResource(Resource::Elixir, INT_MAX);
    while (Session::Read<SceneState>().CanAddTroopsToQueue()) ASSERT_TRUE(TrainingScript::Train(Ko, "default"));
    // Standing and queued troops together may reach twice the camp: with a capacity of 20 and 5
    // troops at home, 35 can be queued.
    EXPECT_EQ(Session::Read<SceneState>().totalTroopCount + Session::Read<SceneState>().totalTroopQueued,
              2 * Session::Read<SceneState>().troopCapacity);
    // Taken at the limit, to show that a refusal for lack of room charges nothing.
    const int full = Session::Read<SceneState>().numberOfElixirInStorage;
    EXPECT_FALSE(TrainingScript::Train(Ko, "default"));
    driver.Until(TrainingScript::QueueFullAlert);
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, full);
}

TEST_F(Economy, OnlyTheFirstLimitThatIsReachedIsShownAndWallsNeedNoRoom) {
    Enter();
    const std::string messages[] = {"All Taleweavers are busy!", Constants::maxBuildingsMsg,
                                    Constants::maxKeyBuildingsMsg, "Answer questions now!"};
    // Expects the attempt to fail without leaving a preview, and exactly one of the four messages
    // to be on screen. The windows are closed and given time to go, or the next call would still
    // find the old message.
    const auto refused = [&](int itemId, const std::string& words) {
        EXPECT_FALSE(SceneItems::Live().AttemptAddItem(itemId, false)) << words;
        EXPECT_FALSE(SceneItems::Live().previewedItem) << words;
        driver.Until(words);
        for (const std::string& other : messages) EXPECT_EQ(driver.Shows(other), other == words) << other;
        UIManager::CloseAllWindows();
        driver.Wait(1);
    };
    // The tree's price may be in either resource, so the stock is looked up by the one it names.
    const auto stock = [](Resource resource) {
        return resource == Resource::Gold ? Session::Read<SceneState>().numberOfGoldInStorage
                                          : Session::Read<SceneState>().numberOfElixirInStorage;
    };
    const auto tree = Find(ZodevTreeId);
    const auto price = tree->fullItemData->GetLevel(1);
    // Occupies the only builder for the first refusal; the assertion below makes sure of it.
    tree->UpgradeBuildingLevel();
    ASSERT_FALSE(SceneManager::GetFreeBuilder());
    ASSERT_TRUE(Spend(price.costResource, stock(price.costResource)));
    // From here four limits are broken at once: no builder, no money, no more of this kind and no
    // room in total. They are then lifted one by one, and the message must move on to the next
    // limit in the same order.
    BaseCounters().buildingMaxes[ZodevTreeId] = Session::Read<SceneState>().GetCurrentBuildingAmount(ZodevTreeId);
    BaseCounters().totalBuildingCount = Session::Read<SceneState>().buildingCapacity;
    refused(ZodevTreeId, "All Taleweavers are busy!");

    SceneTimeManager::AdvanceGameClock(60'000);
    for (const Resource resource : {Resource::Gold, Resource::Elixir}) SceneManager::CollectResource(resource, INT_MAX);
    // The builder is not necessarily free at the moment the clock has moved, so the test waits for
    // it.
    ASSERT_TRUE(driver.WaitUntil([] { return bool(SceneManager::GetFreeBuilder()); }));
    // The total is still at its capacity here, yet a wall is accepted. Deselecting then drops its
    // preview, which the next refusal expects to be absent.
    EXPECT_TRUE(SceneItems::Live().AttemptAddItem(WallId, false));
    SceneItems::Live().DeselectSelected();
    refused(ZodevTreeId, Constants::maxBuildingsMsg);

    --BaseCounters().totalBuildingCount;
    refused(ZodevTreeId, Constants::maxKeyBuildingsMsg);

    ++BaseCounters().buildingMaxes[ZodevTreeId];
    // One short of the cost: with 2500 in stock and a cost of 300, 2201 is spent and 299 remains.
    ASSERT_TRUE(Spend(price.costResource, stock(price.costResource) - price.buildCost + 1));
    refused(ZodevTreeId, "Answer questions now!");
}

TEST_F(Economy, AGiftedDecorationThatIsNotPlacedMakesNothingElseFree) {
    Enter();
    // Overdrawing empties the stock, since it stops at zero.
    SceneManager::CollectResource(Resource::Gold, -10'000);
    const ItemsCollection::Configuration price{.buildCost = 1};

    // The second argument marks the item as a gift. Giving up the placement must end that state
    // along with the preview, or the next purchase would count as paid.
    ASSERT_TRUE(SceneItems::Live().AttemptAddItem(FlowerBed, true));
    SceneItems::Live().DeselectSelected();
    EXPECT_FALSE(SceneItems::Live().previewedItem);
    EXPECT_FALSE(SceneItems::Live().HasEnoughResources(price));

    // A gift refused before it gets a preview must not leave the free state behind either.
    ASSERT_FALSE(SceneItems::Live().AttemptAddItem(ViziduVuziId, true));
    EXPECT_FALSE(SceneItems::Live().HasEnoughResources(price));
}
