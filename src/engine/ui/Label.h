#pragma once

#include "engine/ui/Element.h"

/// The kit's Label, ReadingText or Caption, or any item with a `text`, such as a Badge.
class Label : public Element {
public:
    /// Shown as it stands, whatever it holds.
    void SetText(const std::string& text);
    /// With the tags of Markup.h. A Caption shows the words alone.
    void SetRichText(const std::string& markup);
    /// The words on screen, without tags.
    std::string Text() const;

    void SetColor(Color color) { Set("color", color); }
    void SetFontSize(int size) { Set("size", size); }
};
