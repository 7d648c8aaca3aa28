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
};

GradeReport MeasureGrade(const std::vector<Passage>& passages);

/// A line for each way in which the bank, or the campaign, falls short.
std::vector<std::string> Shortfalls(const Bank& bank);
std::vector<std::string> Shortfalls(const Campaign& campaign);

} // namespace pack
