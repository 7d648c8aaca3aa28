/*
 * Measures shelves of reading passages and lists where they fall short of a standard. MeasureGrade
 * folds the readability, genres and questions of one shelf into a GradeReport; GradeShortfalls
 * compares that report with a Standard and puts each failure into words. The grades of the bank
 * and the bands of the campaign take the same path through ShelfShortfalls and differ only in the
 * function that makes their Standard. Weak content is reported, not refused: an empty list means
 * that the shelves came up to the mark.
 */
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

// TypicalWords starts at grade 1, so grade 3 is at index 2 and gives 160 words; a grade outside
// the table throws.
Standard GradeStandard(int grade) {
    return {fmt::format("grade {}", grade), static_cast<double>(grade), TypicalWords.at(grade - 1), 15, 5, 5};
}

/// A band is read at the level between its grades; a level's passage is read before a battle, so it asks less.
Standard BandStandard(std::string_view band) {
    // Only the first digit is read: a band that starts with 3 gets level 3.5 and (160 + 220) / 2 =
    // 190 words. The next grade must be in the table too, so no band can start at TopGrade.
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

// Counts runs of vowels and then corrects them: "hopeful" has 3 runs less a silent e, so 2;
// "table" loses its e and gets it back for the sounded "ble", so 2; "playing" has 1 run and gains
// 1 for "ying". "the" would come to 0, hence the floor of 1. The patterns know lower case only.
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
    // Lengths are in bytes. If the right option has 12 and the others 12, 7 and 5, picking the
    // longest is right half the time; another option of 13 would make it 0. The right option ties
    // with itself, so `ties` is at least 1, provided that `beats` is strict.
    const size_t right = question.options[question.correct.front()].size();
    int ties = 0;
    for (const std::string& option : question.options) {
        if (beats(option.size(), right)) return 0;
        ties += option.size() == right;
    }
    return 1.0 / ties;
}

const std::regex& WordPattern() {
    // Keeps "don't", "1,000" and "3.5" whole. The curly apostrophe is an alternative of its own
    // rather than part of a bracket, because the pattern works byte by byte and that character has
    // several bytes in UTF-8.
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
    // The right option counts itself, so 1 means that no other reaches it: 3 against 2, 2 and 1
    // echoes, 3 against 3 does not.
    return std::ranges::count_if(shared, [&](size_t count) { return count >= right; }) == 1;
}

bool HasAbsolute(std::string_view text) {
    static const std::set<std::string, std::less<>> absolutes = {
        "all", "always", "every", "everyone", "everything", "never", "no one", "nobody", "none", "nothing", "only"};
    // Whole words are compared, so "small" is not taken for "all". "no one" is two words and can
    // never be in this set, so it is sought in the text itself.
    const std::set<std::string> words = WordsOf(text);
    return std::ranges::any_of(absolutes, [&](const std::string& word) { return words.contains(word); }) ||
           ToLower(text).find("no one") != std::string::npos;
}

/// The title's words that say something: "The Fox and the Moon" gives fox and moon.
std::set<std::string> TitleWords(std::string_view title) {
    static const std::set<std::string, std::less<>> little = {"a",   "an", "and", "at",   "by",  "for", "from",
                                                              "how", "in", "is",  "it",   "of",  "on",  "or",
                                                              "the", "to", "up",  "what", "who", "why", "with"};
    std::set<std::string> words = WordsOf(title);
    std::erase_if(words, [&](const std::string& word) { return little.contains(word); });
    return words;
}

bool KeyEchoesTheTitle(const Question& question, const std::set<std::string>& titleWords) {
    std::vector<size_t> shared;
    for (const std::string& option : question.options)
        shared.push_back(
            std::ranges::count_if(WordsOf(option), [&](const std::string& word) { return titleWords.contains(word); }));
    const size_t right = shared[question.correct.front()];
    return right > 0 && std::ranges::count_if(shared, [&](size_t count) { return count >= right; }) == 1;
}

// Unlike in GuessingChance, a tie for the longest counts for nothing here.
bool KeyIsTheLongest(const Question& question) {
    const size_t right = question.options[question.correct.front()].size();
    return std::ranges::count_if(question.options, [&](const std::string& option) { return option.size() >= right; }) ==
           1;
}

/// A paragraph of a few words with no stop, followed by more text, reads as a heading that lost its markup.
int CountBareHeadings(const Passage& passage) {
    if (passage.genre != "non-fiction") return 0;
    static const std::regex paragraphBreak("\n\n");
    const std::vector<std::string> paragraphs(
        std::sregex_token_iterator(passage.text.begin(), passage.text.end(), paragraphBreak, -1), {});
    int bare = 0;
    // The last paragraph is left out, since no text follows it. Adding to i, rather than
    // subtracting from the size, keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < paragraphs.size(); ++i) {
        const std::string line = Trim(paragraphs[i]);
        // A line of a fact box, "Eggs each year: one", is not a heading.
        static const std::regex fact("[^:]+: [a-z0-9].*");
        if (line.empty() || line.starts_with('<') || line.find('\n') != std::string::npos ||
            std::regex_match(line, fact))
            continue;
        // Compared as strings and not as characters, because the curly quotes have more than one
        // byte each.
        const bool stops =
            std::ranges::any_of(std::array<std::string_view, 10>{".", "!", "?", ":", ";", ",", "\"", "'", "”", "’"},
                                [&](std::string_view stop) { return line.ends_with(stop); });
        bare += !stops && std::distance(std::sregex_iterator(line.begin(), line.end(), WordPattern()), {}) <= 8 &&
                std::isupper(static_cast<unsigned char>(line.front()));
    }
    return bare;
}

/// The words of the text as it is read, without the markup of its headings and captions.
std::string WithoutMarkup(std::string_view text) {
    static const std::regex tag("</?[a-z]+>");
    return std::regex_replace(std::string(text), tag, "");
}

std::vector<std::string> GradeShortfalls(const Standard& standard, GradeReport report, double levelBelow) {
    std::vector<std::string> found;
    // Notes a failure and goes on, so that one run lists them all.
    const auto expect = [&](bool holds, std::string_view lack) {
        if (!holds) found.push_back(fmt::format("{}: {}", standard.name, lack));
    };
    expect(report.passages >= standard.fewestPassages, fmt::format("fewer than {} passages", standard.fewestPassages));
    expect(report.pictures > 0, "no passage has a picture");
    for (auto genre : CommonGenres) expect(report.byGenre.contains(genre), fmt::format("no {}", genre));
    for (auto skill : Skills) expect(report.bySkill.contains(skill), fmt::format("no question on {}", skill));
    // Highlight questions have a minimum of their own below, which is 0 for the campaign.
    for (auto type : QuestionTypes)
        if (type.type != QuestionType::Highlight)
            expect(report.byType[type.type] > 0, fmt::format("no {} question", type.written));
    expect(report.byType[QuestionType::Highlight] >= standard.fewestHighlights,
           fmt::format("fewer than {} highlight questions", standard.fewestHighlights));

    const double words = standard.words;
    // Without any questions this is 0 / 0, which lies in no range, so the check on the share of
    // choices fails as well.
    const double choices = static_cast<double>(report.byType[QuestionType::Choice]) / report.questions;
    const int judgements = report.trueAnswers + report.falseAnswers;
    // For a standard of 160 words, means from 120 to 200 pass.
    expect(std::abs(report.meanWords / words - 1) <= 0.25, fmt::format("the mean length is not about {} words", words));
    expect(std::abs(report.meanLevel - standard.grade) <= 1.5, "the mean reading level is not within 1.5 of the grade");
    // A level of 0 stands for no shelf before this one.
    expect(levelBelow == 0 || report.meanLevel > levelBelow, "the mean reading level is not above the grade before");
    expect(choices >= 0.4 && choices <= 0.6, "multiple choice is not about half of the questions");
    expect(report.longestOptionScore < 0.4, "the longest option is right too often");
    // The gap may be a fifth of the judgements, rounded down, but at least 1 is allowed: with 23
    // it may be 4, and 3 may split into 2 and 1.
    expect(std::abs(report.trueAnswers - report.falseAnswers) <= std::max(1, judgements / 5),
           "true and false are not balanced");
    expect(report.bareHeadings == 0, fmt::format("{} headings are written as paragraphs", report.bareHeadings));
    return found;
}

} // namespace

double Readability::FleschKincaidGrade() const {
    // A text without words has nothing to divide by and gets 0. The constants come first in each
    // product, which keeps whole-number division out of the formula.
    return words == 0 ? 0 : 0.39 * words / sentences + 11.8 * syllables / words - 15.59;
}

Readability MeasureReadability(std::string_view text) {
    // A stop ends a sentence unless it follows a title, or a speech tag in lower case comes next.
    static const std::regex title("\\b(Mr|Mrs|Ms|Dr|St|Mt)\\.");
    // The white space in the look-ahead matters where two spaces follow a stop: without it the
    // pattern could give one back, see a space instead of the lower-case letter, and count an end
    // that is none.
    static const std::regex stop("[.!?]+(\"|”|'|’|\\))*\\s+(?![a-z\\s])");

    Readability measured;
    // Words are matched in lower case, but sentences on the text as written, because only its
    // capitals tell a new sentence from a speech tag.
    const std::string lower = ToLower(WithoutMarkup(text));
    for (std::sregex_iterator match(lower.begin(), lower.end(), WordPattern()), end; match != end; ++match) {
        ++measured.words;
        measured.syllables += CountSyllables(match->str());
    }
    // Once trimmed, the last stop has no space after it and is not matched, so the 1 stands for
    // the last sentence: "Dr. Fox ran. He hid." loses the stop of "Dr.", has one match left, and
    // counts 2.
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
        // Each passage adds its own part of the mean, so an empty list never comes to a division
        // by 0.
        report.meanWords += static_cast<double>(readability.words) / report.passages;
        report.meanLevel += readability.FleschKincaidGrade() / report.passages;
        report.pictures += !passage.picture.empty();
        report.bareHeadings += CountBareHeadings(passage);
        const std::set<std::string> titleWords = TitleWords(passage.title);
        ++report.byGenre[passage.genre];
        for (const Question& question : passage.questions) {
            ++report.questions;
            ++report.byType[question.type];
            ++report.bySkill[question.skill];
            if (question.type == QuestionType::Choice) {
                // These are sums of chances; divided by the number of choice questions below, they
                // give the score of a reader who always picks the longest or the shortest option.
                longest += GuessingChance(question, std::greater<>());
                shortest += GuessingChance(question, std::less<>());
                report.echoingKeys += EchoesThePassage(question, passageWords);
                report.longestKeys += KeyIsTheLongest(question);
                if (question.skill == "main idea") {
                    ++report.mainIdeaChoices;
                    report.titleEchoingMainIdeas += KeyEchoesTheTitle(question, titleWords);
                }
            }
            // Counted for each option, so one question can add to both the right and the wrong
            // ones.
            if (question.type == QuestionType::Choice || question.type == QuestionType::SelectAll)
                for (size_t i = 0; i < question.options.size(); ++i)
                    if (HasAbsolute(question.options[i]))
                        ++(std::ranges::count(question.correct, static_cast<int>(i)) > 0 ? report.absoluteRightOptions
                                                                                         : report.absoluteWrongOptions);
            if (question.type == QuestionType::TrueFalse) {
                // The first option of such a question is "true".
                const bool keyedTrue = question.correct.front() == 0;
                ++(keyedTrue ? report.trueAnswers : report.falseAnswers);
                if (HasAbsolute(question.text)) ++(keyedTrue ? report.absoluteTrue : report.absoluteFalse);
            }
        }
    }
    // At least 1, so that both scores are 0 when there are no choice questions.
    const int choices = std::max(1, report.byType[QuestionType::Choice]);
    report.longestOptionScore = longest / choices;
    report.shortestOptionScore = shortest / choices;
    std::ranges::sort(lengths);
    if (!lengths.empty()) {
        const size_t middle = lengths.size() / 2;
        report.fewestWords = lengths.front();
        report.mostWords = lengths.back();
        // With an even number the median lies between the middle two: 100 and 141 give 120.5, and
        // dividing by 2.0 keeps the half.
        report.medianWords = lengths.size() % 2 ? lengths[middle] : (lengths[middle - 1] + lengths[middle]) / 2.0;
    }
    return report;
}

namespace {

template <class Shelves, class StandardOf>
std::vector<std::string> ShelfShortfalls(const Shelves& shelves, StandardOf standardOf) {
    std::vector<std::string> found;
    // The shelves must come in rising order, as each mean level has to exceed that of the shelf
    // before; 0 lets the first one pass.
    double levelBelow = 0;
    for (const auto& [shelf, passages] : shelves) {
        const Standard standard = standardOf(shelf);
        const GradeReport report = MeasureGrade(passages);
        std::ranges::move(GradeShortfalls(standard, report, levelBelow), std::back_inserter(found));
        levelBelow = report.meanLevel;
        // The report holds only totals for the shelf, so each passage's questions are counted
        // here, and the shortfall can name its path.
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

// The bands are held to rising levels among themselves too, and not against the grades of the
// bank.
std::vector<std::string> Shortfalls(const Campaign& campaign) {
    return ShelfShortfalls(campaign, BandStandard);
}

} // namespace pack
