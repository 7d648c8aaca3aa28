#include <cstdlib>
#include <future>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "bench/Timing.h"
#include "bot/Bot.h"
#include "engine/text/Strings.h"
#include "server/Server.h"
#include "server/store/Database.h"
#include "server/store/Points.h"

namespace server {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Players = 30;
constexpr int Rounds = 100;
constexpr int Placeholder = 987654321;
constexpr const char* Password = "benchmark";

class ScratchFolder {
public:
    ScratchFolder() { path = mkdtemp(path.data()); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "quillhaven-bench-XXXXXX";
};

/// The time that each request took. Any answer but 200 throws.
std::vector<double> Play(Bot& bot) {
    std::vector<double> times;
    const auto timed = [&times](auto request) {
        const auto start = std::chrono::steady_clock::now();
        Reply reply = request();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        if (reply.status != 200) throw std::runtime_error(reply.body);
        return reply;
    };
    // Written once, so that thirty busy clients do not take the processor from the server that is being measured.
    Json base = bot.Get("scene/default");
    base["gameClock"] = base["buildings"][0]["resourcesToCollect"] = Placeholder;
    const std::string save = base.dump();
    for (int round = 1; round <= Rounds; ++round) {
        const Json question =
            timed([&] { return bot.AsClient("GET", fmt::format("v2.2/questions/{}", bot.learnerId)); }).Document();
        timed([&] { return bot.Submit(bot.SignedAnswer(question, Bot::RightAnswer(question))); });
        const std::string body = ReplaceAll(save, std::to_string(Placeholder), std::to_string(round));
        timed([&] { return bot.Send("PUT", "scene/" + bot.sceneId, body, {{"Authorization", bot.token}}); });
    }
    return times;
}

/// Times what every child of a class does at once, with `play`, as often as the benchmark asks; reports the median and
/// the 99th percentile of all the requests.
void TimeAClass(benchmark::State& state, BaseKind base, bool mixedGrades, std::vector<double> (*play)(Bot&)) try {
    const ScratchFolder folder;
    Server running({.dataDir = folder.path});
    std::deque<Bot> bots;
    for (int i = 0; i < Players; ++i) {
        const NewPlayer player{fmt::format("Child{}", i), Password, mixedGrades ? std::to_string(1 + i % 6) : "3",
                               base};
        running.AddPlayer(player);
        bots.emplace_back(running.ClientConfiguration()).SignIn(player.username, Password);
    }
    std::vector<double> times;
    for (auto _ : state) {
        std::vector<std::future<std::vector<double>>> plays;
        for (Bot& bot : bots) plays.push_back(std::async(std::launch::async, play, std::ref(bot)));
        for (auto& played : plays) std::ranges::copy(played.get(), std::back_inserter(times));
    }
    std::ranges::sort(times);
    state.SetItemsProcessed(std::ssize(times));
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// A class in which every child fetches a question, answers it and saves the whole base, without a pause.
void ServerClassroom(benchmark::State& state, BaseKind base) {
    TimeAClass(state, base, true, Play);
}
BENCHMARK_CAPTURE(ServerClassroom, starter, BaseKind::Starter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ServerClassroom, full, BaseKind::Full)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int Raids = 20;

/// The times of the requests of one child's raids: find an opponent, send the record, and read the log.
std::vector<double> Raid(Bot& bot) {
    std::vector<double> times;
    const auto timed = [&times](auto request) {
        const auto start = std::chrono::steady_clock::now();
        Reply reply = request();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        if (reply.status != 200) throw std::runtime_error(reply.body);
        return reply;
    };
    for (int raid = 0; raid < Raids; ++raid) {
        const Json enemy = timed([&] { return bot.AsPlayer("GET", "scene/enemy?difficulty=2"); }).Document();
        const Json record = bot.RecordOf(enemy, 1 + raid % 3, 0.5F);
        timed([&] { return bot.AsPlayer("POST", "attack", record); });
        timed([&] { return bot.AsPlayer("GET", "attack"); });
    }
    return times;
}

/// A class whose children, all with full bases, raid each other without a pause.
void ServerRaids(benchmark::State& state) {
    TimeAClass(state, BaseKind::Full, false, Raid);
}
BENCHMARK(ServerRaids)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// One computer holds all the connections that it can, while new clients, from elsewhere and from that computer, each
/// sign in and save once. Every sign-in and every save is timed.
void ServerCrowdedAddress(benchmark::State& state) try {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < 2000) throw std::runtime_error("Too few files.");
    const ScratchFolder folder;
    Server running({.dataDir = folder.path});
    running.AddPlayer({"Child", Password});
    std::vector<double> times;
    for (auto _ : state) {
        const std::deque<Wire> crowd = Crowd(running.Port(), "127.0.0.2", 900);
        for (int i = 0; i < 50; ++i) {
            Bot child(running.ClientConfiguration());
            child.address = i % 2 == 0 ? "127.0.0.3" : "127.0.0.2";
            auto start = Clock::now();
            if (child.SignIn("Child", Password).status != 200) throw std::runtime_error("Not signed in.");
            times.push_back(MillisecondsSince(start));
            start = Clock::now();
            if (child.Save({{"xp", i}}).status != 200) throw std::runtime_error("Not saved.");
            times.push_back(MillisecondsSince(start));
        }
    }
    state.SetItemsProcessed(std::ssize(times));
    state.counters["p50_ms"] = Percentile(times, 50);
    state.counters["p99_ms"] = Percentile(times, 99);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(ServerCrowdedAddress)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(4);

/// The fortnight's board and the class board, asked for by one child of a server with 1,200 who have scored.
void ServerBoard(benchmark::State& state) try {
    constexpr int Scorers = 1200;
    const ScratchFolder folder;
    Server running({.dataDir = folder.path});
    const std::string code = running.AddClass({"Owls"});
    running.AddPlayer({"Reader", Password, "3", BaseKind::Starter, code});
    {
        Database database(std::filesystem::path(folder.path) / Database::FileName);
        database.Transact([&] {
            for (int i = 0; i < Scorers; ++i) {
                const std::string id = fmt::format("scorer{}", i);
                database.Run("INSERT INTO learners (id, grade) VALUES (?, '3')", i + 1);
                database.Run(
                    "INSERT INTO players (id, username, password_hash, learner, scene, class, parent_email,"
                    " created, tutorial_step, tutorial_version) VALUES (?, ?, '', ?, ?, nullif(?, ''), '', 0, 0, 2)",
                    id, fmt::format("Scorer{}", i), i + 1, id, i % 3 == 0 ? code : "");
                AddPoints(database, id, 25 * (i % 97), std::chrono::system_clock::now());
            }
        });
    }
    Bot bot(running.ClientConfiguration());
    if (bot.SignIn("Reader", Password).status != 200) throw std::runtime_error("Not signed in.");
    const std::string board = fmt::format("realtime/leaderboards/quillhaven?playerId={}&top=100", bot.learnerId);
    const std::string classes = "realtime/leaderboards/quillhaven/class-level?top=50&classCode=" + code;
    std::vector<double> times;
    for (auto _ : state) {
        for (const std::string& path : {board, classes}) {
            const auto start = std::chrono::steady_clock::now();
            if (bot.AsPlayer("GET", path).status != 200) throw std::runtime_error("No board.");
            times.push_back(MillisecondsSince(start));
        }
    }
    state.counters["p50_ms"] = Percentile(times, 50);
    state.counters["p99_ms"] = Percentile(times, 99);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(ServerBoard)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);

/// Starting and stopping on a data folder that is already set up, as at every launch of the game but the first.
void ServerStart(benchmark::State& state) {
    const ScratchFolder folder;
    for (auto _ : state) const Server running({.dataDir = folder.path});
}
BENCHMARK(ServerStart)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace server
