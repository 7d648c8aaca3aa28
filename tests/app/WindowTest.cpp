// The real program in a real X window, played with that display's own pointer and keyboard. Where to click comes from
// the driver, which lays out the same screen at the same size; when the form can be used is seen on the screen itself.

#include "support/DrivenGame.h"
#include "support/TempFolder.h"

#include <QImage>
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <csignal>
#include <stop_token>
#include <thread>

// Last, for its macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string Username = "Ada";
const std::string Password = "flat-stone-7";
constexpr int Width = 1280, Height = 720;

/// The program's exit code; -1 when it was killed for taking longer than `patience`.
int WaitAtMost(ChildProcess& process, std::chrono::seconds patience) {
    const std::jthread watchdog([&](std::stop_token ended) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, ended, patience, [&] { return ended.stop_requested(); });
        if (!ended.stop_requested()) process.Signal(SIGKILL);
    });
    return process.Wait();
}

/// Whether `condition` came true before `patience` ran out, asking it ten times a second.
bool Within(std::chrono::seconds patience, const std::function<bool()>& condition) {
    for (const auto limit = Clock::now() + patience; !condition(); std::this_thread::sleep_for(100ms))
        if (Clock::now() > limit) return false;
    return true;
}

/// An X server of its own, on the first free display number, with no window manager.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = Width, int height = Height)
        : server(
              {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", fmt::format("{}x{}x24", width, height)}),
          name(":" + server.ReadLine()),
          connection(XOpenDisplay(name.c_str())) {
        if (!connection) throw std::runtime_error("Xvfb did not start");
        // By default an error ends the program; a window that has just gone only makes a picture come out black.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (connection) XCloseDisplay(connection);
        // Ended gently, it takes its socket and lock file with it.
        server.Signal(SIGTERM);
        WaitAtMost(server, 10s);
    }

    /// A program on this display, with the rest of the environment as it is.
    std::vector<std::string> On(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + name, "QT_QPA_PLATFORM=xcb",
                                         "LIBGL_ALWAYS_SOFTWARE=1"});
        return command;
    }

    void Xdotool(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess tool(On(command));
        if (tool.Wait() != 0) throw std::runtime_error(fmt::format("xdotool {} failed", fmt::join(arguments, " ")));
    }

    /// The game's main window, once it is mapped. xdotool gives up when a window goes while it walks the tree, as
    /// the splash does, and is then asked again.
    Window FindWindow() const {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ChildProcess search(
                On({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillhaven$"}));
            if (const std::string id = search.ReadLine(); !id.empty()) return std::stoul(id);
        }
        return None;
    }

    /// What the window shows in `rect` ({x, y, width, height} from its top left).
    QImage Grab(Window window, const std::array<int, 4>& rect) const {
        const auto [x, y, width, height] = rect;
        XImage* pixels = XGetImage(connection, window, x, y, width, height, AllPlanes, ZPixmap);
        QImage picture(width, height, QImage::Format_RGB32);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                picture.setPixel(column, row, 0xff000000 | (pixels ? XGetPixel(pixels, column, row) : 0));
        if (pixels) XDestroyImage(pixels);
        return picture;
    }

    /// What a window manager sends when the window's close button is pressed.
    void AskToClose(Window window) const {
        XEvent event{};
        event.xclient = {.type = ClientMessage,
                         .window = window,
                         .message_type = XInternAtom(connection, "WM_PROTOCOLS", False),
                         .format = 32};
        event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(connection, window, False, NoEventMask, &event);
        XFlush(connection);
    }

    /// The inside of a window, {x, y, width, height} on the screen, and the frame that a window manager drew around
    /// it {left, right, top, bottom}, which is all zeros until it has drawn one.
    std::array<int, 4> Inside(Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection, window, &attributes);
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }
    std::array<int, 4> Frame(Window window) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        std::array<int, 4> frame{};
        if (XGetWindowProperty(connection, window, XInternAtom(connection, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                               XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
            data && count == 4)
            for (int side = 0; side < 4; ++side) frame[side] = int(reinterpret_cast<long*>(data)[side]);
        if (data) XFree(data);
        return frame;
    }

private:
    ChildProcess server;
    std::string name;
    Display* connection;
};

/// The sign-in form as the driver lays it out in a window of the same size, once it has settled.
struct SignInForm {
    static SignInForm Settled(const std::filesystem::path& scratch) {
        DrivenGame game({"--data-dir", scratch.string(), "--size", fmt::format("{}x{}", Width, Height)});
        game.Do({"until #SignIn"});
        // It is covered while the splash fades, and grows into place.
        SignInForm form, before;
        for (int frame = 0; frame == 0 || form.covered || form.rects != before.rects; ++frame) {
            if (frame == 240) throw std::runtime_error("the sign-in form never settled");
            before = std::exchange(form, {});
            game.Do({"wait 0.25"});
            for (const auto& name : {"Username", "Password", "SignIn"}) {
                const Json control = game.Control(name);
                form.rects[name] = control.at("rect").get<std::array<int, 4>>();
                form.covered = form.covered || control.at("covered").get<bool>();
            }
        }
        game.Do({"shot " + (scratch / "form.png").string(), "quit"});
        form.picture.load(QString::fromStdString((scratch / "form.png").string()));
        return form;
    }

    static std::string Centre(const std::array<int, 4>& rect, int axis) {
        return std::to_string(rect[axis] + rect[axis + 2] / 2);
    }

    /// Whether nearly every pixel of the form's parts looks as the driver drew it.
    bool IsOn(const VirtualDisplay& display, Window window) const {
        int alike = 0, all = 0;
        for (const auto& [name, rect] : rects) {
            const QImage shown = display.Grab(window, rect);
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor want = picture.pixelColor(rect[0] + x, rect[1] + y), got = shown.pixelColor(x, y);
                    alike += std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                                 std::abs(want.blue() - got.blue()) <
                             48;
                    ++all;
                }
        }
        return alike > all * 9 / 10;
    }

    std::map<std::string, std::array<int, 4>> rects;
    bool covered = false;
    QImage picture;
};

/// The player's base as the server holds it, read beside the running server.
std::string StoredBase(const std::filesystem::path& serverFolder) {
    SQLite::Database database(serverFolder / "quillhaven.db", SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT name, json FROM base_members JOIN players ON player = id "
                                     "WHERE username = ? ORDER BY name");
    rows.bind(1, Username);
    std::string base;
    while (rows.executeStep()) base += rows.getColumn(0).getString() + '=' + rows.getColumn(1).getString() + '\n';
    return base;
}

TEST(RealWindow, APlayerSignsInWithThePointerReachesTheBaseAndClosesTheGame) {
    const TempFolder folder;
    const SignInForm form = SignInForm::Settled(folder / "driver");
    ASSERT_FALSE(form.picture.isNull());

    const auto serverFolder = folder / "game" / "server";
    ChildProcess addPlayer({Program("quillhaven-server"), "add-player", "--data-dir", serverFolder.string(), "--name",
                            Username, "--grade", "2"},
                           Password + "\n");
    ASSERT_EQ(addPlayer.Wait(), 0);
    const std::string newBase = StoredBase(serverFolder);
    ASSERT_NE(newBase, "");

    const VirtualDisplay display;
    // Mesa unloads its driver before the leak check, which then cannot tell what the driver kept from what we lost.
    // The game's own leaks are looked for headless, in every other test.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    ChildProcess game(display.On({"ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0",
                                  Program("quillhaven"), "--data-dir", (folder / "game").string()}));
    const Window window = display.FindWindow();
    ASSERT_NE(window, None) << "no window came";
    // A slow start under the sanitizers shows the splash for a long while.
    ASSERT_TRUE(Within(180s, [&] { return form.IsOn(display, window); })) << "the sign-in form never came";

    const auto click = [&](const char* name) {
        const auto& rect = form.rects.at(name);
        display.Xdotool({"mousemove", "--window", std::to_string(window), SignInForm::Centre(rect, 0),
                         SignInForm::Centre(rect, 1), "click", "1"});
    };
    click("Username");
    display.Xdotool({"type", Username});
    click("Password");
    display.Xdotool({"type", Password});
    click("SignIn");

    // The game saves the base that it has just shown, with the day's first sign-in in it.
    EXPECT_TRUE(Within(180s, [&] { return StoredBase(serverFolder) != newBase; })) << "the base was never reached";
    display.AskToClose(window);
    EXPECT_EQ(WaitAtMost(game, 60s), 0);
}

/// The `full` base, once it has settled, as `renderer` draws it in a real window: some pictures, each a little game
/// time after the one before, so that what moves by itself can be told from what stands still.
std::vector<QImage> FullBaseDrawnBy(const std::string& renderer, const std::filesystem::path& folder) {
    ChildProcess addPlayer({Program("quillhaven-server"), "add-player", "--data-dir", (folder / "server").string(),
                            "--name", Username, "--grade", "2", "--base", "full"},
                           Password + "\n");
    if (addPlayer.Wait() != 0) throw std::runtime_error("the player could not be added");
    const VirtualDisplay display;
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    DrivenGame game({"--window", "--data-dir", folder.string(), "--size", fmt::format("{}x{}", Width, Height)},
                    display.On({"ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0",
                                "QUILLHAVEN_RENDERER=" + renderer}));
    // The form is covered while the splash fades, and the clouds of the sign-in are gone after eight seconds.
    game.Do({"until #SignIn", "wait 3", "tap #Username", "type " + Username, "tap #Password", "type " + Password,
             "tap #SignIn", "until #Read", "wait 8"});
    const Window window = display.FindWindow();
    if (window == None) throw std::runtime_error("no window came");
    std::vector<QImage> pictures;
    for (int picture = 0; picture < 6; ++picture) {
        if (picture > 0) game.Do({"wait 0.8"});
        // The game waits for its next command and draws nothing more; the X server has its last picture by now.
        std::this_thread::sleep_for(300ms);
        pictures.push_back(display.Grab(window, {0, 0, Width, Height}));
    }
    game.Do({"quit"});
    return pictures;
}

/// Whether two colours differ by at most `tolerance` in every channel.
bool Alike(QRgb one, QRgb other, int tolerance) {
    return std::abs(qRed(one) - qRed(other)) <= tolerance && std::abs(qGreen(one) - qGreen(other)) <= tolerance &&
           std::abs(qBlue(one) - qBlue(other)) <= tolerance;
}

/// Where the first pictures of two renderers differ, over the pixels that stood still in every picture of both.
struct Comparison {
    double still = 0;
    double over = 0;
    /// Grey where they agree, red where they do not, dark blue where something moved.
    QImage difference;
};

Comparison Compare(const std::vector<QImage>& one, const std::vector<QImage>& other, int tolerance) {
    // Between two pictures of one renderer only what moved differs; a little is left for the dithering of blends.
    constexpr int Unmoved = 12;
    const QImage& first = one.front();
    Comparison comparison{.difference = QImage(first.size(), QImage::Format_RGB32)};
    const auto stood = [&](const std::vector<QImage>& pictures, int x, int y) {
        return std::ranges::all_of(pictures, [&](const QImage& picture) {
            return Alike(picture.pixel(x, y), pictures.front().pixel(x, y), Unmoved);
        });
    };
    int still = 0, over = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            QRgb shown = qRgb(20, 30, 90);
            if (stood(one, x, y) && stood(other, x, y)) {
                ++still;
                const QRgb mine = first.pixel(x, y);
                // An edge that falls half a pixel over counts as alike: it matches a neighbour.
                bool alike = false;
                for (int dy = -1; dy <= 1 && !alike; ++dy)
                    for (int dx = -1; dx <= 1 && !alike; ++dx)
                        alike = other.front().valid(x + dx, y + dy) &&
                                Alike(mine, other.front().pixel(x + dx, y + dy), tolerance);
                over += !alike;
                const int grey = 100 + qGray(mine) / 2;
                shown = alike ? qRgb(grey, grey, grey) : qRgb(230, 0, 0);
            }
            comparison.difference.setPixel(x, y, shown);
        }
    comparison.still = double(still) / (first.width() * first.height());
    comparison.over = double(over) / std::max(1, still);
    return comparison;
}

TEST(RealWindow, TheFullBaseLooksTheSameDrawnWithOpenGLAndWithTheSoftwareRenderer) {
    const TempFolder folder;
    const auto opengl = FullBaseDrawnBy("opengl", folder / "opengl");
    const auto software = FullBaseDrawnBy("software", folder / "software");
    // The two filter textures a little differently and rasterise text each their own way, and an edge may fall half a
    // pixel over: of the pixels that stood still, one in fifty may differ by more than this in a channel.
    constexpr int Tolerance = 40;
    const Comparison comparison = Compare(opengl, software, Tolerance);
    if (const char* shots = std::getenv("QUILLHAVEN_SHOTS")) {
        const std::filesystem::path into(shots);
        opengl.front().save(QString::fromStdString(into / "full-base-opengl.png"));
        software.front().save(QString::fromStdString(into / "full-base-software.png"));
        comparison.difference.save(QString::fromStdString(into / "full-base-difference.png"));
    }
    // Most of the base stands still, so the comparison covers most of the picture.
    EXPECT_GT(comparison.still, 0.7);
    EXPECT_LT(comparison.over, 0.02) << fmt::format("{:.2f}% of the pixels that stood still ({:.0f}% of the window) "
                                                    "differ by more than {}",
                                                    comparison.over * 100, comparison.still * 100, Tolerance);
}

TEST(RealWindow, UnderAWindowManagerItOpensWholeOnTheScreenAndComesBackWhereItWasLeft) {
    for (const auto& [width, height] : {std::pair{1024, 600}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const TempFolder folder;
        const VirtualDisplay display(width, height);
        const ChildProcess manager(display.On({"openbox", "--sm-disable"}));
        const auto start = [&] {
            return std::make_unique<ChildProcess>(display.On(
                {"ASAN_OPTIONS=detect_leaks=0", Program("quillhaven"), "--data-dir", (folder / "game").string()}));
        };
        const auto framed = [&](Window window) { return Within(180s, [&] { return display.Frame(window)[2] > 0; }); };

        auto game = start();
        Window window = display.FindWindow();
        ASSERT_NE(window, None) << "no window came";
        ASSERT_TRUE(framed(window)) << "the window manager drew no frame";
        // The window is fitted again once its frame is known.
        std::array<int, 4> inside, frame;
        EXPECT_TRUE(Within(30s, [&] {
            inside = display.Inside(window), frame = display.Frame(window);
            const auto [x, y, w, h] = inside;
            return x - frame[0] >= 0 && y - frame[2] >= 0 && x + w + frame[1] <= width && y + h + frame[3] <= height;
        })) << fmt::format("{} framed by {} is not all on the screen", fmt::join(inside, ","), fmt::join(frame, ","));

        const std::array<int, 4> fitted = display.Inside(window);
        display.Xdotool({"windowsize", std::to_string(window), "800", "450"});
        display.Xdotool({"windowmove", std::to_string(window), "60", "50"});
        // The window manager carries out the resize and the move one after the other: what the window was left at
        // is known once it has both the new size and a new place.
        std::array<int, 4> left;
        ASSERT_TRUE(Within(30s, [&] {
            left = display.Inside(window);
            return left[2] == 800 && (left[0] != fitted[0] || left[1] != fitted[1]);
        })) << fmt::format("{} after {}", fmt::join(left, ","), fmt::join(fitted, ","));
        display.AskToClose(window);
        ASSERT_EQ(WaitAtMost(*game, 60s), 0);

        game = start();
        window = display.FindWindow();
        ASSERT_NE(window, None);
        ASSERT_TRUE(framed(window));
        EXPECT_TRUE(Within(30s, [&] { return display.Inside(window) == left; }))
            << fmt::format("{} after {}", fmt::join(display.Inside(window), ","), fmt::join(left, ","));
        display.AskToClose(window);
        EXPECT_EQ(WaitAtMost(*game, 60s), 0);
    }
}

} // namespace
