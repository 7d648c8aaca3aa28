/*
 * Maps question type names to kinds, turns option positions into labels and back, cuts lesson text
 * into pages, fragments and sentences, and judges highlighted words. The functions work on their
 * arguments alone and keep no state, apart from one constant lookup table. For highlighting,
 * HighlightWords() fixes the numbering of words, PhrasesAt() and BuildSentence() turn positions in
 * that numbering into phrases, and HighlightIsCorrect() compares the two sets. For reading aloud,
 * SplitSentences() makes the pieces that IsSpokenSentence() filters and HighlightSentence()
 * colours.
 */
#include "questions/older/OlderMarking.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

#include <algorithm>

OlderKind OlderKindOf(std::string_view type) {
    static const std::map<std::string_view, OlderKind> kinds{
        {"Multiple Choice", OlderKind::SingleChoice}, {"True/False", OlderKind::SingleChoice},
        {"Select All", OlderKind::SelectAll},         {"Drag and Drop", OlderKind::DragAndDrop},
        {"Highlight", OlderKind::Highlight},          {"Open-Ended", OlderKind::OpenEnded}};
    // The match is exact, so a different case or a stray blank gives Unknown.
    const auto kind = kinds.find(type);
    return kind == kinds.end() ? OlderKind::Unknown : kind->second;
}

std::string OptionLabel(int position) {
    constexpr int Letters = 26;
    // Position 0 gives "A", 25 gives "Z" and 26 gives "27".
    return position < Letters ? std::string(1, char('A' + position)) : std::to_string(position + 1);
}

int OptionPosition(std::string_view label) {
    if (label.size() == 1 && label[0] >= 'A' && label[0] <= 'Z') return label[0] - 'A';
    const auto number = ParseInt(label);
    // Numbers up to 26 are refused because those options carry letters: "27" gives 26, but "5"
    // gives -1.
    return number && *number > 26 ? *number - 1 : -1;
}

std::vector<std::string> HighlightWords(const std::vector<std::string>& texts) {
    return Split(Join(texts, " "), ' ');
}

std::vector<std::string> BuildSentence(const std::map<int, std::string>& selectedWords) {
    std::vector<std::string> phrases;
    // Starting at -2 keeps position 0 from looking like a continuation; with -1 the first word
    // would be appended to a phrase that does not exist yet.
    int previous = -2;
    for (const auto& [position, word] : selectedWords) {
        // The map runs in ascending order, so words at 2, 3 and 7 give two phrases: 2 and 3
        // joined, then 7.
        if (position == previous + 1)
            phrases.back() += " " + word;
        else
            phrases.push_back(word);
        previous = position;
    }
    return phrases;
}

std::vector<std::string> PhrasesAt(const std::vector<std::string>& words, const std::vector<int>& positions) {
    // Collecting into a map sorts the key and merges repeated positions; positions outside the
    // text are dropped.
    std::map<int, std::string> selected;
    for (const int position : positions)
        if (position >= 0 && position < std::ssize(words)) selected[position] = words[position];
    return BuildSentence(selected);
}

bool HighlightIsCorrect(const std::vector<std::string>& phrases, const std::vector<std::string>& correct, int atLeast) {
    // Phrases are compared whole, so a right phrase tapped together with a neighbouring word no
    // longer matches. In this branch wrong phrases do not lower the count.
    if (atLeast > 0)
        return std::ranges::count_if(phrases, [&](const std::string& phrase) {
                   return std::ranges::find(correct, phrase) != correct.end();
               }) >= atLeast;
    return std::ranges::is_permutation(phrases, correct);
}

namespace {

/// The address of `<img src="..." />`, or nothing when the line is anything else.
std::optional<std::string> PictureAddress(std::string_view line) {
    const std::string trimmed = Trim(line);
    if (!trimmed.starts_with("<img") || !trimmed.ends_with("/>")) return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos) return std::nullopt;
    // The address runs from the first equals sign to the closing "/>". The tag ends in those two
    // characters, so the length cannot go below zero.
    std::string address = trimmed.substr(equals + 1, trimmed.size() - 2 - (equals + 1));
    std::erase(address, '"');
    return Trim(address);
}

} // namespace

std::vector<PassageFragment> ParsePassage(const std::string& citation, const std::string& text) {
    std::vector<PassageFragment> fragments;
    if (!citation.empty()) fragments.push_back({false, citation});
    for (const std::string& line : Split(text, '\n')) {
        if (const auto address = PictureAddress(line))
            fragments.push_back({true, *address});
        else
            fragments.push_back({false, line.empty() ? "\n" : line});
    }
    return fragments;
}

std::string PassageText(const std::vector<PassageFragment>& fragments) {
    std::string text;
    // An empty line is already stored as a line break, so it adds one break here and not two.
    for (const PassageFragment& fragment : fragments)
        if (!fragment.picture) text += fragment.text == "\n" ? "\n" : fragment.text + "\n";
    return text;
}

std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& paragraphs, std::string_view marker) {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& paragraph : paragraphs) {
        // A marker opens a new page only when the current one has content. With marker M, the
        // paragraphs a, M, M, b, M give the pages {a} and {b}, the last open page being dropped
        // below.
        if (paragraph != marker)
            pages.back().push_back(paragraph);
        else if (!pages.back().empty())
            pages.emplace_back();
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

std::vector<std::string> SplitSentences(std::string_view text) {
    std::vector<std::string> sentences(1);
    for (const char c : text) {
        sentences.back() += c;
        // "Hi. Go" gives "Hi." and " Go": the blank stays with the following piece. An ellipsis of
        // three dots gives three pieces, of which the lone dots are later not spoken.
        if (c == '.' || c == '!' || c == '?' || c == '\n' || c == '\r') sentences.emplace_back();
    }
    if (sentences.back().empty()) sentences.pop_back();
    return sentences;
}

bool IsSpokenSentence(std::string_view sentence) {
    return !IsBlank(sentence) && Trim(sentence).size() > 1;
}

std::string HighlightSentence(const std::vector<std::string>& sentences, int n, std::string_view prefix,
                              std::string_view suffix) {
    std::string text;
    for (int i = 0; i < std::ssize(sentences); ++i) {
        if (i != n) {
            text += sentences[i];
            continue;
        }
        // The blank before a sentence and its line break after stay outside the colour.
        const std::string& sentence = sentences[i];
        const std::size_t start = sentence.find_first_not_of(" \t");
        const std::size_t end = sentence.find_last_not_of("\r\n");
        // A piece of only blanks or line breaks has nothing to colour. In " \n" the start is 1 and
        // the end is 0, so it is added as it is.
        if (start == std::string::npos || end == std::string::npos || end < start) {
            text += sentence;
            continue;
        }
        text += sentence.substr(0, start);
        text += prefix;
        // For " Go.\n" the start is 1 and the end 3, so just "Go." is wrapped.
        text += sentence.substr(start, end + 1 - start);
        text += suffix;
        text += sentence.substr(end + 1);
    }
    return text;
}

bool IsValidFeedback(std::string_view text) {
    return !IsBlank(text) && text != R"([""])" && text != "That's correct!";
}
