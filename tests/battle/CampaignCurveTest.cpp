#include "battle/Fixtures.h"

using namespace testing;

namespace {

constexpr int Ko = 1;

struct Opening {
    const char* base;
    int ko;
    /// What the child has done to have them.
    const char* because;
};

// The army a child has when each of the first levels opens; docs/battle.md tells how it comes about.
constexpr Opening Curve[] = {
    {"01-quiet-meadow", 5, "the Ko that the tutorial leaves, one standing and four that its passage hatches"},
    {"02-pebble-path", 6, "the Ko that the hour of its passage hatches"},
    {"03-mushroom-ring", 12, "the Ko of two answers"},
    {"04-berry-bush", 15, "a full Figment Pool"},
    {"05-sleepy-mill", 15, "a full Figment Pool"},
};

TEST(CampaignCurve, EachOfTheFirstLevelsFallsToTheArmyThatAChildHasWhenItOpens) {
    for (const auto& [base, ko, because] : Curve) {
        const SceneData enemy = Content::Base(std::string("campaign/") + base);
        ASSERT_FALSE(enemy.buildings.empty()) << base;
        EXPECT_EQ(WhyArmyLoses(enemy, {{.quantity = ko, .itemId = Ko, .level = 1}}), "")
            << base << " with " << ko << " Ko, " << because;
    }
}

TEST(CampaignCurve, TheFirstLevelStillHasAFight) {
    // One Ko alone is no army: the level is easy, not empty.
    EXPECT_THAT(WhyArmyLoses(Content::Base("campaign/01-quiet-meadow"), {{.quantity = 1, .itemId = Ko, .level = 1}}),
                StartsWith("no star"));
}

} // namespace
