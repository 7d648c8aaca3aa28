/*
 * Moves a layout into a holder item on a layer of the canvas, and after the frame puts that holder
 * where the object appears on the screen. The holder alone is moved, hidden and stacked.
 */
#include "engine/world/WorldPin.h"

#include "engine/runtime/Loop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"

namespace {

QQuickItem& PinLayer() {
    // The pointer clears itself when the layer is destroyed with its canvas, and the next call
    // makes a new one.
    static auto* layer = new QPointer<QQuickItem>;
    if (!*layer) {
        *layer = new QQuickItem(&Host::Canvas());
        (*layer)->setZ(-1);
    }
    return **layer;
}

} // namespace

/// Carries the layout, whose own position and visibility stay its script's to set.
struct WorldPin::Holder : QQuickItem {};

WorldPin::WorldPin() = default;

// Defined here because `unique_ptr` needs the complete `Holder` to delete it.
WorldPin::~WorldPin() = default;

void WorldPin::OnAttach() {
    QQuickItem* item = ItemOf(GetObject());
    if (!item) throw std::logic_error(GetObject().Name() + " has no layout to pin");
    holder = std::make_unique<Holder>();
    holder->setParentItem(&PinLayer());
    // Stays hidden until `Follow` has found its place.
    holder->setVisible(false);
    item->setParentItem(holder.get());
}

void WorldPin::OnEnable() {
    Loop::AfterFrame().Add(this, &WorldPin::Follow);
}

void WorldPin::OnDisable() {
    Loop::AfterFrame().Remove(this);
    holder->setVisible(false);
}

void WorldPin::Follow() {
    const Ref<Camera> camera = Camera::Main();
    const QQuickItem* item = ItemOf(GetObject());
    if (!camera || !item || !IsActiveInHierarchy()) return holder->setVisible(false);

    const Vector3 place = GetObject().WorldPosition();
    const Vector2 point = (camera->WorldToScreen(place) + offset * camera->PixelsPerUnit()) / Screen::CanvasScale();
    const QRectF canvas = Host::Canvas().boundingRect();
    // Items count y downwards. With pivot (0.5, 0), a 100 by 40 layout at (300, 200) on a canvas
    // 1000 high gets its top left corner at (250, 760).
    const QRectF area({point.x - pivot.x * item->width(), canvas.height() - point.y - (1 - pivot.y) * item->height()},
                      item->size());
    constexpr qreal Overhang = 200, DepthsPerOrder = 1000;
    const bool inSight = area.adjusted(-Overhang, -Overhang, Overhang, Overhang).intersects(canvas);
    holder->setVisible(inSight);
    if (!inSight) return;
    holder->setPosition(area.topLeft());
    // A smaller x + z is nearer and gets the higher z; one step of `order` outweighs depth
    // differences below 1000.
    holder->setZ(order * DepthsPerOrder - (place.x + place.z));
}
