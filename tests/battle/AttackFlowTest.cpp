/*
 * Checks the rules around an attack without fighting one: what a match and each skip cost, how a
 * recorded raid is cleaned before it is replayed, and how long the replay's clock runs. The costs
 * are read from shared session state that the test sets first, while the replay checks work on an
 * AttackRecord filled by hand.
 */
#include "battle/AttackManager.h"
#include "battle/matchmaking/MatchmakingState.h"
#include "battle/replay/ReplayOverlayScript.h"
#include "core/Session.h"
#include "state/SceneState.h"
#include "support/BaseCounters.h"
#include "support/ModelTest.h"

namespace {

struct Flow : ModelTest {};

TEST_F(Flow, AMatchCostsByTheHallsLevelAndEachSkipDoublesIt) {
    Session game;
    // Level 0 and level 13 lie outside the range of halls and cost as much as level 12, not
    // nothing.
    for (const auto [level, cost] : {std::pair{0, 1100}, {1, 10}, {4, 110}, {5, 170}, {12, 1100}, {13, 1100}}) {
        BaseCounters().townHallLvl = level;
        EXPECT_EQ(AttackManager::GetMatchCost(), cost) << level;
    }
    BaseCounters().townHallLvl = 4;
    std::vector<int> skips;
    for (int skip = 0; skip < 4; ++skip) {
        // The price is read before the multiplier doubles, so the first skip costs the plain 110
        // and the fourth 110 * 8 = 880.
        skips.push_back(AttackManager::GetSkipCost());
        game.Part<MatchmakingState>().nextMultiplier *= 2;
    }
    EXPECT_EQ(skips, (std::vector<int>{110, 220, 440, 880}));
}

TEST_F(Flow, AReplayPlaysOnlyWhatItCanAndKeepsTheRecordedOrder) {
    SignIn();
    AttackRecord record;
    record.troopPlacements = {
        {.troopId = 1, .spineSkin = "", .level = 0, .posX = 17.9f, .posZ = 3.2f, .secondsWhenPlaced = 31},
        {.troopId = 999, .level = 1, .posX = 10, .posZ = 10, .secondsWhenPlaced = 31},
        {.troopId = 2, .level = 400, .posX = -80, .posZ = 1e9f, .secondsWhenPlaced = 20},
        {.troopId = 1, .level = 3, .posX = std::nanf(""), .posZ = 5, .secondsWhenPlaced = 1e7f},
    };
    // Dropping troop 999 shifts the rest: checked[1] is the third recorded placement and
    // checked[2] the fourth.
    const auto checked = ReplayOverlayScript::CheckedPlacements(record);
    ASSERT_EQ(checked.size(), 3u) << "a troop that the catalogue lacks is skipped";
    EXPECT_EQ(checked[0].spineSkin, "default");
    EXPECT_EQ(checked[0].level, 1);
    EXPECT_FLOAT_EQ(checked[0].posX, 17.9f) << "a place inside the field stays as it was";
    EXPECT_EQ(checked[1].level, 7) << "at most the troop's top level";
    EXPECT_FLOAT_EQ(checked[1].posX, -5);
    EXPECT_FLOAT_EQ(checked[1].posZ, 49);
    EXPECT_FLOAT_EQ(checked[1].secondsWhenPlaced, 31) << "never before the one recorded ahead of it";
    EXPECT_FLOAT_EQ(checked[2].posX, 0) << "not a number becomes 0";
    EXPECT_LE(checked[2].secondsWhenPlaced, 210);
}

TEST_F(Flow, AReplaysClockCoversTheCountdownAndTheBattle) {
    // The first two rows fit a countdown rounded up and held at 30, plus 60.2 rounded up to 61,
    // which makes 91; rounding the sum 89.7 would give 90. A negative start and a huge attack
    // still end at 210.
    for (const auto [start, attacked, clock] :
         {std::tuple{29.5f, 60.2f, 91}, {30.5f, 60.2f, 91}, {0.f, 0.f, 0}, {-4.f, 1e9f, 210}}) {
        AttackRecord record;
        record.attackStartSeconds = start;
        record.secondsAttacked = attacked;
        EXPECT_EQ(ReplayOverlayScript::ClockSeconds(record), clock) << start << " " << attacked;
    }
}

} // namespace
