#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace QuillhavenUILibrary {

/// A masked field with an eye that shows what is typed, for PasswordField.qml.
class CustomPasswordField : public InputField {
public:
    void TogglePasswordVisibility() { SetMasked(!IsMasked()); }

private:
    void OnAttach() override {
        InputField::OnAttach();
        toggleIcon->OnClick.Add(this, &CustomPasswordField::TogglePasswordVisibility);
    }

    Child<Button> toggleIcon{this, "password-toggle-icon"};
};

} // namespace QuillhavenUILibrary

using QuillhavenUILibrary::CustomPasswordField;
