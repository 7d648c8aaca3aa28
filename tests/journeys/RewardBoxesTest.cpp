/*
 * Opens boxes and chests from the streak, the inventory, the store and the base, and checks that
 * each gives one reward or stays with the child. The draw is scripted, so a test knows the reward
 * in advance, while the real server keeps the inventory and the balance that are read back.
 * Failures are put at single steps, the draw, the payment or the save, and the test then looks for
 * a reward that was lost, doubled or paid for in vain.
 */
#include "RewardJourney.h"
#include "api/PlayerVUviro.h"
#include "api/RewardBox.h"
#include "driver/Pupil.h"
#include "hud/rewards/RewardWindowScript.h"

using testing::Contains;
using testing::Not;
using Reply = ScriptedPeer::Reply;

namespace {

constexpr auto BoxDraw = "GET /rewardbox";
constexpr auto ChestDraw = "GET /rewardbox/battle/reward";

class RewardBoxes : public RewardJourney {
protected:
    // The reply is the catalogue's own record, so the game reads a drawn reward in its real form.
    static Reply Draws(const std::string& name) { return {.body = Record(name).dump()}; }
    static Ref<RewardWindowScript> OpenWindow() { return UIManager::Open<RewardWindowScript>("RewardWindow"); }

    void AwaitRefusal(const std::string& words) {
        driver.Until(words, 5);
        EXPECT_FALSE(driver.Shows("#RewardWindow"));
        // Waiting for the words to go matters in loops: the next round would otherwise be
        // satisfied by the message of the last one.
        driver.UntilGone(words);
    }
};

} // namespace

TEST_F(RewardBoxes, TheFifthAnswerInARowGivesAChestWhoseRewardIsKept) {
    // Without a weekly reward the five answers can earn nothing but the streak's chest and
    // achievements.
    network.On("GET /rewardbox/weekly", {.status = 404});
    network.On(ChestDraw, Draws("Fire Zodev Tree"));
    Arrange(1);
    Enter();
    // Read after entering, so that anything credited on the way in does not count as pay for the
    // answers.
    const int balance = Balance();
    Pupil(driver).Read(5);
    driver.Until("#BonusChest");
    driver.UntilGone("#TimeMovement");
    driver.Wait(1);
    Snapshots("chests");
    driver.Tap("#BonusChest");
    driver.Tap("#StandardChest");
    driver.Wait(0.6f);
    Snapshot("chest-opening");
    driver.Until("Fire Zodev Tree");
    driver.Wait(0.6f);
    Snapshots("chest-reward");
    // Five right answers also complete an achievement, which pays 5 of its own.
    const int paid = Balance() - balance - 5 * network.Count("POST /player/achievement");
    // If the balance rose by 35 and one achievement was reported, 35 - 5 leaves 30, and the screen
    // must say "+30".
    EXPECT_GE(paid, 25);
    EXPECT_TRUE(driver.Shows(fmt::format("+{}", paid)));
    driver.UntilGone("#RewardWindow", 5);

    // A fresh sign-in loads the base from the server, so the reward is seen to be stored and not
    // just held in memory.
    SignInAgain();
    OpenInventory("#BuildingsTab");
    EXPECT_EQ(driver.TextOf("#RewardItem/ItemName"), "Fire Zodev Tree");
    EXPECT_THAT(SavedRewards(), Contains("Fire Zodev Tree").Times(1));
}

TEST_F(RewardBoxes, AChestThatCannotBeDrawnBecomesABoxAndAFailedBonusIsNotShown) {
    network.On(ChestDraw, {.status = 500});
    Arrange(1);
    Enter();
    // Set only after entering, so that arranging and entering still have a working wallet and just
    // the chest's bonus fails.
    network.On(Wallet, {.status = 500});
    // Opens the streak's chests directly, which spares the test five answers.
    OpenWindow()->InitBattleBoxes("streak");
    driver.Wait(1);
    driver.Tap("#StandardChest");
    driver.Until("This chest is stuck");
    driver.Wait(1);
    Snapshots("chest-stuck");
    EXPECT_FALSE(driver.Shows("#Bonus"));
    EXPECT_THAT(SavedRewards(), Contains("Common Box").Times(1));

    // The tile leads to the inventory, where the real server draws from the box.
    Press("#RewardItem");
    Press("#Use");
    driver.Until("#RewardScreen");
    // The box stands in for the chest that failed, so it must be gone once it has given its own
    // reward.
    EXPECT_THAT(SavedRewards(), Not(Contains("Common Box")));
}

TEST_F(RewardBoxes, ChestsClosedBeforeTheChoiceStillGiveOneReward) {
    network.On(ChestDraw, Draws("Twirl"));
    Arrange(1);
    Enter();
    OpenWindow()->InitBattleBoxes("streak");
    // No chest has been tapped yet, so the reward must come from closing alone, and only once.
    UIManager::CloseAllWindows();
    driver.Wait(1);
    EXPECT_THAT(SavedRewards(), Contains("Twirl").Times(1));
}

TEST_F(RewardBoxes, AnInventoryBoxIsUsedUpOnlyForItsReward) {
    Arrange(1);
    Enter();
    Give({"Rare Box"});
    OpenInventory("#ConsumablesTab");
    // An error status, an answer without a reward and an answer that is not JSON must all leave
    // the box where it was.
    for (const Reply& failure : {Reply{.status = 500}, Reply{.body = "{}"}, Reply{.body = "<html>"}}) {
        network.On(BoxDraw, failure);
        driver.Tap("#Use");
        AwaitRefusal("it is still yours");
    }
    EXPECT_THAT(SavedRewards(), Contains("Rare Box"));

    // The child gives up waiting and tries again: one box gives one reward.
    Reply slow = Draws("Lily Pond");
    // Held until Release, so both tries below are still waiting when the child closes the window.
    slow.held = true;
    network.On(BoxDraw, slow);
    for (int tries = 0; tries < 2; ++tries) {
        Press("#Use");
        driver.Until("#Waiting");
        Snapshot("box-waiting");
        Press("#RewardWindow/Close");
    }
    // The save that carries the exchange fails as well.
    network.Once("PUT /scene/*", {.status = 500});
    network.Release();
    driver.Until("Lily Pond");
    EXPECT_FALSE(driver.Shows("Rare Box"));
    // Two draws were asked for and one save failed, yet the exchange must be whole: one Lily Pond
    // in and the Rare Box out.
    EXPECT_THAT(SavedRewards(), testing::AllOf(Contains("Lily Pond").Times(1), Not(Contains("Rare Box"))));
}

TEST_F(RewardBoxes, VUviroFromABoxWaitsInTheInventoryWhenItCannotBeCredited) {
    Arrange(1);
    Enter();
    const int balance = Balance();
    Give({"Rare Box"});
    network.On(BoxDraw, Draws("Jar of VUviro"));
    // Fails one credit only. The jar then goes to the inventory, and using it there pays out the
    // 60 that could not be credited at first.
    network.Once(Wallet, {.status = 500});
    OpenInventory("#ConsumablesTab");
    Press("#Use");
    driver.UntilGone("#RewardWindow");
    EXPECT_THAT(SavedRewards(), Contains("Jar of VUviro"));

    // The button now belongs to the jar, which has taken the place of the box.
    Press("#Use");
    EXPECT_EQ(Balance(), balance + 60);
    EXPECT_THAT(SavedRewards(), Not(Contains("Jar of VUviro")));
}

TEST_F(RewardBoxes, AStoreBoxIsChargedOnlyForItsReward) {
    Arrange(1);
    Enter();
    // Sets the balance to the price whatever it was before: from 25 this adds 15, which makes 40.
    // One purchase must therefore end at 0.
    PlayerVUviro::AdjustCoinData(40 - Balance(), false);
    driver.Wait(0.2f);
    const RewardBoxData box{
        .name = "Epic Box", .id = "3", .cost = 40, .costResource = Common::Resource::RAroz, .spineSkin = "3"};
    network.On(BoxDraw, Draws("Snowdrift"));
    // Fails the draw in the first round and the charge in the second. In the second a reward has
    // already been drawn, and still it may not be handed over unpaid.
    for (const auto* step : {BoxDraw, Wallet}) {
        // The single reply goes ahead of the standing one, so the draw works again in the next
        // round.
        network.Once(step, {.status = 500});
        OpenWindow()->PurchaseRewardBox(box, false);
        AwaitRefusal("cost you nothing");
        EXPECT_EQ(Balance(), 40);
        EXPECT_THAT(SavedRewards(), Not(Contains("Snowdrift")));
    }
    OpenWindow()->PurchaseRewardBox(box, false);
    driver.Wait(1);
    Snapshots("box");
    driver.Until("#RewardScreen");
    driver.Wait(1);
    Snapshot("box-world");
    EXPECT_FALSE(driver.Shows("#Bonus"));
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(SavedRewards(), Contains("Snowdrift").Times(1));
}

TEST_F(RewardBoxes, TheDayBoxStaysOnTheBaseUntilItHasGivenItsReward) {
    Arrange(1, {{.itemId = Constants::dayBoxId, .posX = 26, .posZ = 15}});
    Enter();
    network.On(BoxDraw, Draws("Amara Head"));
    // Comes before the standing reply: the first opening fails, and the second draws Amara Head.
    network.Once(BoxDraw, {.status = 503});
    Select(Find(Constants::dayBoxId));
    Press("#Open");
    AwaitRefusal("it is still yours");
    // Read from the server's copy, so the box has survived the failure there too and can be opened
    // again.
    ASSERT_THAT(Saved(Constants::dayBoxId), testing::SizeIs(1));

    SceneItems::Live().DeselectSelected();
    Select(Find(Constants::dayBoxId));
    Press("#Open");
    driver.Until("Amara Head");
    driver.Wait(5);
    Snapshots("day-box");
    Press("#Equip");
    EXPECT_EQ(DataBaseManager::GetAvatarData().head, "avatartext-2");
    Press("#RewardWindow/Close");
    // The server's base loses the box as the reward is stored; the object on screen may take up to
    // three seconds longer to vanish.
    EXPECT_THAT(Saved(Constants::dayBoxId), testing::IsEmpty());
    EXPECT_THAT(SavedRewards(), Contains("Amara Head").Times(1));
    EXPECT_TRUE(driver.WaitUntil([] { return !Find(Constants::dayBoxId); }, 3));
}

TEST_F(RewardBoxes, TheLoginAndWeeklyRewardsComeOnce) {
    Play();
    driver.Until("Login Reward Earned!");
    driver.Wait(0.5f);
    Snapshots("login-reward");
    const int balance = Balance();
    EXPECT_GE(balance, 25);

    ASSERT_TRUE(RewardBox::Read().currentWeeklyReward);
    // Copied now, because the weekly reward is cleared as soon as it is earned, before its window
    // appears.
    const std::string weekly = RewardBox::Read().currentWeeklyReward->name;
    // The answer that earns it keeps its result in sight, and the reward comes once the child has left.
    driver.UntilGone("Login Reward Earned!");
    Pupil pupil(driver);
    pupil.Open();
    for (int answers = 1; answers <= RewardBox::weeklyRewardProgressNeeded; ++answers) {
        pupil.Answer();
        driver.Wait(1);
        EXPECT_FALSE(driver.Shows("#SummerRewardWindow")) << "over the result of answer " << answers;
        // The last answer is not followed by Next, so its result stays on screen for the check on
        // the window.
        if (answers < RewardBox::weeklyRewardProgressNeeded) pupil.Next();
    }
    EXPECT_FALSE(RewardBox::Read().currentWeeklyReward) << "earned";
    driver.Tap("#Button-Close");
    driver.Until("#StandardChest", 20);
    driver.UntilGone("#TimeMovement");
    driver.Wait(1);
    // Two rewards are due at once, and they queue: the streak's chest has to be finished before
    // the weekly window may open.
    EXPECT_FALSE(driver.Shows("#SummerRewardWindow")) << "over the chest of the streak";
    driver.Tap("#StandardChest");
    driver.UntilGone("#RewardWindow", 10);
    driver.Until("#SummerRewardWindow", 10);
    driver.Wait(7);
    Snapshots("weekly");
    EXPECT_EQ(driver.TextOf("#RewardText"), weekly);
    Press("#SummerRewardWindow/Close");

    // Taken after both rewards, to show that signing in again neither repeats them nor loses them.
    const auto owned = SavedRewards();
    const int balanceAfterBoth = Balance();
    SignInAgain();
    EXPECT_FALSE(driver.Shows("Login Reward Earned!"));
    EXPECT_FALSE(RewardBox::Read().currentWeeklyReward);
    EXPECT_EQ(Balance(), balanceAfterBoth);
    EXPECT_EQ(SavedRewards(), owned);
}
