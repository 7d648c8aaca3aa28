/*
 * Checks the parts of the season screens that work on plain data: which tier the button shows, how
 * fetched and local progress are merged, and how a reward's picture is chosen and sized. The
 * seasons for the button come from Track, which sets the tiers, their count, the total and the
 * claims. Claims are floats, N for the standard reward of tier N and N.5 for its bonus.
 */
#include "progression/season/SeasonButton.h"
#include "progression/season/SeasonData.h"
#include "progression/season/SeasonRewardArt.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace {

/// Tiers at these requirements, each with a standard and a bonus dance.
SeasonData Track(std::vector<int> requirements, int total, std::vector<float> claimed) {
    SeasonData season;
    for (int id = 0; const int required : requirements) {
        SeasonTierData& tier = season.tiers.emplace_back();
        tier.tierId = ++id;
        tier.amuletsRequired = required;
        for (auto* list : {&tier.standardRewards, &tier.bonusRewards})
            list->push_back(MakeReward({.type = Common::RewardType::Dance, .id = id}));
    }
    season.tierCount = int(requirements.size());
    season.progress.totalSeasonAmulets = total;
    season.progress.claimedTiers = std::move(claimed);
    return season;
}

TEST(SeasonButtonTier, IsTheOldestWithSomethingToClaimOrElseTheNextToReach) {
    const struct {
        int total;
        std::vector<float> claimed;
        int shown;
    } cases[] = {
        {30, {1}, 1},                // its bonus reward still waits
        {30, {1, 1.5f}, 2},          // the next reached one
        {30, {1, 1.5f, 2, 2.5f}, 3}, // nothing waits: the next to reach
        {0, {}, 1},
        {45, {1, 1.5f, 2, 2.5f, 3, 3.5f}, 0}, // all reached and claimed
    };
    for (const auto& [total, claimed, shown] : cases) {
        // With 30 amulets, tiers 1 (10) and 2 (25) are reached and tier 3 (45) is not. Once 1,
        // 1.5, 2 and 2.5 are claimed nothing waits there, so tier 3 is shown.
        const SeasonData season = Track({10, 25, 45}, total, claimed);
        const SeasonTierData* tier = SeasonButton::ChooseTier(season);
        // ChooseTier gives null when nothing is left to claim or reach; 0 can stand for that
        // because Track numbers tiers from 1.
        EXPECT_EQ(tier ? tier->tierId : 0, shown) << total << " amulets, " << claimed.size() << " claims";
    }
}

TEST(SeasonWindowProgress, KeepsWhatTheGameCountedThatTheServerHasNotHeard) {
    SeasonProgress fetched{.currentTierId = 1,
                           .currentTierAmulets = 2,
                           .nextTierAmuletsRequired = 25,
                           .totalSeasonAmulets = 12,
                           .claimedTiers = {1}};
    SeasonProgress local = fetched;
    local.currentTierId = 2;
    local.currentTierAmulets = 1;
    local.nextTierAmuletsRequired = 45;
    local.totalSeasonAmulets = 26;
    local.lastBonusRewardsEarned = 2;
    // Has a claim the fetched side lacks and lacks the one it has, so the result {1, 1.5} shows
    // that the lists are joined, not replaced.
    local.claimedTiers = {1.5f};
    fetched.KeepAhead(local);
    EXPECT_EQ(fetched.currentTierId, 2);
    EXPECT_EQ(fetched.currentTierAmulets, 1);
    EXPECT_EQ(fetched.nextTierAmuletsRequired, 45);
    EXPECT_EQ(fetched.totalSeasonAmulets, 26);
    EXPECT_EQ(fetched.lastBonusRewardsEarned, 2);
    EXPECT_EQ(fetched.claimedTiers, (std::vector<float>{1, 1.5f}));

    // A server that is ahead keeps its own.
    SeasonProgress behind{.currentTierId = 1, .totalSeasonAmulets = 10};
    // The merged progress now plays the server's part: 26 against 10, so nothing may go back.
    fetched.KeepAhead(behind);
    EXPECT_EQ(fetched.currentTierId, 2);
    EXPECT_EQ(fetched.totalSeasonAmulets, 26);
}

TEST(SeasonRewardPicture, KeepsItsSizeWhileNarrowerAndOtherwiseShrinksInProportion) {
    struct Case {
        Vector2 natural;
        float frame, margin;
        Vector2 shown;
    } cases[] = {
        {{80, 60}, 150, 20, {80, 60}},
        // Shrunk by the gap on both sides, this one would be 130 wide and -382 high.
        {{1024, 512}, 150, 20, {130, 65}},
        {{200, 100}, 100, 10, {90, 45}},
        {{100, 300}, 100, 10, {90, 270}},
    };
    for (const Case& each : cases) {
        // The width limit is the frame less one margin: 150 - 20 = 130, so 1024 x 512 becomes 130
        // wide and 130 * 512 / 1024 = 65 high. Height sets no limit: 100 x 300 ends 270 high in a
        // frame of 100.
        const Vector2 shown = FitSeasonPicture(each.natural, each.frame, each.margin);
        EXPECT_FLOAT_EQ(shown.x, each.shown.x) << each.natural.x << "x" << each.natural.y;
        EXPECT_FLOAT_EQ(shown.y, each.shown.y) << each.natural.x << "x" << each.natural.y;
    }
}

TEST(SeasonRewardPicture, IsChosenByTheRewardsTypeBeforeItsCategory) {
    using enum Common::RewardType;
    using Category = Common::RewardCategory;
    EXPECT_EQ(ChooseSeasonRewardArt(*MakeReward({.type = NumTroops, .category = Category::Troop})),
              SeasonRewardArt::TroopBundle);
    // The category says Building, but the type has the first word and makes it a decoration.
    EXPECT_EQ(ChooseSeasonRewardArt(*MakeReward({.type = DecorationConsumable, .category = Category::Building})),
              SeasonRewardArt::Decoration);
    EXPECT_EQ(ChooseSeasonRewardArt(*MakeReward({.type = Message, .category = Category::Avatar})),
              SeasonRewardArt::Message);
    EXPECT_EQ(ChooseSeasonRewardArt(*MakeReward({.type = LootBox, .category = Category::LootBox})),
              SeasonRewardArt::Picture);
}

TEST(SeasonRewardPicture, OfARigWithoutItsConfigurationFallsBackAndSaysWhy) {
    using Category = Common::RewardCategory;
    const LogWatch log(Log::Level::Error);
    bool called = false;
    const auto lantern = MakeReward(
        {.type = Common::RewardType::DecorationConsumable, .name = "Firefly Lantern", .category = Category::Building});
    // False tells the caller that no rig is coming, and the callback stays uncalled, so the caller
    // has to show something else itself.
    EXPECT_FALSE(LoadSeasonRewardRig(*lantern, SeasonRewardArt::Decoration,
                                     [&](const SkeletonDataPtr&, const AssetConfigPtr&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.messages, std::vector<std::string>{"No assetConfig for this reward Firefly Lantern"});
}

} // namespace
