#pragma once

#include "pack/questions/Passage.h"

/// Measures the question bank as a whole: is each grade large and varied enough, at the right reading level, and
/// proof against guessing?
namespace pack {

struct Readability {
    int words = 0;
    int sentences = 0;
    /// Estimated from the spelling.
    int syllables = 0;

    double FleschKincaidGrade() const;
};

Readability MeasureReadability(std::string_view text);

struct GradeReport {
    int passages = 0;
    int questions = 0;
    int pictures = 0;
    std::map<QuestionType, int> byType;
    std::map<std::string, int, std::less<>> bySkill;
    std::map<std::string, int, std::less<>> byGenre;
    double meanWords = 0;
    int fewestWords = 0;
    double medianWords = 0;
    int mostWords = 0;
    double meanLevel = 0;
    /// The share of multiple-choice questions that a child gets right by always picking the longest option, and by
    /// always picking the shortest.
    double longestOptionScore = 0;
    double shortestOptionScore = 0;
    /// Multiple-choice questions whose right option has more words of the passage than any wrong one, so that a child
    /// who matches words without understanding finds it.
    int echoingKeys = 0;
    int trueAnswers = 0;
    int falseAnswers = 0;
    /// True/false statements with a word such as "always", "never", "all" or "only", by their key: where such words
    /// stand only in false statements, a child who has not read says False to every one.
    int absoluteTrue = 0;
    int absoluteFalse = 0;
    /// The same words in the options of choice and select-all questions, right and wrong.
    int absoluteRightOptions = 0;
    int absoluteWrongOptions = 0;
    /// Choice questions whose key is longer than every wrong option.
    int longestKeys = 0;
    /// Main-idea choice questions, and those whose key shares more of the title's words than any wrong option.
    int mainIdeaChoices = 0;
    int titleEchoingMainIdeas = 0;
    /// Short lines of a non-fiction text without a stop, written as paragraphs where a heading was meant.
    int bareHeadings = 0;
};

GradeReport MeasureGrade(const std::vector<Passage>& passages);

/// A line for each way in which the bank, or the campaign, falls short.
std::vector<std::string> Shortfalls(const Bank& bank);
std::vector<std::string> Shortfalls(const Campaign& campaign);

} // namespace pack
