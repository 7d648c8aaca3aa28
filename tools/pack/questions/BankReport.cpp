#include "pack/questions/BankReport.h"

#include "engine/text/Strings.h"

#include <regex>

namespace pack {
namespace {

constexpr int FewestPassages = 15;
constexpr size_t FewestQuestions = 5;
constexpr std::array<double, TopGrade> TypicalWords = {50, 100, 160, 220, 285, 350};

int CountMatches(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
}

int CountSyllables(const std::string& word) {
    static const std::regex vowels("[aeiouy]+");
    static const std::regex silentE("([^aeiouy]e|[^aeiouytd]ed|[^aeiouyscgxzh]es|[^aeiouy]e(ly|ful|less|ment))$");
    static const std::regex soundedLe("[^aeiouyl]le[sd]?$");
    static const std::regex splitVowels("[aeiouy]ing$|[^cst]i[ao]");
    return std::max(1, CountMatches(word, vowels) - CountMatches(word, silentE) + CountMatches(word, soundedLe) +
                           CountMatches(word, splitVowels));
}

/// The chance of being right; among several equally long options the pick is random.
double LongestOptionChance(const Question& question) {
    const size_t right = question.options[question.correct.front()].size();
    int ties = 0;
    for (const std::string& option : question.options) {
        if (option.size() > right) return 0;
        ties += option.size() == right;
    }
    return 1.0 / ties;
}

std::vector<std::string> GradeShortfalls(int grade, GradeReport report, double levelBelow) {
    std::vector<std::string> found;
    const auto expect = [&](bool holds, std::string_view lack) {
        if (!holds) found.push_back(fmt::format("grade {}: {}", grade, lack));
    };
    expect(report.passages >= FewestPassages, fmt::format("fewer than {} passages", FewestPassages));
    expect(report.pictures > 0, "no passage has a picture");
    for (auto genre : Genres) expect(report.byGenre.contains(genre), fmt::format("no {}", genre));
    for (auto skill : Skills) expect(report.bySkill.contains(skill), fmt::format("no question on {}", skill));
    for (auto type : QuestionTypes) expect(report.byType[type.type] > 0, fmt::format("no {} question", type.written));

    const double words = TypicalWords.at(grade - 1);
    const double choices = static_cast<double>(report.byType[QuestionType::Choice]) / report.questions;
    const int judgements = report.trueAnswers + report.falseAnswers;
    expect(std::abs(report.meanWords / words - 1) <= 0.25, fmt::format("the mean length is not about {} words", words));
    expect(std::abs(report.meanLevel - grade) <= 1.5, "the mean reading level is not within 1.5 of the grade");
    expect(grade == 1 || report.meanLevel > levelBelow, "the mean reading level is not above the grade before");
    expect(choices >= 0.4 && choices <= 0.6, "multiple choice is not about half of the questions");
    expect(report.longestOptionScore < 0.4, "the longest option is right too often");
    expect(std::abs(report.trueAnswers - report.falseAnswers) <= std::max(1, judgements / 5),
           "true and false are not balanced");
    return found;
}

} // namespace

double Readability::FleschKincaidGrade() const {
    return words == 0 ? 0 : 0.39 * words / sentences + 11.8 * syllables / words - 15.59;
}

Readability MeasureReadability(std::string_view text) {
    static const std::regex word("[a-z0-9]+(('|’|[.,](?=[0-9]))[a-z0-9]+)*");
    // A stop ends a sentence unless it follows a title, or a speech tag in lower case comes next.
    static const std::regex title("\\b(Mr|Mrs|Ms|Dr|St|Mt)\\.");
    static const std::regex stop("[.!?]+(\"|”|'|’|\\))*\\s+(?![a-z\\s])");

    Readability measured;
    const std::string lower = ToLower(text);
    for (std::sregex_iterator match(lower.begin(), lower.end(), word), end; match != end; ++match) {
        ++measured.words;
        measured.syllables += CountSyllables(match->str());
    }
    measured.sentences = 1 + CountMatches(std::regex_replace(Trim(text), title, "$1"), stop);
    return measured;
}

GradeReport MeasureGrade(const std::vector<Passage>& passages) {
    GradeReport report{.passages = static_cast<int>(passages.size())};
    double lucky = 0;
    for (const Passage& passage : passages) {
        const Readability readability = MeasureReadability(passage.text);
        report.meanWords += static_cast<double>(readability.words) / report.passages;
        report.meanLevel += readability.FleschKincaidGrade() / report.passages;
        report.pictures += !passage.picture.empty();
        ++report.byGenre[passage.genre];
        for (const Question& question : passage.questions) {
            ++report.questions;
            ++report.byType[question.type];
            ++report.bySkill[question.skill];
            if (question.type == QuestionType::Choice) lucky += LongestOptionChance(question);
            if (question.type == QuestionType::TrueFalse)
                ++(question.correct.front() == 0 ? report.trueAnswers : report.falseAnswers);
        }
    }
    report.longestOptionScore = lucky / std::max(1, report.byType[QuestionType::Choice]);
    return report;
}

std::vector<std::string> Shortfalls(const Bank& bank) {
    std::vector<std::string> found;
    double levelBelow = 0;
    for (const auto& [grade, passages] : bank) {
        const GradeReport report = MeasureGrade(passages);
        std::ranges::move(GradeShortfalls(grade, report, levelBelow), std::back_inserter(found));
        levelBelow = report.meanLevel;
        for (const Passage& passage : passages)
            if (passage.questions.size() < FewestQuestions)
                found.push_back(fmt::format("{}: fewer than {} questions", passage.file.string(), FewestQuestions));
    }
    return found;
}

} // namespace pack
