#include "engine/ui/HostWindow.h"

#include "engine/http/Http.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RestingPace.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/CaptionItem.h"
#include "engine/ui/detail/CursorItem.h"
#include "engine/ui/detail/Host.h"
#include "engine/ui/detail/PictureItem.h"
#include "engine/ui/detail/RendererChoice.h"
#include "engine/ui/detail/SkeletonItem.h"
#include "engine/ui/detail/WindowPlace.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QStyleHints>
#include <QThread>

#include <csignal>
#include <malloc.h>
#include <optional>

#if __has_feature(address_sanitizer)
/// What the system libraries behind a window allocate once and never give back.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:g_malloc\nleak:pa_xmalloc\nleak:libfontconfig\n";
}
#endif

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

/// Runs the layouts' animations on game time, so that they draw no more often than the game steps.
class GameTimeAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qint64((Time::Now() - startTime) * 1000); }

private:
    void start() override {
        startTime = Time::Now();
        QAnimationDriver::start();
    }

    double startTime = 0;
};

class QuitOnClose : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close || Application::IsReadyToExit()) return false;
        event->ignore();
        Application::Quit();
        return true;
    }
};

/// Holds back the pictures that a resting window asks for until a step that shows one.
class PaceKeeper : public QObject {
public:
    explicit PaceKeeper(QWindow& window) : window(window) {}

    void Stir() {
        gate.Stir(Time::Frame());
        knownAt.reset();
        Release();
    }

    /// Asked of every thing that moves at every step, and so worked out once a step.
    bool Resting() {
        Know();
        return resting;
    }
    bool Shows() {
        Know();
        return shows;
    }

    /// After each step: shows a picture held back, when this step may.
    void Stepped() {
        if (held && gate.ShowsAt(Time::Frame(), RestingPace::AnyHolds())) Release();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Expose:
        case QEvent::Resize: Stir(); return false;
        case QEvent::UpdateRequest:
            if (gate.ShowsAt(Time::Frame(), RestingPace::AnyHolds())) return false;
            held = true;
            return true;
        default: return false;
        }
    }

    void Release() {
        if (std::exchange(held, false)) window.requestUpdate();
    }

    void Know() {
        if (knownAt == Time::Frame()) return;
        knownAt = Time::Frame();
        const bool holds = RestingPace::AnyHolds();
        resting = gate.Rests(Time::Frame(), holds);
        shows = gate.ShowsAt(Time::Frame(), holds);
    }

    QWindow& window;
    RestingGate gate;
    bool held = false;
    std::optional<std::int64_t> knownAt;
    bool resting = false, shows = true;
};

/// Without SA_RESTART, so that the signal also ends a wait for standard input.
void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { quitSignalled = 1; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!qApp || QThread::currentThread() != qApp->thread()) return;
    // What a layout warns of is a fault of ours. Qt's other warnings are about the machine, and no use to a player.
    const bool fromLayout = message.contains(".qml") || (context.file && QString(context.file).endsWith(".qml"));
    const bool ours = type == QtFatalMsg || (type != QtDebugMsg && type != QtInfoMsg && fromLayout);
    Log::Write(ours ? Log::Level::Exception : Log::Level::Info, message.toStdString());
}

/// What the windows of a process share. Qt makes its application once: a second one, after the first has gone, finds
/// the scene graph that the first took with it.
struct SharedQt {
    bool headless = false;
    std::unique_ptr<QGuiApplication> application;
};

/// Never freed by a static destructor, which could run after what the application's end still calls on.
SharedQt* qt = nullptr;

/// Headless, the software renderer draws what a screenshot needs, and needs no display.
Renderer ChosenRenderer(const HostWindow::Options& options) {
    if (options.headless) return Renderer::Software;
    const RendererChoice choice = ChooseRenderer(options.renderer, GraphicsMachine::ThisOne());
    if (choice.complaint) Log::Warning("{}", *choice.complaint);
    Log::Info("The window draws with {}, {}",
              choice.renderer == Renderer::Software ? "the software renderer" : "OpenGL", choice.why);
    return choice.renderer;
}

QGuiApplication& StartQt(const HostWindow::Options& options) {
    const bool headless = options.headless;
    if (qt) {
        if (qt->headless != headless)
            throw std::logic_error("A program's windows are either all headless or all real: Qt picks one platform");
        return *qt->application;
    }
    const Renderer renderer = ChosenRenderer(options);
    // Pictures come and go in blocks of some hundred kB. Once the first of them is freed, glibc would raise this
    // threshold and keep the later ones in its heap, which it seldom gives back: 6 MB more at the sign-in form.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // Qt loads its scene graph's backend once, for every window of the process.
    QQuickWindow::setGraphicsApi(renderer == Renderer::Software ? QSGRendererInterface::Software
                                                                : QSGRendererInterface::OpenGL);
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
               qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
    // The scene graph reads the game's objects, so it must stay on the game's thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);
    static int argc = 1;
    static char name[] = "quillhaven";
    static char* argv[] = {name, nullptr};
    qt = new SharedQt{headless, std::make_unique<QGuiApplication>(argc, argv)};
    // Qt 6.4 loses the release of a finger's second tap when it takes that for a double click, and children tap fast.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    // Qt adopts the user's locale, in which the C library would write decimal commas.
    std::setlocale(LC_NUMERIC, "C");
    qmlRegisterType<PictureItem>("Kit.Native", 1, 0, "PictureItem");
    qmlRegisterType<SkeletonItem>("Kit.Native", 1, 0, "SkeletonItem");
    qmlRegisterType<CaptionItem>("Kit.Native", 1, 0, "CaptionItem");
    qmlRegisterType<CursorItem>("Kit.Native", 1, 0, "CursorItem");
    return *qt->application;
}

struct Stage {
    explicit Stage(const HostWindow::Options& options)
        : application(StartQt(options)),
          offscreen(options.headless ? new QQuickRenderControl : nullptr),
          window(offscreen ? new QQuickWindow(offscreen.get()) : new QQuickWindow) {}

    void FitCanvas() const {
        const QSizeF size = window->size().expandedTo({1, 1});
        const qreal scale = std::min(size.width() / Screen::MinCanvasSize.x, size.height() / Screen::MinCanvasSize.y);
        window->contentItem()->setSize(size);
        world->setSize(size);
        canvas->setScale(scale);
        canvas->setSize(size / scale);
        Screen::OnResized().Raise();
    }

    QGuiApplication& application;
    QObject owner;
    GameTimeAnimations animations;
    QuitOnClose quitOnClose;
    QImage unusedTarget{1, 1, QImage::Format_RGB32};
    QQmlEngine engine;
    std::unique_ptr<QQuickRenderControl> offscreen;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* world = new QQuickItem(window->contentItem());
    QQuickItem* canvas = new QQuickItem(window->contentItem());
    PaceKeeper pace{*window};
    std::int64_t picturesShown = 0;
};

Stage* stage = nullptr;

Stage& TheStage() {
    if (!stage) throw std::logic_error("There is no HostWindow");
    return *stage;
}

QQuickItem* PressTargetIn(QQuickItem& item, QPointF point) {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    const auto contains = [&] { return item.contains(item.mapFromScene(point)); };
    if (item.clip() && !contains()) return nullptr;
    std::multimap<qreal, QQuickItem*> inDrawOrder;
    for (QQuickItem* child : item.childItems()) inDrawOrder.emplace(child->z(), child);
    for (auto child = inDrawOrder.crbegin(); child != inDrawOrder.crend(); ++child)
        if (QQuickItem* target = PressTargetIn(*child->second, point)) return target;
    // A text accepts presses only for links, which ours never have.
    const bool takesPresses = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
    const auto onlyWatches = [](const QObject* child) { return child->inherits("QQuickPointHandler"); };
    return takesPresses && std::ranges::none_of(item.children(), onlyWatches) && contains() ? &item : nullptr;
}

} // namespace

struct HostWindow::Parts : Stage {
    using Stage::Stage;
};

HostWindow::HostWindow(const Options& options) : parts(std::make_unique<Parts>(options)) {
    stage = parts.get();
    stage->animations.install();
    const auto shared = QString::fromStdString(Application::SharedFolder());
    stage->engine.addImportPath(shared + "/layouts/engine/ui");
    stage->canvas->setTransformOrigin(QQuickItem::TopLeft);

    QQuickWindow& window = *stage->window;
    window.setTitle(QString::fromStdString(options.title));
    window.setColor(ToQt(Colors::Ink));
    if (options.headless) window.resize(options.width, options.height);
    window.installEventFilter(&stage->quitOnClose);
    window.installEventFilter(&stage->pace);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &stage->owner, [] { ++stage->picturesShown; });
    for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&window, changed, stage->canvas, [] { stage->FitCanvas(); });
    stage->FitCanvas();
    QuitOnSignals();

    if (options.headless) {
        // The software backend leaves jagged corners and seams on a scaled canvas; drawn twice as fine, they vanish.
        auto target = QQuickRenderTarget::fromPaintDevice(&stage->unusedTarget);
        target.setDevicePixelRatio(2);
        window.setRenderTarget(target);
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(&window, &focus);
    } else {
        window.setIcon(QPixmap::fromImage(PictureItem::RenderIcon("app", {128, 128})));
        window.setMinimumSize({640, 360});
        WindowPlace::Show(window, {options.width, options.height});
    }
}

HostWindow::~HostWindow() {
    if (!parts->offscreen) WindowPlace::Remember(*parts->window);
    // A request left in flight would keep what Qt's network thread holds for it past the end.
    Http::AbortAll();
    Loop::Shutdown();
    parts.reset();
    stage = nullptr;
    // Qt's application stays for the next window: what was left to it to delete goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HostWindow::EndProcess() noexcept {
    // A window that is still open holds on to Qt, which the system then ends with the process.
    if (!stage) delete std::exchange(qt, nullptr);
}

void HostWindow::Step() {
    if (quitSignalled) Application::Quit();
    Loop::Step();
    if (parts->animations.isRunning()) parts->animations.advance();
    if (parts->offscreen) {
        parts->offscreen->polishItems();
        ++parts->picturesShown;
    }
    parts->pace.Stepped();
}

void HostWindow::ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HostWindow::Run() {
    // After a stall, such as a closed lid, the game catches up by this much and lets the rest go.
    constexpr qint64 MaxCatchUpFrames = 6;
    constexpr qint64 FrameNanoseconds = 1'000'000'000 / Time::FramesPerSecond;
    QElapsedTimer clock;
    clock.start();
    qint64 stepped = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 due = clock.nsecsElapsed() / FrameNanoseconds;
        for (stepped = std::max(stepped, due - MaxCatchUpFrames); stepped < due; ++stepped) Step();
        if (Application::IsQuitting()) parts->window->hide();
        if (Application::IsReadyToExit()) return QCoreApplication::exit();
        timer.start(int(std::max<qint64>(0, (stepped + 1) * FrameNanoseconds - clock.nsecsElapsed()) / 1'000'000) + 1);
    });
    timer.start(0);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::exec();
}

bool Host::Exists() {
    return stage != nullptr;
}

QObject* Host::Owner() {
    return stage ? &stage->owner : nullptr;
}

QQuickWindow& Host::Window() {
    return *TheStage().window;
}

QQmlEngine& Host::Engine() {
    return TheStage().engine;
}

QQuickRenderControl* Host::Offscreen() {
    return TheStage().offscreen.get();
}

QQuickItem& Host::WorldLayer() {
    return *TheStage().world;
}

QQuickItem& Host::Canvas() {
    return *TheStage().canvas;
}

void Host::Stir() {
    if (stage) stage->pace.Stir();
}

bool Host::Resting() {
    return stage && stage->pace.Resting();
}

bool Host::Shows() {
    // A headless window draws a picture whenever one is asked for.
    return !stage || stage->offscreen || stage->pace.Shows();
}

QQuickItem* Host::PressTargetAt(QPointF point) {
    return PressTargetIn(Canvas(), point);
}

Vector2 Screen::Size() {
    return stage ? Vector2{float(stage->window->width()), float(stage->window->height())} : MinCanvasSize;
}

float Screen::CanvasScale() {
    return stage ? float(stage->canvas->scale()) : 1;
}

Vector2 Screen::CanvasSize() {
    return Size() / CanvasScale();
}

std::int64_t Screen::PicturesShown() {
    return stage ? stage->picturesShown : 0;
}

Event<>& Screen::OnResized() {
    static Event<> event;
    return event;
}

bool Screen::IsOverUi(Vector2 pixel) {
    return stage && Host::PressTargetAt({pixel.x, Size().y - pixel.y});
}
