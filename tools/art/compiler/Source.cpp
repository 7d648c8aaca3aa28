/*
 * Parses art text into a tree of lines. TakeCommand cuts one command out of a line of text,
 * AddCommands hangs the commands of that line into a block, and ParseSource picks the block by
 * indentation. Variables and expressions are left unexpanded, but an unclosed quote or brace is
 * refused here.
 */
#include "art/compiler/Source.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace art {
namespace {

// On one line of text, these take the commands after them into their block: in "group; circle 1;
// circle 2" both circles belong to the group, as do lines indented below.
const std::set<std::string> BlockOpeners{"if",     "elif",  "else", "for",  "def",   "part",    "group",
                                         "mirror", "merge", "flat", "anim", "asset", "texture", "rig"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/// Reads from `at` up to the next ";", a comment or the end of the text.
Line TakeCommand(const std::string& text, size_t& at, const std::string& place) {
    Line line{place};
    size_t restStart = at;
    for (;;) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (line.words.size() == 1) restStart = at;
        const bool isSvg = line.words.size() == 1 && line.words.front() == "svg";
        // An svg command takes the whole remaining text, so ";" and "#" in it have no special
        // meaning.
        if (isSvg) at = text.size();
        if (at == text.size() || text[at] == ';') break;
        // After the first word, "#" starts a comment only before a blank or the end, so that
        // "#f90" can be a colour.
        if (text[at] == '#' && (line.words.empty() || at + 1 == text.size() || IsBlank(text[at + 1]))) break;

        std::string& word = line.words.emplace_back();
        bool quoted = false;
        int braces = 0;
        for (; at < text.size() && (quoted || braces > 0 || (!IsBlank(text[at]) && text[at] != ';')); ++at) {
            braces += (text[at] == '{') - (text[at] == '}');
            // Quotes inside braces are kept, as they belong to the expression.
            if (text[at] == '"' && braces == 0)
                quoted = !quoted;
            else
                word += text[at];
        }
        if (quoted || braces != 0) throw PlacedMistake(place + ": a quote or a brace is not closed");
    }
    line.rest = text.substr(restStart, at - restStart);
    at = at < text.size() && text[at] == ';' ? at + 1 : text.size();
    return line;
}

/// Adds the commands of one line of text to the block, and gives the block that lines indented below it belong to.
std::vector<Line>* AddCommands(std::vector<Line>* block, const std::string& text, const std::string& place) {
    std::vector<Line>* opened = nullptr;
    std::vector<Line>* last = nullptr;
    for (size_t at = 0; at < text.size();) {
        Line line = TakeCommand(text, at, place);
        if (line.words.empty()) continue;
        Line& added = block->emplace_back(std::move(line));
        last = &added.block;
        if (BlockOpeners.contains(added.words.front())) opened = block = last;
    }
    return opened ? opened : last;
}

} // namespace

std::vector<Line> ParseSource(const std::string& text, const std::string& fileName) {
    struct Open {
        int indent;
        std::vector<Line>* block;
    };
    std::vector<Line> top;
    // No line has an indent below 0, so this entry is never popped. A block gets new lines only
    // after deeper entries are popped, so the pointers above it do not outlive a reallocation.
    std::vector<Open> open{{-1, &top}};
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A tab counts as one column, like a space.
        const int indent = static_cast<int>(std::ranges::find_if_not(line, IsBlank) - line.begin());
        if (indent == std::ssize(line) || line[indent] == '#') continue;
        while (open.back().indent >= indent) open.pop_back();
        if (auto* below = AddCommands(open.back().block, line, fileName + ":" + std::to_string(number)))
            open.push_back({indent, below});
    }
    return top;
}

std::vector<Line> ReadSource(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Has no place yet; for an include, RunLines adds that of the including line.
    if (!in) throw Mistake("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSource(text.str(), file.string());
}

} // namespace art
