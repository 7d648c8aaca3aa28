/*
 * Drives a Qt Quick item through the component that stands for it, turning y-up canvas units into
 * Qt's y-down ones. Calls look the item up afresh through Item(), which throws when there is none.
 * Properties are reached by name in the item's meta-object, and a missing one throws, except for
 * tint and grey, which search the parts inside instead. Signals arrive through a relay, either at
 * once or gathered into one call posted to the loop. The offset is the one value kept here; the
 * rest is read back from the item.
 */
#include "engine/ui/Element.h"

#include "engine/runtime/Loop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "engine/ui/detail/SignalRelay.h"

#include <QMatrix4x4>
#include <QQmlProperty>

namespace {

class Shift : public QQuickTransform {
public:
    // Finds the item's one Shift among its children or makes it. As a child of the item, the new
    // one is deleted along with it and found again by the next call.
    static Shift& Of(QQuickItem& item) {
        for (QObject* child : item.children())
            if (auto* shift = dynamic_cast<Shift*>(child)) return *shift;
        auto* shift = new Shift(&item);
        shift->appendToItem(&item);
        return *shift;
    }

    void Set(Vector2 newOffset) {
        offset = newOffset;
        update();
    }

private:
    using QQuickTransform::QQuickTransform;
    // A transform leaves the item's x and y alone, so the layout does not notice the shift. y is
    // negated because Qt's runs down.
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(offset.x, -offset.y); }

    Vector2 offset;
};

bool Declares(const QQuickItem& item, const char* property) {
    return item.metaObject()->indexOfProperty(property) >= 0;
}

QQuickItem& Declaring(const Element& element, const char* property) {
    if (!Declares(element.Item(), property))
        throw std::logic_error(fmt::format("{} has no property \"{}\"", element.GetObject().Name(), property));
    return element.Item();
}

/// An item that declares the property passes it on to its own parts.
void SetOnOutermost(QQuickItem& item, const char* property, const QVariant& value) {
    // The search ends at the first declaring item on each branch. Where nothing declares the
    // property, nothing happens and nothing throws.
    if (Declares(item, property)) return void(QQmlProperty::write(&item, property, value));
    for (QQuickItem* child : item.childItems()) SetOnOutermost(*child, property, value);
}

void PolishTree(QQuickItem& item) {
    // Children come first, so that an item is polished after the parts whose sizes it may depend
    // on.
    for (QQuickItem* child : item.childItems()) PolishTree(*child);
    item.ensurePolished();
}

QVariant ToVariant(const Element::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    if (const auto* color = std::get_if<Color>(&value)) return ToQt(*color);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    return double(std::get<float>(value));
}

} // namespace

QQuickItem& Element::Item() const {
    QQuickItem* item = ItemOf(GetObject());
    if (!item) throw std::logic_error(GetObject().Name() + " is not part of a layout");
    return *item;
}

void Element::SetAlpha(float alpha) {
    Item().setOpacity(alpha);
}

float Element::Alpha() const {
    return float(Item().opacity());
}

void Element::SetTint(Color tint) {
    SetOnOutermost(Item(), "tint", ToQt(tint));
}

void Element::SetGrey(bool grey) {
    SetOnOutermost(Item(), "grey", grey);
}

// Every QQuickItem has "enabled", so the fallback name cannot throw.
void Element::SetInteractable(bool interactable) {
    // A control that is switched off still takes the press, to show why and to keep it from what lies behind.
    Set(Declares(Item(), "interactable") ? "interactable" : "enabled", interactable);
}

bool Element::IsInteractable() const {
    // isEnabled() is also false when an item further up is disabled.
    return Item().isEnabled() && (!Declares(Item(), "interactable") || GetBool("interactable"));
}

void Element::SetScale(float scale) {
    Item().setScale(scale);
}

float Element::Scale() const {
    return float(Item().scale());
}

void Element::SetRotation(float degrees) {
    // Qt turns clockwise for positive angles.
    Item().setRotation(-degrees);
}

void Element::SetOffset(Vector2 newOffset) {
    offset = newOffset;
    Shift::Of(Item()).Set(offset);
}

void Element::CenterOn(Vector2 canvasPoint) {
    QQuickItem& parent = *Item().parentItem();
    const QPointF target =
        parent.mapFromItem(&Host::Canvas(), QPointF(canvasPoint.x, Screen::CanvasSize().y - canvasPoint.y));
    // position() leaves out the Shift, so the result replaces the old offset instead of adding to
    // it. An item at (10, 20) of size 100 x 40 has its middle at (60, 40); for a target of (90,
    // 30) the shift is (30, -10), and the offset (30, 10).
    const QPointF shift = target - QRectF(Item().position(), Item().size()).center();
    SetOffset({float(shift.x()), float(-shift.y())});
}

void Element::SetSize(Vector2 size) {
    // Qt Quick Layouts take the implicit size as the preferred one, so an item inside such a
    // layout needs it as well as its width and height.
    Item().setImplicitWidth(size.x);
    Item().setImplicitHeight(size.y);
    Item().setSize({size.x, size.y});
}

Vector2 Element::Size() const {
    return {float(Item().width()), float(Item().height())};
}

Rect Element::CanvasRect() const {
    const QRectF area = Item().mapRectToItem(&Host::Canvas(), QRectF({}, Item().size()));
    // Qt's bottom edge is the lower one on the canvas: with a canvas 720 high, an area from y 100
    // to 150 gets y 570.
    return {float(area.x()), Screen::CanvasSize().y - float(area.bottom()), float(area.width()), float(area.height())};
}

void Element::ForceLayout() {
    // Widths come from above and heights of wrapped text from below, so one pass is not enough.
    for (int pass = 0; pass < 3; ++pass) {
        PolishTree(Item());
        for (QQuickItem* above = Item().parentItem(); above; above = above->parentItem()) above->ensurePolished();
    }
}

Routine Element::FadeTo(float alpha, float seconds, Ease ease) {
    // The starting value is read when FadeTo is called, not when the routine is first awaited. A
    // fade that takes over from another therefore goes on from the alpha reached by then.
    return Tween(Alpha(), alpha, seconds, ease, WhileAlive([this](float value) { SetAlpha(value); }));
}

Routine Element::ScaleTo(float scale, float seconds, Ease ease) {
    return Tween(Scale(), scale, seconds, ease, WhileAlive([this](float value) { SetScale(value); }));
}

Routine Element::SlideTo(Vector2 newOffset, float seconds, Ease ease) {
    return Tween(offset, newOffset, seconds, ease, WhileAlive([this](Vector2 value) { SetOffset(value); }));
}

void Element::Set(const char* property, const Value& value) {
    QQmlProperty::write(&Declaring(*this, property), property, ToVariant(value));
}

bool Element::Has(const char* property) const {
    return Declares(Item(), property);
}

bool Element::GetBool(const char* property) const {
    return Declaring(*this, property).property(property).toBool();
}

float Element::GetNumber(const char* property) const {
    return Declaring(*this, property).property(property).toFloat();
}

std::string Element::GetText(const char* property) const {
    return Declaring(*this, property).property(property).toString().toStdString();
}

void Element::Listen(const char* signal, std::function<void()> listener) {
    const QMetaObject& type = *Item().metaObject();
    // Counting down finds a signal of the most derived type before one of the same name in its
    // base.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        if (type.method(index).methodType() != QMetaMethod::Signal || type.method(index).name() != signal) continue;
        // Moving the listener inside the loop is sound because this pass ends in the return below.
        auto* relay = new SignalRelay(&Item(), WhileAlive([listener = std::move(listener)] { Guarded(listener); }));
        const int slot = relay->metaObject()->indexOfSlot("Fire()");
        // An alias passes on the changes of its target only once it is connected to as a property.
        const QQmlProperty property(&Item(), QString(signal).remove("Changed"));
        // "widthChanged" leads to the property "width". A signal such as "finished" names no
        // property, and a property may announce its changes through another signal than the one
        // found; both get the plain connection.
        if (property.isProperty() && property.property().notifySignalIndex() == index)
            property.connectNotifySignal(relay, slot);
        else
            QMetaObject::connect(&Item(), index, relay, slot);
        return;
    }
    throw std::logic_error(fmt::format("{} has no signal \"{}\"", GetObject().Name(), signal));
}

void Element::ListenBeforeNextFrame(const char* signal, std::function<void()> listener) {
    Listen(signal, [this, listener = std::move(listener), posted = std::make_shared<bool>()] {
        // The flag is shared by the listener and the posted call: the first signal sets it and
        // posts, and later ones return here until that call has run.
        if (std::exchange(*posted, true)) return;
        Loop::Post(WhileAlive([listener, posted] {
            *posted = false;
            // Runs after the flag is cleared, so a signal that the listener itself causes posts a
            // new call instead of being lost.
            listener();
        }));
    });
}

void Element::SetClass(const std::string& name, bool present) {
    QStringList classes = Item().property("classes").toStringList();
    // Removing the name first keeps it from being listed twice when the class is already present.
    classes.removeAll(QString::fromStdString(name));
    if (present) classes.append(QString::fromStdString(name));
    Item().setProperty("classes", classes);
}

bool Element::HasClass(const std::string& name) const {
    return Item().property("classes").toStringList().contains(QString::fromStdString(name));
}
