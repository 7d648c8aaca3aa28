#pragma once

#include "engine/json/Json.h"
#include "pack/Source.h"

#include <array>
#include <map>

/// A reading passage with its questions, and the text format that it is written in (see docs/content.md).
namespace pack {

enum class QuestionType { Choice, TrueFalse, SelectAll, Order, Pair, Open, Highlight };

struct QuestionTypeNames {
    QuestionType type;
    std::string_view written;
    std::string_view wire;
};

constexpr std::array<QuestionTypeNames, 7> QuestionTypes = {{
    {QuestionType::Choice, "choice", "Multiple Choice"},
    {QuestionType::TrueFalse, "true-false", "True/False"},
    {QuestionType::SelectAll, "select-all", "Select All"},
    {QuestionType::Order, "order", "Drag and Drop"},
    {QuestionType::Pair, "pair", "Pair"},
    {QuestionType::Open, "open", "Open-Ended"},
    {QuestionType::Highlight, "highlight", "Highlight"},
}};
constexpr std::array<std::string_view, 6> Skills = {"detail",    "sequence",  "vocabulary",
                                                    "inference", "main idea", "purpose"};
/// A poem and a play keep their line breaks.
constexpr std::array<std::string_view, 4> Genres = {"story", "non-fiction", "poem", "play"};
constexpr int TopGrade = 6;
/// The campaign has one passage a level for each band of readers.
constexpr std::array<std::string_view, 3> Bands = {"1-2", "3-4", "5-6"};
constexpr int CampaignLevels = 24;

struct Question {
    QuestionType type;
    std::string skill;
    std::string text;
    /// For a highlight question, the texts whose words are shown, and the positions of the right words among all of
    /// them, counted from 0 across the texts.
    std::vector<std::string> options;
    std::vector<int> correct;
    /// A highlight question with this above 0 is answered right by as many of its right phrases; otherwise by all of
    /// them and nothing else.
    int atLeast = 0;
};

struct Passage {
    /// Derived from the file's name, so that it stays the same as the bank grows.
    int id = 0;
    /// Below the content folder.
    fs::path file;
    std::string title;
    std::string genre;
    std::string picture;
    /// Shown in italics under the picture, as the text's first paragraph.
    std::string caption;
    /// With the game's markup for headings and the caption.
    std::string text;
    std::vector<Question> questions;
    /// The campaign level that the passage opens; 0 in the bank.
    int level = 0;
};

/// Passages by grade.
using Bank = std::map<int, std::vector<Passage>>;
/// Passages by band, in the order of their levels.
using Campaign = std::map<std::string, std::vector<Passage>, std::less<>>;

Passage ParsePassage(const fs::path& file, std::string_view source);
Bank LoadBank(const fs::path& contentFolder);
/// Refuses a band that misses a level or has one twice, and a passage whose id the bank already has.
Campaign LoadCampaign(const fs::path& contentFolder, const Bank& bank);

/// Where the passage's picture is served, below "images/"; empty when it has none.
std::string PicturePath(const Passage& passage);
Json PassageToWire(const Passage& passage);

} // namespace pack
