/*
 * Checks which prizes of a won chapter are handed out again and which single prize stands for a
 * chapter on its tile. Both work on reward lists built by Prize and need no window.
 */
#include "hud/showcase/ShowcaseWindowScript.h"

#include <gmock/gmock.h>

namespace {

using Common::RewardCategory;

// Sets neither category nor tier, so those read further down were filled in by the code under
// test.
RewardPtr Prize(int id, std::string name, int replaceId = 0) {
    return MakeReward({.id = id, .name = std::move(name), .replaceId = replaceId});
}

TEST(Showcase, AWonChapterGivesBackOnlyTheBuildingsAvatarItemsAndFigmentsThatAreGone) {
    World::LevelConfig level{.level = 3, .name = "Mushroom Ring"};
    level.rewards = RewardData{.avatar = {Prize(1, "head 4"), Prize(2, "body 4")},
                               .building = {Prize(30, "Red Roof", 1), Prize(31, "Blue Roof", 1)},
                               .troop = {Prize(1, "Striped Ko", 2)},
                               .consumable = {Prize(5, "Three Boosts")},
                               .world = {Prize(2, "Snowfield")}};
    SceneData base;
    // The player owns head 4 under another id and building 30 under another name; both must still
    // count as owned.
    base.rewards = RewardData{.avatar = {Prize(9, "head 4")}, .building = {Prize(30, "Renamed", 1)}};

    const RewardData missing = ShowcaseWindowScript::MissingRewards(level, base);
    ASSERT_EQ(missing.avatar.size(), 1u);
    EXPECT_EQ(missing.avatar[0]->name, "body 4") << "avatar items go by their name";
    ASSERT_EQ(missing.building.size(), 1u);
    EXPECT_EQ(missing.building[0]->id, 31) << "buildings by id and the item they change";
    EXPECT_EQ(missing.troop.size(), 1u);
    EXPECT_TRUE(missing.consumable.empty() && missing.world.empty()) << "never given twice";

    // Above, an empty troop list did not keep the figment from coming back. Here nothing at all is
    // owned, and that holds everything back.
    EXPECT_TRUE(ShowcaseWindowScript::MissingRewards(level, SceneData{}).GetList().empty())
        << "a player who owns nothing gets nothing back";
}

TEST(Showcase, AChapterShowsTheLastOfItsKindsOfPrizeAndAConsumableAtTierOne) {
    World::LevelConfig level;
    EXPECT_EQ(SPRewardItem::ChooseReward(level)->id, -1) << "no prize, an empty tile";
    // Consumables win over avatar items here, and troops do so below.
    level.rewards = RewardData{.avatar = {Prize(1, "head 4")}, .consumable = {Prize(5, "Three Boosts")}};
    const RewardPtr shown = SPRewardItem::ChooseReward(level);
    EXPECT_EQ(shown->name, "Three Boosts");
    EXPECT_EQ(shown->category, RewardCategory::Consumable);
    EXPECT_EQ(shown->tier, 1);
    level.rewards = RewardData{.avatar = {Prize(1, "head 4")}, .troop = {Prize(1, "Striped Ko")}};
    EXPECT_EQ(SPRewardItem::ChooseReward(level)->category, RewardCategory::Troop);
}

} // namespace
