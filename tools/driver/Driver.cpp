/*
 * Plays the game through its window as a user would, and reads back what is on screen. Time moves
 * in frames: Wait, WaitUntil and Quit all go through Step, which first lets outstanding work
 * finish, so that what a frame sees depends little on how fast the machine is. Sight finds and
 * judges the interface's items, while labels in the world are gathered here by WorldTexts. What
 * can't be done is thrown as Failure.
 */
#include "driver/Driver.h"

#include "driver/Sight.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/HostWindow.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"

#include <QDeadlineTimer>
#include <fmt/ranges.h>

namespace {

/// The labels that stand in the world where it is in view, such as a building's name or a timer.
std::vector<std::string> WorldTexts() {
    std::vector<std::string> texts;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return texts;
    const Vector2 size = Screen::Size();
    for (const WorldRenderer* renderer : WorldRenderer::Shown()) {
        const auto* label = dynamic_cast<const WorldLabel*>(renderer);
        // Skips other kinds of renderer, empty labels and ones that are fully transparent.
        if (!label || label->Text().empty() || label->tint.a <= 0) continue;
        // Tests only the label's own position, so a label whose position is off screen is left out
        // even if part of its text reaches in.
        if (Rect{0, 0, size.x, size.y}.Contains(camera->WorldToScreen(label->GetObject().WorldPosition())))
            texts.push_back(label->Text());
    }
    return texts;
}

} // namespace

Driver::Driver(const Options& options) {
    // The 0 keeps a value that is already set, so the caller can still choose real sound.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Random::Seed(options.seed);
    // Leaves a virtual clock alone if one is already running; otherwise it starts at the present
    // time.
    if (!Time::IsVirtual()) Time::SetVirtualWall(std::chrono::system_clock::now());
    window = std::make_unique<HostWindow>(HostWindow::Options{
        .headless = options.headless, .width = options.width, .height = options.height, .renderer = options.renderer});
    // Links are noted, not opened, and the game is told that it worked.
    Platform::SetUrlOpener([this](const std::string& link) { return openedLinks.push_back(link), true; });
    pointer = {float(options.width) / 2, float(options.height) / 2};
    headless = options.headless;
}

// Defined here, where HostWindow is a complete type, as the unique_ptr needs to delete it.
Driver::~Driver() = default;

// Waits in real time, for 20 seconds at most, until the work counted as busy is done, apart from
// answers that a peer holds back on purpose. With 5 busy and 2 held it waits for 3; with 6 held it
// waits for none.
void Driver::AwaitDevices() {
    const auto awaited = [this] {
        int held = 0;
        for (const auto& count : heldAnswers) held += count();
        // Once every connection to a host is being held, further requests only queue.
        constexpr int ConnectionsPerHost = 6;
        return held >= ConnectionsPerHost ? 0 : std::max(0, Loop::Busy::Count() - held);
    };
    window->ProcessEvents();
    if (awaited() > givenUp) {
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        // A peer that starts to hold an answer sends no event, so the wait must look up now and then.
        QTimer wake;
        wake.start(1);
        while (awaited() > givenUp && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // What is still missing after the deadline is not waited for again. If 1 remains, later frames
    // wait only when there are more than 1, and once that one finishes this falls back to 0.
    givenUp = awaited();
}

// The order matters: the hooks act first, so work that they start is waited for before the frame
// that should see its result.
void Driver::Step() {
    for (const auto& action : beforeStep) action();
    AwaitDevices();
    window->Step();
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames, so less than half a frame steps nothing.
    for (long frames = std::lround(seconds * Time::FramesPerSecond); frames > 0; --frames) Step();
}

// Checks before the first step, so a condition that already holds costs no frame, and one met by
// the last step still counts. The limit is in game time.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::Now() + seconds; !condition(); Step())
        if (Time::Now() >= end) return false;
    return true;
}

void Driver::Until(const std::string& target, float seconds) {
    if (!WaitUntil([&] { return Shows(target); }, seconds))
        throw Failure(fmt::format("\"{}\" did not appear; on screen: {}", target, fmt::join(Texts(), " | ")));
}

void Driver::UntilGone(const std::string& target, float seconds) {
    if (!WaitUntil([&] { return !Shows(target); }, seconds)) throw Failure(fmt::format("\"{}\" did not go", target));
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const QQuickItem* item : Sight::VisibleItems())
        if (std::string text = Sight::DrawnText(*item); !text.empty()) texts.push_back(std::move(text));
    std::ranges::move(WorldTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<Driver::Control> Driver::Controls() const {
    std::vector<Control> controls;
    for (QQuickItem* item : Sight::VisibleItems()) {
        if (!Sight::IsControl(*item)) continue;
        const QRectF area = Sight::AreaOf(*item);
        controls.push_back({item->objectName().toStdString(),
                            Sight::TextIn(*item),
                            Sight::IsUsable(*item),
                            !Sight::ReachablePoint(*item),
                            {float(area.x()), float(area.y()), float(area.width()), float(area.height())}});
    }
    return controls;
}

bool Driver::Shows(const std::string& target) const {
    const auto inWorld = [&](const std::string& text) { return text.find(target) != text.npos; };
    // World labels match on any part of their text, so "Farm" finds "Farm 3". Targets that begin
    // with "#" are looked up only among the interface's items.
    return !Sight::Find(target, true).empty() ||
           (!target.starts_with('#') && std::ranges::any_of(WorldTexts(), inWorld));
}

std::string Driver::TextOf(const std::string& target) const {
    const auto found = Sight::Find(target);
    if (found.empty()) throw Failure(fmt::format("\"{}\" is not on screen", target));
    // When several items match, the last one found is read.
    return Sight::TextIn(*found.back());
}

// One usable match is enough. Unlike TextOf, a target that isn't there gives false and no Failure.
bool Driver::IsEnabled(const std::string& target) const {
    return std::ranges::any_of(Sight::Find(target), [](QQuickItem* item) {
        const QQuickItem* control = Sight::ControlOf(item);
        return control && Sight::IsUsable(*control);
    });
}

void Driver::Resize(int width, int height) {
    Host::Window().resize(width, height);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    QQuickWindow& shown = Host::Window();
    // A grab has the display's real pixels. Scaling it to the window's size, such as 2560x1440 to
    // 1280x720 at a pixel ratio of 2, makes places in the picture agree with those from Controls.
    const QImage picture = shown.grabWindow().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.save(QString::fromStdString(file), "PNG"))
        throw Failure(fmt::format("{} cannot be written", file.string()));
}

// Waits for one swap without stepping the game, so showing a frame takes no game time. The limit
// of one second is for a window that doesn't get to draw.
void Driver::ShowNow() {
    if (headless) return;
    QQuickWindow& window = Host::Window();
    bool swapped = false;
    // Ends the connection when it goes out of scope; without it a later swap would write to a
    // variable that is gone.
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { swapped = true; });
    Host::Stir();
    window.update();
    const QDeadlineTimer deadline(std::chrono::seconds(1));
    while (!swapped && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Steps at least once after asking, and then until the game is ready, so that work begun by
// quitting can finish.
void Driver::Quit() {
    Application::Quit();
    do Step();
    while (!Application::IsReadyToExit());
}
