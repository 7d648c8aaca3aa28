/*
 * Casts the four hero spells in small hand-built battles and checks when, where and how hard they
 * act. Damage is read from the events of each step, gathered per structure, while the lasting
 * effects are read from the multipliers on structures and units. Times are counted in steps, 60 to
 * the second, and a spell lands 60 steps after its cast. Structures and units are addressed by
 * their index, which follows the order of the setup and of the deployments.
 */
#include "battle/Arena.h"

namespace {

using namespace arena;
using battle::Battle;
using battle::Event;
using Kind = battle::Event::Kind;

// The values serve both as the hero of a card and as the id given to CastSpell.
enum Hero { Lightning = 1, Fire, Freeze, Rage };

/// Each hit on each structure, by index, with the step it came in.
std::map<int, std::vector<std::pair<int, float>>> HitsByStructure(Battle& fight, float seconds) {
    std::map<int, std::vector<std::pair<int, float>>> hits;
    const int until = fight.Tick() + battle::SecondsToTick(seconds);
    while (fight.Tick() < until) {
        // Read before Step, so that a hit is filed under the step that made it and not the one
        // after.
        const int tick = fight.Tick();
        fight.Step();
        for (const Event& event : fight.Events())
            if (event.kind == Kind::StructureHit) hits[event.structure].push_back({tick, event.amount});
    }
    return hits;
}

// Raises Decor and Wall to 1000 hit points so they outlast a whole spell: four lightning strikes
// of at most 64 take 256. Other items, such as Tower, keep their own values.
World Sturdy() {
    World world;
    for (auto& item : world.items.list)
        if (item.id == Decor || item.id == Wall) item.levelConfigs.front().hitPoints = 1000;
    return world;
}

TEST(Spells, LightningStrikesEveryBuildingInItsCircleSeveralTimes) {
    const World world = Sturdy();
    // Power 3: 4 strikes of 1 to 64 each, 3.5 round the point, walls included.
    Battle fight(world.SetupFor({At(Decor, 10, 13), At(Wall, 12, 10), At(Decor, 10, 14)}, {HeroCard(Lightning, 3)}));
    ASSERT_GE(fight.CastSpell(Lightning, {10, 0, 10}, 0), 0);
    const auto hits = HitsByStructure(fight, 4);
    ASSERT_EQ(hits.at(0).size(), 4u);
    EXPECT_EQ(hits.at(1).size(), 4u) << "a wall is struck like any building";
    EXPECT_FALSE(hits.contains(2)) << "exactly 4 away is outside";
    // A cast at step 0 lands at step 60; the strikes then follow every 0.4 * 60 = 24 steps.
    EXPECT_EQ(hits.at(0).front().first, 60) << "it lands a second after the drop";
    EXPECT_EQ(hits.at(0)[1].first - hits.at(0)[0].first, 24) << "0.4 s apart";
    for (const auto& [tick, damage] : hits.at(0)) {
        EXPECT_GE(damage, 1);
        EXPECT_LE(damage, 64);
    }
    EXPECT_NE(hits.at(0)[0].second, hits.at(0)[1].second) << "each strike draws its own damage";
}

TEST(Spells, FireBurnsOutwardInRingsThatEachBurnThreeTimes) {
    const World world = Sturdy();
    // Power 4.07, given as a level here: the hero's level is its power. Three rings of 2 cells.
    TroopData card = HeroCard(Fire, 4);
    // The buildings stand 0, 1, 3 and 5 cells from the point: the first on it, the others one in
    // each ring.
    Battle fight(world.SetupFor({At(Decor, 10, 10), At(Decor, 11, 10), At(Decor, 13, 10), At(Decor, 15, 10)}, {card}));
    ASSERT_GE(fight.CastSpell(Fire, {10, 0, 10}, 0), 0);
    const auto hits = HitsByStructure(fight, 12);
    EXPECT_FALSE(hits.contains(0)) << "what stands on the point is in no ring";
    const float base = 20 * 4;
    // Within a ring the burns come a second apart and weaken as base, base / 2, base / 3: 80, 40,
    // 26.67. The first burn of a ring weakens outward by the same divisors.
    const std::vector<std::pair<int, float>> first{{60, base}, {120, base / 2}, {180, base / 3}};
    ASSERT_EQ(hits.at(1).size(), 3u);
    for (int burn = 0; burn < 3; ++burn) {
        EXPECT_EQ(hits.at(1)[burn].first, first[burn].first);
        EXPECT_FLOAT_EQ(hits.at(1)[burn].second, first[burn].second);
    }
    ASSERT_EQ(hits.at(2).size(), 3u);
    EXPECT_EQ(hits.at(2)[0].first, 60 + 180) << "the second ring starts 3 s later";
    EXPECT_FLOAT_EQ(hits.at(2)[0].second, base / 2);
    ASSERT_EQ(hits.at(3).size(), 3u);
    EXPECT_FLOAT_EQ(hits.at(3)[0].second, base / 3);
}

TEST(Spells, FreezeSlowsAndSoftensForTenSeconds) {
    const World world = Sturdy();
    Battle fight(world.SetupFor({At(Tower, 10, 10, 1)}, {HeroCard(Freeze, 4)}));
    ASSERT_GE(fight.CastSpell(Freeze, {11, 0, 11}, 0), 0);
    // 1.1 s is 66 steps, just past the landing at step 60.
    const auto hits = HitsByStructure(fight, 1.1f);
    ASSERT_EQ(hits.at(0).size(), 1u);
    EXPECT_FLOAT_EQ(hits.at(0)[0].second, 20) << "5 times the power, before the softening";
    const battle::Structure& tower = fight.Structures()[0];
    EXPECT_FLOAT_EQ(tower.speedMultiplier, 2);
    EXPECT_FLOAT_EQ(tower.takeDamageMultiplier, 1.4f);
    // This ends at about step 666, past the end of the freeze at 60 + 600 = 660, so both
    // multipliers must be back at 1.
    RunFor(fight, 10);
    EXPECT_FLOAT_EQ(tower.speedMultiplier, 1);
    EXPECT_FLOAT_EQ(tower.takeDamageMultiplier, 1);
}

TEST(Spells, RageStrengthensTheUnitsInItsCircleAndDoesNotStack) {
    const World world = Sturdy();
    Battle fight(world.SetupFor({At(Decor, 30, 30)}, {HeroCard(Rage, 5), Card(Bruiser, 3)}));
    fight.Deploy(Place(Bruiser, -2, 10), 0);
    fight.Deploy(Place(Bruiser, -2, 40), 0);
    fight.CastSpell(Rage, {-2, 0, 10}, 0);
    RunFor(fight, 1.1f);
    EXPECT_FLOAT_EQ(fight.Units()[0].attackMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(fight.Units()[1].attackMultiplier, 1) << "too far";
    fight.Deploy(Place(Bruiser, -2, 11), fight.Tick());
    // Scheduled for step 66 + 240 = 306, so it lands at 366 while the first rage still runs, and
    // is aimed at where the unit stands now. The first ends at 660; the last check comes at about
    // 672, when the second has neither stacked nor prolonged it.
    fight.CastSpell(Rage, {fight.Units()[0].position.x, 0, fight.Units()[0].position.z}, fight.Tick() + 4 * 60);
    RunFor(fight, 1);
    EXPECT_FLOAT_EQ(fight.Units()[2].attackMultiplier, 1) << "one that came after the landing";
    RunFor(fight, 9.1f);
    EXPECT_FLOAT_EQ(fight.Units()[0].attackMultiplier, 1) << "the first rage's end, though the second still lasts";
}

} // namespace
