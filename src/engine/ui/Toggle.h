#pragma once

#include "engine/ui/Button.h"

/// A button that a click switches on and off: the kit's Checkbox, or any Pressable that shows `selected`.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return IsSelected(); }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { SetSelected(on); }

protected:
    void OnAttach() override;
};

/// Keeps at most one of the toggles below it switched on, and lets no click switch that one off.
class ToggleGroup : public Component {
public:
    Ref<Toggle> ActiveToggle() const;
};
