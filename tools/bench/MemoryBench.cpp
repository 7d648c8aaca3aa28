// What the game holds as a child meets it: the release program `quillhaven` itself, beside this benchmark, started on a
// new data folder with its embedded server, in a process of its own, and signed in by keys as a child types. Run under
// a display, with xdotool:
//
//     quillhaven-bench --benchmark_filter=Memory
//
// The resident size is that of the whole process, every thread of it together (the embedded server's and the
// rasteriser's among them), as /proc/PID/status gives it: the pages that the process allocated (`*_anon_mb`), and
// the pages of the files it maps that are in memory, its libraries and fonts (`*_file_mb`).

#include "bench/Timing.h"
#include "server/Server.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto Username = "Bench";
constexpr auto Password = "flat-stone-7";

struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("quillhaven-memory-bench-{}", getpid());
};

/// The game, started as a player's desktop starts it, and ended with the benchmark.
class Child {
public:
    explicit Child(const std::filesystem::path& dataFolder) {
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillhaven");
        const std::string folder = dataFolder;
        std::array<const char*, 4> arguments{program.c_str(), "--data-dir", folder.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed =
            posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failed) throw std::runtime_error("cannot start " + program);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    /// A number of /proc/PID/status: a count, or kB.
    double Status(std::string_view field) const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1));
        throw std::runtime_error(fmt::format("the game has ended, or has no {}", field));
    }
    double Megabytes(std::string_view field) const { return Status(field) / 1024; }

    /// The resident size and its parts, as counters.
    void Count(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "resident_mb"] = Megabytes("VmRSS");
        state.counters[prefix + "anon_mb"] = Megabytes("RssAnon");
        state.counters[prefix + "file_mb"] = Megabytes("RssFile") + Megabytes("RssShmem");
    }

    /// Keys typed into the game's window, as on a keyboard.
    void Type(const std::string& keys) const {
        const std::string command = fmt::format(
            "w=$(xdotool search --sync --onlyvisible --pid {} | tail -1) && xdotool windowfocus --sync \"$w\" && {}",
            pid, keys);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool could not type into the game");
    }

    pid_t pid = 0;
};

/// Until the game's log says it has shown `view`.
bool UntilShown(const std::filesystem::path& log, const std::string& view, double seconds = 60) {
    const auto start = Clock::now();
    while (MillisecondsSince(start) < seconds * 1000) {
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.ends_with("SWITCH VIEW: " + view)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

/// What the game's log says that its window draws with.
std::string RendererIn(const std::filesystem::path& log) {
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("The window draws with") != line.npos)
            return line.find("software renderer") != line.npos ? "software" : "opengl";
    return "unknown";
}

/// The form, then the base, of one launch.
void MeasureLaunch(benchmark::State& state, server::BaseKind base) {
    Folder folder;
    server::AddPlayer({.dataDir = folder.path / "server"}, {Username, Password, "2", base});
    double load = 0;
    getloadavg(&load, 1);
    state.counters["load_average"] = load;
    Child game(folder.path);
    const auto log = folder.path / "quillhaven.log";
    if (!UntilShown(log, "MainMenu")) return state.SkipWithError("no sign-in form");
    state.SetLabel(RendererIn(log));
    // Once the form has settled: its first picture, its music and the check for a newer version are behind it.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    game.Count(state, "form_");

    // The form opens with the cursor in the name's field.
    game.Type(
        fmt::format("xdotool type --delay 20 {} && xdotool key Tab && xdotool type --delay 20 {} && xdotool key Return",
                    Username, Password));
    if (!UntilShown(log, "MainScene")) return state.SkipWithError("no base");
    // The base, its clouds gone, its buildings painted and its music playing, with nothing asked of it.
    std::this_thread::sleep_for(std::chrono::seconds(10));
    game.Count(state, "base_");
    state.counters["threads"] = game.Status("Threads");
}

void Memory(benchmark::State& state, server::BaseKind base) {
    for (auto _ : state) {
        try {
            MeasureLaunch(state, base);
        } catch (const std::exception& error) {
            // The game ended early, or xdotool is missing.
            state.SkipWithError(error.what());
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Memory, starter, server::BaseKind::Starter)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, full, server::BaseKind::Full)->Iterations(1)->Unit(benchmark::kSecond);
