/*
 * Reads the game's markup in one pass and hands each recognised tag and each remaining character
 * to callbacks. ToStyledText and Strip share that pass, so they agree on what counts as a tag.
 * WholeColor builds on Strip to tell whether a text has a single colour around it.
 */
#include "engine/ui/Markup.h"

#include "engine/ui/detail/Host.h"

namespace {

std::optional<Color> ColorNamed(std::string_view name) {
    static const std::map<std::string_view, Color> palette{
        {"red", Color::Rgb(0xc93a3f)},  {"green", Color::Rgb(0x23854a)}, {"yellow", Color::Rgb(0xb86e00)},
        {"blue", Color::Rgb(0x2a6cb8)}, {"white", Colors::White},        {"black", Colors::Ink}};
    const auto named = palette.find(name);
    // Palette names come first; other text goes to Color::Parse, whose empty result makes the
    // whole tag plain text.
    return named == palette.end() ? Color::Parse(name) : named->second;
}

std::optional<std::string> StyledTag(std::string_view tag) {
    constexpr std::array<std::string_view, 7> same{"b", "/b", "i", "/i", "u", "/u", "br"};
    if (std::ranges::find(same, tag) != same.end()) return fmt::format("<{}>", tag);
    if (tag == "/color") return "</font>";
    if (!tag.starts_with("color=")) return std::nullopt;
    const auto color = ColorNamed(tag.substr(tag.find('=') + 1));
    if (!color) return std::nullopt;
    // Qt reads alpha first, the markup last: #FF000080 goes out as #80ff0000.
    return fmt::format("<font color=\"{}\">", ToQt(*color).name(QColor::HexArgb).toStdString());
}

template <class OnTag, class OnCharacter>
void Walk(std::string_view markup, OnTag onTag, OnCharacter onCharacter) {
    for (std::size_t at = 0; at < markup.size(); ++at) {
        const std::size_t end = markup[at] == '<' ? markup.find('>', at) : markup.npos;
        if (const auto tag = end == markup.npos ? std::nullopt : StyledTag(markup.substr(at + 1, end - at - 1))) {
            onTag(*tag);
            at = end;
        } else {
            // Only this one character is taken as text and the search resumes right behind it. In
            // "<<b>" the first bracket is text and "<b>" is still found as a tag.
            onCharacter(markup[at]);
        }
    }
}

} // namespace

std::string Markup::ToStyledText(std::string_view markup) {
    std::string styled;
    const auto escape = [&](char character) {
        switch (character) {
        case '<': styled += "&lt;"; break;
        case '>': styled += "&gt;"; break;
        case '&': styled += "&amp;"; break;
        case '\n': styled += "<br>"; break;
        default: styled += character;
        }
    };
    Walk(markup, [&](const std::string& tag) { styled += tag; }, escape);
    return styled;
}

std::string Markup::Strip(std::string_view markup) {
    std::string words;
    // The tag arrives in its translated form; a line break leaves a newline and the others leave
    // nothing.
    Walk(markup, [&](const std::string& tag) { words += tag == "<br>" ? "\n" : ""; }, [&](char c) { words += c; });
    return words;
}

// For "<color=red>Hi</color>", end is 10 and the size 21, so inner is the 2 characters from 11 and
// the name the 3 from 7. In "<color=</color>" the first '>' belongs to the closing tag, and 14 + 8
// >= 15 refuses it.
std::optional<Color> Markup::WholeColor(std::string_view markup) {
    constexpr std::string_view open = "<color=", close = "</color>";
    const std::size_t end = markup.find('>');
    if (!markup.starts_with(open) || !markup.ends_with(close) || end + close.size() >= markup.size())
        return std::nullopt;
    const std::string_view inner = markup.substr(end + 1, markup.size() - end - 1 - close.size());
    // Stripping shortens or changes a text that holds a tag, so equality means there is none.
    if (Strip(inner) != inner) return std::nullopt;
    return ColorNamed(markup.substr(open.size(), end - open.size()));
}
