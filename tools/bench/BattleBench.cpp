// A battle on the largest practice base, with 60 figments, 4 heroes and their spells falling: first stepped with
// nothing drawn for its whole three minutes (and so on the full own base, which holds more), then drawn in the real
// game, frame by frame. Nothing is drawn to a window.

#include "api/Scene.h"
#include "battle/GameSetup.h"
#include "battle/fight/FightView.h"
#include "bench/Raid.h"
#include "bench/SignedInGame.h"
#include "bench/Timing.h"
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
        const std::optional<SceneData> practice = raid::LargestPracticeBase();
        if (!practice) return state.SkipWithError("no practice base");
        const std::vector<TroopData> army = Army();

        // Alone: three minutes, step by step.
        battle::Battle alone(battle::ForBase(*practice, army, 11));
        Schedule(alone, Placements(army, alone));
        raid::Firing firing;
        std::vector<double> steps;
        const auto start = Clock::now();
        while (alone.Tick() < 180 * battle::StepsPerSecond) {
            const auto step = Clock::now();
            alone.Step();
            steps.push_back(MillisecondsSince(step));
            firing.Count(alone);
        }
        state.counters["three_minutes_ms"] = MillisecondsSince(start);
        state.counters["step_p99_ms"] = Percentile(steps, 99);
        state.counters["step_max_ms"] = Percentile(steps, 100);
        state.counters["items"] = double(practice->buildings.size());
        state.counters["units"] = double(alone.Units().size());
        state.counters["defences"] = double(std::ranges::count_if(
            alone.Structures(), [](const battle::Structure& item) { return item.IsDefence() && !item.IsTrap(); }));
        state.counters["traps"] = double(std::ranges::count_if(alone.Structures(), &battle::Structure::IsTrap));
        state.counters["defences_firing"] = double(firing.defences.size());
        state.counters["traps_fired"] = double(firing.traps.size());
        state.counters["percent"] = alone.GetScore().percentDamage;
        battle::Battle onFull(battle::ForBase(*Scene::Read().sceneData, army, 11));
        Schedule(onFull, Placements(army, onFull));
        state.counters["full_three_minutes_ms"] = ThreeMinutes(onFull);

        // Drawn: the same battle on the practice base on screen, the whole frame of game work timed.
        raid::ShowAsEnemy(*practice);
        driver.Wait(1);
        battle::Battle drawn(raid::AgainstTheBaseOnScreen());
        Schedule(drawn, Placements(army, drawn));
        FightView view(drawn);
        Owner stopwatch;
        Clock::time_point frameStart;
        std::vector<double> frames;
        raid::Firing drawnFiring;
        Loop::BeforeFrame().Add(&stopwatch, [&] {
            frameStart = Clock::now();
            drawn.Step();
            view.Draw();
            drawnFiring.Count(drawn);
        });
        Loop::AfterFrame().Add(&stopwatch, [&] { frames.push_back(MillisecondsSince(frameStart)); });
        driver.Wait(60);
        state.counters["frame_ms"] = Percentile(frames, 50);
        state.counters["frame_p99_ms"] = Percentile(frames, 99);
        state.counters["drawn_units"] = double(SceneItems::Live().troopInstances.Count());
        state.counters["drawn_defences_firing"] = double(drawnFiring.defences.size());
    }
}

/// Twenty battles on the largest practice base, each drawn for 20 s and then left for the own base: what they leave
/// behind should not pile up.
void BattleGrowth(benchmark::State& state) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full);
        Driver& driver = game.driver;
        if (!LoadRoster(driver)) state.SkipWithError("no hero roster");
        const std::optional<SceneData> practice = raid::LargestPracticeBase();
        if (!practice) return state.SkipWithError("no practice base");
        const auto fight = [&] {
            raid::ShowAsEnemy(*practice);
            driver.Wait(1);
            battle::Battle battle(raid::AgainstTheBaseOnScreen());
            Schedule(battle, Placements(Army(), battle));
            FightView view(battle);
            Owner stepping;
            Loop::BeforeFrame().Add(&stepping, [&] {
                battle.Step();
                view.Draw();
            });
            driver.Wait(20);
            battle.End();
            SceneManager::EnterNormalMode();
            if (!driver.WaitUntil([] { return bool(SceneItems::Live().GetViziduVuzi()); }))
                state.SkipWithError("no way home");
            driver.Wait(2);
        };
        // The first fills caches that are meant to stay.
        fight();
        const double resident = ResidentMegabytes(), heap = HeapMegabytes();
        for (int battle = 0; battle < 20; ++battle) fight();
        state.counters["resident_growth_mb"] = ResidentMegabytes() - resident;
        state.counters["heap_growth_mb"] = HeapMegabytes() - heap;
        state.counters["units_left"] = double(SceneItems::Live().troopInstances.Count());
    }
}

} // namespace

BENCHMARK(Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
