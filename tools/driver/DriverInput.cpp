/*
 * Turns a player's gestures into Qt mouse, touch, wheel and key events for the host window, and
 * steps the game after them so that it can react. Targets given by name or text are found through
 * Sight and scrolled into sight, and Tap then hands a reachable point to TapAt. Press, MoveTo and
 * Release share the chosen device and the last pointer position, so they have to come in that
 * order, as Drag calls them. Grid cells take another way in: the main camera projects them to a
 * pixel, and the same gestures follow.
 */
#include "driver/Driver.h"

#include "driver/Sight.h"
#include "engine/math/Interpolation.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"

#include <QKeySequence>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>
#include <fmt/ranges.h>

namespace {

constexpr int GestureFrames = 12;

// Rounds to the nearest pixel instead of cutting off, so 10.6 becomes 11.
QPoint ToQt(Vector2 point) {
    return QPointF(point.x, point.y).toPoint();
}

Vector2 FromQt(QPointF point) {
    return {float(point.x()), float(point.y())};
}

void SendMouse(QEvent::Type type, Vector2 point) {
    // Kept between calls, because every event must carry the buttons that are down after it: a
    // press sets the left one, a release clears it, and a move in between still reports it, which
    // is what makes it a drag.
    static Qt::MouseButtons buttons;
    if (type != QEvent::MouseMove) buttons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
    // Qt makes flicks and double clicks out of time stamps, so these follow game time. The jump at each press keeps two
    // taps from becoming a double click.
    static int jumps = 0;
    // If the third press comes at 2.5 s of game time, it is stamped 2500 + 3000 = 5500. Its moves
    // and release add the same 3000, so the time between them remains game time.
    if (type == QEvent::MouseButtonPress) ++jumps;
    qt_handleMouseEvent(&Host::Window(), ToQt(point), ToQt(point), buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {},
                        int(Time::Now() * 1000) + jumps * 1000);
}

// The sequence sends its event when it is destroyed, at the end of the full expression. Points
// chained in one statement therefore travel in one event, which Pinch relies on for its two
// fingers. The device is made once and reused, so that a press and its release come from the same
// screen.
auto Touch() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(&Host::Window(), screen);
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&Host::Window(), &event);
    }
}

void SendWheel(QPointF point, int angle) {
    QWheelEvent event(point, point, {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Host::Window(), &event);
}

/// Turns the wheel over each scroll view around the item, unless something covers that view.
void ScrollIntoSight(const QQuickItem& item) {
    // Goes from the innermost view outwards and measures the item anew in each one, since nested
    // views each have their own scroll position.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->property("range").isValid()) continue;
        const QPointF middle = item.mapToItem(view, item.boundingRect().center());
        const QRectF whole = item.mapRectToItem(view, QRectF({}, item.size()));
        const QPointF over = Sight::AreaOf(*view).center();
        const QQuickItem* top = Host::PressTargetAt(over);
        // The wheel goes to whatever lies at the view's middle. If that is not inside this view,
        // turning it there would scroll something else.
        if (view->boundingRect().contains(whole) || !top || !view->isAncestorOf(top)) continue;
        const QPointF miss = middle - view->boundingRect().center();
        // An item whose middle lies 300 below the view's middle gives an angle of -300, a turn
        // towards the player.
        SendWheel(over, -int(view->property("horizontal").toBool() ? miss.x() : miss.y()));
    }
}

} // namespace

Vector2 Driver::Locate(const std::string& target) {
    const auto found = Sight::Find(target);
    if (found.empty()) throw Failure(fmt::format("\"{}\" is not on screen", target));
    // With several matches the last in tree order is taken. Its area is read only after scrolling,
    // because scrolling moves it.
    ScrollIntoSight(*found.back());
    return FromQt(Sight::AreaOf(*found.back()).center());
}

void Driver::Tap(const std::string& target) {
    // This first wording survives only when nothing matches. Otherwise each match that fails
    // replaces it, so the failure speaks of the last one tried.
    std::string problem = fmt::format("is not on screen: {}", fmt::join(Texts(), " | "));
    for (QQuickItem* item : Sight::Find(target)) {
        // A text match is usually a label inside a button, so the tap is aimed at the control
        // around it.
        QQuickItem* control = Sight::ControlOf(item);
        if (!control) {
            problem = "is not a control";
        } else if (!Sight::IsUsable(*control)) {
            problem = "is disabled";
        } else {
            ScrollIntoSight(*control);
            if (const auto point = Sight::ReachablePoint(*control)) return TapAt(FromQt(*point));
            problem = "is covered by " + Sight::NameOf(Host::PressTargetAt(Sight::AreaOf(*control).center()));
        }
    }
    throw Failure(fmt::format("\"{}\" {}", target, problem));
}

void Driver::TapAt(Vector2 point) {
    Press(point);
    Release();
    // The world takes the pointer's arrival, its press and its release in a frame each.
    Step();
}

void Driver::Press(Vector2 point) {
    // Remembered because Release and Wheel take no position of their own.
    pointer = point;
    if (device == Device::Mouse) {
        // A mouse arrives before it presses, so that hovering is already settled on this point. A
        // finger has no such arrival.
        SendMouse(QEvent::MouseMove, point);
        SendMouse(QEvent::MouseButtonPress, point);
    } else {
        Touch().press(0, ToQt(point), &Host::Window());
    }
    Step();
}

void Driver::MoveTo(Vector2 point) {
    pointer = point;
    device == Device::Mouse ? SendMouse(QEvent::MouseMove, point) : void(Touch().move(0, ToQt(point), &Host::Window()));
    Step();
}

void Driver::Release() {
    if (device == Device::Mouse)
        SendMouse(QEvent::MouseButtonRelease, pointer);
    else
        Touch().release(0, ToQt(pointer), &Host::Window());
    Step();
}

void Driver::Drag(Vector2 from, Vector2 to, bool fling) {
    Press(from);
    // From x = 0 to x = 120 the pointer advances 10 pixels a frame. The last share is exactly 1,
    // so the drag ends on its goal.
    for (int frame = 1; frame <= GestureFrames; ++frame) MoveTo(Lerp(from, to, float(frame) / GestureFrames));
    // Without this rest the release would follow straight after movement, and a scroll view could
    // take it for a flick.
    if (!fling) Wait(0.25f);
    Release();
}

void Driver::DragCell(int fromX, int fromZ, int toX, int toZ) {
    Drag(LocateCell(float(fromX), float(fromZ)), LocateCell(float(toX), float(toZ)));
}

Vector2 Driver::LocateCell(float x, float z) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("there is no grid on screen");
    // Half a cell is added to reach the middle: cell (3, 5) is aimed at (3.5, 0, 5.5).
    const Vector2 point = camera->WorldToScreen({x + 0.5f, 0, z + 0.5f});
    const Vector2 size = Screen::Size();
    if (!Rect{0, 0, size.x, size.y}.Contains(point)) throw Failure(fmt::format("cell ({}, {}) is out of view", x, z));
    // The camera counts y from the bottom edge and the driver from the top: in a height of 1080,
    // 300 becomes 780.
    return {point.x, size.y - point.y};
}

// Uses two fingers whichever device is chosen, and leaves the remembered pointer alone. Around x =
// 500, distances from 100 to 220 start the fingers at 450 and 550 and end them at 390 and 610.
void Driver::Pinch(Vector2 middle, float fromDistance, float toDistance) {
    QWindow* target = &Host::Window();
    const auto finger = [&](float side, int frame) {
        return ToQt(middle + Vector2{side * Lerp(fromDistance, toDistance, float(frame) / GestureFrames) / 2, 0});
    };
    Touch().press(0, finger(-1, 0), target).press(1, finger(1, 0), target);
    for (int frame = 1; frame <= GestureFrames; ++frame) {
        Step();
        Touch().move(0, finger(-1, frame), target).move(1, finger(1, frame), target);
    }
    Step();
    Touch().release(0, finger(-1, GestureFrames), target).release(1, finger(1, GestureFrames), target);
    Step();
}

void Driver::Wheel(int steps) {
    for (int step = 0; step < std::abs(steps); ++step) {
        // 120 is Qt's angle for one notch of a common wheel. Each notch gets a frame of its own.
        SendWheel(ToQt(pointer), steps > 0 ? 120 : -120);
        Step();
    }
}

void Driver::Type(const std::string& text) {
    if (!Sight::ControlOf(Host::Window().activeFocusItem())) throw Failure("no field has the focus");
    // Goes by whole code points, so an emoji that takes two UTF-16 units arrives in one key event
    // and is not split. All characters are sent before the single step.
    for (const char32_t character : QString::fromStdString(text).toStdU32String())
        SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    Step();
}

void Driver::Fill(const std::string& target, const std::string& text) {
    Tap(target);
    // The tap has to come first, since it gives the field the focus. Selecting all and deleting
    // then empties it, so an empty text simply clears the field.
    Key("Ctrl+A");
    Key("Backspace");
    Type(text);
}

void Driver::Key(const std::string& name) {
    const QKeySequence keys(QString::fromStdString(name));
    // An empty name parses to no key and a comma-separated one to several. Both are refused, as is
    // a name that Qt does not know.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw Failure(fmt::format("there is no key \"{}\"", name));
    // Qt's codes up to the tilde are the characters themselves, so "A" carries the text "a".
    // "Return" lies above that range and "Ctrl+A" has a modifier, so neither carries text.
    const bool prints = keys[0].key() <= Qt::Key_AsciiTilde && !keys[0].keyboardModifiers();
    SendKey(keys[0].key(), keys[0].keyboardModifiers(), prints ? QString(QChar(int(keys[0].key()))).toLower() : "");
    Step();
}
