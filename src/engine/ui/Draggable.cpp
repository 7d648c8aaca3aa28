/*
 * Turns an item's drag signals into events.
 */
#include "engine/ui/Draggable.h"

#include "engine/ui/Screen.h"

void Draggable::OnAttach() {
    Set("draggable", true);
    Listen("draggingChanged", [this] {
        // The first OnDrag is thus measured from the press point.
        lastPosition = CanvasPoint("pressPoint");
        (GetBool("dragging") ? OnBeginDrag : OnEndDrag).Raise();
    });
    Listen("dragged", [this] {
        const Vector2 position = PointerPosition();
        OnDrag.Raise(position - std::exchange(lastPosition, position));
    });
}

Vector2 Draggable::CanvasPoint(const char* property) const {
    const QPointF pixel = Item().property(property).toPointF();
    // In a window 720 high at scale 2, pixel y 120 becomes (720 - 120) / 2 = 300.
    return Vector2{float(pixel.x()), Screen::Size().y - float(pixel.y())} / Screen::CanvasScale();
}
