/*
 * Passes the item's signals on as events, each carrying the value read back from the item at that
 * moment.
 */
#include "engine/ui/InputField.h"

void InputField::OnAttach() {
    Listen("textChanged", [this] {
        if (notifies) OnValueChanged.Raise(Text());
    });
    Listen("submitted", [this] { OnSubmit.Raise(Text()); });
    Listen("editingChanged", [this] { OnFocusChanged.Raise(IsFocused()); });
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    // Lowered only around SetText; submit and focus events ignore it.
    notifies = false;
    SetText(text);
    notifies = true;
}

void InputField::Focus() {
    Item().property("editor").value<QQuickItem*>()->forceActiveFocus();
}
