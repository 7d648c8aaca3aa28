/*
 * Checks the balance of the real game design, loaded afresh from the sources for each test. Two
 * tests let SimulateChild play a base for a number of answers and put limits on its progress and
 * waits. The others compare the full base with the shop, and the draws with the chances their
 * boxes promise.
 */
#include "pack/Pack.h"
#include "pack/design/ArtIndex.h"
#include "pack/design/Economy.h"

#include <gmock/gmock.h>

using namespace pack;
using namespace testing;

namespace {

struct DesignData : Test {
    Design design = LoadDesign(BuildFolders().content, ArtIndex(BuildFolders().art));
};

TEST_F(DesignData, ASensibleChildReachesTheTopAndSeldomWaitsAtFirst) {
    for (const char* base : {"default", "starter"}) {
        SCOPED_TRACE(base);
        const Pacing pacing = SimulateChild(design, design.bases.at(base), 5000);
        EXPECT_THAT(pacing.answersToHallLevel, Contains(Pair(2, Le(25))));
        EXPECT_THAT(pacing.answersToHallLevel, Contains(Pair(5, Le(400))));
        EXPECT_THAT(pacing.answersToHallLevel, Contains(Key(10)));
        // The wait is limited only for hall levels 1 to 3; later levels may take longer.
        for (int hallLevel : {1, 2, 3}) EXPECT_THAT(pacing.longestWait, Contains(Pair(hallLevel, Le(5))));
    }
}

TEST_F(DesignData, TheSimulatedChildFeelsSlowMines) {
    // The change stays in this test, since every test gets a fixture and a design of its own.
    for (Json& building : design.buildings)
        if (IsKind(building, "Mine"))
            for (Json& level : building["levelConfigs"]) level["productionRate"] = 10;
    const Pacing pacing = SimulateChild(design, design.bases.at("starter"), 200);
    // This also holds if level 2 is not reached at all within the 200 answers. It shows that the
    // limits of 25 answers and a wait of 5 in the test above can fail.
    EXPECT_THAT(pacing.answersToHallLevel, Not(Contains(Pair(2, Le(25)))));
    EXPECT_GT(pacing.longestWait.at(1), 5);
}

TEST_F(DesignData, TheFullBaseHasEverythingThatIsSoldAtItsTopLevel) {
    const Json& placed = design.bases.at("full").at("buildings");
    for (const Json& building : design.buildings) {
        // Huts are left out of the comparison, as are buildings that the shop does not show.
        if (!BoolField(building, "showInShop") || building.at("id") == HutId) continue;
        EXPECT_EQ(FindRecord(placed, "itemId", building.at("id")).at("level"), LevelCount(building));
    }
}

TEST_F(DesignData, ADrawKeepsTheChancesOfItsBoxAndNeverGivesAPetOrAnotherBox) {
    for (const Json& box : design.rewardBoxes) {
        std::map<int, double> byTier;
        for (const Json& entry : design.offers.at("draws").at(StringField(box, "id"))) {
            const Json& reward = design.Reward(entry.at("name"));
            byTier[reward.at("tier")] += NumberField(entry, "weight");
            EXPECT_THAT(StringField(reward, "type"), Not(AnyOf("Unlock", "LootBox")));
        }
        EXPECT_FALSE(byTier.contains(0));
        // A tier without entries is created here with weight 0, so it matches only a box that
        // gives that tier no chance.
        for (int tier = 1; tier <= 4; ++tier)
            EXPECT_NEAR(byTier[tier], NumberField(box.at("tiers"), fmt::format("tier{}", tier)), 1e-6);
    }
}

} // namespace
