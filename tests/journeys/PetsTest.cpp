/*
 * Follows a player without pets to a free first pet, a second one that has to be paid for, and a
 * pet raised until it evolves; a second test takes the chooser that the configuration can bring up
 * at sign-in. What the windows say is held against the balance and the stored base. The first test
 * is one chain, in which the balance, the pets owned and the level reached carry over from step to
 * step, so its parts cannot change places.
 */
#include "RewardJourney.h"
#include "api/PlayerVUviro.h"
#include "core/boot/UIController.h"
#include "progression/pets/PetSelectionWindowScript.h"
#include "support/LogWatch.h"

namespace {

class Pets : public RewardJourney {
protected:
    void OpenPets() {
        // The Pets button belongs to the building, which has to be selected first.
        Select(SceneItems::Live().GetViziduVuzi());
        Press("#Pets");
        driver.Until("#PetsWindowPrefab", 3);
    }

    void SetBalance(int amount) {
        // The call takes a difference and not a new amount: going from 1000 to 799 passes -201.
        PlayerVUviro::AdjustCoinData(amount - Balance(), false);
        driver.Wait(0.3f);
        ASSERT_EQ(Balance(), amount);
    }
};

TEST_F(Pets, AFirstPetIsFreeASecondCostsVUviroAndAPetGrowsUntilItEvolves) {
    Arrange(3, {}, {{"petProgress", Json::array()}});
    Enter();
    driver.UntilGone("#Toast", 10);
    // One short of the 800 that a second pet costs. The first pet must leave this balance alone,
    // and the first try at Hoot must fail on it.
    SetBalance(799);
    OpenPets();
    Press("#CloseExplanation");
    Snapshots("pets-first");
    EXPECT_EQ(driver.TextOf("#PetsWindowPrefab/Title"), "CHOOSE YOUR FIRST PET!");
    for (const char* starter : {"#Cinder", "#Puddle", "#Clover"}) {
        EXPECT_TRUE(driver.Shows(starter)) << starter;
        EXPECT_FALSE(driver.Shows(std::string(starter) + "/RArozCost")) << "a first pet has no price";
    }
    // Hoot is not among the first pets, but is offered with a price once there is one.
    EXPECT_FALSE(driver.Shows("#Hoot"));
    // The window's own panel asks; turning a pet down keeps the choice open.
    Press("#Puddle");
    EXPECT_EQ(driver.TextOf("#ConfirmPetText"), "TAKE PUDDLE AS YOUR NEW PET?");
    Snapshots("pets-take");
    Press("#ConfirmPetNo");
    EXPECT_FALSE(driver.Shows("#ConfirmationWindow"));
    // Opening the question and answering no must not store a pet.
    EXPECT_EQ(StoredBase().at("petProgress").size(), 0u);
    Press("#Cinder");
    EXPECT_EQ(driver.TextOf("#ConfirmPetText"), "TAKE CINDER AS YOUR NEW PET?");
    Press("#ConfirmPetYes");
    driver.UntilGone("#PetsWindowPrefab", 3);
    EXPECT_EQ(Balance(), 799);
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u);
    driver.UntilGone("#AlertWindow", 5);

    OpenPets();
    EXPECT_FALSE(driver.Shows("#CloseExplanation")) << "the explanation comes once";
    EXPECT_EQ(driver.TextOf("#PetsWindowPrefab/Title"), "PETS");
    EXPECT_EQ(driver.TextOf("#Cinder/CurrentLvl"), "Lv 1");
    EXPECT_EQ(driver.TextOf("#Hoot/RArozCost"), "800");
    Snapshots("pets-list");
    Press("#Hoot");
    EXPECT_EQ(driver.TextOf("#AlertWindow/Body"), "You don't have enough VUviro! Unlock with more VUviro!");
    driver.UntilGone("#AlertWindow", 8);
    // Exactly the price, so the purchase must go through and leave 0.
    SetBalance(800);
    // Starts after the free pet and the refused purchase, so the message found below belongs to
    // this purchase.
    const LogWatch log(Log::Level::Info);
    Press("#Hoot");
    Press("#Yes");
    driver.UntilGone("#PetsWindowPrefab", 3);
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(log.messages, testing::Contains("Spending 800 VUviro on Pet Purchase: Hoot"));
    EXPECT_EQ(StoredBase().at("petProgress").size(), 2u);
    driver.UntilGone("#AlertWindow", 5);

    OpenPets();
    Press("#Cinder");
    EXPECT_EQ(driver.TextOf("#PetsWindowPrefab/Title"), "CINDER");
    EXPECT_EQ(driver.TextOf("#level"), "1");
    EXPECT_EQ(driver.TextOf("#nextEvolution"), "Lvl 20");
    Snapshots("pets-stats");
    Press("#ShowEvolutions");
    EXPECT_EQ(driver.TextOf("#Evolution2/Levels"), "LVL 20 - 39");
    EXPECT_EQ(driver.TextOf("#Evolution5/Levels"), "LVL 80 - 120");
    // At level 1 the first evolution is reached, and the second stays locked until level 20.
    EXPECT_TRUE(driver.Shows("#Evolution2/Lock"));
    EXPECT_FALSE(driver.Shows("#Evolution1/Lock"));
    Snapshots("pets-evolutions");
    Press("#BackButton");
    Press("#ShowStories");
    EXPECT_THAT(driver.TextOf("#StoryPart1/Passage"), testing::StartsWith("Cinder hatched in a teapot."));
    EXPECT_EQ(driver.TextOf("#StoryPart2/Passage"), "");
    EXPECT_TRUE(driver.Shows("#StoryPart2/Lock"));
    Snapshots("pets-stories");

    // Up to the first evolution, in the hero window.
    Press("#BackButton");
    SetBalance(20000);
    Press("#LevelUp");
    driver.Until("#HeroWindow", 3);
    driver.Wait(1.5f);
    // From level 1 to level 20 takes 19 presses, and the balance set above has to last for them.
    for (int level = 1; level < 20; ++level) Press("#UpgradeWithRArozBtn");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.TextOf("#LevelText"), "LEVEL 20");
    Press("#HeroWindow/Close");

    OpenPets();
    EXPECT_EQ(driver.TextOf("#Cinder/CurrentEvo"), "Evo 2");
    Press("#Cinder");
    EXPECT_EQ(driver.TextOf("#nextEvolution"), "Lvl 40");
    Press("#ShowStories");
    // The second part of the story opens with the second evolution; before, its passage was empty
    // and locked.
    EXPECT_THAT(driver.TextOf("#StoryPart2/Passage"), testing::StartsWith("Cinder's first flame came with a sneeze."));
    EXPECT_FALSE(driver.Shows("#StoryPart2/Lock"));
}

TEST_F(Pets, WhereTheConfigurationAsksAChildWithoutAPetChoosesOneOfThreeAndGetsItFree) {
    Arrange(3, {}, {{"petProgress", Json::array()}});
    // The chooser is to come up by itself after sign-in, without other windows in its way.
    KeepDailyBoxesAway();
    Start({{"first_pet_chooser", "yes"}});
    ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
    driver.Wait(0.5f);
    SignIn();
    driver.Until("#PetSelectionWindow", 15);
    Snapshots("pet-selection");
    EXPECT_FALSE(driver.IsEnabled("#ConfirmButton")) << "nothing is chosen yet";
    int chosen = 0, heard = 0;
    const auto window = UIManager::Find("PetSelectionWindow").As<PetSelectionWindowScript>();
    ASSERT_TRUE(window);
    // The handler has to be in place before a card is pressed. It writes to this test's own
    // variables, so the window must be gone before they are; confirming closes it.
    window->OnPetSelected.AddForever([&](int id) {
        chosen = id;
        ++heard;
    });
    Press("#PetCard12");
    EXPECT_TRUE(driver.IsEnabled("#ConfirmButton"));
    // The button stands under the card that was chosen, so its x has to match the card's to within
    // 2.
    EXPECT_NEAR(driver.Locate("#ConfirmButton").x, driver.Locate("#PetCard12").x, 2);
    Snapshots("pet-selection-chosen");
    Press("#ConfirmButton");
    // Counted after both presses, so choosing and confirming together must raise the event once.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(chosen, 12);
    EXPECT_FALSE(driver.Shows("#PetSelectionWindow"));
    // The chooser has closed by now, and a separate question still has to be answered before the
    // stored base is checked.
    Press("#Yes");
    EXPECT_EQ(StoredBase().at("petProgress").size(), 1u);
    EXPECT_EQ(StoredBase().at("petProgress")[0].at("id"), 12);
}

} // namespace
