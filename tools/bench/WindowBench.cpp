// The game as a player meets it: started on a new data folder with its own server, in a window of 1280 x 720, stepped
// by the wall clock as the program's own loop steps it. Run under a display; each of these wants a process of its own,
// since what it measures starts with the process and includes all that it holds:
//
//     quillhaven-bench --benchmark_filter=Window/starter

#include "app/Game.h"
#include "battle/fight/FightView.h"
#include "bench/Drawing.h"
#include "bench/Raid.h"
#include "bench/Timing.h"
#include "core/Config.h"
#include "core/boot/UIController.h"
#include "driver/Driver.h"
#include "driver/Pupil.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Time.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"
#include "gamedata/SceneData.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"
#include "server/Server.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QRegion>
#include <QRegularExpression>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::string_view SoftwareRendererLog = "qt.scenegraph.softwarecontext.renderer";

/// Where the software renderer's account of what it repainted goes, while a benchmark counts it.
std::vector<double>* paintedPixels = nullptr;
QtMessageHandler passOn = nullptr;

/// The area within `window` of a region as Qt's debug output writes it: "QRegion(x,y wxh)", or its bounds followed by
/// its rectangles. The renderer's region may reach past the window, where nothing is shown.
double AreaOf(const QString& region, const QRect& window) {
    static const QRegularExpression rectangle(R"((-?\d+),(-?\d+) (\d+)x(\d+))");
    QRegion painted;
    auto found = rectangle.globalMatch(region);
    if (region.contains("size=") && found.hasNext()) found.next();
    while (found.hasNext()) {
        const auto match = found.next();
        const auto number = [&](int field) { return match.captured(field).toInt(); };
        painted += QRect(number(1), number(2), number(3), number(4));
    }
    double area = 0;
    for (const QRect& part : painted.intersected(window)) area += double(part.width()) * part.height();
    return area;
}

/// The software renderer logs, for each picture, the region that it painted and hands to the window system.
void CountPainted(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (paintedPixels && context.category && std::string_view(context.category) == SoftwareRendererLog &&
        message.startsWith("render "))
        return paintedPixels->push_back(
            AreaOf(message, QRect({}, Host::Window().size() * Host::Window().devicePixelRatio())));
    if (passOn) passOn(type, context, message);
}

constexpr auto Username = "Bench";
constexpr auto Password = "flat-stone-7";
constexpr int Width = 1280, Height = 720;

/// Seconds since this process began.
double ProcessAge() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the program's name, which may hold spaces, start at the third; its start is the twenty-second.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

/// Processor seconds that every thread of this process has used so far, the embedded server's and the rasteriser's
/// among them.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Drives the game by the wall clock, as HostWindow::Run does: 60 steps a second, and after a slow frame up to six at
/// once to catch up. Every picture that reaches the window is counted and timed.
class RealPace {
public:
    explicit RealPace(Driver& driver) : driver(driver) {
        QQuickWindow* window = &Host::Window();
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &watcher, [this] { drawStart = Clock::now(); });
        QObject::connect(window, &QQuickWindow::beforeRendering, &watcher, [this] { renderStart = Clock::now(); });
        QObject::connect(window, &QQuickWindow::afterRendering, &watcher, [this] {
            renders.push_back(MillisecondsSince(renderStart));
            renderEnd = Clock::now();
        });
        // On OpenGL and while asked, the pixels that each picture draws, hidden ones left out. Waiting for the count
        // changes what the rasteriser holds and how it overlaps with the game, so the times are taken without it.
        QObject::connect(window, &QQuickWindow::beforeFrameBegin, &watcher, [this] {
            QOpenGLContext* context = QOpenGLContext::currentContext();
            if (!countPixels || !context || context->isOpenGLES()) return;
            if (!pixelQuery) context->extraFunctions()->glGenQueries(1, &pixelQuery);
            context->extraFunctions()->glBeginQuery(GL_SAMPLES_PASSED, pixelQuery);
            counting = true;
        });
        QObject::connect(window, &QQuickWindow::afterFrameEnd, &watcher, [this] {
            if (!std::exchange(counting, false)) return;
            QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
            gl.glEndQuery(GL_SAMPLES_PASSED);
            GLuint drawn = 0;
            gl.glGetQueryObjectuiv(pixelQuery, GL_QUERY_RESULT, &drawn);
            pixels.push_back(drawn);
        });
        QObject::connect(window, &QQuickWindow::frameSwapped, &watcher, [this] {
            swaps.push_back(MillisecondsSince(renderEnd));
            ++pictures;
            draws.push_back(MillisecondsSince(drawStart));
            drawn += draws.back();
        });
        clock.start();
    }

    /// False when `done` still does not hold after `seconds`.
    bool Until(const std::function<bool()>& done, double seconds = 60) {
        const qint64 end = clock.nsecsElapsed() + qint64(seconds * 1e9);
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        bool met = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            constexpr qint64 MaxCatchUpFrames = 6;
            const qint64 due = clock.nsecsElapsed() / FrameNanoseconds;
            const auto start = Clock::now();
            const double drawnBefore = drawn;
            for (stepped = std::max(stepped, due - MaxCatchUpFrames); stepped < due; ++stepped) {
                if (stirring) Host::Stir();
                driver.Step();
                ++steppedSinceReset;
            }
            // A picture may be drawn inside a step, when it lets the window system deliver its events.
            steps.push_back(MillisecondsSince(start) - (drawn - drawnBefore));
            if ((met = done()) || clock.nsecsElapsed() > end) return loop.quit();
            const qint64 wait = std::max<qint64>(0, (stepped + 1) * FrameNanoseconds - clock.nsecsElapsed());
            timer.start(int(wait / 1'000'000) + 1);
        });
        timer.start(0);
        loop.exec();
        return met;
    }

    void For(double seconds) {
        (void)Until([] { return false; }, seconds);
    }

    /// Until the window has shown what the game holds now.
    void UntilDrawn() {
        const int before = pictures;
        Until([&] { return pictures > before; }, 5);
    }

    /// Cores kept busy and pictures drawn a second while nothing is asked of the game for `seconds`.
    void AtRest(benchmark::State& state, const std::string& prefix, double seconds) {
        Reset();
        const double processor = ProcessorSeconds();
        const auto start = Clock::now();
        For(seconds);
        const double elapsed = MillisecondsSince(start) / 1000;
        state.counters[prefix + "cores"] = (ProcessorSeconds() - processor) / elapsed;
        state.counters[prefix + "frames_a_second"] = pictures / elapsed;
    }

    /// For a second: on OpenGL the pixels that each picture draws, on the software renderer those that it paints.
    void CountPixels(benchmark::State& state, const std::string& prefix = "") {
        pixels.clear();
        const bool software = DrawsInSoftware();
        if (software) {
            paintedPixels = &pixels;
            passOn = qInstallMessageHandler(CountPainted);
            QLoggingCategory::setFilterRules(fmt::format("{}.debug=true", SoftwareRendererLog).c_str());
        }
        countPixels = !software;
        For(1);
        countPixels = false;
        if (software) {
            QLoggingCategory::setFilterRules({});
            qInstallMessageHandler(passOn);
            paintedPixels = nullptr;
        }
        if (!pixels.empty())
            state.counters[prefix + (software ? "pixels_painted_m" : "pixels_drawn_m")] = Percentile(pixels, 50) / 1e6;
    }

    void Reset() {
        pictures = 0;
        steppedSinceReset = 0;
        for (auto* times : {&steps, &draws, &renders, &swaps, &pixels}) times->clear();
    }

    static constexpr qint64 FrameNanoseconds = 1'000'000'000 / Time::FramesPerSecond;
    Driver& driver;
    QObject watcher;
    QElapsedTimer clock;
    qint64 stepped = 0, steppedSinceReset = 0;
    Clock::time_point drawStart, renderStart, renderEnd;
    int pictures = 0;
    double drawn = 0;
    /// Of each picture: the whole of it, the scene graph's rendering, and handing it to the window system.
    std::vector<double> steps, draws, renders, swaps;
    bool stirring = false;
    bool countPixels = false;
    GLuint pixelQuery = 0;
    bool counting = false;
    std::vector<double> pixels;
};

/// The pictures of the last `seconds`, and what they cost.
void CountFrames(benchmark::State& state, const RealPace& pace, double seconds, const std::string& prefix = "") {
    if (pace.draws.empty()) return;
    state.counters[prefix + "frames_a_second"] = pace.pictures / seconds;
    state.counters[prefix + "step_ms"] = Percentile(pace.steps, 50);
    state.counters[prefix + "draw_ms"] = Percentile(pace.draws, 50);
    state.counters[prefix + "draw_p99_ms"] = Percentile(pace.draws, 99);
    state.counters[prefix + "render_ms"] = Percentile(pace.renders, 50);
    state.counters[prefix + "swap_ms"] = Percentile(pace.swaps, 50);
    // What a second of the window costs the processor, shared out over the pictures it drew.
    double busy = 0;
    for (const double ms : pace.steps) busy += ms;
    for (const double ms : pace.draws) busy += ms;
    state.counters[prefix + "frame_ms"] = busy / std::max(1, pace.pictures);
}

bool FormIsUsable(const Driver& driver) {
    if (UIController::current() != "MainMenu") return false;
    int usable = 0;
    for (const Driver::Control& control : driver.Controls())
        usable += (control.name == "Username" || control.name == "Password" || control.name == "SignIn") &&
                  control.enabled && !control.covered;
    return usable == 3;
}

bool BaseIsOnScreen(const Driver& driver) {
    return UIController::current() == "MainScene" && driver.Shows("#Read") && !driver.Shows("#LoadingScreen") &&
           !driver.Shows("#SceneEnteringWindow");
}

/// The game of a new player, launched as `quillhaven --data-dir` launches it.
class LaunchedGame {
public:
    LaunchedGame()
        : game({.dataFolder = folder.path}),
          driver({.width = Width, .height = Height, .headless = false, .renderer = Config::Get("renderer")}) {}

    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("quillhaven-window-bench-{}", getpid());
    };

    void SignIn() {
        driver.Fill("#Username", Username);
        driver.Fill("#Password", Password);
        driver.Tap("#SignIn");
    }

    Folder folder;
    Game game;
    Driver driver;
};

void Window(benchmark::State& state, server::BaseKind base) {
    static bool launched = false;
    if (std::exchange(launched, true)) return state.SkipWithError("each of these needs a process of its own");
    for (auto _ : state) {
        LaunchedGame launch;
        NameRenderer(state);
        RealPace pace(launch.driver);
        launch.game.Start();
        if (!pace.Until([&] { return pace.pictures > 0; })) return state.SkipWithError("nothing was drawn");
        state.counters["launch_to_picture_s"] = ProcessAge();
        if (!pace.Until([&] { return FormIsUsable(launch.driver); })) return state.SkipWithError("no sign-in form");
        // And then until the picture that shows it: the controls take a tap as soon as the loading screen is put away,
        // but the child sees the form only with the next picture.
        pace.UntilDrawn();
        state.counters["launch_to_form_s"] = ProcessAge();
        state.counters["form_resident_mb"] = ResidentMegabytes();
        // With the cursor in the name's field as a player finds it: first while it blinks, then once it has settled.
        pace.For(1);
        pace.AtRest(state, "form_blinking_", 5);
        pace.For(5);
        pace.AtRest(state, "form_rest_", 5);

        // Made now, so that the launch does not wait for its password to be hashed.
        server::AddPlayer({.dataDir = launch.folder.path / "server"}, {Username, Password, "2", base});
        launch.SignIn();
        const auto signedIn = Clock::now();
        if (!pace.Until([&] { return BaseIsOnScreen(launch.driver); })) return state.SkipWithError("no base");
        pace.UntilDrawn();
        state.counters["sign_in_to_base_s"] = MillisecondsSince(signedIn) / 1000;
        pace.For(3);
        state.counters["base_resident_mb"] = ResidentMegabytes();
        pace.AtRest(state, "rest_", 5);
        CountFrames(state, pace, 5, "rest_");
        pace.CountPixels(state, "rest_");

        // The camera moved a little at each step for 2 s, and the pictures that show it.
        const auto whileMoving = [&](const std::string& prefix, void (*move)(Camera&)) {
            {
                Owner moving;
                Loop::BeforeFrame().Add(&moving, [move] {
                    if (const Ref<Camera> camera = Camera::Main()) move(*camera);
                });
                pace.Reset();
                pace.For(2);
            }
            state.counters[prefix + "draw_ms"] = Percentile(pace.draws, 50);
            state.counters[prefix + "draw_p99_ms"] = Percentile(pace.draws, 99);
            state.counters[prefix + "draw_max_ms"] = Percentile(pace.draws, 100);
            pace.For(1);
        };
        // A slow drag of the base, as a child looks around it: the world moves by a fraction of a pixel at each step.
        whileMoving("pan_", [](Camera& camera) {
            camera.GetObject().position += Camera::Right * (0.37f / camera.PixelsPerUnit());
        });
        // And a slow zoom out, as a pinch or the wheel would.
        whileMoving("zoom_", [](Camera& camera) { camera.orthographicSize *= 1.002f; });

        // Every unit walks to and fro, and its building's flags wave.
        Owner walking;
        walking.Repeat(0, 2, [far = false]() mutable {
            far = !far;
            for (const auto& unit : SceneItems::Live().troopInstances.Values())
                unit->Walker->WalkToPosition(far ? Vector3{90, 0, 22} : Vector3{-46, 0, 22});
        });
        // Every step may draw, as while a player drags the base: a resting window would show the walk at a lower rate.
        pace.stirring = true;
        pace.For(1);
        pace.Reset();
        constexpr double Seconds = 10;
        pace.For(Seconds);
        pace.stirring = false;
        state.counters["items"] = SceneItems::Live().itemInstances.Count() + SceneItems::Live().troopInstances.Count();
        CountFrames(state, pace, Seconds);
        pace.CountPixels(state);

        // Minimised, a window manager unmaps the window.
        const auto window = std::to_string(Host::Window().winId());
        if (std::system(("xdotool windowunmap --sync " + window).c_str()) != 0)
            return state.SkipWithError("xdotool could not hide the window");
        pace.For(0.5);
        pace.Reset();
        pace.For(3);
        state.counters["minimised_frames"] = pace.pictures;
        state.counters["minimised_steps_a_second"] = double(pace.steppedSinceReset) / 3;
        (void)std::system(("xdotool windowmap --sync " + window).c_str());
        pace.For(0.5);
    }
}

/// The raid of the battle benchmarks on the largest practice base, drawn in the window: every picture of it timed.
void WindowBattle(benchmark::State& state) {
    for (auto _ : state) {
        LaunchedGame launch;
        NameRenderer(state);
        RealPace pace(launch.driver);
        server::AddPlayer({.dataDir = launch.folder.path / "server"},
                          {Username, Password, "2", server::BaseKind::Full});
        launch.game.Start();
        if (!pace.Until([&] { return FormIsUsable(launch.driver); })) return state.SkipWithError("no sign-in form");
        launch.SignIn();
        if (!pace.Until([&] { return BaseIsOnScreen(launch.driver); })) return state.SkipWithError("no base");
        bool rosterLoaded = false;
        HeroManager::GetAllHeroes([&](const auto&) { rosterLoaded = true; });
        if (!pace.Until([&] { return rosterLoaded; })) return state.SkipWithError("no hero roster");
        pace.For(2);
        const std::optional<SceneData> practice = raid::LargestPracticeBase();
        if (!practice) return state.SkipWithError("no practice base");
        raid::ShowAsEnemy(*practice);
        pace.For(2);

        battle::Battle fight(raid::AgainstTheBaseOnScreen());
        raid::Schedule(fight, raid::Placements(raid::Army(), fight));
        FightView view(fight);
        Owner stepping;
        raid::Firing firing, measured;
        bool measuring = false;
        Loop::BeforeFrame().Add(&stepping, [&] {
            fight.Step();
            view.Draw();
            firing.Count(fight);
            if (measuring) measured.Count(fight);
        });
        CameraManager::ZoomOnPosition({14, 0, 14}, 12, 1, true);
        // Into the thick of it: every unit is down after 30 s.
        pace.For(30);
        pace.Reset();
        measuring = true;
        constexpr double Seconds = 10;
        pace.For(Seconds);
        state.counters["units"] = double(fight.Units().size());
        state.counters["items"] = double(practice->buildings.size());
        state.counters["defences_firing"] = double(firing.defences.size());
        state.counters["measured_defences_firing"] = double(measured.defences.size());
        CountFrames(state, pace, Seconds);
    }
}

/// Many question windows, and many sign-ins, on game time: what is left behind each time should not pile up.
void Growth(benchmark::State& state) {
    for (auto _ : state) {
        LaunchedGame launch;
        NameRenderer(state);
        Driver& driver = launch.driver;
        server::AddPlayer({.dataDir = launch.folder.path / "server"}, {Username, Password, "2"});
        launch.game.Start();
        const auto signIn = [&] {
            if (!driver.WaitUntil([&] { return FormIsUsable(driver); })) throw std::runtime_error("no sign-in form");
            launch.SignIn();
            if (!driver.WaitUntil([&] { return BaseIsOnScreen(driver); })) throw std::runtime_error("no base");
            driver.Wait(1);
        };
        const auto questions = [&](int count) {
            for (int window = 0; window < count; ++window) {
                Pupil pupil(driver);
                pupil.Open();
                driver.Wait(0.5f);
                pupil.Leave();
                driver.UntilGone("#QuestionWindow");
                driver.Wait(0.5f);
            }
        };
        const auto signInsAgain = [&](int count) {
            for (int time = 0; time < count; ++time) {
                SceneManager::Logout(true);
                driver.UntilGone("#GameOverlayWindow");
                signIn();
            }
        };
        signIn();
        // The first of each fills caches that are meant to stay.
        questions(10);
        signInsAgain(2);
        const double resident = ResidentMegabytes(), heap = HeapMegabytes();
        // In halves, to tell what is still settling from what piles up.
        const auto measure = [&](const std::string& name, const std::function<void()>& play) {
            const double residentBefore = ResidentMegabytes(), heapBefore = HeapMegabytes();
            play();
            state.counters[name + "_resident_growth_mb"] = ResidentMegabytes() - residentBefore;
            state.counters[name + "_heap_growth_mb"] = HeapMegabytes() - heapBefore;
        };
        for (const char* half : {"first", "second"})
            measure(fmt::format("questions_{}_100", half), [&] { questions(100); });
        for (const char* half : {"first", "second"})
            measure(fmt::format("sign_ins_{}_10", half), [&] { signInsAgain(10); });
        state.counters["resident_growth_mb"] = ResidentMegabytes() - resident;
        state.counters["heap_growth_mb"] = HeapMegabytes() - heap;
    }
}

} // namespace

BENCHMARK_CAPTURE(Window, starter, server::BaseKind::Starter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Window, full, server::BaseKind::Full)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowBattle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Growth)->Iterations(1)->Unit(benchmark::kMillisecond);
