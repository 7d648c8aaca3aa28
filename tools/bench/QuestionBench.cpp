// From the tap on the HUD's button to the question on screen, with frames at their real pace. Under a display the time
// includes drawing the window; without one nothing is drawn.

#include "bench/Drawing.h"
#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "core/Session.h"
#include "core/windows/WindowRoles.h"
#include "driver/Pupil.h"
#include "engine/runtime/Time.h"
#include "engine/ui/detail/Host.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Questions = 40;
constexpr auto Frame = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);

// The press is done before the clock starts, so finding the button is not counted. The time runs
// from the release until the question's window exists and, when `draws` is set, until a frame has
// been swapped after that.
double TimeOneQuestion(Driver& driver, bool draws) {
    driver.Press(driver.Locate("#Read"));
    const auto start = Clock::now();
    driver.Release();
    // Ticks are counted from `start`, not from the end of the last step, so one slow step does not
    // push back those after it.
    for (auto tick = start + Frame; !Session::Read<QuestionShown>().window; tick += Frame) {
        if (tick - start > std::chrono::seconds(5)) throw std::runtime_error("no question came");
        while (Clock::now() < tick) QCoreApplication::processEvents();
        driver.Step();
    }
    // With nothing drawn no swap is waited for, and the loop below ends at once.
    bool drawn = !draws;
    // Declared after `drawn`, so it is destroyed first and takes the connection with it before the
    // captured flag is gone.
    const QObject listener;
    QObject::connect(&Host::Window(), &QQuickWindow::frameSwapped, &listener, [&] { drawn = true; });
    while (!drawn) QCoreApplication::processEvents();
    return MillisecondsSince(start);
}

void TapToQuestion(benchmark::State& state) {
    const bool draws = !qEnvironmentVariableIsEmpty("DISPLAY");
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Starter, {.width = 1280, .height = 720, .headless = !draws});
        if (draws) NameRenderer(state);
        std::vector<double> times;
        while (times.size() < Questions) {
            game.driver.Wait(1);
            times.push_back(TimeOneQuestion(game.driver, draws));
            // A question still open would end the next wait at its first check.
            Pupil(game.driver).Leave();
        }
        state.counters["first_ms"] = times.front();
        state.counters["median_ms"] = Percentile(times, 50);
        state.counters["p95_ms"] = Percentile(times, 95);
    }
}

} // namespace

BENCHMARK(TapToQuestion)->Iterations(1)->Unit(benchmark::kMillisecond);
