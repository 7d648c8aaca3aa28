/*
 * Plays the game with a monkey's actions from a given seed and, once something has failed, reports
 * that seed with the last actions. Each test hands Run a stored base, a working or a faulty
 * network and sometimes openers that bring up the window to play in. Run mixes the monkey's
 * actions with sabotage of the replies, and stops at intervals to find the way back to the base
 * and check that the game still loads, takes an answer and saves. Sabotage and ReturnToBase draw
 * from one generator, so what either does depends on the calls made before it.
 */
#include "driver/Monkey.h"

#include "battle/AttackManager.h"
#include "driver/Pupil.h"
#include "support/BaseJourney.h"

#include <deque>
#include <fmt/ranges.h>

namespace {

// A variable that is set but does not start with a number gives 0 and not the fallback, and 0 for
// MONKEY_ACTIONS means a run without a single action.
int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

/// MONKEY_ACTIONS and MONKEY_SEED make a longer run, or another one.
class MonkeyRun : public BaseJourney {
protected:
    static Json Army() {
        return {{"resources", {{"gold", 50000}, {"elixir", 1000}, {"intGold", 50000}, {"intElixir", 1000}}},
                {"attackData", {{"numOfAttacks", 5}, {"minsTillAttack", 300}, {"enemiesSeen", 0}}},
                {"troops", {{{"quantity", 40}, {"itemId", 1}, {"spineSkin", "default"}}}}};
    }

    /// From the base into a battle by its buttons.
    void EnterABattle() {
        // A failure is swallowed because the monkey can play on from wherever this got to. The
        // test checks `foughtIn` at its end, so a run that came to no battle does not pass.
        try {
            driver.Tap("#Challenge");
            driver.Until("#MatchmakingWindow", 2);
            driver.Tap("#AttackButton");
            driver.Until("#AttackOverlayWindow", 20);
        } catch (const Driver::Failure&) {
        }
    }

    // Set as soon as an action leaves a fight under way and not cleared again, so one battle in
    // the whole run is enough.
    bool foughtIn = false;

    /// `openers`, when given, take turns to open a window every 40 actions, for the monkey to play in. `members`
    /// replace those of the base first.
    void Run(server::BaseKind base, bool faultyNetwork, const std::vector<std::function<void()>>& openers = {},
             const Json& members = Json::object()) {
        // The seed picks the grade too, from 1 to 5: seed 1 gives 2, and seed 5 gives 1.
        AddPlayer(base, std::to_string(1 + seed % 5));
        if (!members.empty()) ChangeStoredBase(members);
        Play();
        Monkey monkey(driver, seed);
        for (int action = 1, last = Setting("MONKEY_ACTIONS", 300); action <= last && !HasFailure(); ++action) {
            // With three openers, action 1 calls the first, 41 the second, 81 the third and 121
            // the first again. A turn is skipped when the base cannot be reached.
            if (!openers.empty() && action % 40 == 1 && ReturnToBase()) openers[size_t(action / 40) % openers.size()]();
            if (faultyNetwork) Sabotage();
            recent.push_back(monkey.Act());
            if (recent.size() > 25) recent.pop_front();
            if (action % 20 == 0 && driver.Shows("#SignIn")) ReturnToBase();
            if (AttackManager::instance && AttackManager::instance->Fight()) foughtIn = true;
            // The default run of 300 is checked once, at its last action; 1200 actions are checked
            // at 500, 1000 and 1200. A failed assertion inside leaves that method alone, and the
            // loop's own condition then ends the run.
            if (action % 500 == 0 || action == last) ExpectAPlayableGame();
            // A long run says how far it has got.
            if (action % 10000 == 0) fmt::print(stderr, "monkey: {} actions, no failure\n", action);
        }
        if (!HasFailure()) return;
        Snapshot(fmt::format("monkey-{}", seed));
        ADD_FAILURE() << fmt::format("seed {}, after:\n{}", seed, fmt::join(recent, "\n"));
    }

private:
    void Sabotage() {
        using Reply = ScriptedPeer::Reply;
        static const std::array faults{Reply{.status = 500, .body = "{}"},
                                       Reply{.status = 503, .body = "<html>Busy</html>"},
                                       Reply{.body = ""},
                                       Reply{.body = "{\"details\": [nul"},
                                       Reply::Drop(),
                                       Reply::Lost(),
                                       Reply::Late()};
        // Seven calls in eight change nothing, so a fault set for all requests lasts until the
        // next draw or until ReturnToBase clears it.
        if (random() % 8 != 0) return;
        network.ClearRules();
        network.Release();
        const Reply& fault = faults[random() % faults.size()];
        random() % 4 == 0 ? network.On("*", fault) : network.Once("*", fault);
    }

    /// Leaves whatever is open by the controls that a player has.
    bool ReturnToBase() {
        // Faults end before the way back is sought, since signing in and loading need a network
        // that answers.
        network.ClearRules();
        network.Release();
        driver.Use(Driver::Device::Mouse);
        for (int attempt = 0; attempt < 120; ++attempt, driver.Wait(0.5f)) {
            // A sign-in that is under way holds the form until it ends.
            if (driver.Shows("#SignIn") && driver.IsEnabled("#Username")) SignIn();
            auto controls = driver.Controls();
            std::erase_if(controls, [](const auto& control) { return control.covered || !control.enabled; });
            const auto named = [&](const char* name) {
                return std::ranges::find(controls, name, &Driver::Control::name);
            };
            // The base counts as reached when its Read button could be pressed and no menu is
            // open; the button alone could still belong to a base behind a menu.
            if (named("Read") != controls.end() && !UIManager::MenuOpen()) return true;
            if (named("Close") != controls.end())
                driver.TapAt(named("Close")->rect.Center());
            else if (!controls.empty())
                driver.TapAt(controls[random() % controls.size()].rect.Center());
        }
        return false;
    }

    // The level is read from storage before the reload and compared with the live building after
    // it, so a base that was saved but not loaded properly shows up. The clock has to pass its
    // earlier value, which takes an answer that was counted and saved.
    void ExpectAPlayableGame() {
        ASSERT_TRUE(ReturnToBase()) << fmt::format("stuck at: {}", fmt::join(driver.Texts(), " | "));
        const auto halls = Saved(Constants::ViziduVuziId);
        ASSERT_EQ(halls.size(), 1u);
        const Json before = StoredBase();
        Reload();
        ASSERT_TRUE(ReturnToBase());
        EXPECT_EQ(SceneItems::Live().GetViziduVuzi()->level, halls.front().at("level"));
        Pupil pupil(driver);
        pupil.Open();
        pupil.Answer();
        ASSERT_TRUE(ReturnToBase());
        EXPECT_GT(SavedBase().at("gameClock"), before.at("gameClock"));
    }

    // Has to stay above `random`, because members are initialised in the order of their
    // declaration and the generator starts from this value.
    const std::uint32_t seed = Setting("MONKEY_SEED", 1);
    std::mt19937 random{seed};
    std::deque<std::string> recent;
};

} // namespace

TEST_F(MonkeyRun, OnTheStarterBase) {
    Run(server::BaseKind::Starter, false);
}

TEST_F(MonkeyRun, OnAFaultyNetwork) {
    Run(server::BaseKind::Starter, true);
}

TEST_F(MonkeyRun, OnTheFullBase) {
    Run(server::BaseKind::Full, true);
}

TEST_F(MonkeyRun, InBattles) {
    Run(server::BaseKind::Starter, false, {[this] { EnterABattle(); }}, Army());
    EXPECT_TRUE(foughtIn) << "the monkey came to no battle";
}

TEST_F(MonkeyRun, InTheArmysWindows) {
    Run(server::BaseKind::Full, true,
        {[] { UIManager::ShowTrainTroopsWindow(false); }, UIManager::ShowResearchWindow, UIManager::ShowHeroWindow});
}
