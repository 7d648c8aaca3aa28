/*
 * Checks the text and bar lengths of a stat, and the spread of the battle box's random rewards.
 */
#include "hud/info/StatsPanel.h"
#include "hud/prices/RAroz.h"

TEST(Stat, LabelsAndBars) {
    const struct {
        Stat stat;
        const char* label;
        float filled;
        float gain;
    } cases[] = {
        {{"HP", "", 10, 12.5f, 20}, "HP: <color=#48C67D>10</color>+<color=#A9FFCE>2.5</color>", 0.625f, 0.125f},
        {{"HP", "", 10, 0, 20}, "HP: <color=#48C67D>10</color>", 0.5f, 0},
        {{"XP", "", 40, 0, 100, true}, "XP: <color=#48C67D>40/100</color>", 0.4f, 0},
        {{"HP", "", 3.25f, 0, 13}, "HP: <color=#48C67D>3.2</color>", 0.25f, 0},
        {{"HP", "", 3.75f, 0, 15}, "HP: <color=#48C67D>3.8</color>", 0.25f, 0},
        {{"HP", "", 10, 0, 20, false, 15}, "HP: <color=#48C67D>10</color>", 0.75f, 0},
        {{"HP", "", 0, 0, 0}, "HP: <color=#48C67D>0</color>", 0, 0},
    };
    // With 10 rising to 12.5 out of 20, the filled part is 12.5 / 20 = 0.625 and the gain 2.5 / 20
    // = 0.125 of it. Halves round to even, so 3.25 reads 3.2. A maximum of zero gives an empty
    // bar.
    for (const auto& [stat, label, filled, gain] : cases) {
        EXPECT_EQ(stat.Label(), label);
        EXPECT_FLOAT_EQ(stat.Filled(), filled) << label;
        EXPECT_FLOAT_EQ(stat.Gain(), gain) << label;
    }
}

TEST(BattleBox, PaysOneOfFourAmountsEquallyOften) {
    std::map<int, int> draws;
    // Each amount should come up about 1000 times, so 800 leaves ample room for chance.
    for (int draw = 0; draw < 4000; ++draw) ++draws[RAroz::GetBattleBoxReward()];
    const auto often = [](int amount) { return testing::Pair(amount, testing::Gt(800)); };
    EXPECT_THAT(draws, testing::ElementsAre(often(25), often(30), often(35), often(40)));
}
