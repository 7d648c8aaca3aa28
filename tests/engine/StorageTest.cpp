/*
 * Checks what survives a restart: preferences in the data folder and secrets in the keyring. Run
 * plays one run of the game in a child process, so whatever the next run knows must have been
 * stored outside memory. Credentials also need a running clock, because opening the store and
 * writing to it finish later than the call. The tests vary the surroundings between runs: damaged
 * files, no keyring, or a keyring whose calls are counted.
 */
#include "engine/storage/Credentials.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "support/Keyring.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

struct Storage : testing::Test {
    /// One run of the game, in a process of its own, so that the next run knows only what was really stored.
    void Run(const std::function<void()>& body) {
        // A failed check in the child reaches the parent as a non-zero exit code. Its message
        // would be lost without the flush, because _exit writes out no buffers.
        EXPECT_EXIT(
            {
                DataFolder::Open(data);
                body();
                std::fflush(stdout);
                _exit(HasFailure());
            },
            testing::ExitedWithCode(0), "");
    }

    void RunWithCredentials(const std::function<void()>& body) {
        Run([&] {
            RealTime time;
            bool ready = false;
            Credentials::Open("Quillhaven test", [&] { ready = true; });
            // On a failure this leaves the lambda, so the body does not run against a store that
            // never opened.
            ASSERT_TRUE(time.Until([&] { return ready; }));
            body();
            // Lets pending work finish before the process ends, as _exit would cut it off.
            ASSERT_TRUE(time.Settle());
        });
    }

    void ExpectNoFileHolds(const std::string& secret) {
        for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
            // An entry that cannot be read counts as empty.
            EXPECT_THAT(ReadFile(entry).value_or(""), testing::Not(testing::HasSubstr(secret))) << entry;
        }
    }

    // Has to be declared before data, whose initial value is built from it.
    TempFolder home;
    fs::path data = home.Path() / "data";
};

TEST_F(Storage, PreferencesSurviveARestartWithCaseAndGroupsApart) {
    Run([] {
        Preferences::SetString("mia", "lower");
        Preferences::SetString("Mia", "upper");
        Preferences::SetInt("mia", 7, "sound");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    });
    Run([] {
        EXPECT_EQ(Preferences::GetString("mia"), "lower");
        EXPECT_EQ(Preferences::GetString("Mia"), "upper");
        EXPECT_EQ(Preferences::GetInt("mia", 0, "sound"), 7);
        // The number 7 lies in the group "sound"; outside that group "mia" is text, so asking for
        // a number gives the fallback.
        EXPECT_EQ(Preferences::GetInt("mia", -1), -1);
        EXPECT_FALSE(Preferences::HasKey("gone"));
    });
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "a draft was left behind";
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndTheGameGoesOn) {
    for (const std::string damaged : {R"({"":7})", "", "[1]", R"({"":{"grade":)"}) {
        // Overwrites the good file that the previous round left, so each round starts from damage.
        ASSERT_TRUE(WriteFileAtomically(data / "preferences.json", damaged));
        Run([] {
            EXPECT_EQ(Preferences::GetInt("grade", -1), -1);
            Preferences::SetInt("grade", 3);
        });
        Run([] { EXPECT_EQ(Preferences::GetInt("grade"), 3); });
    }
    // One damaged file is kept: each round replaces the one before, and the text of the last round
    // remains.
    EXPECT_EQ(ReadFile(data / "preferences.damaged"), R"({"":{"grade":)");
}

TEST_F(Storage, AFileCannotBeTheDataFolder) {
    ASSERT_TRUE(WriteFileAtomically(data, "in the way"));
    EXPECT_THROW(DataFolder::Open(data), std::runtime_error);
}

TEST_F(Storage, WithoutAKeyringSecretsLastForTheRunAndReachNoFile) {
    Keyring::Withhold();
    // Points the home folder at the one that is searched below, so a secret written under it would
    // be found.
    setenv("HOME", home.Path().c_str(), 1);
    RunWithCredentials([] {
        Credentials::Set("token", "open-sesame");
        EXPECT_EQ(Credentials::Get("token"), "open-sesame");
    });
    RunWithCredentials([] { EXPECT_FALSE(Credentials::Has("token")); });
    ExpectNoFileHolds("open-sesame");
}

TEST_F(Storage, AKeyringKeepsRememberedSecretsUntilTheyAreDeleted) {
    const Keyring keyring(home.Path());
    RunWithCredentials([] {
        // Remember stores for later runs, while Set keeps a value for this run alone.
        Credentials::Remember("token", "open-sesame");
        Credentials::Remember("other", "kept");
        Credentials::Set("for now", "gone tomorrow");
    });
    ExpectNoFileHolds("open-sesame");
    RunWithCredentials([] {
        EXPECT_EQ(Credentials::Get("token"), "open-sesame");
        EXPECT_FALSE(Credentials::Has("for now"));
        Credentials::Delete("token");
    });
    RunWithCredentials([] {
        EXPECT_FALSE(Credentials::Has("token"));
        EXPECT_EQ(Credentials::Get("other"), "kept");
        // Set on a remembered name also ends the remembering: the next run finds neither the new
        // value nor "kept".
        Credentials::Set("other", "only for this run");
    });
    RunWithCredentials([] { EXPECT_FALSE(Credentials::Has("other")); });

    data = home.Path() / "another";
    RunWithCredentials([] { EXPECT_FALSE(Credentials::Has("other")); });
}

TEST_F(Storage, TheKeyringIsAskedNothingUntilASecretIsRemembered) {
    const Keyring keyring(home.Path());
    // What the bus carries can hold the secrets, so it is heard outside the folders that must not hold them.
    const TempFolder elsewhere;
    const Keyring::Watch watch(elsewhere.Path() / "bus.log");
    RunWithCredentials([] {
        Credentials::Set("token", "open-sesame");
        // Deleting a secret that was not remembered must not reach the keyring either.
        Credentials::Delete("token");
        Credentials::Set("token", "again");
    });
    RunWithCredentials([] {});
    EXPECT_EQ(watch.Calls(), 0);

    RunWithCredentials([] { Credentials::Remember("token", "open-sesame"); });
    // The count goes on across runs, so the next run is measured against this value rather than
    // zero.
    const int remembering = watch.Calls();
    EXPECT_GT(remembering, 0);
    RunWithCredentials([] { EXPECT_EQ(Credentials::Get("token"), "open-sesame"); });
    EXPECT_GT(watch.Calls(), remembering) << "a folder that remembered something reads it back";
}
