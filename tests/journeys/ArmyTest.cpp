/*
 * Plays the army's course through the real windows: figments are queued in the Hatch, hatch as
 * questions are answered, wait in the pool, are improved in the lab and fight in battle. Each test
 * arranges a stored base, enters it and presses buttons by name, then compares the labels on
 * screen with the scene's state or with what was saved. Costs, times and health are mostly read
 * from the catalogue, while queue times and room are written out as numbers.
 */
#include "BattleJourney.h"
#include "core/Session.h"
#include "driver/Pupil.h"
#include "scene/SceneTimeManager.h"
#include "state/catalogue/Items.h"

using namespace Constants;

namespace {

constexpr int Temple = 4;
constexpr int Ko = 1, Pip = 2;

const ItemData Hatch{.itemId = HatchId, .posX = 14, .posZ = 14, .level = 2};
const ItemData Pool{.itemId = FigmentPoolId, .posX = 30, .posZ = 10};
const ItemData Lab{.itemId = Temple, .posX = 27, .posZ = 17};

class Army : public BattleJourney {
protected:
    static int TrainingCost(int troopId) { return int(Items::GetTroop(troopId)->GetLevel(1).trainingCost); }

    // Waits for a toast to go before it selects the Hatch, and stops at once if the training
    // window doesn't open, because the presses that follow need its buttons.
    void OpenHatch() {
        driver.UntilGone("#Toast", 10);
        Select(Find(HatchId));
        Press("#Train");
        ASSERT_TRUE(driver.Shows("#TrainTroopsWindow"));
    }

    // Reads the queue as the server holds it. The update is sent first and its callback awaited,
    // or the stored base could still be the one from before the last press. A base without a queue
    // gives an empty array.
    Json StoredQueue() {
        bool answered = false;
        DataBaseManager::SendUpdate([&](bool) { answered = true; });
        EXPECT_TRUE(driver.WaitUntil([&] { return answered; }));
        return StoredBase().value("troopQueue", Json::array());
    }
};

TEST_F(Army, FigmentsOfTwoKindsAreQueuedAndARowComesBackWhole) {
    Arrange(3, {Hatch, Pool}, Stock(1000, 1000));
    Enter();
    OpenHatch();
    Snapshots("hatch-grow", 600);
    // Four presses make three rows: Ko and Ko merge to 2x, Pip starts a row, and the last Ko
    // starts another because the row before it is Pip's.
    for (const char* card : {"#CardKo", "#CardKo", "#CardPip", "#CardKo"}) Press(card);
    EXPECT_EQ(driver.TextOf("#QueueRow0/CountText"), "2x");
    EXPECT_EQ(driver.TextOf("#QueueRow1/CountText"), "1x");
    EXPECT_EQ(driver.TextOf("#QueueRow2/CountText"), "1x") << "only the last row merges";
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 1000 - 3 * TrainingCost(Ko) - TrainingCost(Pip));
    Snapshots("hatch-queue", 600);

    // Removes both Ko of the first row and refunds both, so the cost falls from three Ko and a Pip
    // to one of each. Pip's row moves up to index 0, which is why the count there reads 1x.
    Press("#Remove0");
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage, 1000 - TrainingCost(Ko) - TrainingCost(Pip));
    EXPECT_EQ(driver.TextOf("#QueueRow0/CountText"), "1x");
    const Json queue = StoredQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].at("itemId"), Pip);
    EXPECT_EQ(queue[1].at("itemId"), Ko);

    driver.TapAt(driver.Locate("#CardTumble"));
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.Shows("#HelpfulAlertWindow")) << "a locked figment asks for a higher Hatch";
}

TEST_F(Army, ARowCountsWhatIsLeftOfItsFirstFigmentAndTheOthersWholeAndIsCoveredBeyondTheRoom) {
    // Ten Ko of 10 minutes, then ten Fizz of 30 minutes, the first with 5 minutes to go: 275 minutes, or 5 answers. The
    // pool holds 15, so the Fizz, who take 2 each, do not fit behind the Ko.
    Json stock = Stock(1000, 1000);
    stock["troopQueue"] = {{{"quantity", 10}, {"itemId", Ko}, {"spineSkin", "default"}},
                           {{"quantity", 10}, {"itemId", 5}, {"spineSkin", "default"}, {"buildPointsRemaining", 5}}};
    Arrange(3, {Hatch, Pool}, stock);
    Enter();
    OpenHatch();
    // An answer is worth 60 minutes and a started one counts whole: 10 Ko of 10 minutes are 100
    // minutes, so 2 answers.
    EXPECT_EQ(driver.TextOf("#QueueRow0/TimeText"), "2");
    EXPECT_EQ(driver.TextOf("#QueueRow1/CountText"), "10x");
    EXPECT_EQ(driver.TextOf("#QueueRow1/TimeText"), "5");
    EXPECT_FALSE(driver.Shows("#QueueRow0/InactiveCover"));
    // The Ko fill 10 of the 15 places and the Fizz would need 20 more, so the second row is
    // covered.
    EXPECT_TRUE(driver.Shows("#QueueRow1/InactiveCover"));
    Press("#Remove1");
    EXPECT_FALSE(driver.Shows("#QueueRow1")) << "a covered row can still be taken back";
}

TEST_F(Army, QueuedFigmentsHatchAsTheChildReadsAndJoinTheArmy) {
    Arrange(3, {Hatch, Pool}, Stock(1000, 1000));
    Enter();
    OpenHatch();
    Press("#CardKo");
    Press("#CardKo");
    // Two Ko take 20 minutes together, which a single answer covers, so one answer below hatches
    // both.
    EXPECT_EQ(driver.TextOf("#QueueRow0/TimeText"), "1");
    Press("#ClockButton");
    Pupil pupil{driver};
    pupil.Answer();
    pupil.Leave();
    ASSERT_TRUE(driver.WaitUntil([] { return Session::Read<SceneState>().totalTroopCount == 2; }));
    // Accepts a Ko from one cell before the pool's corner to five cells past it, that is x from 29
    // to 35 and z from 9 to 15 for the pool at (30, 10).
    const auto atPool = [](const Item& unit) {
        const Vector3 at = unit->GetPosition();
        return unit->fullTroopData->id == Ko && at.x >= Pool.posX - 1 && at.x <= Pool.posX + 5 &&
               at.z >= Pool.posZ - 1 && at.z <= Pool.posZ + 5;
    };
    // The count of troops rises before the figments have arrived, so their walk gets a wait of its
    // own.
    EXPECT_TRUE(driver.WaitUntil([&] {
        return std::ranges::count_if(SceneItems::Live().troopInstances.Values(), atPool) == 2;
    })) << "both walk to the pool";

    OpenHatch();
    Press("#ArmyButton");
    EXPECT_EQ(driver.TextOf("#TroopInfo"), "2 / 15");
    EXPECT_TRUE(driver.Shows("#CardKo"));
    Snapshots("hatch-army", 600);
}

} // namespace

namespace {

TEST_F(Army, AResearchInTheLabRaisesTheFigmentInTheHatchAndInBattle) {
    // Three Ko in the pool, and what a challenge asks for.
    Json members = Stock(1000, 5000);
    members["troops"] = {{{"quantity", 3}, {"itemId", Ko}, {"spineSkin", "default"}}};
    members["attackData"] = {{"numOfAttacks", 3}, {"minsTillAttack", 300}, {"enemiesSeen", 0}};
    Arrange(3, {Hatch, Pool, Lab, {.itemId = GrumbolId, .posX = 16, .posZ = 4}}, members);
    Enter();
    driver.UntilGone("#Toast", 10);
    Select(Find(Temple));
    Press("#Research");
    ASSERT_TRUE(driver.Shows("#ResearchWindow"));
    EXPECT_EQ(driver.TextOf("#Header"), "Choose What to Upgrade");
    Snapshots("lab", 600);
    Press("#CardKo");
    EXPECT_EQ(driver.TextOf("#Title"), "Upgrade to level 2?");
    Press("#ConfirmUpgrade");
    EXPECT_EQ(driver.TextOf("#Header"), "Upgrade in Progress");
    EXPECT_EQ(driver.TextOf("#UpgradingText"), "Ko (Level 2)");
    EXPECT_FALSE(driver.IsEnabled("#CardPip")) << "one research at a time";
    const int researchTime = Items::GetTroop(Ko)->GetLevel(2).researchTime;
    // Rounds up to whole answers: a research time of 60 shows 1, and 61 shows 2.
    EXPECT_EQ(driver.TextOf("#UpgradingTime"), std::to_string((researchTime + 59) / 60));
    EXPECT_EQ(Session::Read<SceneState>().numberOfElixirInStorage,
              5000 - int(Items::GetTroop(Ko)->GetLevel(2).researchCost));
    Snapshots("lab-progress", 600);
    Press("#Close");

    Pupil pupil{driver};
    // Reads once for each started 60 of the research time, the same rounding as the label above:
    // 61 takes two rounds, at 0 and at 60.
    for (int answer = 0; answer * 60 < researchTime; ++answer) pupil.Read();
    // A troop id of -1 marks the lab as idle. The Hatch is opened after that, so its cards are
    // checked against the finished research.
    ASSERT_TRUE(driver.WaitUntil([] { return DataBaseManager::GetLabQueue().troopId == -1; }));
    driver.UntilGone("#Toast", 10);
    OpenHatch();
    EXPECT_EQ(driver.TextOf("#CardKo/Lvl"), "Lvl 2");
    Press("#FigmentsButton");
    EXPECT_EQ(driver.TextOf("#SelectedName"), "Ko (Level 2)");
    EXPECT_EQ(driver.TextOf("#FigmentKo/LockText"), "Lab Lvl 2") << "its next level needs a higher lab";
    EXPECT_FALSE(driver.IsEnabled("#UpgradeButton"));
    Snapshots("hatch-figments", 600);
    // JSON keys are strings, so the troop's id is converted before the lookup.
    EXPECT_EQ(SavedBase().at("troopLevels").at(std::to_string(Ko)), 2);

    // The figments that were waiting in the pool fight at the new level.
    Press("#Close");
    FindAHaven();
    EXPECT_EQ(driver.TextOf("#CardKo/Lvl"), "Lvl 2");
    Deploy("#CardKo", 1);
    const auto& units = AttackManager::instance->Fight()->Units();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].level->level, 2);
    EXPECT_EQ(units[0].fullHealth, Items::GetTroop(Ko)->GetLevel(2).hitPoints);
    // Shows that the two levels differ in health; if they were equal, the check above would also
    // pass for a figment of the old level.
    EXPECT_NE(units[0].fullHealth, Items::GetTroop(Ko)->GetLevel(1).hitPoints);
}

} // namespace
