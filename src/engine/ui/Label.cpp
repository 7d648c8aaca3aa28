#include "engine/ui/Label.h"

#include "engine/ui/Markup.h"

namespace {

/// A label that shows styled text keeps the bare words in its `words`.
bool CanBeStyled(const Label& label) {
    return label.Item().property("words").isValid();
}

} // namespace

void Label::SetText(const std::string& text) {
    if (CanBeStyled(*this)) Set("words", std::string());
    Set("text", text);
}

void Label::SetRichText(const std::string& markup) {
    const std::string words = Markup::Strip(markup);
    if (!CanBeStyled(*this)) {
        // A label that draws all its words in one colour can still take the colour of a text coloured whole.
        if (const auto color = Markup::WholeColor(markup)) SetColor(*color);
        return SetText(words);
    }
    if (words.empty()) return SetText(words);
    // Emptied first, so that the former plain text is never read as markup.
    Set("text", std::string());
    Set("words", words);
    Set("text", Markup::ToStyledText(markup));
}

std::string Label::Text() const {
    return GetText(CanBeStyled(*this) && !GetText("words").empty() ? "words" : "text");
}
