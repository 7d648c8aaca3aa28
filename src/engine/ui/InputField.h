#pragma once

#include "engine/ui/Element.h"

/// The kit's Field or TextArea. Tab moves on to the next one.
class InputField : public Element {
public:
    Event<const std::string&> OnValueChanged;
    /// Return was pressed in a Field.
    Event<const std::string&> OnSubmit;
    Event<bool> OnFocusChanged;

    std::string Text() const { return GetText("text"); }
    void SetText(const std::string& text) { Set("text", text); }
    void SetTextWithoutNotify(const std::string& text);
    void SetPlaceholder(const std::string& text) { Set("placeholder", text); }
    void SetMasked(bool masked) { Set("masked", masked); }
    bool IsMasked() const { return GetBool("masked"); }
    void SetMaxLength(int characters) { Set("maximumLength", characters); }
    /// Marks what is typed as wrong.
    void SetInvalid(bool invalid) { Set("invalid", invalid); }

    void Focus();
    bool IsFocused() const { return GetBool("editing"); }

protected:
    void OnAttach() override;

private:
    bool notifies = true;
};
