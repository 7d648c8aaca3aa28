/*
 * Plays 60 random battles with the game's packed catalogues and checks that the score, loot and
 * losses stay within their limits. A round makes a base and an army, then steps the battle and now
 * and then orders a drop or a spell. The results of those orders are ignored, because many are
 * bound to be refused.
 */
#include "battle/Fixtures.h"

#include <random>
#include <set>

namespace {

/// Bases and raids of any shape, overlapping, broken or empty: the battle keeps its rules and its counts in bounds.
TEST(Fuzz, RandomBasesAndRaidsKeepTheScoreInBounds) {
    const Content& content = Content::Get();
    std::vector<int> itemIds, troopIds;
    for (const auto& item : Items::AllItems().list) itemIds.push_back(item.id);
    for (const auto& troop : Items::AllTroops().list) troopIds.push_back(troop.id);
    itemIds.push_back(99999);
    troopIds.push_back(99999);
    // The fixed seed repeats the same draws on each run, so a failing round can be played again.
    // Adding, removing or reordering calls of pick changes the draws after them.
    std::mt19937 random(20261229);
    const auto pick = [&](int below) { return int(random() % std::uint32_t(below)); };
    for (int round = 0; round < 60; ++round) {
        SceneData base;
        // Counting down to 1 keeps the instance ids unique, and a draw of 0 leaves the base empty.
        // Positions run from -8 to 51 and levels from -2 to 11.
        for (int n = pick(80); n > 0; --n)
            base.buildings.push_back({.instanceId = n,
                                      .itemId = itemIds[pick(int(itemIds.size()))],
                                      .posX = pick(60) - 8,
                                      .posZ = pick(60) - 8,
                                      .level = pick(14) - 2});
        std::vector<TroopData> army;
        for (int n = pick(6); n > 0; --n)
            army.push_back({.quantity = pick(12) - 1,
                            .itemId = troopIds[pick(int(troopIds.size()))],
                            .spineSkin = "default",
                            .level = pick(9) - 1});
        TroopData hero = TroopData::ForHero(100, pick(20));
        hero.quantity = 1;
        hero.level = pick(120) - 10;
        // The hero's card is added in each round, so the army is never empty and pick(army.size())
        // below never takes a remainder by zero.
        army.push_back(hero);
        battle::Setup setup = content.SetupFor(base, army, std::uint64_t(round));
        // The setup is copied in, not moved, because its loot limits are read again after the
        // battle.
        battle::Battle fight(setup);
        for (int step = 0; step < 60 * 60 && !fight.ShouldEnd(); ++step) {
            if (pick(20) == 0) {
                const TroopData& card = army[pick(int(army.size()))];
                fight.Deploy({.troopId = card.itemId,
                              .spineSkin = card.spineSkin,
                              .level = card.level,
                              .posX = float(pick(6000)) / 100 - 8,
                              .posZ = float(pick(6000)) / 100 - 8,
                              .isSpell = pick(4) == 0},
                             fight.Tick() + pick(3));
            }
            fight.Step();
        }
        const battle::Score& score = fight.GetScore();
        EXPECT_GE(score.percentDamage, 0);
        EXPECT_LE(score.percentDamage, 100);
        EXPECT_LE(score.numberOfStars, 3);
        EXPECT_LE(score.goldGained, setup.goldAvailable);
        EXPECT_LE(score.elixirGained, setup.elixirAvailable);
        EXPECT_LE(score.troopsKilled, int(fight.Units().size()));
        const battle::Outcome outcome = fight.GetOutcome();
        EXPECT_EQ(std::set<int>(outcome.destroyed.begin(), outcome.destroyed.end()).size(),
                  std::ranges::count_if(
                      fight.Structures(),
                      [](const battle::Structure& structure) { return structure.destroyed && !structure.spent; }))
            << "each fallen structure is counted once";
    }
}

} // namespace
