/*
 * Places the window at start from the stored preferences and writes its place back when asked.
 * `Show` reads the old place, fits it to a screen and from then on follows the window's moves in
 * `normalPlace`, which `Remember` stores. `Show` therefore has to run first. The fitting itself is
 * plain arithmetic in `Fit`, used once before the frame is known and perhaps again after.
 */
#include "engine/ui/detail/WindowPlace.h"

#include "engine/storage/Preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace WindowPlace {
namespace {

constexpr auto Group = "window";

/// The inside of the window, when it is neither maximised nor full screen. The window system reports the maximised
/// size while maximised, so this is what the window was last seen at before.
QRect normalPlace;

std::optional<Place> Remembered() {
    if (!Preferences::HasKey("width", Group)) return std::nullopt;
    const auto read = [](const char* key) { return Preferences::GetInt(key, 0, Group); };
    const QRect normal(read("x"), read("y"), read("width"), read("height"));
    // A size without extent counts as nothing remembered, so the window opens at the wanted size.
    if (normal.width() <= 0 || normal.height() <= 0) return std::nullopt;
    return Place{normal, read("maximised") != 0};
}

// The centre of the window decides. If it lies on no screen, as after a monitor was unplugged, the
// primary one is taken, which may be null when there is no screen.
QScreen* ScreenOf(const std::optional<Place>& remembered) {
    if (remembered)
        if (QScreen* screen = QGuiApplication::screenAt(remembered->normal.center())) return screen;
    return QGuiApplication::primaryScreen();
}

void FitWithin(QWindow& window, const QRect& free, const QMargins& frame) {
    const QRect fitted = Fit(Place{window.geometry()}, window.size(), window.minimumSize(), free, frame);
    if (fitted != window.geometry()) window.setGeometry(fitted);
}

} // namespace

QRect Fit(const std::optional<Place>& remembered, QSize wanted, QSize minimum, const QRect& free,
          const QMargins& frame) {
    const QSize room = (free - frame).size();
    // The minimum is applied last and wins: where the room is smaller than it, the window reaches
    // past the free area.
    const QSize size = (remembered ? remembered->normal.size() : wanted).boundedTo(room).expandedTo(minimum);
    QRect inside({}, size);
    inside.moveCenter((free - frame).center());
    if (remembered) {
        // The old corner is kept only if the window fits there whole, with its frame; otherwise it
        // stays centred. With 1920x1040 free from (0, 0) and no frame, 800x600 at (1500, 100)
        // would end at 2300, so it moves to (560, 220).
        const QRect outside = QRect(remembered->normal.topLeft(), size) + frame;
        if (free.contains(outside)) inside.moveTopLeft(remembered->normal.topLeft());
    }
    return inside;
}

void Show(QWindow& window, QSize wanted) {
    const std::optional<Place> remembered = Remembered();
    QScreen* screen = ScreenOf(remembered);
    const QRect free = screen ? screen->availableGeometry() : QRect({}, wanted);
    window.setGeometry(Fit(remembered, wanted, window.minimumSize(), free, {}));
    // Taken before the window may be maximised below, so there is a normal place to store even if
    // it is never restored.
    normalPlace = window.geometry();
    // The window is also the connection's context, so the lambda with its reference goes when the
    // window does.
    QObject::connect(&window, &QWindow::windowStateChanged, &window, [&window] {
        if (window.windowState() == Qt::WindowNoState) normalPlace = window.geometry();
    });
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&window, changed, &window, [&window] {
            if (window.windowState() == Qt::WindowNoState) normalPlace = window.geometry();
        });
    remembered && remembered->maximised ? window.showMaximized() : window.show();
    // The window manager's frame is known once it has taken the window; a window that it would push past the free
    // area is fitted again.
    QTimer::singleShot(400, &window, [&window, free] {
        // A maximised or full-screen window is left to the window system, and without a frame the
        // first fit still holds.
        if (window.windowState() == Qt::WindowNoState && window.frameMargins() != QMargins())
            FitWithin(window, free, window.frameMargins());
    });
}

void Remember(const QWindow& window) {
    // Empty until `Show` has run; what was stored earlier then stays as it is.
    if (normalPlace.isEmpty()) return;
    Preferences::SetInt("x", normalPlace.x(), Group);
    Preferences::SetInt("y", normalPlace.y(), Group);
    Preferences::SetInt("width", normalPlace.width(), Group);
    Preferences::SetInt("height", normalPlace.height(), Group);
    // Full screen is stored as 0, so the next start opens at the normal place.
    Preferences::SetInt("maximised", window.windowState() == Qt::WindowMaximized ? 1 : 0, Group);
}

} // namespace WindowPlace
