/*
 * Plays small staged battles and checks the rules for targeting, deploying, damage, walls, traps,
 * defences, heroes, replays and the end of a battle. A test builds a Setup from a World, a list of
 * placed items and an army of cards, orders units for a given step, runs the battle forward and
 * then reads its units, structures, score or collected events. Tests that need other stats change
 * their own World before calling SetupFor. Items are placed under instance ids, while events,
 * goals and ShootAt use positions in Structures(), so Index translates between the two.
 */
#include "battle/Arena.h"

namespace {

using namespace arena;
using battle::Battle;
using battle::Event;
using Kind = battle::Event::Kind;

// Gives the position in Structures(). An id that is not in the battle gives the size of the list,
// one past the last valid position, so Of must be called with an id that is there.
int Index(const Battle& fight, int instanceId) {
    const auto& all = fight.Structures();
    return int(std::ranges::find(all, instanceId, &battle::Structure::instanceId) - all.begin());
}

const battle::Structure& Of(const Battle& fight, int instanceId) {
    return fight.Structures()[Index(fight, instanceId)];
}

// Here the structure is a position in Structures(), not an instance id. The amounts are summed as
// reported, and a structure that was not hit gives 0.
float DamageTo(const std::vector<Event>& events, int structure) {
    float sum = 0;
    for (const Event& event : events)
        if (event.kind == Kind::StructureHit && event.structure == structure) sum += event.amount;
    return sum;
}

TEST(Targeting, EachUnitGoesForWhatItPrefersAndElseForTheNearest) {
    const World world;
    struct Case {
        const char* what;
        int troop;
        std::vector<ItemData> base;
        float x, z;
        int expected;
    };
    // The expected value is an instance id. In the first case the Hut's corner is about 4.2 from
    // the drop at (1, 1) and the Hall's about 26.9, so 2 is the goal. In the last case both Decors
    // have their corners 4 away, mirrored across the diagonal through the drop, so the order of
    // placing decides.
    const std::vector<Case> cases = {
        {"the nearest building", Brawler, {At(Hall, 20, 20, 1), At(Hut, 4, 4, 2)}, 1, 1, 2},
        {"walls and traps are never the goal",
         Brawler,
         {At(Wall, 2, 2, 1), At(Trap, 3, 3, 2), At(Hut, 20, 20, 3)},
         1,
         1,
         3},
        {"a preferred building type", Grabber, {At(Hall, 1, 5, 1), At(Tower, 3, 3, 2), At(Mine, 20, 20, 3)}, 1, 1, 3},
        {"a preference that nothing meets falls back", Bruiser, {At(Hall, 20, 20, 1), At(Hut, 30, 30, 2)}, 40, 40, 2},
        {"a preferred key type takes walls", Popper, {At(Hut, 3, 3, 1), At(Wall, 10, 10, 2)}, 1, 1, 2},
        {"equals go to the first placed", Brawler, {At(Decor, 5, 1, 1), At(Decor, 1, 5, 2)}, 1, 1, 1},
    };
    for (const Case& test : cases) {
        Battle fight(world.SetupFor(test.base, {Card(test.troop)}));
        // A failed ASSERT leaves the whole test, not just this case. It guards Units()[0] below,
        // which needs a unit that has landed.
        ASSERT_GE(fight.Deploy(Place(test.troop, test.x, test.z), 0), 0) << test.what;
        fight.Step();
        EXPECT_EQ(fight.Units()[0].goal, Index(fight, test.expected)) << test.what;
    }
}

TEST(Deploying, UnitsLandInTheBandOrOnFreeCellsAwayFromBuildings) {
    const World world;
    Battle fight(world.SetupFor({At(Mine, 3, 3, 1), At(Wall, 10, 10, 2)}, {Card(Grabber)}));
    EXPECT_LT(fight.Deploy(Place(Grabber, 10, 10), 0), 0) << "a wall's cell is taken";
    // The Mine's corner is at z = 3, so z = 2 lies outside it and is still refused. A building
    // keeps the ground beside it closed to drops, while a wall closes just its own cell.
    EXPECT_LT(fight.Deploy(Place(Grabber, 4, 2), 0), 0) << "beside a building";
    EXPECT_GE(fight.Deploy(Place(Grabber, 9, 10), 0), 0) << "beside a wall is free";
    EXPECT_GE(fight.Deploy(Place(Grabber, -2, 30), 0), 0) << "the band round the grid";
    EXPECT_LT(fight.Deploy(Place(Grabber, -4.5f, 30), 0), 0) << "beyond the band";
}

TEST(Damage, PreferencesCapsAndMultipliersApplyOnTheReceiver) {
    const World world;
    struct Case {
        const char* what;
        int troop;
        int building;
        float expectedFirstHit;
    };
    // The Grabber's plain blow of 10 becomes 20 on the Mine, and the Popper's 20 becomes 60 on a
    // wall. The last case expects the health the Decor has left instead of the Bruiser's full
    // blow.
    const std::vector<Case> cases = {
        {"a preferred building type doubles", Grabber, Mine, 20},
        {"another type takes the plain blow", Grabber, Hall, 10},
        {"a preferred key type multiplies", Popper, Wall, 60},
        {"a blow is capped at the health left", Bruiser, Decor, 10},
    };
    for (const Case& test : cases) {
        Battle fight(world.SetupFor({At(test.building, 5, 5, 1), At(Decor, 30, 30, 2)}, {Card(test.troop)}));
        fight.Deploy(Place(test.troop, 5, 3), 0);
        std::vector<Event> events = RunCollecting(fight, 10);
        const auto hit = std::ranges::find(events, Kind::StructureHit, &Event::kind);
        ASSERT_NE(hit, events.end()) << test.what;
        EXPECT_FLOAT_EQ(hit->amount, test.expectedFirstHit) << test.what;
    }
}

TEST(Damage, ADefencesBlowOnAUnitIsCappedBeforeItsPreferenceMultiplies) {
    World world;
    // The stats are changed by position in the lists, not by id: items.list[3] has to stay the
    // Tower's record and troops.list[0] the Brawler's.
    auto& tower = world.items.list[3];
    tower.preferredTarget = {.troopType = TroopType::Melee, .damageMultiplier = 2};
    tower.levelConfigs.front().damagePerAttack = 40;
    world.troops.list[0].levelConfigs.front().hitPoints = 15;
    Battle fight(world.SetupFor({At(Tower, 10, 10, 1)}, {Card(Brawler, 1)}));
    fight.Deploy(Place(Brawler, 9, 7), 0);
    const std::vector<Event> events = RunCollecting(fight, 5);
    const auto hit = std::ranges::find(events, Kind::UnitHit, &Event::kind);
    ASSERT_NE(hit, events.end());
    // The blow of 40 is first cut to the Brawler's 15 points and then doubled, which gives 30.
    // Multiplying first would give 80, cut to 15. A reported hit can therefore be larger than the
    // health it took away.
    EXPECT_FLOAT_EQ(hit->amount, 30);
    EXPECT_TRUE(fight.AreAllUnitsLost());
}

TEST(Walls, AShortWallIsWalkedRoundAndALongOneBroken) {
    const World world;
    struct Case {
        const char* what;
        int troop;
        int wallLength;
        bool wallBroken;
    };
    const std::vector<Case> cases = {
        {"a short wall is walked round", Brawler, 3, false},
        {"a long wall is broken", Brawler, 30, true},
        {"a flyer crosses any wall", Moth, 30, false},
        {"the digger goes under", Digger, 30, false},
    };
    for (const Case& test : cases) {
        // A wall across the way from the drop to the hut, at z = 10.
        std::vector<ItemData> base{At(Hut, 20, 20, 1)};
        // The row is centred on x = 21, the column of the drop. Length 3 covers x from 20 to 22,
        // and length 30 covers 6 to 35. The ids are 100 + x, which keeps them clear of the hut's
        // id 1.
        for (int x = 21 - test.wallLength / 2; x < 21 - test.wallLength / 2 + test.wallLength; ++x)
            base.push_back(At(Wall, x, 12, 100 + x));
        Battle fight(world.SetupFor(base, {Card(test.troop, 1)}));
        ASSERT_GE(fight.Deploy(Place(test.troop, 21, 2), 0), 0) << test.what;
        RunFor(fight, 60);
        const bool broken = std::ranges::any_of(fight.Structures(), [](const battle::Structure& structure) {
            return structure.IsWall() && structure.destroyed;
        });
        EXPECT_EQ(broken, test.wallBroken) << test.what;
        EXPECT_TRUE(Of(fight, 1).destroyed) << test.what << ": the hut falls in the end";
    }
}

TEST(Traps, TrapsAreOutOfTheTotalSoARazedBaseWithOneHasThreeStars) {
    const World world;
    Battle fight(world.SetupFor({At(Hall, 10, 10, 1), At(Trap, 30, 30, 2), At(Wall, 2, 2, 3)}, {Card(Bruiser, 3)}));
    EXPECT_FLOAT_EQ(fight.GetScore().totalHitPoints, 1000);
    for (int unit = 0; unit < 3; ++unit) fight.Deploy(Place(Bruiser, 9, 7), 0);
    RunFor(fight, 120);
    EXPECT_TRUE(fight.IsEverythingDestroyed());
    EXPECT_EQ(fight.GetScore().percentDamage, 100);
    EXPECT_EQ(fight.GetScore().numberOfStars, 3);
    // The trap still stands although the base already counts as razed, so a trap does not hold
    // back IsEverythingDestroyed, the percentage or the stars.
    EXPECT_FALSE(Of(fight, 2).destroyed) << "nobody went for the trap";
}

TEST(Traps, ATrapGoesOffOnTheFirstUnitAndIsSpentSoonAfter) {
    const World world;
    Battle fight(world.SetupFor({At(Trap, 10, 10, 1), At(Hut, 20, 10, 2)}, {Card(Brawler, 2)}));
    fight.Deploy(Place(Brawler, 9, 8), 0);
    fight.Deploy(Place(Brawler, 9, 8), 0);
    const std::vector<Event> events = RunCollecting(fight, 4);
    EXPECT_TRUE(Of(fight, 1).spent);
    EXPECT_EQ(std::ranges::count(events, Kind::TrapSpent, &Event::kind), 1);
    EXPECT_EQ(std::ranges::count(events, Kind::StructureDestroyed, &Event::kind), 0)
        << "a spent trap is not a fallen building";
    // Two splashes land before it is spent (at 0.5 s and 1 s); the third would come with its end.
    float dealt = 0;
    for (const Event& event : events)
        if (event.kind == Kind::UnitHit && event.structure == 0) dealt += event.amount;
    // Two splashes on two units at 30 a hit make 120. The sum comes out only if both Brawlers
    // outlive the first splash and are still in reach of the second.
    EXPECT_FLOAT_EQ(dealt, 2 * 2 * 30);
}

TEST(Defences, EachDefenceHitsOnlyWhatItCanSeeAndKeepsItsTarget) {
    const World world;
    struct Case {
        const char* what;
        int defence;
        int troop;
        bool attacked;
    };
    const std::vector<Case> cases = {
        {"ground only ignores flyers", Tower, Moth, false},
        {"ground only hits walkers", Tower, Brawler, true},
        {"air only ignores walkers", AirTower, Brawler, false},
        {"air only hits flyers", AirTower, Moth, true},
    };
    for (const Case& test : cases) {
        Battle fight(world.SetupFor({At(test.defence, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(test.troop, 1)}));
        fight.Deploy(Place(test.troop, 10, 5), 0);
        const std::vector<Event> events = RunCollecting(fight, 3);
        EXPECT_EQ(std::ranges::count(events, Kind::UnitHit, &Event::kind) > 0, test.attacked) << test.what;
    }
}

TEST(Kamikaze, APopperBlastsOnceAndIsGoneWhenItsNextStrikeWouldCome) {
    const World world;
    Battle fight(world.SetupFor({At(Wall, 10, 10, 1), At(Wall, 11, 10, 2), At(Hut, 30, 30, 3)}, {Card(Popper, 2)}));
    fight.Deploy(Place(Popper, 10, 7), 0);
    const std::vector<Event> events = RunCollecting(fight, 5);
    EXPECT_EQ(std::ranges::count(events, Kind::UnitStrikes, &Event::kind), 1);
    // 20 a blow, three times against walls, on each wall within reach, once.
    EXPECT_FLOAT_EQ(DamageTo(events, 0), 60);
    EXPECT_FLOAT_EQ(DamageTo(events, 1), 60);
    EXPECT_EQ(std::ranges::count(events, Kind::UnitDied, &Event::kind), 1);
    EXPECT_EQ(fight.GetScore().troopsKilled, 1);
    const auto strike = std::ranges::find(events, Kind::UnitStrikes, &Event::kind);
    const auto death = std::ranges::find(events, Kind::UnitDied, &Event::kind);
    EXPECT_LT(strike, death);
}

TEST(Splash, ASplashTroopHitsAllWithinItsRangeOfTheTarget) {
    const World world;
    Battle fight(
        world.SetupFor({At(Decor, 10, 10, 1), At(Decor, 11, 11, 2), At(Decor, 12, 10, 3)}, {Card(Splasher, 1)}));
    fight.Deploy(Place(Splasher, 10, 7), 0);
    const std::vector<Event> events = RunCollecting(fight, 6);
    // The first blow lands on the nearest and on its neighbour 1.4 away, but not on the one exactly 2 away.
    const auto first = std::ranges::find(events, Kind::UnitStrikes, &Event::kind);
    ASSERT_NE(first, events.end());
    std::vector<int> hitTogether;
    // Takes the unbroken run of hits after the strike and stops at the first event of another
    // kind, so that hits from a later blow are not mixed in. This relies on a strike's hits being
    // recorded directly after it.
    for (auto event = first + 1; event != events.end() && event->kind == Kind::StructureHit; ++event)
        hitTogether.push_back(event->structure);
    EXPECT_EQ(hitTogether, (std::vector<int>{0, 1}));
}

TEST(Heroes, AHeroFightsAtItsLevelAndCastsItsOwnSpell) {
    const World world;
    Battle fight(world.SetupFor({At(Hall, 10, 10, 1)}, {HeroCard(1, 5), Card(Brawler, 1)}));
    // A hero's placement names its hero through spineSkin. The troop id is the same HeroTroop as
    // in the accepted drop below, and the skin "9" is what matches no card.
    EXPECT_LT(fight.Deploy({.troopId = HeroTroop, .spineSkin = "9", .level = 5, .posX = -2, .posZ = 5}, 0), 0)
        << "a hero the army lacks";
    EXPECT_LT(fight.Deploy({.troopId = 77, .spineSkin = "default", .posX = -2, .posZ = 5}, 0), 0)
        << "a troop without a card";
    ASSERT_GE(fight.Deploy({.troopId = HeroTroop, .spineSkin = "1", .level = 5, .posX = -2, .posZ = 5}, 0), 0);
    EXPECT_LT(fight.Deploy({.troopId = HeroTroop, .spineSkin = "1", .level = 5, .posX = -2, .posZ = 6}, 0), 0)
        << "the hero's card is used up";
    EXPECT_GE(fight.CastSpell(1, {11, 0, 11}, 0), 0);
    EXPECT_LT(fight.CastSpell(2, {11, 0, 11}, 0), 0) << "a hero the army lacks casts nothing";
    const std::vector<Event> events = RunCollecting(fight, 12);
    EXPECT_EQ(fight.Units()[0].heroId, 1);
    const auto dropped = std::ranges::find(events, Kind::SpellDropped, &Event::kind);
    ASSERT_NE(dropped, events.end());
    EXPECT_EQ(dropped->spell, Common::SpellType::Lightning);
    EXPECT_FLOAT_EQ(fight.Drops()[0].power, 5) << "the hero's power at the placement's level";
    // at() throws when there is no entry for hero 1, so the test also fails if no damage was
    // recorded under that id.
    EXPECT_GT(fight.GetScore().heroDamages.at(1), 0) << "the hero's own blows are counted for it";
}

TEST(Ending, NothingHappensOnceTheBattleIsOver) {
    const World world;
    Battle fight(world.SetupFor({At(Hall, 10, 10, 1), At(Tower, 20, 20, 2)}, {HeroCard(2, 4), Card(Archer, 5)}));
    for (int unit = 0; unit < 5; ++unit) fight.Deploy(Place(Archer, 10, 6), 0);
    fight.Deploy({.troopId = HeroTroop, .spineSkin = "2", .level = 4, .posX = -2, .posZ = 12}, 0);
    fight.CastSpell(2, {12, 0, 12}, 0);
    // Gives the units and the spell two seconds to get going, so that the checks after End() would
    // show anything that still carried on.
    RunFor(fight, 2);
    fight.End();
    // Has to be a copy. A reference could follow the battle's own score, and the comparison below
    // would then hold it against itself.
    const battle::Score before = fight.GetScore();
    const float health = Of(fight, 1).health;
    RunFor(fight, 20);
    EXPECT_FLOAT_EQ(Of(fight, 1).health, health);
    EXPECT_FLOAT_EQ(fight.GetScore().currentHitPoints, before.currentHitPoints);
    EXPECT_TRUE(fight.Events().empty());
    EXPECT_LT(fight.Deploy(Place(Archer, 10, 6), fight.Tick()), 0);
}

} // namespace

namespace {

TEST(Replays, ABrokenRecordIsPlayedAsFarAsItMakesSense) {
    const World world;
    std::vector<ItemData> base{At(Hall, 10, 10, 1), At(Hut, 1 << 30, -(1 << 30), 2), At(4242, 5, 5, 3)};
    base[0].level = -7;
    // Comparisons with NaN are false, so a check that looks for values outside a range would let
    // it through. It is tried both as a time and as a position.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The second entry is the sound one in spite of its level of 99: it has a known troop, a point
    // in the band and a time that can come. The others fail on at least one of these, or name no
    // hero.
    const std::vector<TroopPlacement> placements{
        {.troopId = Brawler, .spineSkin = "default", .level = 99, .posX = 1e30f, .posZ = -2, .secondsWhenPlaced = 1},
        {.troopId = Brawler, .spineSkin = "default", .level = 99, .posX = -2, .posZ = 11, .secondsWhenPlaced = 1},
        {.troopId = Brawler, .spineSkin = "default", .level = -3, .posX = -2, .posZ = 12, .secondsWhenPlaced = nan},
        {.troopId = 4242, .spineSkin = "default", .posX = -2, .posZ = 12, .secondsWhenPlaced = 2},
        {.troopId = HeroTroop, .spineSkin = "not a hero", .level = 5, .posX = -2, .posZ = 12, .isSpell = true},
        {.troopId = Brawler, .spineSkin = "default", .level = 2, .posX = nan, .posZ = 3, .secondsWhenPlaced = 3},
        {.troopId = Brawler, .spineSkin = "default", .level = 2, .posX = -2, .posZ = 8, .secondsWhenPlaced = 1e20f},
    };
    const battle::Outcome outcome = battle::Rerun(world.SetupFor(base, {Card(Brawler, 5)}), placements, 200 * 60);
    EXPECT_EQ(outcome.troopsKilled, 0);
    // Outcome lists instance ids, so 1 is the Hall, whose position in Structures() is 0.
    EXPECT_EQ(outcome.destroyed, std::vector<int>{1}) << "the one sound placement fought";
    Battle fight(world.SetupFor(base, {Card(Brawler, 5)}));
    EXPECT_EQ(fight.Structures().size(), 2u) << "the unknown building is left out";
    // A far corner is pulled in to within one grid width of 44 outside the grid: 1 << 30 becomes
    // 88, and -(1 << 30) becomes -44.
    EXPECT_EQ(fight.Structures()[1].position, (Vector3{88, 0, -44})) << "the far one is brought near";
}

} // namespace

namespace {

TEST(Defences, TheRangeIsMeasuredFromTheCornerAndItsEdgeCounts) {
    World world;
    world.troops.list[0].movementSpeed = 0; // Brawlers that stand where they land.
    struct Case {
        float z;
        bool found;
    };
    // The Tower's corner is at (10, 10). A Brawler at z = 2 is exactly 8 away and is found, while
    // one at z = 1.9 is 8.1 away and is not.
    for (const Case test : {Case{2, true}, {1.9f, false}}) {
        Battle fight(world.SetupFor({At(Tower, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(Brawler, 1)}));
        fight.Deploy(Place(Brawler, 10, test.z), 0);
        const std::vector<Event> events = RunCollecting(fight, 2);
        EXPECT_EQ(std::ranges::count(events, Kind::DefenceStrikes, &Event::kind) > 0, test.found) << test.z;
    }
}

TEST(Defences, InTheTutorialEveryShotDealsSeven) {
    const World world;
    battle::Setup setup = world.SetupFor({At(Tower, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(Brawler, 1)});
    setup.tutorial = true;
    Battle fight(std::move(setup));
    fight.Deploy(Place(Brawler, 10, 5), 0);
    const std::vector<Event> events = RunCollecting(fight, 3);
    const auto hit = std::ranges::find(events, Kind::UnitHit, &Event::kind);
    ASSERT_NE(hit, events.end());
    EXPECT_FLOAT_EQ(hit->amount, 7);
    EXPECT_FLOAT_EQ(fight.Units()[0].fullHealth, 90) << "the tutorial's figments are sturdier";
}

} // namespace

namespace {

TEST(Defences, APlainBulletHopsToWhereTheUnitStoodAndHitsItWhereverItIs) {
    World world;
    world.items.list[3].defenseConfig.ProjectilePrefab.clear();
    Battle fight(world.SetupFor({At(Tower, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(Bruiser, 1)}));
    fight.Deploy(Place(Bruiser, 10, 4), 0);
    const std::vector<Event> events = RunCollecting(fight, 6);
    EXPECT_GE(std::ranges::count(events, Kind::UnitHit, &Event::kind), 3);
    // Several hits with a single entry show that Shots() holds slots which are used again, so its
    // size is not the number of shots fired.
    EXPECT_EQ(fight.Shots().size(), 1u) << "one bullet, used again once it has landed";
}

} // namespace

namespace {

TEST(Deploying, AUnitOrderedForLaterAndOneForNowEachGoesForItsOwnTarget) {
    const World world;
    Battle fight(world.SetupFor({At(Hut, 2, 30, 1), At(Hut, 30, 2, 2)}, {Card(Brawler, 2)}));
    ASSERT_GE(fight.Deploy(Place(Brawler, -2, 30), 30), 0);
    ASSERT_GE(fight.Deploy(Place(Brawler, 30, -2), 0), 0);
    RunFor(fight, 1);
    ASSERT_EQ(fight.Units().size(), 2u);
    // The units are told apart by where they are, not by their order in the list, since the one
    // ordered first lands later. The unit near x = -2 should have the hut at position 0 as its
    // goal, and the unit near x = 30 the hut at position 1.
    for (const battle::Unit& unit : fight.Units())
        EXPECT_EQ(unit.goal, unit.position.x < 10 ? 0 : 1) << "unit " << unit.id;
}

} // namespace

namespace {

/// The hits that each unit took from the structure, by unit id.
std::map<int, int> HitsFrom(const std::vector<Event>& events, int structure) {
    // A unit that took no hit has no entry, so an empty map means that the structure hit nobody.
    std::map<int, int> hits;
    for (const Event& event : events)
        if (event.kind == Kind::UnitHit && event.structure == structure) ++hits[event.unit];
    return hits;
}

TEST(Defences, ADefenceToldToShootAUnitFightsItWhereverItIs) {
    World world;
    for (auto& troop : world.troops.list) troop.movementSpeed = 0; // Figments that stand where they land.
    struct Case {
        const char* what;
        int defence;
        int troop;
        int told;
        std::map<int, int> hits;
    };
    // The tower fires once a second; a brawler far away is seen only when the tower is told of it.
    const std::vector<Case> cases = {
        {"not told, out of range", Tower, Brawler, -1, {}},
        {"told, out of range", Tower, Brawler, 0, {{0, 3}}},
        {"told of a flyer it cannot hit", Tower, Moth, 0, {}},
        {"told of a unit that is not there", Tower, Brawler, 7, {}},
    };
    for (const Case& test : cases) {
        Battle fight(world.SetupFor({At(test.defence, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(test.troop, 1)}));
        ASSERT_EQ(fight.Deploy(Place(test.troop, 10, 30), 0), 0);
        // The order is accepted even for a flyer the Tower cannot hit and for unit 7, which does
        // not exist. A true result therefore does not promise that a shot will follow.
        if (test.told >= 0) EXPECT_TRUE(fight.ShootAt(Index(fight, 1), test.told, 1)) << test.what;
        EXPECT_EQ(HitsFrom(RunCollecting(fight, 3.5f), Index(fight, 1)), test.hits) << test.what;
    }

    Battle fight(world.SetupFor({At(Tower, 10, 10, 1), At(Trap, 20, 20, 2), At(Hut, 30, 30, 3)}, {Card(Brawler, 1)}));
    fight.Deploy(Place(Brawler, 10, 30), 0);
    EXPECT_FALSE(fight.ShootAt(Index(fight, 2), 0, 1)) << "a trap only goes off";
    EXPECT_FALSE(fight.ShootAt(Index(fight, 3), 0, 1)) << "a hut has nothing to shoot";
    EXPECT_FALSE(fight.ShootAt(99, 0, 1));
    RunFor(fight, 1);
    EXPECT_FALSE(fight.ShootAt(Index(fight, 1), 0, 10)) << "that step has passed";
    fight.End();
    // The current step is given, so the order is not late. It is refused because the battle has
    // ended.
    EXPECT_FALSE(fight.ShootAt(Index(fight, 1), 0, fight.Tick()));
}

TEST(Defences, ADefenceToldOfAnotherUnitLeavesItsTargetAndKeepsItsPace) {
    World world;
    for (auto& troop : world.troops.list) troop.movementSpeed = 0;
    // With 1000 points neither Brawler falls during the run. A dead target would make the Tower
    // choose again and blur what the order did.
    world.troops.list[0].levelConfigs.front().hitPoints = 1000;
    Battle fight(world.SetupFor({At(Tower, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(Brawler, 2)}));
    const int near = fight.Deploy(Place(Brawler, 10, 5), 0);
    const int far = fight.Deploy(Place(Brawler, 10, 30), 0);
    RunFor(fight, 2);
    ASSERT_TRUE(fight.ShootAt(0, far, fight.Tick()));
    // Collected from the order onwards, so the hits on the near unit during the first two seconds
    // are not in the map.
    const auto hits = HitsFrom(RunCollecting(fight, 4), 0);
    EXPECT_FALSE(hits.contains(near)) << "it does not go back to the unit in its range";
    ASSERT_TRUE(hits.contains(far));
    // Four seconds hold three or four shots, depending on where in its cycle the Tower gets the
    // order. More than four would mean that changing the target had given it an extra shot.
    EXPECT_LE(hits.at(far), 4) << "one fight at a time, at one shot a second";
    EXPECT_GE(hits.at(far), 3);
}

} // namespace

namespace {

TEST(Defences, AStamperSplashesAUnitAtItsFeetAndShootsOneFartherOffWithTheSameTimedSplash) {
    World world;
    world.troops.list[0].movementSpeed = 0; // Brawlers that stand where they land.
    auto& stamper = world.items.list[3].defenseConfig;
    stamper.damageType = DamageType::SingleAndSplash;
    stamper.splashRange = 2.5f;
    stamper.attackSpeedSecs = 2;
    struct Case {
        const char* what;
        float z;
        bool close;
        int shots;
    };
    // The close range is the splash range of 2.5, measured from the corner at (10, 10) with its
    // edge included. At z = 8 the unit is 2 away and at z = 7.5 it is 2.5 away, both close. At z =
    // 7 it is 3 away and gets a shot.
    const std::vector<Case> cases = {
        {"at its feet", 8, true, 0},
        {"just within the close range", 7.5f, true, 0},
        {"beyond it", 7, false, 1},
        {"far off", 4, false, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Battle fight(world.SetupFor({At(Tower, 10, 10, 1), At(Hut, 30, 30, 2)}, {Card(Brawler, 1)}));
        ASSERT_GE(fight.Deploy(Place(Brawler, 10, test.z), 0), 0);
        // Before its splash lands, only the shot has flown, and it hurts nobody.
        std::vector<Event> events = RunCollecting(fight, 1.4f);
        const auto strike = std::ranges::find(events, Kind::DefenceStrikes, &Event::kind);
        ASSERT_NE(strike, events.end());
        EXPECT_EQ(strike->closeAttack, test.close);
        EXPECT_EQ(std::ranges::count(events, Kind::ShotFired, &Event::kind), test.shots);
        EXPECT_EQ(std::ranges::count(events, Kind::ShotLanded, &Event::kind), test.shots);
        EXPECT_EQ(std::ranges::count(events, Kind::UnitHit, &Event::kind), 0);
        // 1.46 s into the cycle the splash lands round the target, whichever pose the defence took.
        events = RunCollecting(fight, 0.2f);
        const auto hit = std::ranges::find(events, Kind::UnitHit, &Event::kind);
        ASSERT_NE(hit, events.end());
        EXPECT_FLOAT_EQ(hit->amount, 10);
        // One hit in the shooting cases too, so the shot adds no damage of its own to the splash.
        EXPECT_EQ(std::ranges::count(events, Kind::UnitHit, &Event::kind), 1);
    }
}

} // namespace
