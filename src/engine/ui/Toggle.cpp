/*
 * Switches toggles and keeps those of a group exclusive.
 */
#include "engine/ui/Toggle.h"

void Toggle::OnAttach() {
    Button::OnAttach();
    // In a group this asks for true each time, so clicking the active toggle changes nothing.
    OnClick.Add(this, [this] { SetOn(!IsOn() || GetObject().GetInParents<ToggleGroup>()); });
}

void Toggle::SetOn(bool on) {
    if (on == IsOn()) return;
    if (const auto group = GetObject().GetInParents<ToggleGroup>(); group && on)
        if (const Ref<Toggle> former = group->ActiveToggle()) former->SetOn(false);
    SetSelected(on);
    OnValueChanged.Raise(on);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : GetObject().GetAllInChildren<Toggle>())
        if (toggle->IsOn()) return toggle;
    return {};
}
