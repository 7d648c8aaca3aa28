/*
 * Runs real battles against a base on screen and checks that the scene shows what the battle
 * holds. EnemyBase turns the live scene into a battle setup, a FightView draws the battle with the
 * scene's items, and a callback before each frame steps the battle and then draws it. The battle
 * decides positions, destruction and landing spots; the scene has to follow. The callback refers
 * to the battle and the view, so its owner is reset, or goes out of scope, before they do. Other
 * tests cover hit effects, fading, obstacles and the way from a tap to a fighting unit.
 */
#include "battle/AttackManager.h"
#include "battle/GameSetup.h"
#include "battle/fight/FightView.h"
#include "battle/fight/Fighters.h"
#include "battle/fight/Shots.h"
#include "core/Session.h"
#include "engine/runtime/Loop.h"
#include "engine/world/Renderers.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/overlays/UIScript.h"
#include "state/heroes/HeroManager.h"
#include "support/BaseCounters.h"
#include "support/BaseJourney.h"

namespace {

constexpr int Grumbol = 1712, Wall = 7666, ZodevTree = 3265, Ko = 1, Pip = 2;

TroopData Card(int troopId, int quantity) {
    return {.quantity = quantity, .itemId = troopId, .spineSkin = "default", .level = 1};
}

} // namespace

struct View : BaseJourney {
    /// The base on screen turned into the enemy's, as a battle sees it.
    battle::Setup EnemyBase() {
        // The mode is switched before the nodes are updated, so that the ground is worked out for
        // an attack.
        BaseCounters().gameMode = Common::GameMode::ATTACK;
        GroundManager::instance->UpdateAllNodes();
        // The fixed seed makes a battle repeatable. items and troops are plain pointers to the
        // shared catalogues, which the setup does not own.
        battle::Setup setup{.army = {Card(Ko, 12), Card(Pip, 6)},
                            .seed = 7,
                            .items = &Items::AllItems(),
                            .troops = &Items::AllTroops()};
        for (const Item& item : SceneItems::Live().itemInstances.Values())
            setup.buildings.push_back(item->ToItemData());
        return setup;
    }
};

TEST_F(View, ABattleIsDrawnAsItGoesAndTheSceneTakesItsShotsAway) {
    std::vector<ItemData> base{{.itemId = Grumbol, .posX = 12, .posZ = 12, .level = 3},
                               {.itemId = ZodevTree, .posX = 6, .posZ = 14}};
    // Seven wall pieces at z 9, x 10 to 16, stand between the units landing at z -2 and the
    // Grumbol at z 12.
    for (int x = 10; x < 17; ++x) base.push_back({.itemId = Wall, .posX = x, .posZ = 9});
    Arrange(5, base);
    Enter();
    battle::Battle fight(EnemyBase());
    // Held by pointer so that the test can choose when the view goes, which is after the scene has
    // been cleared.
    auto view = std::make_unique<FightView>(fight);
    ASSERT_TRUE(view->ItemOf(0)) << "every structure is drawn by an item of the scene";

    // Columns repeat after six, so the twelve land in pairs on x 8 to 13.
    for (int unit = 0; unit < 12; ++unit)
        ASSERT_GE(fight.Deploy(
                      TroopPlacement{
                          .troopId = Ko, .spineSkin = "default", .level = 1, .posX = 8.f + float(unit % 6), .posZ = -2},
                      0),
                  0);
    for (int unit = 0; unit < 6; ++unit)
        fight.Deploy({.troopId = Pip, .spineSkin = "default", .level = 1, .posX = -2, .posZ = 10.f + float(unit)}, 0);
    // Owns the callback below: resetting it stops the battle from being stepped and drawn. As it
    // is declared after fight and view, it also goes first when an ASSERT leaves the test early.
    auto stepper = std::make_unique<Owner>();
    int shotsSeen = 0;
    Loop::BeforeFrame().Add(stepper.get(), [&] {
        fight.Step();
        view->Draw();
        // Counts flying shots per frame, so one shot in the air for ten frames adds ten. Only
        // whether the sum is above zero matters.
        shotsSeen += int(std::ranges::count_if(fight.Shots(), &battle::Shot::flying));
    });
    CameraManager::ZoomOnPosition({12, 0, 10}, 8, 1, true);
    driver.Wait(6);
    Show("battle");

    ASSERT_EQ(fight.Units().size(), 18u);
    for (const battle::Unit& unit : fight.Units()) {
        const Item drawn = view->UnitOf(unit.id);
        ASSERT_TRUE(drawn);
        // Only living figures are compared by position; for a fallen one the destroyed flag has to
        // agree.
        if (!unit.destroyed) EXPECT_EQ(drawn->GetPosition(), unit.position);
        EXPECT_EQ(drawn->isDestroyed, unit.destroyed);
    }
    EXPECT_GT(shotsSeen, 0);
    driver.Wait(20);
    Show("battle-later");
    // Structures and their items share one index, so the two can be compared one by one.
    for (int index = 0; index < int(fight.Structures().size()); ++index)
        EXPECT_EQ(view->ItemOf(index)->isDestroyed, fight.Structures()[index].destroyed) << index;
    EXPECT_GT(fight.GetScore().destroyedHitPoints, 0);

    // The scene goes home while the battle's shots are still drawn: they go with it.
    stepper.reset();
    // Makes sure there is something left to clear; otherwise the zero after ClearScene would prove
    // nothing.
    EXPECT_GT(SpellManager::instance->GetObject().ChildCount(), 0);
    SceneManager::ClearScene();
    EXPECT_EQ(SpellManager::instance->GetObject().ChildCount(), 0) << "no shot or drop outlives the scene";
    // Comes after ClearScene on purpose: the view must stand being destroyed when the scene it
    // drew into is already gone.
    view.reset();
}

TEST_F(View, AWonBattleEndsInADance) {
    Arrange(5, {{.itemId = 3001, .posX = 6, .posZ = 6}});
    Enter();
    battle::Setup setup = EnemyBase();
    // EnemyBase takes over everything on screen. With just the one building left, three units can
    // bring the battle to its end.
    std::erase_if(setup.buildings, [](const ItemData& item) { return item.itemId != 3001; });
    battle::Battle fight(std::move(setup));
    FightView view(fight);
    for (int unit = 0; unit < 3; ++unit)
        fight.Deploy({.troopId = Ko, .spineSkin = "default", .level = 1, .posX = -2, .posZ = 6.f + float(unit)}, 0);
    auto stepper = std::make_unique<Owner>();
    Loop::BeforeFrame().Add(stepper.get(), [&] {
        fight.Step();
        view.Draw();
    });
    ASSERT_TRUE(driver.WaitUntil([&] { return fight.IsEverythingDestroyed(); }));
    // The figures get half a second of further frames to pass from fighting to dancing.
    driver.Wait(0.5f);
    for (const battle::Unit& unit : fight.Units()) EXPECT_EQ(view.UnitOf(unit.id)->state, Common::State::DANCING);
    stepper.reset();
}

TEST_F(View, AHitShowsOnTheBarWithAtMostFourSpurts) {
    Arrange(5);
    Enter();
    const Item hall = Find(Constants::ViziduVuziId);
    // One hit more than the limit of four, so the fifth must not add another spurt.
    for (int hit = 0; hit < 5; ++hit) hall->ShowHit(10);
    const auto spurts = hall->GetObject().Children();
    const auto container = std::ranges::find(spurts, "DamageSpurts", [](const auto& child) { return child->Name(); });
    ASSERT_NE(container, spurts.end());
    EXPECT_EQ((*container)->ChildCount(), 4);
    EXPECT_TRUE(hall->UI->energyBarUIInstance);
    // Destroying the item has to take the spurts along at once, as no frame runs before the next
    // check.
    hall->DestroyItem(true);
    EXPECT_EQ((*container)->ChildCount(), 0);
    EXPECT_EQ(hall->state, Common::State::DESTROYED);
}

TEST_F(View, HeroesFightAndTheirSpellsFallAndStrike) {
    std::vector<ItemData> base{{.itemId = Grumbol, .posX = 12, .posZ = 12, .level = 3},
                               {.itemId = ZodevTree, .posX = 8, .posZ = 14},
                               {.itemId = ZodevTree, .posX = 15, .posZ = 7}};
    Arrange(5, base);
    Enter();
    bool rosterLoaded = false;
    // The roster arrives through a callback, so the test waits for it before it builds any hero
    // cards.
    HeroManager::GetAllHeroes([&](const auto&) { rosterLoaded = true; });
    ASSERT_TRUE(driver.WaitUntil([&] { return rosterLoaded; }));
    battle::Setup setup = EnemyBase();
    // EnemyBase leaves the lookup of hero records unset; it is borrowed here from a setup made of
    // empty data.
    setup.heroRecords = battle::ForBase({}, {}, 0).heroRecords;
    setup.army.clear();
    for (const int hero : {5, 9}) {
        TroopData card = TroopData::ForHero(Constants::baseHeroId, hero);
        card.quantity = 1;
        card.level = 20;
        setup.army.push_back(card);
    }
    battle::Battle fight(std::move(setup));
    FightView view(fight);
    // Both heroes share troop id 100; the skin, "5" or "9", tells which one lands.
    ASSERT_GE(fight.Deploy({.troopId = 100, .spineSkin = "5", .level = 20, .posX = 10, .posZ = -2}, 0), 0);
    ASSERT_GE(fight.Deploy({.troopId = 100, .spineSkin = "9", .level = 20, .posX = -2, .posZ = 10}, 0), 0);
    // The two spells take different ways in: this one goes straight to the battle, scheduled for
    // step 90, the other through the scene's SpellManager with the hero's record.
    fight.CastSpell(5, {13, 0, 13}, 90);
    const auto priya = battle::ForBase({}, {}, 0).heroRecords(9, 20);
    // Checked first because the record is dereferenced in the next line.
    ASSERT_TRUE(priya);
    EXPECT_GE(SpellManager::DropSpell(fight, Common::SpellType::Fire, {9, 0, 15}, *priya), 0);
    auto stepper = std::make_unique<Owner>();
    Loop::BeforeFrame().Add(stepper.get(), [&] {
        fight.Step();
        view.Draw();
    });
    CameraManager::ZoomOnPosition({12, 0, 10}, 8, 1, true);
    driver.Wait(2.5f);
    Show("battle-spells");
    for (const battle::Unit& unit : fight.Units()) {
        ASSERT_TRUE(view.UnitOf(unit.id));
        EXPECT_TRUE(view.UnitOf(unit.id)->isHero);
    }
    EXPECT_EQ(fight.Drops().size(), 2u);
    // Index 0 is the spell cast first. Drops stay listed after landing, which is why two are still
    // counted.
    EXPECT_TRUE(fight.Drops()[0].landed);
    driver.Wait(4);
    Show("battle-spells-later");
    stepper.reset();
}

TEST_F(View, AFigureFadesOutAndThenSaysSo) {
    Arrange(5);
    Enter();
    const Item ko = SceneItems::Live().AddTroop(Ko, "default", 10, 10);
    bool faded = false;
    // With 0.5 and 1 the fade takes longer than a second, so the check after one second catches a
    // callback that comes too early.
    ko->DoFadeOut(0.5f, 1, [&] { faded = true; });
    driver.Wait(1);
    EXPECT_FALSE(faded);
    ASSERT_TRUE(driver.WaitUntil([&] { return faded; }));
    // Each renderer under the figure has to be fully transparent, not just the topmost one.
    for (const auto& renderer : ko->GetObject().GetAllInChildren<WorldRenderer>()) EXPECT_FLOAT_EQ(renderer->tint.a, 0);
}

TEST_F(View, TheBattleAndTheSceneAgreeWhereUnitsMayLand) {
    std::vector<ItemData> base{{.itemId = Grumbol, .posX = 12, .posZ = 12},
                               {.itemId = ZodevTree, .posX = 0, .posZ = 5}};
    for (int x = 10; x < 17; ++x) base.push_back({.itemId = Wall, .posX = x, .posZ = 9});
    base.push_back({.itemId = 2112, .posX = 30, .posZ = 30});
    Arrange(5, base);
    Enter();
    const battle::Battle fight(EnemyBase());
    // Tries 109 * 109 points half a cell apart, negative coordinates included. Steps of 0.5 are
    // exact in a float, so 49 itself is reached. The first disagreement ends the test and names
    // its point.
    for (float x = -5; x <= 49; x += 0.5f)
        for (float z = -5; z <= 49; z += 0.5f)
            ASSERT_EQ(fight.CanDeployAt({x, 0, z}), GroundManager::instance->IsTroopPlaceable({x, 0, z}, 1, 1))
                << x << ", " << z;
}

TEST_F(View, NeitherABattleNorItsReplayHasObstacles) {
    Arrange(5);
    Enter();
    for (const auto mode : {Common::GameMode::ATTACK, Common::GameMode::REPLAY}) {
        BaseCounters().gameMode = mode;
        ItemData thicket{.itemId = 46, .posX = 4, .posZ = 4};
        EXPECT_FALSE(SceneItems::Live().AddItem(thicket, true, false));
    }
    // The same item on the same cell is accepted once the mode is normal, which shows that the
    // mode, and not the place, caused the refusals.
    BaseCounters().gameMode = Common::GameMode::NORMAL;
    ItemData thicket{.itemId = 46, .posX = 4, .posZ = 4};
    EXPECT_TRUE(SceneItems::Live().AddItem(thicket, true, false)) << "the own base keeps them";
}

TEST_F(View, ATapOnTheGroundDeploysIntoTheBattleAndTheUnitThatAppearsFights) {
    Arrange(5, {{.itemId = ZodevTree, .posX = 14, .posZ = 22}},
            {{"troops", {{{"quantity", 12}, {"itemId", Ko}, {"spineSkin", "default"}}}}});
    Enter();
    // The own base stands in for an enemy's: the controller makes its battle of what the scene shows.
    BaseCounters().gameMode = Common::GameMode::ATTACK;
    GroundManager::instance->UpdateAllNodes();
    AttackManager& controller = *AttackManager::instance;
    controller.InitAttack(*DataBaseManager::GetSceneData());
    UIManager::ShowAttackOverlayWindow();
    driver.Wait(0.1f);
    // Picks the troop that a tap on the ground will deploy.
    SceneItems::Live().selectedUnit = TroopData{.itemId = Ko, .spineSkin = "default"};
    driver.TapCell(16, 26);
    driver.Wait(1);
    const battle::Battle& fight = *controller.Fight();
    ASSERT_EQ(fight.Units().size(), 1u);
    const Item drawn = controller.View()->UnitOf(fight.Units()[0].id);
    ASSERT_TRUE(drawn);
    // The tap puts a figure into the scene and the view draws units too; without matching the two,
    // this would count 2.
    EXPECT_EQ(std::ranges::count_if(SceneItems::Live().troopInstances.Values(),
                                    [](const Item& unit) { return bool(unit->GetObject().Get<AttackerScript>()); }),
              1)
        << "the view made no second unit for it";
    EXPECT_EQ(drawn->GetPosition(), fight.Units()[0].position) << "the scene's own unit, moved by the battle";
    driver.TapCell(21, 21);
    driver.Wait(0.5f);
    EXPECT_EQ(fight.Units().size(), 1u) << "not beside a building";
}
