// The season window with the whole track of 30 tiers, and the achievement window with every achievement, from the call
// that opens them until every row is built. Each is opened ten times on one signed-in game.

#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "core/windows/UIManager.h"
#include "progression/achievements/AchievementWindowController.h"
#include "progression/season/SeasonMenuWindow.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Openings = 10;

/// `complete`, when given, is a later moment that is measured too.
template <class Opened>
void TimeOpenings(benchmark::State& state, const std::function<void()>& open, Opened opened,
                  std::function<bool()> complete = {}) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full, {.width = 1920, .height = 1080});
        // The achievements and the season have loaded, and the strip has settled.
        game.driver.Wait(15);
        std::vector<double> times, completions;
        for (int opening = 0; opening < Openings; ++opening) {
            UIManager::CloseAllMenus();
            game.driver.Wait(1);
            const auto start = Clock::now();
            open();
            while (!opened()) {
                if (MillisecondsSince(start) > 5000) throw std::runtime_error("the window was not filled");
                game.driver.Step();
            }
            // And drawn once.
            game.driver.Step();
            times.push_back(MillisecondsSince(start));
            while (complete && !complete()) game.driver.Step();
            if (complete) completions.push_back(MillisecondsSince(start));
        }
        state.counters["first_ms"] = times.front();
        state.counters["median_ms"] = Percentile(times, 50);
        state.counters["max_ms"] = Percentile(times, 100);
        if (!completions.empty()) state.counters["complete_median_ms"] = Percentile(completions, 50);
    }
}

void SeasonWindow(benchmark::State& state) {
    Ref<SeasonMenuWindow> window;
    TimeOpenings(
        state, [&] { window = UIManager::Open<SeasonMenuWindow>("SeasonMenuWindow"); },
        [&] { return window && window->IsBuilt() && window->_currentSeason->tiers.size() == 30; },
        [&] { return window && window->IsComplete(); });
}

void AchievementWindow(benchmark::State& state) {
    // The catalogue and the three buildings that every base needs.
    const std::size_t all = 36 + 3;
    Ref<AchievementWindowController> window;
    TimeOpenings(
        state, [&] { window = UIManager::Open<AchievementWindowController>("AchievementWindow"); },
        [&] { return window && window->achList.size() == all; });
}

} // namespace

BENCHMARK(SeasonWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AchievementWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
