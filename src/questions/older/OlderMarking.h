#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The rules of the older question window that need no screen: its types, its letters, its pages, its passage and the
// marking of highlighted words.

enum class OlderKind { SingleChoice, SelectAll, DragAndDrop, Highlight, OpenEnded, Unknown };

/// "True/False" is asked as a choice of one.
OlderKind OlderKindOf(std::string_view type);

/// "A" to "Z" for the first 26 options, and their numbers after that.
std::string OptionLabel(int position);
/// The inverse of OptionLabel(); -1 for anything else.
int OptionPosition(std::string_view label);

/// The texts to tap, joined by spaces and split at every space.
std::vector<std::string> HighlightWords(const std::vector<std::string>& texts);
/// The runs of neighbouring selected words, each joined by single spaces, in the order of the text.
std::vector<std::string> BuildSentence(const std::map<int, std::string>& selectedWords);
/// The right phrases of a key of word positions.
std::vector<std::string> PhrasesAt(const std::vector<std::string>& words, const std::vector<int>& positions);
/// With `atLeast` above 0, at least that many phrases must be right ones; otherwise they must be exactly the right
/// ones.
bool HighlightIsCorrect(const std::vector<std::string>& phrases, const std::vector<std::string>& correct, int atLeast);

/// A passage line, or the address of a picture.
struct PassageFragment {
    bool picture = false;
    std::string text;

    bool operator==(const PassageFragment&) const = default;
};
/// One fragment for each line, the citation first; an empty line is a line break. Only a line that is an image tag,
/// `<img src="..." />`, is a picture.
std::vector<PassageFragment> ParsePassage(const std::string& citation, const std::string& text);
/// What is read aloud: the text fragments, one line each.
std::string PassageText(const std::vector<PassageFragment>& fragments);

/// The lesson's paragraphs in pages, which `marker` paragraphs end. No page is empty.
std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& paragraphs, std::string_view marker);

/// Split after every ".", "!" or "?" and every line break; the pieces keep their marks, and joined they give the text.
std::vector<std::string> SplitSentences(std::string_view text);
/// Whether a piece is worth speaking: not empty, not a lone mark or line break.
bool IsSpokenSentence(std::string_view sentence);
/// The sentences joined again, the one at `n` wrapped in the prefix and suffix.
std::string HighlightSentence(const std::vector<std::string>& sentences, int n, std::string_view prefix,
                              std::string_view suffix);

/// False for no text, "[""]" and the bare "That's correct!", which say nothing worth an alert.
bool IsValidFeedback(std::string_view text);
