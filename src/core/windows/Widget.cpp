#include "core/windows/Widget.h"

void Brimwold::UI::Widget::OnAttach() {
    // Told before the next frame, so that a listener may close the window that the pointer is over.
    if (Has("hovered"))
        ListenBeforeNextFrame("hoveredChanged", [this] { (GetBool("hovered") ? onHover : onHoverExit).Raise(); });
}
