// The `full` base with its whole army walking, in the real game against the real server. Nothing is drawn.

#include "api/Scene.h"
#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "engine/runtime/Loop.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/SceneTimeManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<double> TimeFrames(Driver& driver) {
    driver.Wait(5);
    Owner stopwatch;
    Clock::time_point start;
    std::vector<double> frames;
    Loop::BeforeFrame().Add(&stopwatch, [&] { start = Clock::now(); });
    Loop::AfterFrame().Add(&stopwatch, [&] { frames.push_back(MillisecondsSince(start)); });
    // Left alone, a figment rests most of the time.
    stopwatch.Repeat(0, 2, [far = false]() mutable {
        far = !far;
        for (const auto& unit : SceneItems::Live().troopInstances.Values())
            unit->Walker->WalkToPosition(far ? Vector3{90, 0, 22} : Vector3{-46, 0, 22});
    });
    driver.Wait(10);
    return frames;
}

/// Every step finds full work: empty mines, and a building to finish, so that it also saves.
std::vector<double> TimeClockSteps(Driver& driver) {
    std::vector<double> steps;
    for (int step = 0; step < 15; ++step) {
        SceneItems::Live().CollectAllResources(Common::Resource::Gold);
        SceneItems::Live().CollectAllResources(Common::Resource::Elixir);
        SceneItems::Live().GetViziduVuzi()->buildPointsRemaining = 60;
        const auto start = Clock::now();
        SceneTimeManager::AdvanceGameClock(600);
        steps.push_back(MillisecondsSince(start));
        driver.Wait(1);
    }
    return steps;
}

/// The base with so many of each building and troop. The copies stand on top of each other, which costs nothing less.
std::shared_ptr<SceneData> Multiplied(const SceneData& base, int times) {
    auto copy = std::make_shared<SceneData>(base);
    for (TroopData& troop : copy->troops) troop.quantity *= times;
    for (int made = 1; made < times; ++made)
        copy->buildings.insert(copy->buildings.end(), base.buildings.begin(), base.buildings.end());
    return copy;
}

void Measure(benchmark::State& state, Driver& driver, const std::string& name) {
    const auto frames = TimeFrames(driver);
    state.counters[name + "_items"] =
        SceneItems::Live().itemInstances.Count() + SceneItems::Live().troopInstances.Count();
    state.counters[name + "_walking"] = double(std::ranges::count(
        SceneItems::Live().troopInstances.Values(), Common::State::WALK, [](const auto& unit) { return unit->state; }));
    state.counters[name + "_frame_ms"] = Percentile(frames, 50);
    state.counters[name + "_frame_p99_ms"] = Percentile(frames, 99);
    state.counters[name + "_clock_ms"] = Percentile(TimeClockSteps(driver), 50);
}

void FullBase(benchmark::State& state) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full);
        Driver& driver = game.driver;
        Measure(state, driver, "full");

        // These are not the player's own record, so their steps do not save.
        const SceneData base = *Scene::Read().sceneData;
        SceneManager::instance->isLevelBuilder = true;
        for (const int times : {1, 2, 4}) {
            SceneManager::LoadFromSceneData(Multiplied(base, times));
            Measure(state, driver, fmt::format("x{}", times));
        }
    }
}

} // namespace

BENCHMARK(FullBase)->Iterations(1)->Unit(benchmark::kMillisecond);
