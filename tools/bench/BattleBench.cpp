// A battle on the full base, larger than any practice base, with 60 figments, 4 heroes and their spells falling: first
// stepped with nothing drawn for its whole three minutes (and so on the largest practice base), then drawn in the real
// game, frame by frame. Nothing is drawn to a window.

#include "api/Scene.h"
#include "battle/fight/FightView.h"
#include "bench/Raid.h"
#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"

#include <benchmark/benchmark.h>

namespace {

using raid::Army;
using raid::Placements;
using raid::Schedule;

/// The practice base with the most on it.
std::optional<SceneData> LargestPracticeBase() {
    std::optional<SceneData> largest;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Application::SharedFolder() / "content/bases/practice")) {
        const auto text = entry.path().extension() == ".json" ? ReadFile(entry.path()) : std::nullopt;
        const auto base = text ? ReadFlat<SceneData>(*text) : std::nullopt;
        if (base && (!largest || base->buildings.size() > largest->buildings.size())) largest = base;
    }
    return largest;
}

/// The heroes fight with the roster's numbers.
bool LoadRoster(Driver& driver) {
    bool loaded = false;
    HeroManager::GetAllHeroes([&](const auto&) { loaded = true; });
    return driver.WaitUntil([&] { return loaded; });
}

double ThreeMinutes(battle::Battle& fight) {
    const auto start = Clock::now();
    while (fight.Tick() < 180 * battle::StepsPerSecond) fight.Step();
    return MillisecondsSince(start);
}

void Battle(benchmark::State& state) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full);
        Driver& driver = game.driver;
        if (!LoadRoster(driver)) state.SkipWithError("no hero roster");
        const std::vector<TroopData> army = Army();
        const std::vector<TroopPlacement> placements = Placements(army);

        // Alone: three minutes, step by step.
        battle::Battle alone(battle::Setup::ForBase(*Scene::sceneData, army, 11));
        Schedule(alone, placements);
        std::vector<double> steps;
        const auto start = Clock::now();
        while (alone.Tick() < 180 * battle::StepsPerSecond) {
            const auto step = Clock::now();
            alone.Step();
            steps.push_back(MillisecondsSince(step));
        }
        state.counters["three_minutes_ms"] = MillisecondsSince(start);
        state.counters["step_p99_ms"] = Percentile(steps, 99);
        state.counters["step_max_ms"] = Percentile(steps, 100);
        state.counters["units"] = double(alone.Units().size());
        state.counters["defences"] = double(std::ranges::count_if(alone.Structures(), &battle::Structure::IsDefence));
        state.counters["percent"] = alone.GetScore().percentDamage;
        if (const auto practice = LargestPracticeBase()) {
            battle::Battle onPractice(battle::Setup::ForBase(*practice, army, 11));
            Schedule(onPractice, placements);
            state.counters["practice_three_minutes_ms"] = ThreeMinutes(onPractice);
            state.counters["practice_items"] = double(practice->buildings.size());
        }

        // Drawn: the same battle on the base on screen, the whole frame of game work timed.
        battle::Battle drawn(raid::AgainstTheBaseOnScreen());
        Schedule(drawn, placements);
        FightView view(drawn);
        Owner stopwatch;
        Clock::time_point frameStart;
        std::vector<double> frames;
        Loop::BeforeFrame().Add(&stopwatch, [&] {
            frameStart = Clock::now();
            drawn.Step();
            view.Draw();
        });
        Loop::AfterFrame().Add(&stopwatch, [&] { frames.push_back(MillisecondsSince(frameStart)); });
        driver.Wait(60);
        state.counters["frame_ms"] = Percentile(frames, 50);
        state.counters["frame_p99_ms"] = Percentile(frames, 99);
        state.counters["drawn_units"] = double(SceneItems::troopInstances.Count());
    }
}

/// Twenty battles on the own base, each drawn for 20 s and then left for home: what they leave behind should not pile
/// up.
void BattleGrowth(benchmark::State& state) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full);
        Driver& driver = game.driver;
        if (!LoadRoster(driver)) state.SkipWithError("no hero roster");
        const auto fight = [&] {
            battle::Battle battle(raid::AgainstTheBaseOnScreen());
            Schedule(battle, Placements(Army()));
            FightView view(battle);
            Owner stepping;
            Loop::BeforeFrame().Add(&stepping, [&] {
                battle.Step();
                view.Draw();
            });
            driver.Wait(20);
            battle.End();
            SceneManager::EnterNormalMode();
            if (!driver.WaitUntil([] { return bool(SceneItems::GetViziduVuzi()); })) state.SkipWithError("no way home");
            driver.Wait(2);
        };
        // The first fills caches that are meant to stay.
        fight();
        const double resident = ResidentMegabytes(), heap = HeapMegabytes();
        for (int battle = 0; battle < 20; ++battle) fight();
        state.counters["resident_growth_mb"] = ResidentMegabytes() - resident;
        state.counters["heap_growth_mb"] = HeapMegabytes() - heap;
        state.counters["units_left"] = double(SceneItems::troopInstances.Count());
    }
}

} // namespace

BENCHMARK(Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
