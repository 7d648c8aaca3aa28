/*
 * Walks the screens for signing in and managing an account, at a small and a large window size,
 * and checks that their controls fit. Each test is one long route through the screens, calling
 * Look at each stop to take a picture and measure. The taps between the stops depend on the screen
 * before them, so a step cannot be moved or dropped alone. The same routes run once for each size.
 */
#include "core/windows/UIManager.h"
#include "support/Journey.h"

namespace {

using Size = std::pair<int, int>;

/// Walks every screen of one sign-in front end at one size: each must fit the window whole.
struct SignInLook : Journey, testing::WithParamInterface<Size> {
    void Look(const std::string& name) {
        // Gives a screen that is still moving time to come to rest before it is pictured and
        // measured.
        driver.Wait(0.4f);
        const auto [width, height] = GetParam();
        Snapshot(fmt::format("{}-{}x{}", name, width, height));
        for (const Driver::Control& control : driver.Controls()) {
            // A control that lies under something else is skipped, so a window is not blamed for
            // the screen behind it.
            if (control.covered) continue;
            const Rect& r = control.rect;
            // One unit of slack on each side allows for rounding: at a width of 1024 a right edge
            // at 1025 passes and one at 1026 fails.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= width + 1 && r.y + r.height <= height + 1)
                << name << ": " << control.name << " \"" << control.text << "\" at " << r.x << ", " << r.y << " size "
                << r.width << " x " << r.height;
        }
    }

    void StartAtSize(const Json& settings) {
        // The size is set before the start, so the first screen is laid out for it from the
        // beginning.
        driver.Resize(GetParam().first, GetParam().second);
        Start(settings);
        driver.Until("#SignIn");
        driver.UntilGone("#LoadingScreen");
    }
};

TEST_P(SignInLook, ThePackagesFormsFit) {
    StartAtSize(Json::object());
    Look("package-sign-in");
    driver.Tap("New Player");
    Look("package-account-type");
    driver.Tap("With My Class");
    Look("package-class-code");
    // Going back from the class code lets one run cover both branches, with a class and at home.
    driver.Tap("#enter-your-classcode/back-button");
    driver.Tap("At Home");
    driver.Fill("#input-parent-email", "mum@home.test");
    Look("package-parent-email");
    driver.Tap("Next");
    driver.Fill("#input-firstname", "Wilhelmina");
    driver.Fill("#input-initial", "K");
    Look("package-name");
    driver.Tap("Next");
    Look("package-password");
    driver.Fill("#new-password", Password);
    driver.Fill("#confirm-password", Password);
    driver.Tap("Next");
    Look("package-grade");
    driver.Tap("#grade-3");
    driver.Tap("Done");
    driver.Until("#username");
    Look("package-welcome");
}

TEST_P(SignInLook, TheClassicScreensFit) {
    AddPlayer();
    // This setting chooses the classic front end; the test above passes no settings and gets the
    // package's forms.
    StartAtSize({{"sign_in", "classic"}});
    Look("classic-sign-in");
    driver.Tap("Remember me");
    Look("classic-remember");
    driver.Tap("#rememberNo");
    driver.Tap("#termsLink");
    Look("classic-gate");
    // The gate is closed, not solved, so the walk returns to the sign-in screen and can go on from
    // there.
    driver.Tap("#GateClose");
    driver.Tap("#changeLocation");
    Look("classic-home-or-school");
    driver.Tap("#atHomeNow");
    driver.Tap("#teacher");
    Look("classic-teacher");
    driver.Tap("#teacherBack");
    driver.Tap("#withClass");
    Look("classic-class-code");
    driver.Tap("#classCodeBack");
    driver.Tap("#atHome");
    driver.Fill("#inputParentEmail", "mum@home.test");
    Look("classic-parent-email");
    driver.Tap("#parentEmailNext");
    driver.Fill("#FirstNameInput", "Wilhelmina");
    driver.Fill("#LastNameInput", "K");
    Look("classic-name");
    driver.Tap("#NextBtn");
    Look("classic-password");
    driver.Fill("#PasswordInput", Password);
    driver.Fill("#ConfirmPasswordInput", Password);
    driver.Tap("#NextBtn");
    driver.Tap("#grade3");
    Look("classic-grade");
    driver.Tap("#NextBtn");
    driver.Until("#AccountUser");
    Look("classic-account");
}

TEST_P(SignInLook, TheAccountsWindowsOnTheBaseFit) {
    AddPlayer();
    // The rename on the server is what brings up the window for choosing a username after sign-in.
    server->RenamePlayer(Username, "WiseOwl12");
    driver.Resize(GetParam().first, GetParam().second);
    Launch();
    SignIn("WiseOwl12");
    driver.Until("#btnGotIt");
    Look("username-fix");
    driver.Tap("#btnGotIt");
    // The player's present name is entered again, and the form has to accept it for the walk to go
    // on.
    driver.Fill("#inputFieldUsername", "WiseOwl12");
    driver.Tap("#btnCheckUsername");
    driver.Tap("#btnDone");
    driver.UntilGone("#btnDone");
    // Clears away whatever menu is still open, as it could cover the settings button.
    UIManager::CloseAllMenus();

    driver.Tap("#Settings");
    Look("settings-account");
    driver.Tap("#ResetPwButton");
    Look("settings-password");
    driver.Tap("#ClassButton");
    Look("settings-class");
    driver.Tap("#SupportButton");
    Look("settings-help");
    driver.Tap("#deleteAccButton");
    Look("settings-gate");
    driver.Tap("#GateClose");
    driver.Tap("#LogoutButton");
    Look("settings-logout");
    // Logging out is cancelled because the rest of the walk needs the player signed in.
    driver.Tap("#CancelLogoutButton");
    driver.Tap("#Close");
    driver.UntilGone("#SettingsWindow");

    driver.Tap("#PlayerMenu");
    Look("player-menu-home");
    driver.Tap("#JoinClassButton");
    Look("player-menu-join-class");
    driver.Tap("#ObjectivesBtn");
    Look("player-menu-challenges");
    driver.Tap("#LoginChallengeBtn");
    Look("player-menu-login-reward");
    driver.Tap("#HomeBtn");
    driver.Tap("#AccountButton");
    driver.Tap("#ShowResetPassword");
    Look("account-window");
    driver.Tap("#Close");
    driver.Tap("#GradeButton");
    Look("select-grade");
}

// The size also names the test, as in 1024x600. GoogleTest takes only letters, digits and
// underscores there, so the parts are joined by an x.
INSTANTIATE_TEST_SUITE_P(BothSizes, SignInLook, testing::Values(Size{1024, 600}, Size{1920, 1080}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

} // namespace
