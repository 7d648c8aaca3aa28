/*
 * Runs the guidance and the help of a live game and checks what the player would see. A guidance
 * is begun by a static call, points with an arrow or a highlighted item, and ends through
 * EndCurrentGuidance or through events of the game. ExpectNoTrace then reads the shared session
 * state to see that nothing was left behind. The last test goes through the help windows.
 */
#include "HudJourney.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/text/EnumNames.h"
#include "hud/HudState.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneTimeManager.h"
#include "state/TutorialState.h"

using namespace Constants;

namespace {

constexpr int Ko = 1;

class Guidance : public HudJourney {
protected:
    // The Challenge button is shown when a matchmaking window is registered, and GuideToAttack has
    // that button to point at, so this must happen before the game is entered.
    Guidance() { Provide("MatchmakingWindow"); }

    void EnterWithBuildings() {
        Arrange(1,
                {{.itemId = ZodevTreeId, .posX = 17, .posZ = 23},
                 {.itemId = RidiravurevWellId, .posX = 25, .posZ = 18},
                 {.itemId = HatchId, .posX = 12, .posZ = 12}},
                Stock(0, 0));
        Enter();
    }

    bool PointsAtAnything() {
        return driver.Shows("#Arrow") || std::ranges::any_of(SceneItems::Live().itemInstances.Values(),
                                                             [](const Item& item) { return item->highlighted; });
    }

    void ExpectNoTrace() {
        EXPECT_FALSE(PointsAtAnything());
        // None, -1 and false are the values at rest. A guidance that took its arrow away but left
        // one of these set still fails here.
        EXPECT_EQ(Session::Read<GuidanceState>().itemOptionToHighlight, Common::ItemOptions::None);
        EXPECT_EQ(Session::Read<GuidanceState>().trainTroopToHighlight, -1);
        EXPECT_EQ(Session::Read<HudState>().restrictedItem, -1);
        EXPECT_FALSE(Session::Read<HudState>().showAddArrow);
        EXPECT_FALSE(Session::Read<GuidanceState>().DisableClose);
    }

    const std::vector<std::function<void()>> starters{
        GuidanceManager::GuideToCollectResource,
        GuidanceManager::GuideToCollectRidiravurev,
        [] { GuidanceManager::GuideToTrainTroops(Ko, 1); },
        [] { GuidanceManager::GuideToUpgradeBuilding(HatchId); },
        [] { GuidanceManager::GuideToBuildBuilding(GrumbolId); },
        GuidanceManager::GuideToAnswerQuestion,
        GuidanceManager::GuideToAttack,
    };
};

} // namespace

TEST_F(Guidance, EachPointsAtSomethingAndEndsWithoutATrace) {
    EnterWithBuildings();
    for (const auto& start : starters) {
        start();
        driver.Wait(0.1f);
        EXPECT_TRUE(PointsAtAnything());
        GuidanceManager::EndCurrentGuidance();
        ExpectNoTrace();
    }

    GuidanceManager::GuideToAnswerQuestion();
    Snapshot("guided-read");
    SceneTimeManager::AdvanceGameClock(1);
    // Reports the id that an earlier guidance was waiting for as built. The guidance to read must
    // ignore it and keep its arrow.
    QHEventManger::BuildBuilding(Session::Read<GuidanceState>().waitForId);
    EXPECT_TRUE(driver.Shows("#Read/Arrow")) << "what an earlier guidance waited for does not end this one";
}

TEST_F(Guidance, ABaseWithoutTheBuildingIsNoTrouble) {
    Arrange(1);
    Enter();
    // All seven run back to back with no end between them, so the single call below has to clear
    // up whatever they left.
    for (const auto& start : starters) start();
    GuidanceManager::EndCurrentGuidance();
    ExpectNoTrace();
}

TEST_F(Guidance, DoingWhatIsAskedEndsIt) {
    EnterWithBuildings();
    int collections = 0;
    // Declared after the counter and so destroyed before it, while the variable that the callback
    // refers to still exists.
    Owner listening;
    QHEventManger::Listen<&GameEvents::OnZodevCollected>(&listening, [&] { ++collections; });
    GuidanceManager::GuideToCollectResource();
    driver.Wait(2.2f);
    Select(Find(ZodevTreeId));
    EXPECT_EQ(collections, 1);
    EXPECT_GT(Session::Read<SceneState>().numberOfGoldInStorage, 0);
    ExpectNoTrace();
    // The drag covers 200 pixels, but a drag loses its first steps before the base follows, so a
    // shift of more than 50 is proof enough.
    const Vector2 before = driver.LocateCell(20, 20);
    driver.Drag({850, 450}, {1050, 450});
    EXPECT_GT(driver.LocateCell(20, 20).x, before.x + 50) << "the view is the player's again";

    GuidanceManager::GuideToTrainTroops(Ko, 2);
    // One Ko and one other troop bring the count to 1 of 2, so the guidance must go on until the
    // second Ko is queued.
    for (const int troop : {Ko, Ko + 1}) QHEventManger::QueueTroop(troop);
    EXPECT_TRUE(PointsAtAnything());
    QHEventManger::QueueTroop(Ko);
    ExpectNoTrace();

    GuidanceManager::GuideToUpgradeBuilding(HatchId);
    SceneTimeManager::AdvanceGameClock(60);
    ExpectNoTrace();

    GuidanceManager::GuideToAttack();
    Press("#Challenge");
    ExpectNoTrace();
}

TEST_F(Guidance, EveryHelpTopicHasThreeStepsAndCloses) {
    Arrange(1);
    Enter();
    for (const auto& [set, name] : EnumEntries<Common::StepSets>()) {
        SCOPED_TRACE(name);
        HelpfulErrorWindowScript::ShowHelp(set);
        // For NONE and UpgradeTroops no help is expected to open, so the steps are skipped and
        // just the two checks after this block apply.
        if (set != Common::StepSets::NONE && set != Common::StepSets::UpgradeTroops) {
            driver.Wait(0.5f);
            for (const char* step : {"#Step1", "#Step2", "#Step3"})
                EXPECT_THAT(driver.TextOf(step), testing::ContainsRegex("[A-Z]+ [A-Z]+"));
            Snapshot(fmt::format("help-{}", name));
            driver.Tap("#Done");
        }
        EXPECT_FALSE(driver.Shows("#HelpfulAlertWindow"));
        EXPECT_FALSE(UIManager::MenuOpen());
    }

    UIManager::ShowHelpMenu();
    driver.Wait(0.3f);
    Snapshots("help-menu");
    driver.Tap("#HelpMenu/Elixir");
    driver.Wait(9);
    EXPECT_TRUE(driver.Shows("Collecting Ridiravurev")) << "help waits for the reader";
    Snapshots("help");
    Press("#Done");
    Press("#Back");
    EXPECT_FALSE(UIManager::MenuOpen());
}
