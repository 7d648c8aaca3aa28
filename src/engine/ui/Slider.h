#pragma once

#include "engine/ui/Element.h"

/// The kit's Slider, or its Bar, which is one that the player cannot move. The value runs from 0 to 1.
class Slider : public Element {
public:
    Event<float> OnValueChanged;

    float Value() const { return GetNumber("value"); }
    void SetValue(float value) { Set("value", value > 0 ? Clamp01(value) : 0.f); }
    void SetText(const std::string& text) { Set("text", text); }

protected:
    void OnAttach() override {
        Listen("valueChanged", [this] { OnValueChanged.Raise(Value()); });
    }
};
