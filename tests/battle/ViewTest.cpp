#include "battle/fight/FightView.h"
#include "battle/fight/Shots.h"
#include "engine/runtime/Loop.h"
#include "scene/grid/GroundManager.h"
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
        SceneState::gameMode = Common::GameMode::ATTACK;
        GroundManager::instance->UpdateAllNodes();
        battle::Setup setup{.army = {Card(Ko, 12), Card(Pip, 6)},
                            .seed = 7,
                            .items = &Items::itemsCollection,
                            .troops = &Items::troopCollection};
        for (const Item& item : SceneItems::itemInstances.Values()) setup.buildings.push_back(item->ToItemData());
        return setup;
    }
};

TEST_F(View, ABattleIsDrawnAsItGoesAndTheSceneTakesItsShotsAway) {
    std::vector<ItemData> base{{.itemId = Grumbol, .posX = 12, .posZ = 12, .level = 3},
                               {.itemId = ZodevTree, .posX = 6, .posZ = 14}};
    for (int x = 10; x < 17; ++x) base.push_back({.itemId = Wall, .posX = x, .posZ = 9});
    Arrange(5, base);
    Enter();
    battle::Battle fight(EnemyBase());
    auto view = std::make_unique<FightView>(fight);
    ASSERT_TRUE(view->ItemOf(0)) << "every structure is drawn by an item of the scene";

    for (int unit = 0; unit < 12; ++unit)
        ASSERT_GE(fight.Deploy(
                      TroopPlacement{
                          .troopId = Ko, .spineSkin = "default", .level = 1, .posX = 8.f + float(unit % 6), .posZ = -2},
                      0),
                  0);
    for (int unit = 0; unit < 6; ++unit)
        fight.Deploy({.troopId = Pip, .spineSkin = "default", .level = 1, .posX = -2, .posZ = 10.f + float(unit)}, 0);
    auto stepper = std::make_unique<Owner>();
    int shotsSeen = 0;
    Loop::BeforeFrame().Add(stepper.get(), [&] {
        fight.Step();
        view->Draw();
        shotsSeen += int(std::ranges::count_if(fight.Shots(), &battle::Shot::flying));
    });
    driver.Wait(6);
    Show("battle");

    ASSERT_EQ(fight.Units().size(), 18u);
    for (const battle::Unit& unit : fight.Units()) {
        const Item drawn = view->UnitOf(unit.id);
        ASSERT_TRUE(drawn);
        if (!unit.destroyed) EXPECT_EQ(drawn->GetPosition(), unit.position);
        EXPECT_EQ(drawn->isDestroyed, unit.destroyed);
    }
    EXPECT_GT(shotsSeen, 0);
    driver.Wait(20);
    Show("battle-later");
    for (int index = 0; index < int(fight.Structures().size()); ++index)
        EXPECT_EQ(view->ItemOf(index)->isDestroyed, fight.Structures()[index].destroyed) << index;
    EXPECT_GT(fight.GetScore().destroyedHitPoints, 0);

    stepper.reset();
    view.reset();
    SceneManager::ClearScene();
    EXPECT_EQ(SpellManager::instance->GetObject().ChildCount(), 0) << "no shot or drop outlives the scene";
}
