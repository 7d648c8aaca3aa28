/*
 * Plays the inventory, the wardrobe and the skin chooser with rewards that Give hands to the
 * player. The tests press a tab, an entry and then a button such as Equip, Use or Discard, and
 * look at the result in three places: the ticks in the list, the textures drawn on the base and
 * the data that was saved. Two more tests hold back the art and add rewards without any, to show
 * that the list copes with both.
 */
#include "RewardJourney.h"
#include "core/Session.h"
#include "engine/world/Renderers.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/inventory/SkinNameButtonScript.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"

using namespace Constants;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class Inventory : public RewardJourney {
protected:
    static std::vector<std::string> Ticked() {
        std::vector<std::string> names;
        // Searches from the root, so it works for the inventory, the wardrobe and the skin chooser
        // alike.
        for (const auto& button : Object::Root().GetAllInChildren<SkinNameButtonScript>())
            if (button->IsChecked()) names.push_back(button->Text());
        return names;
    }

    /// The texture of the first skeleton that is drawn for an item of the base.
    static std::string TextureOf(const Item& item) {
        for (const auto& renderer : item->GetObject().GetAllInChildren<SkeletonRenderer>())
            if (const auto& texture = renderer->skeleton.GetTexture()) return texture->Name();
        // An empty name stands for an item with no textured skeleton. Two such items would compare
        // as equal, so tests must rule it out first.
        return {};
    }
};

} // namespace

TEST_F(Inventory, ACostumeASkinAndAWorldShowOnTheBaseAndStay) {
    Arrange(1);
    Enter();
    Give({"Amara Costume", "Kenji Head", "Twirl", "Purple Vizidu Vuzi", "Rainbow Vizidu Vuzi", "Ice Zodev Tree",
          "Candy Vale", "Autumn Wood"});
    // Taken before anything is worn, as the look that the costume has to change.
    const auto plainAvatar = TextureOf(SceneManager::instance->AvatarInstance);
    Press("#Rewards");
    Press("Amara Costume");
    Press("#Equip");
    EXPECT_THAT(Ticked(), Contains("Amara Costume"));
    EXPECT_FALSE(driver.IsEnabled("#Equip"));
    Snapshots("inventory-avatar");

    // None of the rewards given belongs to the troops, so this tab shows its invitation instead of
    // a list.
    Press("#TroopsTab");
    EXPECT_TRUE(driver.Shows("EARN REWARDS"));
    Snapshots("inventory-empty");

    Press("#BuildingsTab");
    EXPECT_EQ(driver.TextOf("#RewardItem/ItemName"), "Rainbow Vizidu Vuzi") << "the rarest comes first";
    // The first entry is chosen when the tab opens, so it can be equipped without pressing it.
    // Equipping the purple skin next must move the tick, not add a second one.
    Press("#Equip");
    Press("Purple Vizidu Vuzi");
    Press("#Equip");
    EXPECT_THAT(Ticked(), ElementsAre("Purple Vizidu Vuzi"));
    Snapshots("inventory-skins");

    Press("#WorldsTab");
    Press("Autumn Wood");
    Press("#Equip");
    Snapshots("inventory-worlds");
    Press("#RewardsMenuWindow/Close");
    Snapshot("dressed-base");
    const auto dressedAvatar = TextureOf(SceneManager::instance->AvatarInstance);
    const auto dressedHall = TextureOf(Find(ViziduVuziId));
    EXPECT_NE(dressedAvatar, plainAvatar);
    // Makes sure that a texture was found; otherwise the comparison after signing in again could
    // hold between two empty names.
    EXPECT_NE(dressedHall, "");

    // Loads the player afresh, so what is seen from here on comes from what was saved and not from
    // the objects dressed above.
    SignInAgain();
    EXPECT_EQ(TextureOf(SceneManager::instance->AvatarInstance), dressedAvatar);
    EXPECT_EQ(TextureOf(Find(ViziduVuziId)), dressedHall);
    EXPECT_EQ(Find(ViziduVuziId)->spineSkin, "3");
    EXPECT_EQ(DataBaseManager::GetBackgroundId(), 1);
}

TEST_F(Inventory, ConsumablesAreUsedOnceRefusedOrDiscarded) {
    Arrange(1, {}, Stock(0, 0));
    Enter();
    Give({"Huge Refill", "Huge Refill", "Huge Refill", "Flit Flock", "Flower Bed", "Epic Box", "Free Challenge"});
    // Put in as a single reward with a quantity of 3, which must all be paid out by one use.
    DataBaseManager::KeepUnspentReward({.type = Common::RewardType::SeasonAmulets,
                                        .id = 1,
                                        .name = "Amulets",
                                        .category = Common::RewardCategory::Consumable,
                                        .quantity = 3});
    OpenInventory("#ConsumablesTab");
    Snapshots("inventory-consumables");
    // The storages begin empty and two refills fill them. The third is refused and must not be
    // used up, so one is still listed at the end.
    Press("#Use");
    Press("#Use");
    EXPECT_FALSE(Session::Read<SceneState>().HasRoomForResources());
    Press("#Use");
    driver.Until("Your resources are full!", 1);
    driver.UntilGone("Your resources are full!");

    Press("Flit Flock");
    Press("#Discard");
    Press("#Yes");
    Press("Amulets");
    Press("#Use");
    driver.UntilGone("Added 3 Season Amulets!");

    Press("Flower Bed");
    EXPECT_FALSE(driver.Shows("#Discard"));
    // Using a decoration starts placing it on the base. It stays among the saved rewards until Add
    // confirms the spot, so breaking off would not lose it.
    Press("#Use");
    EXPECT_THAT(SavedRewards(), Contains("Flower Bed"));
    Press("#Add");
    EXPECT_TRUE(driver.Shows("Epic Box"));
    const auto left = SavedRewards();
    EXPECT_THAT(left, Contains("Huge Refill").Times(1));
    for (const auto* gone : {"Flit Flock", "Amulets", "Flower Bed"}) EXPECT_THAT(left, Not(Contains(gone)));
}

TEST_F(Inventory, TheWardrobeStartsAtWhatIsWornAndGrantsTheFirstPowerOnce) {
    Arrange(1);
    Enter();
    Give({"Kenji Head", "Amara Head", "Twirl"});
    // Worn before the wardrobe is opened, and not the first head given, so the window has to look
    // up what is worn.
    Named("Amara Head")->Equip();
    UIManager::ShowAvatarItemsWindow();
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#RewardItem/ItemName"), "Amara Head");
    Press("Kenji Head");
    Press("#Equip");
    EXPECT_THAT(Ticked(), ElementsAre("Kenji Head"));
    Snapshots("wardrobe");
    Press("#MessagesTab");
    Snapshots("wardrobe-messages");
    // Opens the powers twice with another tab between, because a grant made on each visit would
    // leave "attack 1" in the list two times.
    for (const auto* tab : {"#PowersTab", "#DancesTab", "#PowersTab"}) Press(tab);
    EXPECT_THAT(Ticked(), testing::SizeIs(1));
    EXPECT_EQ(std::ranges::count(SceneManager::GetPurchasedAvatarItems(), "attack 1"), 1);
}

TEST_F(Inventory, TheSkinChooserDressesOneBuildingOrAll) {
    Arrange(3, {{.itemId = ZodevTreeId, .posX = 15, .posZ = 25}, {.itemId = ZodevTreeId, .posX = 25, .posZ = 15}});
    Enter();
    Give({"Ice Zodev Tree", "Fire Zodev Tree"});
    // Reads the skins from the saved base, so a tree that merely looks dressed is not counted.
    const auto skins = [&] {
        std::vector<std::string> names;
        for (const Json& tree : Saved(ZodevTreeId)) names.push_back(tree.at("spineSkin"));
        return names;
    };
    Select(Find(ZodevTreeId));
    Press("#Skins");
    EXPECT_EQ(driver.TextOf("#Fraction"), "3/10");
    // This skin was not given to the player, so it can be looked at but offers no Equip.
    Press("Rainbow Zodev Tree");
    EXPECT_FALSE(driver.Shows("#Equip"));
    // Ends with the ice skin. The tree that was selected is saved with "8" and the other keeps
    // "default", in either order, until Equip To All.
    for (const auto* skin : {"Fire Zodev Tree", "Ice Zodev Tree"}) {
        if (driver.TextOf("#RewardItem/ItemName") != skin) Press(skin);
        Press("#Equip");
    }
    Snapshots("skin-chooser");
    EXPECT_THAT(skins(), testing::UnorderedElementsAre("8", "default"));
    Press("#EquipToAll");
    EXPECT_THAT(skins(), ElementsAre("8", "8"));
}

TEST_F(Inventory, SlowArtNeverReplacesALaterChoice) {
    Arrange(1);
    Enter();
    Give({"Rainbow Zodev Tree", "Epic Box"});
    // Holds back the art of the building that is shown first, so that it arrives after the player
    // has moved on.
    network.On("GET /bundles/*", ScriptedPeer::Reply::Late());
    OpenInventory("#BuildingsTab");
    Snapshot("inventory-loading");
    Press("#ConsumablesTab");
    // If no request were waiting, there would be no late art and the test would prove nothing.
    ASSERT_GT(network.Held(), 0);
    // Clears the rule before letting go, so requests that follow the release are not held as well.
    network.ClearRules();
    network.Release();
    driver.Wait(2);
    const auto view =
        RewardsMenuWindowScript::instance->GetObject().Require("RewardItem/ThumbSkeleton").Get<SkeletonView>();
    // The chest belongs to the Epic Box chosen last. The tree's art has arrived by now and must
    // not have taken its place.
    EXPECT_EQ(view->GetSkeleton().Data()->name, "rewards/chest");
}

TEST_F(Inventory, ARewardThatTheGameDoesNotKnowIsListedPlainly) {
    using enum Common::RewardType;
    using Category = Common::RewardCategory;
    Arrange(1);
    Enter();
    // No art and no hero of that id, and tiers beyond the five that the tiles know.
    const Reward unknown[] = {
        {.type = SpineSkin, .id = 4242, .name = "Lost Skin", .category = Category::Building, .tier = 9},
        {.type = Head, .id = 4242, .name = "Lost Head", .category = Category::Avatar, .tier = -3},
        {.type = NumTroops, .id = 4242, .name = "Lost Crew", .category = Category::Troop, .quantity = 2, .tier = 5},
    };
    // Adds them straight to the player's data, since they are rewards that the catalogue has no
    // entry for.
    for (const Reward& reward : unknown) DataBaseManager::AddRewards(MakeReward(reward)->GetSceneRewardData(), false);
    Press("#Rewards");
    for (const auto& [tab, name] :
         {std::pair{"#AvatarTab", "Lost Head"}, {"#BuildingsTab", "Lost Skin"}, {"#TroopsTab", "Lost Crew"}}) {
        Press(tab);
        Press(name);
        driver.Wait(1);
        EXPECT_EQ(driver.TextOf("#RewardItem/ItemName"), name);
        // Tiers 9, -3 and 5 lie far above, below and just past the known range, and all three must
        // fall back to 0.
        EXPECT_EQ(Object::Root().Require("RewardItem").Get<Element>()->GetNumber("tier"), 0) << name;
    }
}
