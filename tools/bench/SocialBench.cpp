// The fortnight's board with a hundred readers on it, opened from the HUD as a player opens it:
//
//     quillhaven-bench --benchmark_filter=LeaderboardWindow

#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "core/windows/UIManager.h"
#include "server/store/Database.h"
#include "server/store/Points.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Openings = 10;
// LeaderboardWindow waits for the literal name Reader120, the last one stored, so a smaller count
// here would make the first opening time out.
constexpr int Readers = 120;

/// Readers who have scored this fortnight, stored beside the game's own server.
void FillTheBoard(server::Bot&) {
    // This must spell the same folder as SignedInGame's, whose name also ends in this process's
    // id; otherwise the rows land in a database that the server does not read.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("quillhaven-game-bench-{}", getpid()) /
                      "server" / server::Database::FileName;
    server::Database database(file);
    database.Transact([&] {
        for (int i = 1; i <= Readers; ++i) {
            const std::string id = fmt::format("reader{}", i);
            database.Run("INSERT INTO learners (id, grade) VALUES (?, '3')", i);
            database.Run("INSERT INTO players (id, username, password_hash, learner, scene, parent_email, created,"
                         " tutorial_step, tutorial_version) VALUES (?, ?, '', ?, ?, '', 0, 0, 2)",
                         id, fmt::format("Reader{:03}", i), i, id);
            // Points climb with the number and never tie: Reader001 gets 10 and Reader120 gets
            // 1200.
            server::AddPoints(database, id, 10 * i, std::chrono::system_clock::now());
        }
    });
}

void LeaderboardWindow(benchmark::State& state) try {
    for (auto _ : state) {
        // FillTheBoard runs before the game starts and signs in, so the first opening already
        // finds the rows.
        SignedInGame game(server::BaseKind::Starter, {.width = 1920, .height = 1080}, FillTheBoard);
        game.TimeOpenings(
            state, Openings, UIManager::ShowLeaderboardWindow,
            [&] { return game.driver.Shows("Reader120") && !game.driver.Shows("#LoadingOverlay"); },
            "the board was not filled");
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
// One iteration already times ten openings; another would overwrite its counters.
BENCHMARK(LeaderboardWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
