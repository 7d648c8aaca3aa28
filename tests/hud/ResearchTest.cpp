/*
 * Checks that a refused research gives its reason and leaves the lab queue as it was.
 */
#include "hud/info/Research.h"
#include "state/DataBaseManager.h"
#include "state/catalogue/Items.h"
#include "support/ModelTest.h"

namespace {

constexpr int Ko = 1, Pip = 2;

using Lab = ModelTest;

TEST_F(Lab, RefusesAFigmentAtItsTopLevelAndAResearchWhileOneRuns) {
    const Json idle{{"troopId", -1}, {"buildPointsRemaining", 0}};
    // Resources are plentiful, so that a lack of them cannot be the reason for the refusal.
    SignIn(
        {{"troopLevels", {{"1", 7}}}, {"labQueue", idle}, {"resources", {{"elixir", 900000}, {"intElixir", 900000}}}});
    const auto& ko = *Items::GetTroop(Ko);
    // The rest means nothing unless level 7 really is Ko's last.
    ASSERT_TRUE(Research::IsAtMax(ko));
    EXPECT_EQ(Research::Begin(ko), Research::Start::AtMax);
    EXPECT_EQ(DataBaseManager::GetLabQueue().troopId, -1) << "nothing is stored past the last level";

    // The lab is now busy with Ko, so Pip is refused.
    SignIn({{"labQueue", {{"troopId", Ko}, {"buildPointsRemaining", 90}}}});
    EXPECT_EQ(Research::Begin(*Items::GetTroop(Pip)), Research::Start::Busy);
    EXPECT_EQ(DataBaseManager::GetLabQueue().troopId, Ko);
}

} // namespace
