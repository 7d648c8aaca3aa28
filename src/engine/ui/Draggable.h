#pragma once

#include "engine/ui/Element.h"

/// Reports drags that begin on a Pressable, which then wins them from any scroll view around it. It moves nothing
/// itself.
class Draggable : public Element {
public:
    Event<> OnBeginDrag;
    /// How far the pointer has moved since the last call, in canvas units.
    Event<Vector2> OnDrag;
    /// Also when the drag is broken off.
    Event<> OnEndDrag;

    /// On the canvas.
    Vector2 PointerPosition() const { return CanvasPoint("pointer"); }

protected:
    void OnAttach() override;

private:
    Vector2 CanvasPoint(const char* property) const;

    Vector2 lastPosition;
};
