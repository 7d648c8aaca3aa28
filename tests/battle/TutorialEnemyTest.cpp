/*
 * Keeps the tutorial's enemy beatable by simulating an attack with the ten level 1 figures a new
 * player has.
 */
#include "battle/Fixtures.h"

using namespace testing;

namespace {

constexpr int Ko = 1;
constexpr int FiguresOfTheTutorial = 10;

// Returns an empty string when they win, otherwise the reason, beginning with the side that
// failed.
std::string WhyTenKoLose(const SceneData& enemy) {
    return WhyArmyLoses(enemy, {{.quantity = FiguresOfTheTutorial, .itemId = Ko, .level = 1}}, true);
}

TEST(TutorialEnemy, TenKoWinAStarFromEverySideButNotOnAWalledTown) {
    const SceneData enemy = Content::Base("tutorial");
    ASSERT_FALSE(enemy.buildings.empty());
    EXPECT_EQ(WhyTenKoLose(enemy), "");

    // A walled town with every defence is far beyond them.
    EXPECT_THAT(WhyTenKoLose(Content::Base("full")), StartsWith("no star: from ("));
}

} // namespace
