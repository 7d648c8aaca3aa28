#pragma once

#include "engine/ui/Toggle.h"

namespace QuillhavenUILibrary {

/// An on/off switch with a sliding knob, for SlideToggle.qml.
class SlideToggle : public Toggle {
public:
    void ToggleValue() { SetOn(!IsOn()); }
    void SetValueWithoutNotify(bool newValue) { SetOnWithoutNotify(newValue); }
};

} // namespace QuillhavenUILibrary

using QuillhavenUILibrary::SlideToggle;
