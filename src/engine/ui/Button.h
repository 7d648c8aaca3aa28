#pragma once

#include "engine/ui/Element.h"

/// The kit's Pressable and all that is made of it: buttons, cards, tabs.
class Button : public Element {
public:
    Event<> OnClick;
    /// A click while the button is not interactable.
    Event<> OnDisabledClick;
    Event<> OnPointerEnter;
    Event<> OnPointerExit;

    /// After the listeners of any button's click, for what all buttons share, such as a sound.
    static inline Event<> OnAnyClick;

    void SetText(const std::string& text) { Set("text", text); }
    std::string Text() const { return GetText("text"); }
    void SetIcon(const std::string& name) { Set("icon", name); }
    /// The chosen one of several cards or tabs.
    void SetSelected(bool selected) { Set("selected", selected); }
    bool IsSelected() const { return GetBool("selected"); }
    /// Shown while the pointer rests on the button or presses it, also when the button is not interactable.
    void SetToolTip(const std::string& text) { Set("toolTip", text); }

protected:
    void OnAttach() override;

private:
    bool hovered = false;
};
