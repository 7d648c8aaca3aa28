/*
 * Checks which owned rewards count as surplus copies.
 */
#include "hud/inventory/InventoryRules.h"

#include <gmock/gmock.h>

using enum Common::RewardType;

TEST(InventoryRules, OnlyTrueCopiesWithoutATierAreDuplicates) {
    // Everything shares one name, so only type, id, skin and tier can tell items apart.
    const auto item = [](Common::RewardType type, int id, int tier = 0, std::string skin = "default") {
        return MakeReward({.type = type, .id = id, .name = "Alike", .spineSkin = skin, .tier = tier});
    };
    const RewardData owned{
        .avatar = {item(Head, 1), item(Head, 1), item(Head, 2), item(Costume, 1), item(Dance, 3, 2), item(Dance, 3, 2),
                   item(Alt, 9)},
        .building = {item(SpineSkin, 1, 0, "4"), item(SpineSkin, 1, 0, "5"), item(SpineSkin, 1, 0, "4")},
        .troop = {item(SpineSkin, 1, 0, "4"), item(Alt, 1)},
        .consumable = {item(LootBox, 1), item(LootBox, 1)},
    };
    // The later copy is listed, not the first. Kinds are kept separate, and consumables may
    // repeat. The single Alt among the avatar items is expected too, the one among the troops is
    // not.
    EXPECT_THAT(InventoryRules::FindDuplicates(owned),
                testing::ElementsAre(owned.avatar[1], owned.avatar[6], owned.building[2]));
}
