/*
 * Plays the settings window through taps and typed text, and checks its messages against the
 * requests that leave the device. The tests share one fixture, and each signs in before
 * OpenSettings, since the window opens from the base. Counts on the routes show whether refused
 * input was stopped before it could change anything on the server. The test of the switches runs
 * in two parts, and the second looks for what the first has left.
 */
#include "api/Player.h"
#include "core/media/SoundManager.h"
#include "support/AccountJourney.h"

namespace {

/// Joining a class, and nothing else, changes a player with PUT.
constexpr auto JoinRoute = "PUT /player/*";

constexpr auto PasswordRoute = "PUT /player/id/*";
constexpr auto NewPassword = "tall-tree-9";
/// The first sign-in generation, which the settings use unless a flag says otherwise.
constexpr auto ReSignInRoute = "POST /api/sw/player/authenticate*";

struct Settings : AccountJourney {
    // The new password joins this list before a test can type it, as the wrong one does further
    // down.
    Settings() { typed.push_back(NewPassword); }

    void OpenSettings() {
        driver.Tap("#Settings");
        driver.Until("#SettingsWindow");
        driver.Wait(0.3f);
    }

    void ChangePassword(const std::string& current, const std::string& wanted, const std::string& again) {
        driver.Fill("#CurrentPwTextField", current);
        driver.Fill("#PwTextField", wanted);
        driver.Fill("#PwTextFieldConfirm", again);
        driver.Tap("#SubmitPwButton");
    }

    std::string PasswordError() {
        driver.Until("#IncorrectPWText", 10);
        return driver.TextOf("#IncorrectPWText");
    }
};

TEST_F(Settings, MusicAndSoundSwitchesTakeEffectAndOutlastARestart) {
    // The first run turns both switches off and returns; the other launches afresh and must find
    // them still off.
    if (InFirstRun()) {
        Play();
        OpenSettings();
        Show("settings-account");
        ASSERT_TRUE(SoundManager::MusicPlaying());
        driver.Tap("#MusicBtn");
        EXPECT_FALSE(SoundManager::MusicPlaying());
        driver.Tap("#SoundBtn");
        EXPECT_TRUE(SoundManager::IsSFXMuted());
        driver.Tap("#Close");
        driver.UntilGone("#SettingsWindow");
        return;
    }
    Launch();
    SignIn();
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    EXPECT_TRUE(SoundManager::IsSFXMuted());
    EXPECT_FALSE(SoundManager::MusicPlaying());
    OpenSettings();
    // One tap from the restored state has to bring the music back, so the button must know that it
    // starts out muted.
    driver.Tap("#MusicBtn");
    EXPECT_TRUE(SoundManager::MusicPlaying());
}

TEST_F(Settings, APasswordChangeSaysWhatWentWrongAndThenWorks) {
    Play();
    OpenSettings();
    EXPECT_EQ(driver.TextOf("#UsernameLabel"), fmt::format("Username: {}", Username));
    driver.Tap("#ResetPwButton");
    Show("settings-password");

    // Each attempt breaks one rule alone: no current password, then a matching pair of 4
    // characters where 5 are needed, then a pair that differs in its last character. The count of
    // 0 afterwards shows that none was sent as a change.
    ChangePassword("", NewPassword, NewPassword);
    EXPECT_EQ(PasswordError(), "Please enter your current password");
    ChangePassword(Password, "abcd", "abcd");
    EXPECT_EQ(PasswordError(), "Password must contain at least 5 characters.");
    ChangePassword(Password, NewPassword, "tall-tree-8");
    EXPECT_EQ(PasswordError(), "Passwords do not match.");
    EXPECT_EQ(network.Count(PasswordRoute), 0);

    typed.push_back("round-stone-8");
    // The new pair is valid here, so the refusal can come only from checking the current password.
    ChangePassword("round-stone-8", NewPassword, NewPassword);
    EXPECT_EQ(PasswordError(), "Incorrect current password");
    Show("settings-wrong-password");

    // The drop hits the sign-in that checks the current password. The change must not go out
    // without that check, so its count stays at 0.
    network.Once(ReSignInRoute, ScriptedPeer::Reply::Drop());
    ChangePassword(Password, NewPassword, NewPassword);
    EXPECT_EQ(PasswordError(), "The server cannot be reached. Please try again later.");
    EXPECT_EQ(network.Count(PasswordRoute), 0);

    ChangePassword(Password, NewPassword, NewPassword);
    driver.Until("Your password has been changed!");
    Show("settings-password-changed");
    // One change in the whole test: the five failed attempts before it added nothing.
    EXPECT_EQ(network.Count(PasswordRoute), 1);
    driver.Tap("#ContinuePwButton");
    EXPECT_TRUE(driver.Shows("#UsernameLabel"));

    driver.Tap("#LogoutButton");
    Show("settings-logout");
    driver.Tap("#ConfirmLogoutButton");
    driver.Until("#SignIn");
    EXPECT_FALSE(Player::Read().loggedIn);
    EXPECT_ANY_THROW(FetchToken(Username, Password));
    EXPECT_NE(FetchToken(Username, NewPassword), "");
}

TEST_F(Settings, AClassIsJoinedByItsCodeOnlyWhenItIsOpen) {
    server->AddClass({.nickname = "Owls", .code = "OWLS42"});
    server->AddClass({.nickname = "Locked", .code = "LOCKED", .locked = true});
    Play();
    OpenSettings();
    driver.Tap("#ClassButton");
    // The field drops the hyphen and the space and raises the letters, so "lo-ck ed" becomes
    // "LOCKED".
    driver.Fill("#CodeTextField", "lo-ck ed");
    EXPECT_EQ(driver.TextOf("#CodeTextField"), "LOCKED");
    driver.Tap("#ConfirmCodeButton");
    driver.Until("#AlertMessage");
    EXPECT_EQ(driver.TextOf("#AlertMessage"),
              "You cannot join the class because your teacher has locked it. \n\nPlease "
              "ask your teacher to unlock the class and then try again.");
    EXPECT_EQ(network.Count(JoinRoute), 0);
    driver.Tap("#OkButton");

    driver.Fill("#CodeTextField", "ABCDEFGHIJ");
    driver.Tap("#ConfirmCodeButton");
    EXPECT_TRUE(driver.Shows("#OopsText"));
    // The one lookup belongs to the locked class; the code of ten characters was refused without
    // asking the server.
    EXPECT_EQ(network.Count("GET /api/sw/class/*"), 1);

    driver.Fill("#CodeTextField", "owls42");
    driver.Tap("#ConfirmCodeButton");
    driver.Until("Welcome to your new class!");
    Show("settings-class-joined");
    EXPECT_EQ(Player::GetClassCode(), "OWLS42");
    driver.Tap("#ContinueButton");
    driver.Tap("#MyAccountButton");
    driver.Until("Class Nickname: Owls");
}

} // namespace
