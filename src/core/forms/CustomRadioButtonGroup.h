#pragma once

#include "engine/ui/Button.h"

namespace QuillhavenUILibrary {

using CustomRadioButton = Button;

/// Keeps exactly one of the named buttons directly inside it selected. It raises no event: what a choice does is up to
/// the view's own listeners on the same buttons.
class CustomRadioButtonGroup : public Component {
public:
    /// Call once. Selects the first button unless one is selected.
    void Initialize();
    void SetFirstToSelected();
    void SetToPreviouslySelectedButton();
    Ref<CustomRadioButton> SelectedButton() const { return selectedButton; }

private:
    std::vector<Ref<CustomRadioButton>> Buttons() const;
    void OnRadioButtonClicked(Ref<CustomRadioButton> clickedButton);
    void Select(Ref<CustomRadioButton> button);

    Ref<CustomRadioButton> selectedButton;
    Ref<CustomRadioButton> previouslySelectedButton;
};

} // namespace QuillhavenUILibrary

using QuillhavenUILibrary::CustomRadioButton;
using QuillhavenUILibrary::CustomRadioButtonGroup;
