#include "battle/Fixtures.h"

using namespace testing;

namespace {

constexpr int Ko = 1;
constexpr int FiguresOfTheTutorial = 10;

/// Where a child might drop the whole army at once: the first free point of the band outside the middle of each
/// side of the grid.
std::vector<Vector3> DropPoints(const battle::Battle& fight) {
    std::vector<Vector3> points;
    for (const auto [x, z, dx, dz] :
         {std::array{22.f, 0.f, 0.f, -1.f}, {22.f, 44.f, 0.f, 1.f}, {0.f, 22.f, -1.f, 0.f}, {44.f, 22.f, 1.f, 0.f}}) {
        for (float out = 0; out < 4; out += 0.5f) {
            const Vector3 point{x + dx * out, 0, z + dz * out};
            if (fight.CanDeployAt(point)) {
                points.push_back(point);
                break;
            }
        }
    }
    return points;
}

/// Empty when the tutorial's ten Ko win at least one star on `enemy` from every side, and otherwise why not. The game
/// plays the tutorial's battle with its own weaker units and shots, and so does this.
std::string WhyTenKoLose(const SceneData& enemy) {
    const Content& content = Content::Get();
    const auto setupFor = [&] {
        battle::Setup setup =
            content.SetupFor(enemy, {{.quantity = FiguresOfTheTutorial, .itemId = Ko, .level = 1}}, 7);
        setup.tutorial = true;
        return setup;
    };
    const std::vector<Vector3> points = DropPoints(battle::Battle(setupFor()));
    if (points.size() != 4) return "ten Ko find no free ground to land on";
    std::vector<std::string> losses;
    for (const Vector3& point : points) {
        std::vector<TroopPlacement> placements;
        for (int i = 0; i < FiguresOfTheTutorial; ++i)
            placements.push_back({.troopId = Ko, .spineSkin = "default", .level = 1, .posX = point.x, .posZ = point.z});
        const battle::Outcome outcome = battle::Rerun(setupFor(), placements, battle::SecondsToTick(180));
        if (outcome.stars == 0)
            losses.push_back(fmt::format("from ({}, {}) they destroy {}%", point.x, point.z, outcome.percent));
    }
    if (losses.empty()) return "";
    return fmt::format("the tutorial's ten Ko win no star: {}", fmt::join(losses, ", "));
}

TEST(TutorialEnemy, TenKoWinAStarFromEverySideButNotOnAWalledTown) {
    const SceneData enemy = Content::Base("tutorial");
    ASSERT_FALSE(enemy.buildings.empty());
    EXPECT_EQ(WhyTenKoLose(enemy), "");

    // A walled town with every defence is far beyond them.
    EXPECT_THAT(WhyTenKoLose(Content::Base("full")), StartsWith("the tutorial's ten Ko win no star: from ("));
}

} // namespace
