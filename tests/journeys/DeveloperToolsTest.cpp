#include "HudJourney.h"
#include "core/boot/UIController.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace {

class DeveloperTools : public HudJourney {
protected:
    void PlayAs(bool developer, bool debugMode) {
        server->AddPlayer({.username = Username, .password = Password, .developer = developer});
        Start({{"debug_mode", debugMode}});
        ASSERT_TRUE(driver.WaitUntil([] { return UIController::current() == "MainMenu"; }));
        driver.Wait(0.5f);
        SignIn();
        driver.Wait(1);
    }

    /// Selects the Vizidu Vuzi and presses "l", and tells its level afterwards.
    int UpgradeByKey() {
        const Item hall = SceneItems::GetViziduVuzi();
        Select(hall);
        driver.Key("L");
        driver.Wait(0.5f);
        return hall->GetLevel();
    }

    void SaveLevel(const std::string& level) {
        driver.Tap("#DevToolsToggle");
        driver.Fill("#LevelInput", level);
        driver.Tap("#SaveLevel");
        driver.Wait(1);
    }
};

} // namespace

TEST_F(DeveloperTools, WorkInDebugModeAndTheServerTakesADevelopersLevel) {
    PlayAs(true, true);
    const int before = SceneItems::GetViziduVuzi()->GetLevel();
    EXPECT_EQ(UpgradeByKey(), before + 1) << "a forced upgrade finishes at once";
    SaveLevel("1");
    Snapshot("developer-tools");
    EXPECT_TRUE(driver.Shows("Level Saved"));
    EXPECT_EQ(network.Count("PUT /world/level/save/1"), 1);
}

TEST_F(DeveloperTools, AnOrdinaryPlayersLevelIsRefused) {
    PlayAs(false, true);
    const LogWatch errors(Log::Level::Error);
    SaveLevel("1");
    EXPECT_FALSE(driver.Shows("Level Saved"));
    EXPECT_THAT(errors.messages, testing::Contains(testing::HasSubstr("Error Saving Level: 403")));
}

TEST_F(DeveloperTools, AreAbsentOutsideDebugMode) {
    PlayAs(true, false);
    EXPECT_FALSE(driver.Shows("#DevToolsToggle"));
    const int before = SceneItems::GetViziduVuzi()->GetLevel();
    EXPECT_EQ(UpgradeByKey(), before) << "the key does nothing";
}
