#include "engine/ui/Button.h"

void Button::OnAttach() {
    Listen("clicked", [this] {
        OnClick.Raise();
        OnAnyClick.Raise();
    });
    Listen("refused", [this] { OnDisabledClick.Raise(); });
    Listen("hoveredChanged", [this] { (GetBool("hovered") ? OnPointerEnter : OnPointerExit).Raise(); });
}
