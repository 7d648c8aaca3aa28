/*
 * Turns signals of the layout's item into events.
 */
#include "engine/ui/Button.h"

void Button::OnAttach() {
    Listen("clicked", [this] {
        OnClick.Raise();
        OnAnyClick.Raise();
    });
    Listen("refused", [this] { OnDisabledClick.Raise(); });
    // A pointer that comes and goes before the listener runs raises nothing.
    ListenBeforeNextFrame("hoveredChanged", [this] {
        if (const bool now = GetBool("hovered"); std::exchange(hovered, now) != now)
            (now ? OnPointerEnter : OnPointerExit).Raise();
    });
}
