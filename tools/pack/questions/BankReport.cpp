#include "pack/questions/BankReport.h"

#include "engine/text/Strings.h"

#include <regex>
#include <set>

namespace pack {
namespace {

constexpr std::array<double, TopGrade> TypicalWords = {50, 100, 160, 220, 285, 350};
/// Every grade of the bank and every band of the campaign has these.
constexpr std::array<std::string_view, 3> CommonGenres = {"story", "non-fiction", "poem"};

/// What a grade of the bank or a band of the campaign must come up to.
struct Standard {
    std::string name;
    double grade;
    double words;
    int fewestPassages;
    size_t fewestQuestions;
    /// Only the older question window asks them, and it is not used in the campaign.
    int fewestHighlights;
};

Standard GradeStandard(int grade) {
    return {fmt::format("grade {}", grade), static_cast<double>(grade), TypicalWords.at(grade - 1), 15, 5, 5};
}

/// A band is read at the level between its grades; a level's passage is read before a battle, so it asks less.
Standard BandStandard(std::string_view band) {
    const int first = band.front() - '0';
    return {fmt::format("campaign {}", band),
            first + 0.5,
            (TypicalWords.at(first - 1) + TypicalWords.at(first)) / 2,
            CampaignLevels,
            3,
            0};
}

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

/// The chance of being right by always picking the option that `beats` all others; among several equally good
/// options the pick is random.
template <class Beats>
double GuessingChance(const Question& question, Beats beats) {
    const size_t right = question.options[question.correct.front()].size();
    int ties = 0;
    for (const std::string& option : question.options) {
        if (beats(option.size(), right)) return 0;
        ties += option.size() == right;
    }
    return 1.0 / ties;
}

const std::regex& WordPattern() {
    static const std::regex word("[a-z0-9]+(('|’|[.,](?=[0-9]))[a-z0-9]+)*");
    return word;
}

std::set<std::string> WordsOf(std::string_view text) {
    const std::string lower = ToLower(text);
    std::set<std::string> words;
    for (std::sregex_iterator match(lower.begin(), lower.end(), WordPattern()), end; match != end; ++match)
        words.insert(match->str());
    return words;
}

/// Whether the right option has strictly more of the passage's words than each wrong one.
bool EchoesThePassage(const Question& question, const std::set<std::string>& passageWords) {
    std::vector<size_t> shared;
    for (const std::string& option : question.options)
        shared.push_back(std::ranges::count_if(WordsOf(option),
                                               [&](const std::string& word) { return passageWords.contains(word); }));
    const size_t right = shared[question.correct.front()];
    return std::ranges::count_if(shared, [&](size_t count) { return count >= right; }) == 1;
}

/// The words of the text as it is read, without the markup of its headings and captions.
std::string WithoutMarkup(std::string_view text) {
    static const std::regex tag("</?[a-z]+>");
    return std::regex_replace(std::string(text), tag, "");
}

std::vector<std::string> GradeShortfalls(const Standard& standard, GradeReport report, double levelBelow) {
    std::vector<std::string> found;
    const auto expect = [&](bool holds, std::string_view lack) {
        if (!holds) found.push_back(fmt::format("{}: {}", standard.name, lack));
    };
    expect(report.passages >= standard.fewestPassages, fmt::format("fewer than {} passages", standard.fewestPassages));
    expect(report.pictures > 0, "no passage has a picture");
    for (auto genre : CommonGenres) expect(report.byGenre.contains(genre), fmt::format("no {}", genre));
    for (auto skill : Skills) expect(report.bySkill.contains(skill), fmt::format("no question on {}", skill));
    for (auto type : QuestionTypes)
        if (type.type != QuestionType::Highlight)
            expect(report.byType[type.type] > 0, fmt::format("no {} question", type.written));
    expect(report.byType[QuestionType::Highlight] >= standard.fewestHighlights,
           fmt::format("fewer than {} highlight questions", standard.fewestHighlights));

    const double words = standard.words;
    const double choices = static_cast<double>(report.byType[QuestionType::Choice]) / report.questions;
    const int judgements = report.trueAnswers + report.falseAnswers;
    expect(std::abs(report.meanWords / words - 1) <= 0.25, fmt::format("the mean length is not about {} words", words));
    expect(std::abs(report.meanLevel - standard.grade) <= 1.5, "the mean reading level is not within 1.5 of the grade");
    expect(levelBelow == 0 || report.meanLevel > levelBelow, "the mean reading level is not above the grade before");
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
    // A stop ends a sentence unless it follows a title, or a speech tag in lower case comes next.
    static const std::regex title("\\b(Mr|Mrs|Ms|Dr|St|Mt)\\.");
    static const std::regex stop("[.!?]+(\"|”|'|’|\\))*\\s+(?![a-z\\s])");

    Readability measured;
    const std::string lower = ToLower(WithoutMarkup(text));
    for (std::sregex_iterator match(lower.begin(), lower.end(), WordPattern()), end; match != end; ++match) {
        ++measured.words;
        measured.syllables += CountSyllables(match->str());
    }
    measured.sentences = 1 + CountMatches(std::regex_replace(Trim(WithoutMarkup(text)), title, "$1"), stop);
    return measured;
}

GradeReport MeasureGrade(const std::vector<Passage>& passages) {
    GradeReport report{.passages = static_cast<int>(passages.size())};
    double longest = 0, shortest = 0;
    std::vector<int> lengths;
    for (const Passage& passage : passages) {
        const std::string text = WithoutMarkup(passage.text);
        const std::set<std::string> passageWords = WordsOf(text);
        const Readability readability = MeasureReadability(text);
        lengths.push_back(readability.words);
        report.meanWords += static_cast<double>(readability.words) / report.passages;
        report.meanLevel += readability.FleschKincaidGrade() / report.passages;
        report.pictures += !passage.picture.empty();
        ++report.byGenre[passage.genre];
        for (const Question& question : passage.questions) {
            ++report.questions;
            ++report.byType[question.type];
            ++report.bySkill[question.skill];
            if (question.type == QuestionType::Choice) {
                longest += GuessingChance(question, std::greater<>());
                shortest += GuessingChance(question, std::less<>());
                report.echoingKeys += EchoesThePassage(question, passageWords);
            }
            if (question.type == QuestionType::TrueFalse)
                ++(question.correct.front() == 0 ? report.trueAnswers : report.falseAnswers);
        }
    }
    const int choices = std::max(1, report.byType[QuestionType::Choice]);
    report.longestOptionScore = longest / choices;
    report.shortestOptionScore = shortest / choices;
    std::ranges::sort(lengths);
    if (!lengths.empty()) {
        const size_t middle = lengths.size() / 2;
        report.fewestWords = lengths.front();
        report.mostWords = lengths.back();
        report.medianWords = lengths.size() % 2 ? lengths[middle] : (lengths[middle - 1] + lengths[middle]) / 2.0;
    }
    return report;
}

namespace {

template <class Shelves, class StandardOf>
std::vector<std::string> ShelfShortfalls(const Shelves& shelves, StandardOf standardOf) {
    std::vector<std::string> found;
    double levelBelow = 0;
    for (const auto& [shelf, passages] : shelves) {
        const Standard standard = standardOf(shelf);
        const GradeReport report = MeasureGrade(passages);
        std::ranges::move(GradeShortfalls(standard, report, levelBelow), std::back_inserter(found));
        levelBelow = report.meanLevel;
        for (const Passage& passage : passages)
            if (passage.questions.size() < standard.fewestQuestions)
                found.push_back(
                    fmt::format("{}: fewer than {} questions", passage.file.string(), standard.fewestQuestions));
    }
    return found;
}

} // namespace

std::vector<std::string> Shortfalls(const Bank& bank) {
    return ShelfShortfalls(bank, GradeStandard);
}

std::vector<std::string> Shortfalls(const Campaign& campaign) {
    return ShelfShortfalls(campaign, BandStandard);
}

} // namespace pack
