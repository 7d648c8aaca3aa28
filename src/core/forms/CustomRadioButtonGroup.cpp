/*
 * Holds the selection as a reference and applies it by walking the child buttons afresh in
 * Select(), which marks one and unmarks the others. Only a click records the button it replaces;
 * the other ways to select leave that memory as it is.
 */
#include "core/forms/CustomRadioButtonGroup.h"

void CustomRadioButtonGroup::Initialize() {
    for (const Ref<CustomRadioButton>& button : Buttons())
        button->OnClick.Add(this, [this, button] { OnRadioButtonClicked(button); });
    if (!selectedButton) SetFirstToSelected();
}

void CustomRadioButtonGroup::SetFirstToSelected() {
    const auto buttons = Buttons();
    // With no buttons the selection becomes null.
    Select(buttons.empty() ? nullptr : buttons.front());
}

void CustomRadioButtonGroup::SetToPreviouslySelectedButton() {
    if (previouslySelectedButton) Select(previouslySelectedButton);
}

std::vector<Ref<CustomRadioButton>> CustomRadioButtonGroup::Buttons() const {
    std::vector<Ref<CustomRadioButton>> buttons;
    // Having a `selected` property is what makes a child count as a radio button.
    for (const Ref<Object>& child : GetObject().Children())
        if (child->GetOrAdd<Element>()->Has("selected")) buttons.push_back(child->GetOrAdd<CustomRadioButton>());
    return buttons;
}

void CustomRadioButtonGroup::OnRadioButtonClicked(Ref<CustomRadioButton> clickedButton) {
    // A repeated click must not touch the memory: after A and then B, another click on B would
    // otherwise make B its own predecessor.
    if (clickedButton == selectedButton) return;
    previouslySelectedButton = selectedButton;
    Select(clickedButton);
}

void CustomRadioButtonGroup::Select(Ref<CustomRadioButton> button) {
    selectedButton = button;
    for (const Ref<CustomRadioButton>& each : Buttons()) each->SetSelected(each == button);
}
