/*
 * Cuts paragraphs into an ordered list of text, space and picture blocks. Each paragraph is
 * scanned left to right: the text before an image element is added first, then the picture, and
 * the scan goes on behind the element, so blocks keep the order of the source.
 */
#include "questions/window/TextBlocks.h"

#include "engine/text/Strings.h"

namespace Brimwold::Education {
namespace {

constexpr std::string_view BreakTag = "*break*";
constexpr std::string_view ImageTag = "<img";
constexpr std::string_view ImageEnd = "/>";

// Blank pieces add nothing, so an image at the very start of a paragraph leaves no empty text
// before it.
void AddText(std::vector<TextBlock>& blocks, std::string_view text) {
    for (const std::string& piece : Split(text, "\n\n"))
        if (!IsBlank(piece)) blocks.push_back({TextBlock::Kind::Text, Trim(piece)});
}

} // namespace

std::vector<TextBlock> ParseText(const std::vector<std::string>& paragraphs) {
    std::vector<TextBlock> blocks;
    for (std::string_view rest : paragraphs) {
        if (rest == BreakTag) {
            blocks.push_back({TextBlock::Kind::Space});
            continue;
        }
        for (;;) {
            const std::size_t start = rest.find(ImageTag);
            // Without an opening tag `start` is npos and this search fails too, so one check
            // covers both a missing and an unclosed element; what remains then becomes text.
            const std::size_t end = rest.find(ImageEnd, start);
            if (end == rest.npos) break;
            AddText(blocks, rest.substr(0, start));
            // Text, value and tail make three pieces, so an element without a complete quoted
            // value gives no picture but is still skipped.
            if (const auto quoted = Split(rest.substr(start, end - start), '"'); quoted.size() > 2)
                blocks.push_back({TextBlock::Kind::Picture, quoted[1]});
            rest.remove_prefix(end + ImageEnd.size());
        }
        AddText(blocks, rest);
    }
    return blocks;
}

} // namespace Brimwold::Education
