/*
 * Checks what a restart remembers, by running the game several times on one data folder. With a
 * keyring the password outlasts a run, and without one only the username does. After every run the
 * folder is searched, and neither the password nor the start of a token may stand in any file.
 */
#include "server/Server.h"
#include "support/DrivenGame.h"
#include "support/Keyring.h"
#include "support/Leaks.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

const std::string Username = "BraveOtter42";
const std::string Password = "flat-stone-7";

struct RememberMe : testing::Test {
    RememberMe() { server::AddPlayer({.dataDir = folder / "server"}, {.username = Username, .password = Password}); }

    /// One run of the game, from its sign-in form to its end.
    void Run(const std::vector<std::string>& commands) {
        DrivenGame game({"--data-dir", folder.Path()});
        game.Do({"until #SignIn", "wait 0.5"});
        game.Do(commands);
        game.Do({"quit"});
        EXPECT_EQ(game.process.Wait(), 0);
        EXPECT_THAT(FilesHolding(folder.Path(), Password), IsEmpty());
        EXPECT_THAT(FilesHolding(folder.Path(), TokenStart), IsEmpty());
    }

    void SignInRemembered() {
        Run({"tap #Username", "type " + Username, "tap #Password", "type " + Password, "tap Remember me", "tap #SignIn",
             InBase});
    }

    const std::string InBase = "until #GameOverlayWindow";
    const std::string AskedForPassword = "until The password field cannot be empty.";
    TempFolder folder;
};

// The third run only switches the option off, and the fourth shows that this removed the stored
// password: the same single tap now asks for it.
TEST_F(RememberMe, WithAKeyringOneTapSignsInAfterARestartUntilItIsSwitchedOff) {
    const TempFolder home;
    const Keyring keyring(home.Path());
    SignInRemembered();
    Run({"until " + Username, "tap #SignIn", InBase});
    Run({"tap Remember me"});
    Run({"tap #SignIn", AskedForPassword});
    // The keyring's own files must not hold the password as plain text either.
    EXPECT_THAT(FilesHolding(home.Path(), Password), IsEmpty());
}

TEST_F(RememberMe, WithoutAKeyringOnlyTheUsernameOutlastsARestart) {
    Keyring::Withhold();
    SignInRemembered();
    // The password is typed without tapping its field, so the refused sign-in must have put the
    // focus there.
    Run({"until " + Username, "tap #SignIn", AskedForPassword, "type " + Password, "key Return", InBase});
}

} // namespace
