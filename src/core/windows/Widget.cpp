#include "core/windows/Widget.h"

void Brimwold::UI::Widget::OnAttach() {
    if (Has("hovered")) Listen("hoveredChanged", [this] { (GetBool("hovered") ? onHover : onHoverExit).Raise(); });
}
