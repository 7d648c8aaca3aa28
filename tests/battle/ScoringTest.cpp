/*
 * Pins the scoring rules as tables of plain inputs and expected results, calling the functions
 * directly with no battle and no state between the tests.
 */
#include "sim/Scoring.h"

namespace {

using namespace battle;

TEST(Scoring, StarsComeFromThePercentageAndTheTownHall) {
    struct Case {
        int percent;
        bool hall;
        int stars;
    };
    for (const Case& test : {Case{49, false, 0},
                             {50, false, 1},
                             {99, false, 1},
                             {100, false, 2},
                             {0, true, 1},
                             {50, true, 2},
                             {100, true, 3}})
        EXPECT_EQ(Stars(test.percent, test.hall), test.stars) << test.percent << (test.hall ? " with the hall" : "");
}

TEST(Scoring, PercentIsTruncatedAndZeroWithoutATotal) {
    EXPECT_EQ(Percent(500, 1000), 50);
    // 99.99 % has to stay 99: rounded up to 100, it would earn the star for full destruction.
    EXPECT_EQ(Percent(999.9f, 1000), 99);
    EXPECT_EQ(Percent(1000, 1000), 100);
    EXPECT_EQ(Percent(0, 0), 0);
    EXPECT_EQ(Percent(10, 0), 0);
}

TEST(Scoring, ShardsGoToTheWinnerInProportionToTheStars) {
    struct Case {
        int stars, available, toLose, attacker, defender;
    };
    // A star is worth a third, rounded to the nearest: two stars out of 30 give 20, and 10 * 2 / 3
    // = 6.67 costs the defender 7. Without a star the attacker pays toLose to the defender.
    for (const Case& test :
         {Case{0, 30, 10, -10, 10}, {2, 30, 10, 20, -7}, {1, 20, 0, 7, 0}, {2, 20, 0, 13, 0}, {3, 20, 0, 20, 0}}) {
        const Shards shards = ShardsFor(test.stars, test.available, test.toLose);
        EXPECT_EQ(shards.attacker, test.attacker) << test.stars << " stars";
        EXPECT_EQ(shards.defender, test.defender) << test.stars << " stars";
    }
}

TEST(Scoring, LootAndExperienceFollowTheDamage) {
    EXPECT_EQ(Loot(500, 1000, 200), 100);
    EXPECT_EQ(Loot(1000, 1000, 200), 200);
    EXPECT_EQ(Loot(50, 0, 200), 0) << "nothing held, nothing taken";
    // There is room for just 40 between 960 and the limit of 1000.
    EXPECT_EQ(LootToAdd(1000, 960, 100), 40);
    EXPECT_EQ(LootToAdd(1000, 100, 100), 100);
    // The 1000 brings 12 and each star 25 more: 12 + 2 * 25 = 62, and 87 with three stars.
    EXPECT_EQ(XP(2, 1000), 62);
    EXPECT_EQ(XP(0, 1000), 12);
    EXPECT_EQ(XPPossible(1000), 87);
}

TEST(Scoring, LootByThePercentageAgreesWithTheResultAtEveryPercentage) {
    // A replay shows the loot as a share of the damage done; at the end it must read what the result read.
    for (const int available : {500, 1000, 2500, 12345})
        for (int percent = 0; percent <= 100; ++percent) {
            // 500 at 29 % is exactly 145; a float product a hair short of it would truncate to
            // 144.
            const int exact = int(int64_t(available) * percent / 100);
            EXPECT_EQ(Loot(float(percent), 100, available), exact) << percent << " % of " << available;
        }
}

} // namespace
