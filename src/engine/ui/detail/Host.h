#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <QColor>
#include <QQuickItem>

class QQuickRenderControl;

class Object;

/// The Qt side of the HostWindow, for the rest of the engine and the driver.
namespace Host {

bool Exists();
/// The parent of the Qt objects that the devices make for the game, which go with the window; null without one.
QObject* Owner();
QQuickWindow& Window();
QQmlEngine& Engine();
/// What draws a headless window, when asked; null for a real one.
QQuickRenderControl* Offscreen();
/// Below all windows, in pixels. It gets the pointer events that no window takes.
QQuickItem& WorldLayer();
/// The scaled item in which scenes are laid out.
QQuickItem& Canvas();

/// Shows the next picture at once, and the following ones at the full rate for a while, even on a resting window.
void Stir();
/// Whether the window has been left alone long enough to show pictures at the resting rate (see `RestingPace`).
bool Resting();
/// Whether the picture of this step may be shown: on a resting window only every third one is (see `RestingPace`), and
/// a headless one may be asked for any.
bool Shows();

/// The topmost item of the canvas that takes a press at this point of the window.
QQuickItem* PressTargetAt(QPointF point);

} // namespace Host

/// The item of an object that came from a layout, otherwise null.
QQuickItem* ItemOf(const Object& object);

inline QColor ToQt(Color color) {
    const auto unit = [](float part) { return std::clamp(part, 0.f, 1.f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}
